#include "platform/pdf/PdfFinish.h"

#include "platform/DebugLog.h"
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
#include <vector>

// libqpdf reads cairo's file whatever its layout (a classic cross-reference
// table as cairo 1.16 writes, object streams as cairo 1.18 writes) and
// writes it again; cairo's streams are copied as they are.

namespace platform {

namespace {

// why is libqpdf's own text: for the debug log, not for the keeper.
Failure Failed(const QString& why) {
    DebugLog(QStringLiteral("PDF: the finishing step failed: %1").arg(why));
    return {{}, QCoreApplication::translate("PdfDocument", "The PDF could not be made.")};
}

QPDFObjectHandle Text(const QString& value) {
    return QPDFObjectHandle::newUnicodeString(value.toStdString());
}

void AddText(QPDFObjectHandle& dictionary, const char* key, const QString& value) {
    if (!value.isEmpty()) {
        dictionary.replaceKey(key, Text(value));
    }
}

std::string Deflated(const QByteArray& data) {
    std::string compressed;
    Pl_String collect("compressed", nullptr, compressed);
    Pl_Flate deflate("deflate", &collect, Pl_Flate::a_deflate);
    deflate.write(reinterpret_cast<const unsigned char*>(data.constData()),
                  static_cast<size_t>(data.size()));
    deflate.finish();
    return compressed;
}

// The document information holds the properties and the drawing library's
// /Producer, nothing else of what cairo wrote (its dates are the drawing's).
void WriteInformation(QPDF& pdf, const PdfProperties& properties) {
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle drawn = trailer.getKey("/Info");
    QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
    if (drawn.isDictionary() && drawn.getKey("/Producer").isString()) {
        info.replaceKey("/Producer", drawn.getKey("/Producer"));
    }
    AddText(info, "/Title", properties.title);
    AddText(info, "/Subject", properties.subject);
    AddText(info, "/Keywords", properties.keywords);
    AddText(info, "/Creator", properties.creator);
    AddText(info, "/Author", properties.author);
    info.replaceKey("/CreationDate",
                    QPDFObjectHandle::newString(PdfDate(properties.creationDate).toStdString()));
    trailer.replaceKey("/Info", pdf.makeIndirectObject(info));
}

void WriteMetadata(QPDF& pdf, const PdfProperties& properties) {
    // Compressed like every other stream; qpdf writes metadata plain unless
    // the stream is left as it is given.
    QPDFObjectHandle metadata = pdf.newStream();
    metadata.replaceStreamData(Deflated(XmpPacket(properties)),
                               QPDFObjectHandle::newName("/FlateDecode"),
                               QPDFObjectHandle::newNull());
    metadata.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
    metadata.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
    pdf.getRoot().replaceKey("/Metadata", metadata);
}

void Attach(QPDF& pdf, const PdfAttachment& attachment) {
    const std::string name = attachment.name.toStdString();
    QPDFEFStreamObjectHelper stream = QPDFEFStreamObjectHelper::createEFStream(
        pdf, std::string(attachment.data.constData(), static_cast<size_t>(attachment.data.size())));
    if (!attachment.mimeType.isEmpty()) {
        stream.setSubtype(attachment.mimeType.toStdString());
    }
    // Size and checksum are optional and the file is small: the certificate
    // stays as small as it can be.
    stream.getObjectHandle().getDict().removeKey("/Params");

    QPDFFileSpecObjectHelper filespec = QPDFFileSpecObjectHelper::createFileSpec(pdf, name, stream);
    if (!attachment.description.isEmpty()) {
        filespec.setDescription(attachment.description.toStdString());
    }
    QPDFObjectHandle filespecObject = filespec.getObjectHandle();
    // The association says that the file is the document's own data.
    filespecObject.replaceKey("/AFRelationship", QPDFObjectHandle::newName("/Data"));
    QPDFEmbeddedFileDocumentHelper(pdf).replaceEmbeddedFile(name, filespec);
    pdf.getRoot().replaceKey(
        "/AF", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{filespecObject}));
}

} // namespace

Result<QByteArray> FinishPdf(const QByteArray& drawn, const PdfProperties& properties,
                             const std::optional<PdfAttachment>& attachment) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // The page is our own drawing: a file that would need repairing is a
        // fault to report, not one to hide.
        pdf.setAttemptRecovery(false);
        pdf.processMemoryFile("drawn page", drawn.constData(), static_cast<size_t>(drawn.size()));
        PdfProperties stated = properties;
        if (!stated.creationDate.isValid()) {
            stated.creationDate = QDateTime::currentDateTime();
        }
        WriteInformation(pdf, stated);
        WriteMetadata(pdf, stated);
        if (attachment) {
            Attach(pdf, *attachment);
        }
        // An /ID the drawing library wrote would be kept as the first half,
        // and may differ from run to run.
        pdf.getTrailer().removeKey("/ID");

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.setCompressStreams(true);
        writer.setStreamDataMode(qpdf_s_compress);
        // The same document gives the same file: the /ID follows from the content.
        writer.setDeterministicID(true);
        writer.write();
        if (pdf.anyWarnings()) {
            return Failed(QString::fromStdString(pdf.getWarnings().front().what()));
        }
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                          static_cast<qsizetype>(buffer->getSize()));
    } catch (const std::exception& e) {
        return Failed(QString::fromUtf8(e.what()));
    }
}

} // namespace platform
