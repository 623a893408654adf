/*
 * Writes the register's entries into memory as one flat OpenDocument spreadsheet, using a
 * streaming XML writer. The namespaces are declared once on the root. One automatic style makes
 * the headers bold, and a single table follows: its first row holds the column captions and each
 * later row holds one entry. The cells come from RegisterCells in its own order, and each one is
 * written as a number when it carries one and as text otherwise. Every element opened here must be
 * closed in reverse order, because the writer tracks only the nesting, not the names.
 */
#include "register/RegisterSpreadsheet.h"

#include "register/RegisterColumns.h"

#include <QStringList>
#include <QXmlStreamWriter>

namespace {

// The OpenDocument 1.x namespace URIs, which must match byte for byte. Every element and attribute
// below is written through them, and the prefixes bound in RegisterSpreadsheet map back onto these
// strings.
const QString OfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString TableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString TextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString StyleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString FoNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");

// A text cell: one paragraph per line, so an address keeps its lines.
void TextCell(QXmlStreamWriter& xml, const QString& text) {
    xml.writeStartElement(TableNs, QStringLiteral("table-cell"));
    xml.writeAttribute(OfficeNs, QStringLiteral("value-type"), QStringLiteral("string"));
    // The cell's value, for programs that read it instead of the paragraphs.
    xml.writeAttribute(OfficeNs, QStringLiteral("string-value"), text);
    // A text without a line break gives one paragraph, and "a\nb" gives two. An empty text, or a
    // trailing line break, gives an empty paragraph.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        xml.writeTextElement(TextNs, QStringLiteral("p"), line);
    }
    xml.writeEndElement();
}

// A float cell keeps its machine value in office:value and its shown text in the paragraph. Both
// are plain digits from QString::number, so 12 is written "12" whatever the locale.
void NumberCell(QXmlStreamWriter& xml, qint64 number) {
    xml.writeStartElement(TableNs, QStringLiteral("table-cell"));
    xml.writeAttribute(OfficeNs, QStringLiteral("value-type"), QStringLiteral("float"));
    xml.writeAttribute(OfficeNs, QStringLiteral("value"), QString::number(number));
    xml.writeTextElement(TextNs, QStringLiteral("p"), QString::number(number));
    xml.writeEndElement();
}

// Declares the "header" cell style that the caption cells name through table:style-name. It is
// written before office:body, so the style exists before any cell refers to it.
void Styles(QXmlStreamWriter& xml) {
    xml.writeStartElement(OfficeNs, QStringLiteral("automatic-styles"));
    // The header row in bold.
    xml.writeStartElement(StyleNs, QStringLiteral("style"));
    xml.writeAttribute(StyleNs, QStringLiteral("name"), QStringLiteral("header"));
    xml.writeAttribute(StyleNs, QStringLiteral("family"), QStringLiteral("table-cell"));
    xml.writeEmptyElement(StyleNs, QStringLiteral("text-properties"));
    xml.writeAttribute(FoNs, QStringLiteral("font-weight"), QStringLiteral("bold"));
    // The text-properties element was written empty and closes by itself, so these two calls close
    // style:style and then office:automatic-styles.
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace

QByteArray RegisterSpreadsheet(const std::vector<RegisterEntry>& entries) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    // Indentation is added only between elements, and the text inside each paragraph is written as
    // given.
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeNamespace(OfficeNs, QStringLiteral("office"));
    xml.writeNamespace(TableNs, QStringLiteral("table"));
    xml.writeNamespace(TextNs, QStringLiteral("text"));
    xml.writeNamespace(StyleNs, QStringLiteral("style"));
    xml.writeNamespace(FoNs, QStringLiteral("fo"));
    xml.writeStartElement(OfficeNs, QStringLiteral("document"));
    // A flat file has no separate manifest or mimetype entry, so the root itself names the
    // format's version and MIME type.
    xml.writeAttribute(OfficeNs, QStringLiteral("version"), QStringLiteral("1.3"));
    xml.writeAttribute(OfficeNs, QStringLiteral("mimetype"),
                       QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"));
    Styles(xml);
    xml.writeStartElement(OfficeNs, QStringLiteral("body"));
    xml.writeStartElement(OfficeNs, QStringLiteral("spreadsheet"));
    xml.writeStartElement(TableNs, QStringLiteral("table"));
    xml.writeAttribute(TableNs, QStringLiteral("name"), RegisterSheetName());

    xml.writeStartElement(TableNs, QStringLiteral("table-row"));
    // Each caption becomes a bold string cell without string-value, one per column, in the same
    // order that RegisterCells fills each later row.
    for (const QString& caption : RegisterColumnCaptions()) {
        xml.writeStartElement(TableNs, QStringLiteral("table-cell"));
        xml.writeAttribute(TableNs, QStringLiteral("style-name"), QStringLiteral("header"));
        xml.writeAttribute(OfficeNs, QStringLiteral("value-type"), QStringLiteral("string"));
        xml.writeTextElement(TextNs, QStringLiteral("p"), caption);
        xml.writeEndElement();
    }
    xml.writeEndElement();

    for (const RegisterEntry& entry : entries) {
        xml.writeStartElement(TableNs, QStringLiteral("table-row"));
        // A cell whose number is set is written as a number even when its text is also filled. Any
        // other cell is written as text, multi-line texts included.
        for (const RegisterCell& cell : RegisterCells(entry)) {
            if (cell.number) {
                NumberCell(xml, *cell.number);
            } else {
                TextCell(xml, cell.text);
            }
        }
        xml.writeEndElement();
    }

    xml.writeEndElement(); // table
    xml.writeEndElement(); // spreadsheet
    xml.writeEndElement(); // body
    xml.writeEndElement(); // document
    xml.writeEndDocument();
    return bytes;
}
