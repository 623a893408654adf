/*
 * Draws a ReportPaper onto A4 PDF pages. ReportLayout keeps one vertical cursor, m_y, and draws
 * each block as soon as it is placed. Before a block, Room checks that it fits above BodyBottom;
 * if not, it closes the page with its footer, opens a new page and draws a running head. Draw
 * fixes the order: head, then the stock or the lines, then enclosures, signature and the last
 * page's footer. Wrapped caps every text at MaxLines, so no single field is taller than a page.
 */
#include "reports/ReportPdf.h"

#include <QStringList>

#include <utility>

namespace {

using platform::Graphics;
using platform::PagedPdfDocument;

// BodyBottom keeps 24 units clear above the bottom margin, where DrawFooter writes at PageHeight -
// Margin.
constexpr double PageWidth = PagedPdfDocument::A4Short;
constexpr double PageHeight = PagedPdfDocument::A4Long;
constexpr double Margin = 48.0;
constexpr double ContentWidth = PageWidth - 2 * Margin;
constexpr double BodyBottom = PageHeight - Margin - 24.0;
constexpr double TextSize = 9.0;
constexpr double LineHeight = 12.0;
constexpr double LabelWidth = 170.0;
// A text longer than this many lines is cut: a line always fits its page.
constexpr int MaxLines = 8;

const platform::Colour Black(0, 0, 0);
const platform::Colour Grey(110, 110, 110);
const platform::Colour Rule(150, 150, 150);

// Resets the whole drawing state, colour included, to black upright text. Callers that want grey
// set it after calling this.
void SetFont(Graphics& g, double size, bool bold) {
    g.fontName = QStringLiteral("Arial");
    g.fontSize = size;
    g.bold = bold;
    g.italic = false;
    g.rotate = 0.0;
    g.transparency = 0.0;
    g.drawingColor = Black;
}

// text broken into lines of at most width in the current font, between
// words (inside a word only when it alone is wider), at most MaxLines.
QStringList Wrapped(const Graphics& g, const QString& text, double width) {
    // Each newline starts a new line. A blank paragraph yields no line at all, so blank lines
    // disappear.
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (QString word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (g.TextWidth(joined) <= width) {
                line = joined;
                continue;
            }
            if (!line.isEmpty()) {
                lines << line;
            }
            // A word too wide on its own is cut. fits shrinks from size - 1 until the prefix fits
            // or is one character long, so each piece holds at least one character and the loop
            // ends even when one character is wider than width.
            while (g.TextWidth(word) > width && word.size() > 1) {
                qsizetype fits = word.size() - 1;
                while (fits > 1 && g.TextWidth(word.left(fits)) > width) {
                    --fits;
                }
                lines << word.left(fits);
                word = word.mid(fits);
            }
            line = word;
        }
        if (!line.isEmpty()) {
            lines << line;
        }
    }
    // The ellipsis is appended to the last kept line, the eighth.
    if (lines.size() > MaxLines) {
        lines.resize(MaxLines);
        lines.back() += QStringLiteral(" …");
    }
    return lines;
}

// The pages laid out from top to bottom; each block is drawn when placed.
class ReportLayout {
public:
    // Holds references only, so document and paper must outlive the layout; m_g is the document's
    // drawing state.
    ReportLayout(PagedPdfDocument& document, const ReportPaper& paper)
        : m_document(document), m_g(document.Drawing()), m_paper(paper) {}

    // A valid stockDay chooses the stock layout over the report lines. The last DrawFooter closes
    // the final page, because Room draws a footer only for a page it leaves.
    void Draw() {
        DrawHead();
        if (m_paper.stockDay.isValid()) {
            DrawStock();
        } else {
            int index = 0;
            for (const ReportLine& line : m_paper.lines) {
                DrawLine(line, ++index);
            }
        }
        DrawEnclosures();
        DrawSignature();
        DrawFooter();
    }

private:
    // height is the space the next block needs below m_y. The footer is drawn before m_page is
    // increased, so it shows the number of the page being left. On the new page the cursor starts
    // 20 below the running head.
    void Room(double height) {
        if (m_y + height > BodyBottom) {
            DrawFooter();
            m_document.NewPage();
            ++m_page;
            SetFont(m_g, 8.0, false);
            m_g.drawingColor = Grey;
            m_g.DrawText(QStringLiteral("%1 · Nr. %2 · %3")
                             .arg(ReportTitle())
                             .arg(m_paper.number)
                             .arg(m_paper.keeper.name.trimmed()),
                         Margin, Margin, ContentWidth, true);
            m_y = Margin + 20.0;
        }
    }

    // Lines of text from x on at the current y, in the current font.
    void Text(const QStringList& lines, double x) {
        // Leaves m_y one LineHeight below the last line drawn.
        for (const QString& line : lines) {
            m_g.DrawText(line, x, m_y);
            m_y += LineHeight;
        }
    }

    // A label and its value; an empty value is a rule to write on.
    void Field(const QString& label, const QString& value, double x = Margin,
               double width = ContentWidth) {
        // The label column is LabelWidth wide, with 8 spare as a gap, and the value takes the rest
        // of width. A row is as tall as the taller column plus 4: a 2-line label with a 3-line
        // value takes 3 * 12 + 4 = 40.
        SetFont(m_g, TextSize, false);
        const QStringList labels = Wrapped(m_g, label, LabelWidth - 8.0);
        const QStringList values = Wrapped(m_g, value, width - LabelWidth);
        // At least one row, so an empty label and value still take a line.
        const qsizetype rows = std::max<qsizetype>({labels.size(), values.size(), 1});
        Room(static_cast<double>(rows) * LineHeight + 4.0);
        const double top = m_y;
        m_g.drawingColor = Grey;
        Text(labels, x);
        // The value starts level with the label.
        m_y = top;
        m_g.drawingColor = Black;
        if (values.isEmpty()) {
            m_g.drawingColor = Rule;
            m_g.penSize = 0.5;
            m_g.DrawLine(x + LabelWidth, m_y + 2.0, x + width, m_y + 2.0);
            m_g.drawingColor = Black;
        } else {
            Text(values, x + LabelWidth);
        }
        // The cursor is set from rows, not from either Text call, so the next field starts below
        // the taller column.
        m_y = top + static_cast<double>(rows) * LineHeight + 4.0;
    }

    // A heading never ends a page: it comes with the first lines it heads.
    void Heading(const QString& text, double size) {
        // Reserves the heading and four field rows: for size 11 that is 11 + 8 + 4 * 16 = 83. The
        // heading therefore moves to the next page with its first fields.
        Room(size + 8.0 + 4 * (LineHeight + 4.0));
        m_y += 8.0 + size;
        SetFont(m_g, size, true);
        m_g.DrawText(text, Margin, m_y, ContentWidth, true);
        m_y += LineHeight + 4.0;
    }

    // Same as Party in the paper code, but kept as separate lines for drawing.
    static QStringList Lines(const QString& name, const QString& address) {
        QStringList lines;
        if (!name.trimmed().isEmpty()) {
            lines << name.trimmed();
        }
        for (const QString& line : address.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) {
                lines << line.trimmed();
            }
        }
        return lines;
    }

    // Starts at the top of the first page and needs no Room until its fields. Sender and authority
    // each get half the width less 10.
    void DrawHead() {
        const app::KeeperProfile& keeper = m_paper.keeper;
        m_y = Margin + 8.0;
        // The keeper as sender, the authority as addressee, side by side.
        const double half = ContentWidth / 2.0;
        SetFont(m_g, 8.0, false);
        m_g.drawingColor = Grey;
        m_g.DrawText(QStringLiteral("Halter/in"), Margin, m_y);
        m_g.DrawText(QStringLiteral("An die Behörde"), Margin + half + 10.0, m_y);
        m_y += LineHeight;
        const double top = m_y;
        SetFont(m_g, 10.0, false);
        QStringList sender = Lines(keeper.name, keeper.address);
        for (const QString& line : sender) {
            m_g.DrawText(line, Margin, m_y, half - 10.0, true);
            m_y += LineHeight;
        }
        const double senderBottom = m_y;
        m_y = top;
        for (const QString& line : Lines(keeper.authorityName, keeper.authorityAddress)) {
            m_g.DrawText(line, Margin + half + 10.0, m_y, half - 10.0, true);
            m_y += LineHeight;
        }
        // Continues below the longer column, and at least three lines below the captions, plus 8.
        // E.g. a 2-line sender beside a 4-line authority gives top + 48 + 8.
        m_y = std::max({m_y, senderBottom, top + 3 * LineHeight}) + 8.0;

        SetFont(m_g, 15.0, true);
        m_y += 14.0;
        m_g.DrawText(ReportTitle(), Margin, m_y);
        m_y += 16.0;
        Field(QStringLiteral("Art der Anzeige"), m_paper.kind);
        Field(QStringLiteral("Laufende Nr. der Anzeige"), QString::number(m_paper.number));
        // The stock day field appears only on a stock report.
        if (m_paper.stockDay.isValid()) {
            Field(QStringLiteral("Bestand am"), m_paper.stockDay.toString("dd.MM.yyyy"));
        }
        Field(QStringLiteral("Telefon (tagsüber)"), keeper.phone.trimmed());
        Field(QStringLiteral("E-Mail"), keeper.email.trimmed());
        Field(QStringLiteral("Haltungsort, falls abweichend"),
              Lines(QString(), keeper.keepingLocation).join(QStringLiteral(", ")));
        Field(QStringLiteral("Zweck der Haltung"), PurposeGerman(keeper.purpose));
        Field(QStringLiteral("Bundesland"), keeper.land.trimmed());
        Field(QStringLiteral("Aktenzeichen der Behörde"), keeper.authorityReference.trimmed());
    }

    // index is the line's position in the paper; line.entry is the stock book's number. A line
    // with correction text stops after the cancellation's day, so how, parties, parents and
    // documents are not drawn.
    void DrawLine(const ReportLine& line, int index) {
        Heading(QStringLiteral("%1. %2 – Bestandsbuch-Nr. %3")
                    .arg(index)
                    .arg(line.kind)
                    .arg(line.entry),
                11.0);
        if (!line.corrects.isEmpty()) {
            Field(QStringLiteral("Berichtigung"), line.corrects);
        }
        Field(QStringLiteral("Wissenschaftlicher Name"), line.species);
        Field(QStringLiteral("Deutscher Name"), line.commonName);
        Field(QStringLiteral("Anzahl (männlich.weiblich.unbekannt)"), line.count);
        Field(QStringLiteral("Geburts-/Schlupfdatum oder Alter"), line.born);
        Field(QStringLiteral("Kennzeichen (Art, Nummer, Datum)"), line.marks);
        if (!line.corrects.isEmpty()) {
            Field(QStringLiteral("Tag der Stornierung"), line.day);
            return;
        }
        // Only a kind of exactly "Zugang" gets the arrival labels; any other kind gets the
        // departure labels.
        const bool arrival = line.kind == QLatin1String("Zugang");
        Field(arrival ? QStringLiteral("Tag des Zugangs") : QStringLiteral("Tag des Abgangs"),
              line.day);
        Field(arrival ? QStringLiteral("Art des Zugangs") : QStringLiteral("Art des Abgangs"),
              line.how);
        if (arrival) {
            Field(QStringLiteral("Vorbesitzer/in (Name, Anschrift)"), line.previousHolder);
            Field(QStringLiteral("Züchter/in, falls abweichend"), line.breeder);
        } else {
            Field(QStringLiteral("Empfänger/in (Name, Anschrift)"), line.recipient);
        }
        Field(QStringLiteral("Elterntiere (bei eigener Nachzucht)"), line.parents);
        Field(QStringLiteral("Dokumente"), line.documents);
    }

    // An empty stock is drawn as one sentence. For each species, birth and marking are passed
    // empty, so Field draws rules to write on by hand.
    void DrawStock() {
        Heading(QStringLiteral("Bestand am %1").arg(m_paper.stockDay.toString("dd.MM.yyyy")), 11.0);
        if (m_paper.stock.empty()) {
            SetFont(m_g, TextSize, false);
            Room(LineHeight);
            m_g.DrawText(QStringLiteral("Kein anzeigepflichtiger Bestand."), Margin, m_y);
            m_y += LineHeight;
            return;
        }
        int index = 0;
        for (const StockLine& line : m_paper.stock) {
            Heading(QStringLiteral("%1. %2").arg(++index).arg(line.species), 10.0);
            Field(QStringLiteral("Deutscher Name"), line.commonName);
            Field(QStringLiteral("Anzahl (männlich.weiblich.unbekannt)"), line.count);
            Field(QStringLiteral("Geburts-/Schlupfdatum oder Alter"), QString());
            Field(QStringLiteral("Kennzeichen (Art, Nummer, Datum)"), QString());
            Field(QStringLiteral("Bestandsbuch-Nr. der Zugänge"), line.entries);
        }
    }

    // Room reserves an enclosure's full wrapped height, so one enclosure is never split across
    // pages.
    void DrawEnclosures() {
        Heading(QStringLiteral("Anlagen"), 11.0);
        SetFont(m_g, TextSize, false);
        if (m_paper.enclosures.isEmpty()) {
            Room(LineHeight);
            m_g.DrawText(QStringLiteral("keine"), Margin, m_y);
            m_y += LineHeight;
            return;
        }
        int index = 0;
        for (const QString& enclosure : m_paper.enclosures) {
            const QStringList lines =
                Wrapped(m_g, QStringLiteral("%1. ").arg(++index) + enclosure, ContentWidth);
            Room(static_cast<double>(lines.size()) * LineHeight);
            Text(lines, Margin);
        }
    }

    // Room(80) keeps the whole signature block on one page. Place and date are written only when a
    // place is set, and the date is the day madeAt falls on.
    void DrawSignature() {
        Room(80.0);
        m_y += 40.0;
        SetFont(m_g, 10.0, false);
        const app::KeeperProfile& keeper = m_paper.keeper;
        const QString placeAndDate =
            keeper.place.trimmed().isEmpty()
                ? QString()
                : keeper.place.trimmed() + QStringLiteral(", ") +
                      m_paper.madeAt.date().toString(QStringLiteral("dd.MM.yyyy"));
        m_g.DrawText(placeAndDate, Margin, m_y);
        m_g.drawingColor = Rule;
        m_g.penSize = 0.5;
        const double half = ContentWidth / 2.0;
        m_g.DrawLine(Margin, m_y + 4.0, Margin + half - 20.0, m_y + 4.0);
        m_g.DrawLine(Margin + half + 10.0, m_y + 4.0, Margin + ContentWidth, m_y + 4.0);
        SetFont(m_g, 8.0, false);
        m_g.drawingColor = Grey;
        m_g.DrawText(QStringLiteral("Ort, Datum"), Margin, m_y + 14.0);
        m_g.DrawText(QStringLiteral("Unterschrift"), Margin + half + 10.0, m_y + 14.0);
        m_y += 20.0;
    }

    // The page's footer, drawn when the page is left.
    void DrawFooter() {
        SetFont(m_g, 8.0, false);
        m_g.drawingColor = Grey;
        const QString number = QStringLiteral("Seite %1").arg(m_page);
        m_g.DrawText(QStringLiteral("Anzeige Nr. %1").arg(m_paper.number), Margin,
                     PageHeight - Margin);
        // Right-aligned: the number's own width is subtracted from the right margin.
        m_g.DrawText(number, PageWidth - Margin - m_g.TextWidth(number), PageHeight - Margin);
    }

    PagedPdfDocument& m_document;
    Graphics& m_g;
    const ReportPaper& m_paper;
    // The cursor grows downward: moving down adds to it, and BodyBottom is its limit.
    double m_y = 0.0;
    // Counts pages from 1; Room adds one for each page it opens.
    int m_page = 1;
};

} // namespace

QString ReportTitle() {
    return QStringLiteral("Anzeige nach § 7 Abs. 2 BArtSchV");
}

// Metadata comes from the paper; the layout draws every page before the document is returned.
platform::PagedPdfDocument DrawReport(const ReportPaper& paper) {
    PagedPdfDocument document(PageWidth, PageHeight);
    document.title = ReportTitle() + QStringLiteral(" – Nr. %1").arg(paper.number);
    document.subject = paper.kind;
    document.author = paper.keeper.name.trimmed();
    document.creator = QStringLiteral("Tesselo");
    ReportLayout(document, paper).Draw();
    return document;
}

// The kept number and the ISO day of madeAt, e.g. number 12 gives "Anzeige_12_" followed by the
// day and ".pdf". An invalid madeAt leaves the day part empty.
QString ReportFileName(const ReportPaper& paper) {
    return QStringLiteral("Anzeige_%1_%2.pdf")
        .arg(paper.number)
        .arg(paper.madeAt.date().toString(Qt::ISODate));
}
