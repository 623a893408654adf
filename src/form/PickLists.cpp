#include "form/PickLists.h"

namespace form {

const QStringList& OriginRows() {
    static const QStringList rows{
        QStringLiteral("This/These animal(s) were bred and born in captivity by myself"),
        QStringLiteral("This/These animal(s) were bred and born in captivity by following person"),
        QStringLiteral("This/These animal(s) were legal imported"),
        QStringLiteral("This/These animal(s) were acquired before this species were protected")};
    return rows;
}

const QStringList& SourceRows() {
    static const QStringList rows{QStringLiteral("unkown"), QStringLiteral("Captive Bred"),
                                  QStringLiteral("Farm Bred"), QStringLiteral("Wild Cought")};
    return rows;
}

const QStringList& MarkingRows() {
    static const QStringList rows{QStringLiteral("marking not possible"),
                                  QStringLiteral("Photo Documentation"),
                                  QStringLiteral("Transponder"), QStringLiteral("Ring")};
    return rows;
}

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
    for (int row = 1; row <= 3; ++row) {
        if (letter.compare(SourceLetter(row), Qt::CaseInsensitive) == 0) {
            return row;
        }
    }
    return 0;
}

int MarkingRow(qint64 index) {
    return index >= 0 && index < MarkingRows().size() ? static_cast<int>(index) : 0;
}

} // namespace form
