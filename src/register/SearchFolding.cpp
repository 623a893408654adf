#include "register/SearchFolding.h"

#include "register/RegisterErrors.h"

#include <QSqlQuery>
#include <QVariant>

#include <utility>
#include <vector>

namespace register_search {

namespace {

// Letters that Unicode does not decompose into a base letter and a mark.
QString PlainLetters(QChar letter) {
    switch (letter.unicode()) {
    case 0x00DF: // ß
    case 0x1E9E: // ẞ
        return QStringLiteral("ss");
    case 0x00C6: // Æ
    case 0x00E6: // æ
        return QStringLiteral("ae");
    case 0x0152: // Œ
    case 0x0153: // œ
        return QStringLiteral("oe");
    case 0x00D8: // Ø
    case 0x00F8: // ø
        return QStringLiteral("o");
    case 0x0141: // Ł
    case 0x0142: // ł
        return QStringLiteral("l");
    case 0x0110: // Đ
    case 0x0111: // đ
    case 0x00D0: // Ð
    case 0x00F0: // ð
        return QStringLiteral("d");
    case 0x00DE: // Þ
    case 0x00FE: // þ
        return QStringLiteral("th");
    case 0x0131: // ı
        return QStringLiteral("i");
    case 0x0126: // Ħ
    case 0x0127: // ħ
        return QStringLiteral("h");
    default:
        return {};
    }
}

} // namespace

QString Folded(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing) {
            continue;
        }
        const QString plain = PlainLetters(c);
        if (plain.isEmpty()) {
            folded += c;
        } else {
            folded += plain;
        }
    }
    return folded.toCaseFolded();
}

Outcome RefoldSearchTexts(QSqlDatabase& db) {
    // GLOB compares whole characters: this finds the texts with a character
    // outside printable ASCII; the line breaks between the fields are below it.
    QSqlQuery select(db);
    select.setForwardOnly(true);
    if (!select.exec(QStringLiteral(
            "SELECT id, search_text FROM certificates WHERE search_text GLOB '*[^\n -~]*'"))) {
        return RegisterFailure(db, select.lastError(), QStringLiteral("read the search texts"));
    }
    std::vector<std::pair<qint64, QString>> changed;
    while (select.next()) {
        const QString stored = select.value(1).toString();
        QString folded = Folded(stored);
        if (folded != stored) {
            changed.emplace_back(select.value(0).toLongLong(), std::move(folded));
        }
    }
    select.finish();
    QSqlQuery update(db);
    update.prepare(QStringLiteral("UPDATE certificates SET search_text = ? WHERE id = ?"));
    for (const auto& [id, folded] : changed) {
        update.addBindValue(folded);
        update.addBindValue(id);
        if (!update.exec()) {
            return RegisterFailure(db, update.lastError(), QStringLiteral("refold a search text"));
        }
    }
    return {};
}

} // namespace register_search
