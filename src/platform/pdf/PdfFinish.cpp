#include "platform/pdf/PdfFinish.h"

#include "platform/pdf/XmpMetadata.h"

#include <QCoreApplication>

#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <string>

namespace platform {

namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}

QPDFObjectHandle text(const QString& value) {
    return QPDFObjectHandle::newUnicodeString(utf8(value));
}

void setInfo(QPDFObjectHandle& info, const char* key, const QString& value) {
    if (value.isEmpty()) {
        info.removeKey(key);
    } else {
        info.replaceKey(key, text(value));
    }
}

std::string deflated(const QByteArray& data) {
    std::string compressed;
    Pl_String collect("compressed", nullptr, compressed);
    Pl_Flate deflate("deflate", &collect, Pl_Flate::a_deflate);
    deflate.write(reinterpret_cast<const unsigned char*>(data.constData()),
                  static_cast<size_t>(data.size()));
    deflate.finish();
    return compressed;
}

void writeProperties(QPDF& pdf, const PdfProperties& properties) {
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    setInfo(info, "/Title", properties.Title);
    setInfo(info, "/Subject", properties.Subject);
    setInfo(info, "/Keywords", properties.Keywords);
    setInfo(info, "/Creator", properties.Creator);
    setInfo(info, "/Author", properties.Author);
    info.replaceKey("/CreationDate",
                    QPDFObjectHandle::newString(PdfDate(properties.CreationDate).toStdString()));
    info.removeKey("/ModDate");

    // Compressed like every other stream; qpdf would write metadata plain
    // unless told to leave the stream as it is.
    QPDFObjectHandle metadata = pdf.newStream();
    metadata.replaceStreamData(deflated(XmpPacket(properties)),
                               QPDFObjectHandle::newName("/FlateDecode"),
                               QPDFObjectHandle::newNull());
    metadata.setFilterOnWrite(false);
    metadata.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
    metadata.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
    pdf.getRoot().replaceKey("/Metadata", metadata);
}

void attach(QPDF& pdf, const PdfAttachment& attachment) {
    const std::string data(attachment.Data.constData(),
                           static_cast<size_t>(attachment.Data.size()));
    QPDFEFStreamObjectHelper stream = QPDFEFStreamObjectHelper::createEFStream(pdf, data);
    stream.setSubtype(utf8(attachment.MimeType));
    // Size and checksum are optional and the file is small: the certificate
    // stays as small as it can be.
    stream.getObjectHandle().getDict().removeKey("/Params");

    QPDFFileSpecObjectHelper spec =
        QPDFFileSpecObjectHelper::createFileSpec(pdf, utf8(attachment.Name), stream);
    if (!attachment.Description.isEmpty()) {
        spec.setDescription(utf8(attachment.Description));
    }
    QPDFObjectHandle specObject = spec.getObjectHandle();
    specObject.replaceKey("/AFRelationship", QPDFObjectHandle::newName("/Data"));

    QPDFEmbeddedFileDocumentHelper(pdf).replaceEmbeddedFile(utf8(attachment.Name), spec);
    // The association says that the file is the document's own data.
    QPDFObjectHandle root = pdf.getRoot();
    QPDFObjectHandle associated = root.getKey("/AF");
    if (!associated.isArray()) {
        associated = QPDFObjectHandle::newArray();
        root.replaceKey("/AF", associated);
    }
    associated.appendItem(specObject);
}

} // namespace

FinishedPdf FinishPdf(const QByteArray& drawn, const PdfProperties& properties,
                      const std::optional<PdfAttachment>& attachment) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("drawn page", drawn.constData(), static_cast<size_t>(drawn.size()));
        PdfProperties stated = properties;
        if (!stated.CreationDate.isValid()) {
            stated.CreationDate = QDateTime::currentDateTime();
        }
        writeProperties(pdf, stated);
        if (attachment) {
            PdfAttachment carried = *attachment;
            if (!carried.Modified.isValid()) {
                carried.Modified = stated.CreationDate;
            }
            attach(pdf, carried);
        }

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.setCompressStreams(true);
        writer.setStreamDataMode(qpdf_s_compress);
        // The same document gives the same file: the /ID follows from the content.
        writer.setDeterministicID(true);
        writer.write();
        const std::unique_ptr<Buffer> buffer(writer.getBuffer());
        return {QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                           static_cast<qsizetype>(buffer->getSize())),
                {}};
    } catch (const std::exception& e) {
        return {{},
                QCoreApplication::translate("PdfDocument", "The PDF could not be made: %1")
                    .arg(QString::fromUtf8(e.what()))};
    }
}

} // namespace platform
