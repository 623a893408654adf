/*
 * Turns a ReportPaper into the texts that go with it: a one-line e-mail subject, a short signed
 * letter, and labelled lines for an online portal. Each function only reads the paper and
 * ReportTitle and leaves the paper unchanged. PortalText passes every value through OneLine, so a
 * multi-line value such as an address stays on its label's line.
 */
#include "reports/ReportMail.h"

#include "reports/ReportPdf.h"

namespace {

// Keeps the non-blank lines of text, each trimmed, and joins them with ", ": "Weg 1\n\n1000 Ort"
// gives "Weg 1, 1000 Ort". An empty or blank text gives an empty string.
QString OneLine(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) {
            lines << line.trimmed();
        }
    }
    return lines.join(QStringLiteral(", "));
}

} // namespace

// A stock report (valid stockDay) opens with its day. Then each line adds kind, count and species,
// and the parts are joined with "; ". With no day and no lines, the subject ends in the dash and
// nothing after it.
QString ReportSubject(const ReportPaper& paper) {
    QStringList said;
    if (paper.stockDay.isValid()) {
        said << QStringLiteral("Bestandsanzeige vom %1")
                    .arg(paper.stockDay.toString(QStringLiteral("dd.MM.yyyy")));
    }
    for (const ReportLine& line : paper.lines) {
        said << QStringLiteral("%1: %2 %3").arg(line.kind, line.count, line.species);
    }
    return ReportTitle() + QStringLiteral(" – ") + said.join(QStringLiteral("; "));
}

// The opening sentence ends in a full stop when there are no enclosures. Otherwise it ends in a
// colon, and one numbered line per enclosure follows, counting from 1.
QString ReportBody(const ReportPaper& paper) {
    QStringList body{QStringLiteral("Sehr geehrte Damen und Herren,"), QString(),
                     QStringLiteral("anbei meine Anzeige nach § 7 Abs. 2 BArtSchV (Nr. %1, %2)")
                             .arg(paper.number)
                             .arg(paper.kind) +
                         (paper.enclosures.isEmpty() ? QStringLiteral(".")
                                                     : QStringLiteral(" mit den Anlagen:"))};
    int index = 0;
    for (const QString& enclosure : paper.enclosures) {
        body << QStringLiteral("%1. %2").arg(++index).arg(enclosure);
    }
    // The reference line and the blank line before it appear only when the authority's reference
    // is not blank.
    if (!paper.keeper.authorityReference.trimmed().isEmpty()) {
        body << QString()
             << QStringLiteral("Aktenzeichen: ") + paper.keeper.authorityReference.trimmed();
    }
    // The keeper's name is trimmed; a blank name leaves an empty last line under the greeting.
    body << QString() << QStringLiteral("Mit freundlichen Grüßen") << paper.keeper.name.trimmed();
    return body.join(QLatin1Char('\n'));
}

// Every keeper field is written, even when empty, so the labels always come in the same order. The
// stock block and the report lines follow, and each numbered item is set off by a blank line.
QString PortalText(const ReportPaper& paper) {
    QStringList lines;
    // Each field becomes "label: value", with the value flattened to one line by OneLine.
    const auto add = [&lines](const QString& label, const QString& value) {
        lines << label + QStringLiteral(": ") + OneLine(value);
    };
    const app::KeeperProfile& keeper = paper.keeper;
    add(QStringLiteral("Art der Anzeige"), paper.kind);
    add(QStringLiteral("Laufende Nr. der Anzeige"), QString::number(paper.number));
    add(QStringLiteral("Name"), keeper.name);
    add(QStringLiteral("Anschrift"), keeper.address);
    add(QStringLiteral("Telefon (tagsüber)"), keeper.phone);
    add(QStringLiteral("E-Mail"), keeper.email);
    add(QStringLiteral("Haltungsort, falls abweichend"), keeper.keepingLocation);
    add(QStringLiteral("Zweck der Haltung"), PurposeGerman(keeper.purpose));
    add(QStringLiteral("Aktenzeichen der Behörde"), keeper.authorityReference);
    // The stock section appears only for a stock report, and its species are numbered from 1.
    if (paper.stockDay.isValid()) {
        add(QStringLiteral("Bestand am"), paper.stockDay.toString(QStringLiteral("dd.MM.yyyy")));
        int index = 0;
        for (const StockLine& line : paper.stock) {
            lines << QString() << QStringLiteral("%1.").arg(++index);
            add(QStringLiteral("Wissenschaftlicher Name"), line.species);
            add(QStringLiteral("Deutscher Name"), line.commonName);
            add(QStringLiteral("Anzahl (m.w.u.)"), line.count);
        }
    }
    // The report's lines are numbered from 1 again, apart from the stock numbering. The correction
    // text is written only for a line that has one.
    int index = 0;
    for (const ReportLine& line : paper.lines) {
        lines << QString() << QStringLiteral("%1. %2").arg(++index).arg(line.kind);
        add(QStringLiteral("Bestandsbuch-Nr."), QString::number(line.entry));
        if (!line.corrects.isEmpty()) {
            add(QStringLiteral("Berichtigung"), line.corrects);
        }
        add(QStringLiteral("Wissenschaftlicher Name"), line.species);
        add(QStringLiteral("Deutscher Name"), line.commonName);
        add(QStringLiteral("Anzahl (m.w.u.)"), line.count);
        add(QStringLiteral("Geburts-/Schlupfdatum oder Alter"), line.born);
        add(QStringLiteral("Kennzeichen"), line.marks);
        add(QStringLiteral("Tag"), line.day);
        add(QStringLiteral("Art"), line.how);
        add(QStringLiteral("Vorbesitzer/in"), line.previousHolder);
        add(QStringLiteral("Züchter/in"), line.breeder);
        add(QStringLiteral("Elterntiere"), line.parents);
        add(QStringLiteral("Empfänger/in"), line.recipient);
        add(QStringLiteral("Dokumente"), line.documents);
    }
    return lines.join(QLatin1Char('\n'));
}
