/*
 * Builds each pick list once, as a function-local static made from English literals marked under
 * the "PickLists" context. ShownRow translates under that same context when a row is displayed,
 * while the record keeps the English. The other functions map rows to source letters and back, and
 * bring marking indices into range.
 */
#include "form/PickLists.h"

#include <QCoreApplication>

namespace form {

namespace {

// The rows are English; each is marked for the translation of what the
// window shows (ShownRow).
QStringList Rows(std::initializer_list<const char*> rows) {
    QStringList list;
    for (const char* row : rows) {
        list << QString::fromUtf8(row);
    }
    return list;
}

} // namespace

const QStringList& OriginRows() {
    // Built on the first call and kept for the program's life, so the reference returned stays
    // valid.
    static const QStringList rows =
        Rows({QT_TRANSLATE_NOOP("PickLists", "Bred and born in captivity by myself"),
              QT_TRANSLATE_NOOP("PickLists", "Bred and born in captivity by the following person"),
              QT_TRANSLATE_NOOP("PickLists", "Legally imported"),
              QT_TRANSLATE_NOOP("PickLists", "Acquired before the species was protected")});
    return rows;
}

const QStringList& SourceRows() {
    static const QStringList rows = Rows({QT_TRANSLATE_NOOP("PickLists", "unknown"),
                                          QT_TRANSLATE_NOOP("PickLists", "Captive bred"),
                                          QT_TRANSLATE_NOOP("PickLists", "Farm bred"),
                                          QT_TRANSLATE_NOOP("PickLists", "Wild caught")});
    return rows;
}

const QStringList& MarkingRows() {
    static const QStringList rows = Rows({QT_TRANSLATE_NOOP("PickLists", "marking not possible"),
                                          QT_TRANSLATE_NOOP("PickLists", "Photo Documentation"),
                                          QT_TRANSLATE_NOOP("PickLists", "Transponder"),
                                          QT_TRANSLATE_NOOP("PickLists", "Ring")});
    return rows;
}

QString ShownRow(const QString& row) {
    // The lookup uses the row's UTF-8 bytes as the source text; a row without a translation comes
    // back unchanged.
    return QCoreApplication::translate("PickLists", row.toUtf8().constData());
}

// Row 0 and any row outside 1..3 give "U".
QString SourceLetter(int row) {
    switch (row) {
    case 1:
        return QStringLiteral("C");
    case 2:
        return QStringLiteral("R");
    case 3:
        return QStringLiteral("W");
    default:
        return QStringLiteral("U");
    }
}

int SourceRow(const QString& letter) {
    // Starts at 1, so "U" and any unknown text fall through to row 0; "r" gives row 2.
    for (int row = 1; row <= 3; ++row) {
        if (letter.compare(SourceLetter(row), Qt::CaseInsensitive) == 0) {
            return row;
        }
    }
    return 0;
}

int MarkingRow(qint64 index) {
    // The range check comes before the cast, so a large qint64 is not truncated into a valid row:
    // -1 or 4 give 0, 2 gives 2.
    return index >= 0 && index < MarkingRows().size() ? static_cast<int>(index) : 0;
}

} // namespace form
