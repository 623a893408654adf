/*
 * Builds the XMP metadata packet and the two date forms it and the document information use.
 * XmpPacket writes XML with QXmlStreamWriter into a byte array. It opens with an xpacket
 * instruction, then xmpmeta/RDF/Description, with one element for each non-empty property and
 * CreateDate always present. pdfsyntax::DateString uses PdfDate as well.
 */
#include "platform/pdf/XmpMetadata.h"

#include <QTimeZone>
#include <QXmlStreamWriter>

namespace platform {

namespace {

// Namespace URIs, bound to prefixes by the writeNamespace calls in XmpPacket.
const QString RdfNs = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString DcNs = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString XmpNs = QStringLiteral("http://ns.adobe.com/xap/1.0/");
const QString PdfNs = QStringLiteral("http://ns.adobe.com/pdf/1.3/");

// A language alternative with its default entry only (dc:title, dc:description).
void WriteAlternative(QXmlStreamWriter& xml, const QString& name, const QString& text) {
    xml.writeStartElement(DcNs, name);
    xml.writeStartElement(RdfNs, QStringLiteral("Alt"));
    xml.writeStartElement(RdfNs, QStringLiteral("li"));
    xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
    xml.writeCharacters(text);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace

// The time is formatted in its own offset. Example: offset −19800 s gives 330 minutes, so the
// suffix is "-05'30'".
QByteArray PdfDate(const QDateTime& time) {
    const int offset = time.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return (QStringLiteral("D:") + time.toString(QStringLiteral("yyyyMMddHHmmss")) +
            (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
            QStringLiteral("%1'%2'")
                .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                .arg(minutes % 60, 2, 10, QLatin1Char('0')))
        .toLatin1();
}

QString XmpDate(const QDateTime& time) {
    // With its offset from UTC, as the document information's date has it.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

QByteArray XmpPacket(const PdfProperties& properties) {
    QByteArray xmlText;
    QXmlStreamWriter xml(&xmlText);
    // The begin attribute holds U+FEFF, the byte order mark an XMP packet header carries.
    xml.writeProcessingInstruction(QStringLiteral("xpacket"),
                                   QStringLiteral("begin=\"") + QChar(0xFEFF) +
                                       QStringLiteral("\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    // Declared before the first element, so the declarations land on xmpmeta.
    xml.writeNamespace(RdfNs, QStringLiteral("rdf"));
    xml.writeNamespace(DcNs, QStringLiteral("dc"));
    xml.writeNamespace(XmpNs, QStringLiteral("xmp"));
    xml.writeNamespace(PdfNs, QStringLiteral("pdf"));
    xml.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    xml.writeStartElement(QStringLiteral("adobe:ns:meta/"), QStringLiteral("xmpmeta"));
    xml.writeStartElement(RdfNs, QStringLiteral("RDF"));
    xml.writeStartElement(RdfNs, QStringLiteral("Description"));
    // An empty rdf:about.
    xml.writeAttribute(RdfNs, QStringLiteral("about"), QString());

    if (!properties.title.isEmpty()) {
        WriteAlternative(xml, QStringLiteral("title"), properties.title);
    }
    if (!properties.subject.isEmpty()) {
        WriteAlternative(xml, QStringLiteral("description"), properties.subject);
    }
    // Author as an ordered sequence with one entry.
    if (!properties.author.isEmpty()) {
        xml.writeStartElement(DcNs, QStringLiteral("creator"));
        xml.writeStartElement(RdfNs, QStringLiteral("Seq"));
        xml.writeTextElement(RdfNs, QStringLiteral("li"), properties.author);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    if (!properties.keywords.isEmpty()) {
        xml.writeTextElement(PdfNs, QStringLiteral("Keywords"), properties.keywords);
    }
    if (!properties.creator.isEmpty()) {
        xml.writeTextElement(XmpNs, QStringLiteral("CreatorTool"), properties.creator);
    }
    // Written even when every other property is empty.
    xml.writeTextElement(XmpNs, QStringLiteral("CreateDate"), XmpDate(properties.creationDate));
    xml.writeEndElement(); // Description
    xml.writeEndElement(); // RDF
    xml.writeEndElement(); // xmpmeta
    // The closing instruction follows the root element; writeEndDocument closes anything left
    // open.
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    xml.writeEndDocument();
    return xmlText;
}

} // namespace platform
