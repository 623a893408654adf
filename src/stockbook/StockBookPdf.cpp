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

void setFont(Graphics& g, double size, bool bold) {
    g.FontName = QStringLiteral("Arial");
    g.FontSize = size;
    g.Bold = bold;
    g.Italic = false;
    g.Rotate = 0.0;
    g.Transparency = 0.0;
}

// The first characters of word that fit width, at least one.
qsizetype fittingLength(const Graphics& g, const QString& word, double width) {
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
bool cutToRoom(QString& text, double width, int lines) {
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
QString oneLine(QString text, double width) {
    if (cutToRoom(text, width, 1)) {
        text += Ellipsis;
    }
    return text;
}

using platform::MeasuredText;
using Cell = std::vector<MeasuredText>; // its lines, each laid out once
using Cells = std::array<Cell, ColumnCount>;

// text on one line, as it is.
MeasuredText single(const Graphics& g, const QString& text) {
    return text.isEmpty() ? MeasuredText{text, 0.0, {}, g} : g.MeasureText(text);
}

// text broken into lines of at most width in the current font: between
// words, and inside a word only when the word alone is wider. Each line is
// measured once, and drawn as it was measured.
Cell wrapped(const Graphics& g, const QString& text, double width) {
    if (text.isEmpty()) {
        return {single(g, text)};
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
            const qsizetype length = fittingLength(g, word, width);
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
MeasuredText withEllipsis(const Graphics& g, const QString& line, double width) {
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
Cell wrappedWithin(const Graphics& g, QString text, double width) {
    const bool cut = cutToRoom(text, width, MaxTextLines);
    Cell lines = wrapped(g, text, width);
    if (lines.empty() || (!cut && lines.size() <= MaxTextLines)) {
        return lines; // blanks alone wrap into no line
    }
    lines.resize(std::min<std::size_t>(lines.size(), MaxTextLines));
    lines.back() = withEllipsis(g, lines.back().text, width);
    return lines;
}

void appendWrapped(Cell& cell, const Graphics& g, const QStringList& texts, double width) {
    for (const QString& text : texts) {
        Cell lines = wrappedWithin(g, text, width);
        std::move(lines.begin(), lines.end(), std::back_inserter(cell));
    }
}

double cellsHeight(const Cells& cells) {
    std::size_t lines = 1;
    for (const Cell& cell : cells) {
        lines = std::max(lines, cell.size());
    }
    return static_cast<double>(lines) * LineHeight + 2 * CellPadding;
}

// A row's cells, wrapped to their columns. The days of departure stand
// level with the recipient each belongs to.
Cells rowCells(const Graphics& g, const BookRow& row) {
    const auto inner = [](int column) { return ColumnWidths[column] - 2 * CellPadding; };
    Cells cells;
    cells[0] = {single(g, QString::number(row.number))};
    cells[1] = {single(g, row.arrivalDay)};
    appendWrapped(cells[2], g, row.animals, inner(2));
    appendWrapped(cells[3], g, row.source, inner(3));
    for (qsizetype i = 0; i < row.recipients.size(); ++i) {
        Cell lines = wrappedWithin(g, row.recipients[i], inner(5));
        cells[4].push_back(single(g, row.departureDays.value(i)));
        for (std::size_t more = 1; more < lines.size(); ++more) {
            cells[4].push_back(single(g, QString()));
        }
        std::move(lines.begin(), lines.end(), std::back_inserter(cells[5]));
    }
    cells[6] = {single(g, row.stock.code())};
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
        setFont(m_g, TextSize, true);
        const QStringList headings = BookColumnHeadings();
        for (int column = 0; column < ColumnCount; ++column) {
            m_headings.cells[column] =
                wrapped(m_g, headings.value(column), ColumnWidths[column] - 2 * CellPadding);
        }
        m_headingsHeight = cellsHeight(m_headings.cells);
    }

    std::vector<Page> Lay(const std::vector<BookSection>& sections, double firstTop) {
        m_pages.assign(1, {});
        m_y = firstTop;
        if (sections.empty()) {
            place(Note{QCoreApplication::translate("StockBook",
                                                   "The book holds no entries in this period."),
                       false},
                  LineHeight);
        }
        for (const BookSection& section : sections) {
            startSection(section);
            setFont(m_g, TextSize, false);
            for (const BookRow& row : section.rows) {
                Row placed{&row, rowCells(m_g, row)};
                const double height = cellsHeight(placed.cells);
                if (m_y + height > BodyBottom) {
                    newPage();
                    place(SectionHeading{&section, true}, 16.0);
                    place(m_headings, m_headingsHeight);
                }
                place(std::move(placed), height);
            }
            place(Note{QCoreApplication::translate("StockBook", "Stock at the end: %1")
                           .arg(section.closing.code()),
                       true},
                  LineHeight + 8.0);
        }
        return std::move(m_pages);
    }

private:
    void startSection(const BookSection& section) {
        // The heading, the column headings and at least one row together.
        if (m_y + 16.0 + LineHeight + m_headingsHeight + 2 * LineHeight > BodyBottom) {
            newPage();
        }
        place(SectionHeading{&section, false}, 16.0);
        if (m_print.period.from.isValid()) {
            place(Note{QCoreApplication::translate("StockBook", "Stock at the start: %1")
                           .arg(section.opening.code()),
                       false},
                  LineHeight + 2.0);
        }
        place(m_headings, m_headingsHeight);
    }
    void newPage() {
        m_pages.emplace_back();
        m_y = Margin + 18.0;
    }
    void place(Block block, double height) {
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

void drawCells(Graphics& g, const Cells& cells, double top, bool bold, const Colour& colour,
               const Colour& stockColour) {
    setFont(g, TextSize, bold);
    double x = Margin;
    for (int column = 0; column < ColumnCount; ++column) {
        g.DrawingColor = column == ColumnCount - 1 ? stockColour : colour;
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
void drawGrid(Graphics& g, double top, const std::vector<double>& bottoms) {
    g.DrawingColor = Rule;
    g.PenSize = 0.5;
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

double drawFirstPageHead(Graphics& g, const StockBookPrint& print) {
    double y = Margin + 14.0;
    g.DrawingColor = Black;
    setFont(g, 16.0, true);
    g.DrawText(QCoreApplication::translate("StockBook", "Stock Book"), Margin, y);
    y += 20.0;
    setFont(g, 10.0, true);
    // The keeper's texts end before the period and the chain check.
    const double right = Margin + 380.0;
    const double keeperWidth = right - Margin - 12.0;
    g.DrawText(oneLine(print.keeperName, keeperWidth), Margin, y, keeperWidth, true);
    setFont(g, 10.0, false);
    int lines = 0;
    for (const QString& line : print.keeperAddress.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && lines++ < MaxTextLines) {
            y += 12.0;
            g.DrawText(oneLine(line.trimmed(), keeperWidth), Margin, y, keeperWidth, true);
        }
    }
    double ry = Margin + 34.0;
    setFont(g, 10.0, false);
    g.DrawText(QCoreApplication::translate("StockBook", "Period: %1").arg(print.period.text()),
               right, ry);
    ry += 12.0;
    g.DrawingColor = print.check.intact() ? Black : Red;
    g.DrawText(QCoreApplication::translate("StockBook", "Chain check: %1").arg(print.check.text()),
               right, ry, PageWidth - Margin - right, true);
    g.DrawingColor = Black;
    ry += 12.0;
    setFont(g, 8.0, false);
    g.DrawText(QCoreApplication::translate("StockBook", "Last hash (SHA-256): %1")
                   .arg(QString::fromLatin1(print.check.lastHash)),
               right, ry);
    return std::max(y, ry) + 18.0;
}

void drawPageHead(Graphics& g, const StockBookPrint& print) {
    setFont(g, 8.0, false);
    g.DrawingColor = Grey;
    const double width = PageWidth - 2 * Margin;
    g.DrawText(oneLine(QCoreApplication::translate("StockBook", "Stock Book") +
                           QStringLiteral(" · ") + print.keeperName + QStringLiteral(" · ") +
                           print.period.text(),
                       width),
               Margin, Margin + 8.0, width, true);
}

void drawFooter(Graphics& g, const StockBookPrint& print, int page, int pages) {
    setFont(g, 8.0, false);
    g.DrawingColor = Grey;
    const double y = PageHeight - Margin;
    g.DrawText(
        QCoreApplication::translate("StockBook", "Printed on %1").arg(DayText(print.printedOn)),
        Margin, y);
    const QString number =
        QCoreApplication::translate("StockBook", "Page %1 of %2").arg(page).arg(pages);
    g.DrawText(number, PageWidth - Margin - g.TextWidth(number), y);
}

bool isTable(const PlacedBlock& placed) {
    return std::holds_alternative<Headings>(placed.block) ||
           std::holds_alternative<Row>(placed.block);
}

void drawBlock(Graphics& g, const PlacedBlock& placed) {
    if (const auto* heading = std::get_if<SectionHeading>(&placed.block)) {
        setFont(g, 10.0, true);
        g.DrawingColor = Black;
        const double width = PageWidth - 2 * Margin;
        QString text = heading->section->species;
        if (!heading->section->commonName.isEmpty()) {
            text += QStringLiteral(" – ") + heading->section->commonName;
        }
        text = oneLine(text, width);
        if (heading->continued) {
            text += QStringLiteral(" ") + QCoreApplication::translate("StockBook", "(continued)");
        }
        g.DrawText(text, Margin, placed.top + 11.0, width, true);
    } else if (const auto* headings = std::get_if<Headings>(&placed.block)) {
        drawCells(g, headings->cells, placed.top, true, Black, Black);
    } else if (const auto* row = std::get_if<Row>(&placed.block)) {
        const Colour colour = row->row->cancelledBy != 0 ? Grey : Black;
        drawCells(g, row->cells, placed.top, false, colour, row->row->belowZero ? Red : colour);
    } else if (const auto* note = std::get_if<Note>(&placed.block)) {
        setFont(g, TextSize, note->bold);
        g.DrawingColor = Black;
        g.DrawText(note->text, Margin, placed.top + TextSize + 2.0);
    }
}

// The blocks of a page, a table's rows followed by its grid.
void drawPage(Graphics& g, const Page& page) {
    std::vector<double> bottoms;
    double top = 0.0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const PlacedBlock& placed = page[i];
        drawBlock(g, placed);
        if (!isTable(placed)) {
            continue;
        }
        if (bottoms.empty()) {
            top = placed.top;
        }
        bottoms.push_back(placed.top + placed.height);
        if (i + 1 == page.size() || !isTable(page[i + 1])) {
            drawGrid(g, top, bottoms);
            bottoms.clear();
        }
    }
}

} // namespace

PagedPdfDocument DrawStockBook(const StockLedger& ledger, const StockBookPrint& print) {
    PagedPdfDocument document(PageWidth, PageHeight);
    document.Title = QCoreApplication::translate("StockBook", "Stock Book") +
                     QStringLiteral(" – ") + oneLine(print.keeperName, PageWidth);
    document.Subject = print.period.text();
    document.Creator = QStringLiteral("Tesselo");
    Graphics& g = document.Drawing();

    const std::vector<BookSection> sections = BookSections(ledger, print.period);
    const double firstTop = drawFirstPageHead(g, print);
    const std::vector<Page> pages = BookLayout(g, print).Lay(sections, firstTop);
    const int count = static_cast<int>(pages.size());
    for (int page = 0; page < count; ++page) {
        if (page > 0) {
            document.NewPage();
            drawPageHead(g, print);
        }
        drawPage(g, pages[static_cast<size_t>(page)]);
        drawFooter(g, print, page + 1, count);
    }
    return document;
}

QString StockBookFileName(const BookPeriod& period) {
    QString name = QCoreApplication::translate("StockBook", "Stock_Book") + QStringLiteral(" – ") +
                   period.text();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name + QStringLiteral(".pdf");
}
