#include "stockbook/StockBookPdf.h"

#include "stockbook/BookSections.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <iterator>
#include <variant>

namespace {

using platform::Graphics;
using platform::PagedPdfDocument;

constexpr double PageWidth = PagedPdfDocument::A4Long;
constexpr double PageHeight = PagedPdfDocument::A4Short;
constexpr double Margin = 36.0;
constexpr double FooterHeight = 20.0;
constexpr double BodyBottom = PageHeight - Margin - FooterHeight;
constexpr double TextSize = 8.0;
constexpr double LineHeight = 10.0;
constexpr double CellPadding = 3.0;
constexpr int ColumnCount = 7;
// No., day of arrival, animals, source, day of departure, recipient, stock:
// together the width between the margins.
constexpr std::array<double, ColumnCount> ColumnWidths{34, 58, 222, 172, 58, 172, 54};
// A text of a cell takes at most this many lines; what does not fit is cut
// with an ellipsis, so that a row always fits its page.
constexpr int MaxTextLines = 6;
// Narrower than any character the book draws at its sizes: a text of more
// characters than its lines could hold at this width is cut before it is
// measured, so that a text of any length costs no more than what fits.
constexpr double NarrowestCharacter = 1.0;
const QString Ellipsis = QStringLiteral("…");

using platform::Colour;
const Colour Black(0, 0, 0);
const Colour Grey(110, 110, 110);
const Colour Red(190, 0, 0);
const Colour Rule(150, 150, 150);

void SetFont(Graphics& g, double size, bool bold) {
    g.fontName = QStringLiteral("Arial");
    g.fontSize = size;
    g.bold = bold;
    g.italic = false;
    g.rotate = 0.0;
    g.transparency = 0.0;
}

// The first characters of word that fit width, at least one.
qsizetype FittingLength(const Graphics& g, const QString& word, double width) {
    qsizetype low = 1;
    qsizetype high = word.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (g.TextWidth(word.left(middle)) <= width) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

// text cut to the characters that lines of width could hold at most, never
// inside a character; whether it was cut.
bool CutToRoom(QString& text, double width, int lines) {
    qsizetype room = lines * static_cast<qsizetype>(width / NarrowestCharacter);
    if (text.size() <= room) {
        return false;
    }
    if (room > 0 && text.at(room - 1).isHighSurrogate()) {
        --room;
    }
    text.truncate(room);
    return true;
}

// A text drawn on one line of width, shortened by DrawText: cut first, so
// that not the whole of a long text is laid out.
QString OneLine(QString text, double width) {
    if (CutToRoom(text, width, 1)) {
        text += Ellipsis;
    }
    return text;
}

using platform::MeasuredText;
using Cell = std::vector<MeasuredText>; // its lines, each laid out once
using Cells = std::array<Cell, ColumnCount>;

// text on one line, as it is.
MeasuredText Single(const Graphics& g, const QString& text) {
    return text.isEmpty() ? MeasuredText{text, 0.0, {}, g} : g.MeasureText(text);
}

// text broken into lines of at most width in the current font: between
// words, and inside a word only when the word alone is wider. Each line is
// measured once, and drawn as it was measured.
Cell Wrapped(const Graphics& g, const QString& text, double width) {
    if (text.isEmpty()) {
        return {Single(g, text)};
    }
    MeasuredText whole = g.MeasureText(text);
    if (whole.width <= width) {
        return {std::move(whole)};
    }
    Cell lines;
    MeasuredText line;
    for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.text.isEmpty()) {
            MeasuredText joined = g.MeasureText(line.text + QLatin1Char(' ') + word);
            if (joined.width <= width) {
                line = std::move(joined);
                continue;
            }
            lines.push_back(std::move(line));
        }
        MeasuredText alone = g.MeasureText(word);
        while (alone.width > width) {
            const qsizetype length = FittingLength(g, word, width);
            lines.push_back(g.MeasureText(word.left(length)));
            word = word.mid(length);
            alone = g.MeasureText(word);
        }
        line = std::move(alone);
    }
    if (!line.text.isEmpty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

// line with an ellipsis at its end, shortened so that both fit width.
MeasuredText WithEllipsis(const Graphics& g, const QString& line, double width) {
    qsizetype low = 0;
    qsizetype high = line.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (g.TextWidth(line.left(middle) + Ellipsis) <= width) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    if (low > 0 && line.at(low - 1).isHighSurrogate()) {
        --low;
    }
    return g.MeasureText(line.left(low).trimmed() + Ellipsis);
}

// text wrapped as above into at most MaxTextLines lines; a text that needs
// more ends its last line with an ellipsis.
Cell WrappedWithin(const Graphics& g, QString text, double width) {
    const bool cut = CutToRoom(text, width, MaxTextLines);
    Cell lines = Wrapped(g, text, width);
    if (lines.empty() || (!cut && lines.size() <= MaxTextLines)) {
        return lines; // blanks alone wrap into no line
    }
    lines.resize(std::min<std::size_t>(lines.size(), MaxTextLines));
    lines.back() = WithEllipsis(g, lines.back().text, width);
    return lines;
}

void AppendWrapped(Cell& cell, const Graphics& g, const QStringList& texts, double width) {
    for (const QString& text : texts) {
        Cell lines = WrappedWithin(g, text, width);
        std::move(lines.begin(), lines.end(), std::back_inserter(cell));
    }
}

double CellsHeight(const Cells& cells) {
    std::size_t lines = 1;
    for (const Cell& cell : cells) {
        lines = std::max(lines, cell.size());
    }
    return static_cast<double>(lines) * LineHeight + 2 * CellPadding;
}

// A row's cells, wrapped to their columns. The days of departure stand
// level with the recipient each belongs to.
Cells RowCells(const Graphics& g, const BookRow& row) {
    const auto inner = [](int column) { return ColumnWidths[column] - 2 * CellPadding; };
    Cells cells;
    cells[0] = {Single(g, QString::number(row.number))};
    cells[1] = {Single(g, row.arrivalDay)};
    AppendWrapped(cells[2], g, row.animals, inner(2));
    AppendWrapped(cells[3], g, row.source, inner(3));
    for (qsizetype i = 0; i < row.recipients.size(); ++i) {
        Cell lines = WrappedWithin(g, row.recipients[i], inner(5));
        cells[4].push_back(Single(g, row.departureDays.value(i)));
        for (std::size_t more = 1; more < lines.size(); ++more) {
            cells[4].push_back(Single(g, QString()));
        }
        std::move(lines.begin(), lines.end(), std::back_inserter(cells[5]));
    }
    cells[6] = {Single(g, row.stock.Code())};
    return cells;
}

// What a page shows, top to bottom.
struct SectionHeading {
    const BookSection* section;
    bool continued;
};
struct Headings {
    Cells cells;
};
struct Row {
    const BookRow* row;
    Cells cells;
};
struct Note {
    QString text;
    bool bold;
};
using Block = std::variant<SectionHeading, Headings, Row, Note>;
struct PlacedBlock {
    Block block;
    double top;
    double height;
};
using Page = std::vector<PlacedBlock>;

class BookLayout {
public:
    BookLayout(Graphics& g, const StockBookPrint& print) : m_g(g), m_print(print) {
        SetFont(m_g, TextSize, true);
        const QStringList headings = BookColumnHeadings();
        for (int column = 0; column < ColumnCount; ++column) {
            m_headings.cells[column] =
                Wrapped(m_g, headings.value(column), ColumnWidths[column] - 2 * CellPadding);
        }
        m_headingsHeight = CellsHeight(m_headings.cells);
    }

    std::vector<Page> Lay(const std::vector<BookSection>& sections, double firstTop) {
        m_pages.assign(1, {});
        m_y = firstTop;
        if (sections.empty()) {
            Place(Note{QCoreApplication::translate("StockBook",
                                                   "The book holds no entries in this period."),
                       false},
                  LineHeight);
        }
        for (const BookSection& section : sections) {
            StartSection(section);
            SetFont(m_g, TextSize, false);
            for (const BookRow& row : section.rows) {
                Row placed{&row, RowCells(m_g, row)};
                const double height = CellsHeight(placed.cells);
                if (m_y + height > BodyBottom) {
                    NewPage();
                    Place(SectionHeading{&section, true}, 16.0);
                    Place(m_headings, m_headingsHeight);
                }
                Place(std::move(placed), height);
            }
            Place(Note{QCoreApplication::translate("StockBook", "Stock at the end: %1")
                           .arg(section.closing.Code()),
                       true},
                  LineHeight + 8.0);
        }
        return std::move(m_pages);
    }

private:
    void StartSection(const BookSection& section) {
        // The heading, the column headings and at least one row together.
        if (m_y + 16.0 + LineHeight + m_headingsHeight + 2 * LineHeight > BodyBottom) {
            NewPage();
        }
        Place(SectionHeading{&section, false}, 16.0);
        if (m_print.period.from.isValid()) {
            Place(Note{QCoreApplication::translate("StockBook", "Stock at the start: %1")
                           .arg(section.opening.Code()),
                       false},
                  LineHeight + 2.0);
        }
        Place(m_headings, m_headingsHeight);
    }
    void NewPage() {
        m_pages.emplace_back();
        m_y = Margin + 18.0;
    }
    void Place(Block block, double height) {
        m_pages.back().push_back({std::move(block), m_y, height});
        m_y += height;
    }

    Graphics& m_g;
    const StockBookPrint& m_print;
    Headings m_headings;
    double m_headingsHeight = 0.0;
    std::vector<Page> m_pages;
    double m_y = 0.0;
};

void DrawCells(Graphics& g, const Cells& cells, double top, bool bold, const Colour& colour,
               const Colour& stockColour) {
    SetFont(g, TextSize, bold);
    double x = Margin;
    for (int column = 0; column < ColumnCount; ++column) {
        g.drawingColor = column == ColumnCount - 1 ? stockColour : colour;
        double baseline = top + CellPadding + TextSize;
        for (const MeasuredText& line : cells[column]) {
            if (!line.text.isEmpty()) {
                g.DrawText(line, x + CellPadding, baseline);
            }
            baseline += LineHeight;
        }
        x += ColumnWidths[column];
    }
}

// The cell borders of a table that runs from top to the bottoms of its rows:
// each border once, the columns' from top to bottom in one line.
void DrawGrid(Graphics& g, double top, const std::vector<double>& bottoms) {
    g.drawingColor = Rule;
    g.penSize = 0.5;
    double right = Margin;
    for (const double width : ColumnWidths) {
        right += width;
    }
    g.DrawLine(Margin, top, right, top);
    for (const double bottom : bottoms) {
        g.DrawLine(Margin, bottom, right, bottom);
    }
    double x = Margin;
    for (int column = 0; column <= ColumnCount; ++column) {
        g.DrawLine(x, top, x, bottoms.back());
        if (column < ColumnCount) {
            x += ColumnWidths[column];
        }
    }
}

double DrawFirstPageHead(Graphics& g, const StockBookPrint& print) {
    double y = Margin + 14.0;
    g.drawingColor = Black;
    SetFont(g, 16.0, true);
    g.DrawText(QCoreApplication::translate("StockBook", "Stock Book"), Margin, y);
    y += 20.0;
    SetFont(g, 10.0, true);
    // The keeper's texts end before the period and the chain check.
    const double right = Margin + 380.0;
    const double keeperWidth = right - Margin - 12.0;
    g.DrawText(OneLine(print.keeperName, keeperWidth), Margin, y, keeperWidth, true);
    SetFont(g, 10.0, false);
    int lines = 0;
    for (const QString& line : print.keeperAddress.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && lines++ < MaxTextLines) {
            y += 12.0;
            g.DrawText(OneLine(line.trimmed(), keeperWidth), Margin, y, keeperWidth, true);
        }
    }
    double ry = Margin + 34.0;
    SetFont(g, 10.0, false);
    g.DrawText(QCoreApplication::translate("StockBook", "Period: %1").arg(print.period.Text()),
               right, ry);
    ry += 12.0;
    g.drawingColor = print.check.Intact() ? Black : Red;
    g.DrawText(QCoreApplication::translate("StockBook", "Chain check: %1").arg(print.check.Text()),
               right, ry, PageWidth - Margin - right, true);
    g.drawingColor = Black;
    ry += 12.0;
    SetFont(g, 8.0, false);
    g.DrawText(QCoreApplication::translate("StockBook", "Last hash (SHA-256): %1")
                   .arg(QString::fromLatin1(print.check.lastHash)),
               right, ry);
    return std::max(y, ry) + 18.0;
}

void DrawPageHead(Graphics& g, const StockBookPrint& print) {
    SetFont(g, 8.0, false);
    g.drawingColor = Grey;
    const double width = PageWidth - 2 * Margin;
    g.DrawText(OneLine(QCoreApplication::translate("StockBook", "Stock Book") +
                           QStringLiteral(" · ") + print.keeperName + QStringLiteral(" · ") +
                           print.period.Text(),
                       width),
               Margin, Margin + 8.0, width, true);
}

void DrawFooter(Graphics& g, const StockBookPrint& print, int page, int pages) {
    SetFont(g, 8.0, false);
    g.drawingColor = Grey;
    const double y = PageHeight - Margin;
    g.DrawText(
        QCoreApplication::translate("StockBook", "Printed on %1").arg(DayText(print.printedOn)),
        Margin, y);
    const QString number =
        QCoreApplication::translate("StockBook", "Page %1 of %2").arg(page).arg(pages);
    g.DrawText(number, PageWidth - Margin - g.TextWidth(number), y);
}

bool IsTable(const PlacedBlock& placed) {
    return std::holds_alternative<Headings>(placed.block) ||
           std::holds_alternative<Row>(placed.block);
}

void DrawBlock(Graphics& g, const PlacedBlock& placed) {
    if (const auto* heading = std::get_if<SectionHeading>(&placed.block)) {
        SetFont(g, 10.0, true);
        g.drawingColor = Black;
        const double width = PageWidth - 2 * Margin;
        QString text = heading->section->species;
        if (!heading->section->commonName.isEmpty()) {
            text += QStringLiteral(" – ") + heading->section->commonName;
        }
        text = OneLine(text, width);
        if (heading->continued) {
            text += QStringLiteral(" ") + QCoreApplication::translate("StockBook", "(continued)");
        }
        g.DrawText(text, Margin, placed.top + 11.0, width, true);
    } else if (const auto* headings = std::get_if<Headings>(&placed.block)) {
        DrawCells(g, headings->cells, placed.top, true, Black, Black);
    } else if (const auto* row = std::get_if<Row>(&placed.block)) {
        const Colour colour = row->row->cancelledBy != 0 ? Grey : Black;
        DrawCells(g, row->cells, placed.top, false, colour, row->row->belowZero ? Red : colour);
    } else if (const auto* note = std::get_if<Note>(&placed.block)) {
        SetFont(g, TextSize, note->bold);
        g.drawingColor = Black;
        g.DrawText(note->text, Margin, placed.top + TextSize + 2.0);
    }
}

// The blocks of a page, a table's rows followed by its grid.
void DrawPage(Graphics& g, const Page& page) {
    std::vector<double> bottoms;
    double top = 0.0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const PlacedBlock& placed = page[i];
        DrawBlock(g, placed);
        if (!IsTable(placed)) {
            continue;
        }
        if (bottoms.empty()) {
            top = placed.top;
        }
        bottoms.push_back(placed.top + placed.height);
        if (i + 1 == page.size() || !IsTable(page[i + 1])) {
            DrawGrid(g, top, bottoms);
            bottoms.clear();
        }
    }
}

} // namespace

PagedPdfDocument DrawStockBook(const StockLedger& ledger, const StockBookPrint& print) {
    PagedPdfDocument document(PageWidth, PageHeight);
    document.title = QCoreApplication::translate("StockBook", "Stock Book") +
                     QStringLiteral(" – ") + OneLine(print.keeperName, PageWidth);
    document.subject = print.period.Text();
    document.creator = QStringLiteral("Tesselo");
    Graphics& g = document.Drawing();

    const std::vector<BookSection> sections = BookSections(ledger, print.period);
    const double firstTop = DrawFirstPageHead(g, print);
    const std::vector<Page> pages = BookLayout(g, print).Lay(sections, firstTop);
    const int count = static_cast<int>(pages.size());
    for (int page = 0; page < count; ++page) {
        if (page > 0) {
            document.NewPage();
            DrawPageHead(g, print);
        }
        DrawPage(g, pages[static_cast<size_t>(page)]);
        DrawFooter(g, print, page + 1, count);
    }
    return document;
}

QString StockBookFileName(const BookPeriod& period) {
    QString name = QCoreApplication::translate("StockBook", "Stock_Book") + QStringLiteral(" – ") +
                   period.Text();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name + QStringLiteral(".pdf");
}
