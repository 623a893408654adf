#include "platform/pdf/PdfFinish.h"

#include "platform/pdf/CairoPdfFile.h"
#include "platform/pdf/PdfPackedFile.h"
#include "platform/pdf/PdfSyntax.h"
#include "platform/pdf/PdfValueReader.h"
#include "platform/pdf/XmpMetadata.h"

#include <QCoreApplication>

#include <algorithm>

// The file cairo writes is simple and our own: its objects are copied as
// they are, and only the few new ones are written here. Received PDFs come
// from outside and are read with a full PDF library instead.

namespace platform {

namespace {

using namespace pdfsyntax;

QString failed(const QString& why) {
    return QCoreApplication::translate("PdfDocument", "The PDF could not be made: %1").arg(why);
}

void addText(QByteArray& dictionary, const char* key, const QString& value) {
    if (!value.isEmpty()) {
        dictionary += ' ' + QByteArray(key) + ' ' + TextString(value);
    }
}

// The document information: the properties, and the drawing library's
// /Producer when it wrote a plain string.
QByteArray information(const PdfProperties& properties, const QByteArray& drawnInformation) {
    QByteArray dictionary("<<");
    if (const auto entries = DictionaryEntries(drawnInformation)) {
        const auto producer =
            std::find_if(entries->begin(), entries->end(),
                         [](const DictionaryEntry& e) { return e.key == "/Producer"; });
        if (producer != entries->end() && producer->value.startsWith('(')) {
            dictionary += " /Producer " + producer->value;
        }
    }
    addText(dictionary, "/Title", properties.Title);
    addText(dictionary, "/Subject", properties.Subject);
    addText(dictionary, "/Keywords", properties.Keywords);
    addText(dictionary, "/Creator", properties.Creator);
    addText(dictionary, "/Author", properties.Author);
    dictionary += " /CreationDate " + DateString(properties.CreationDate) + " >>";
    return dictionary;
}

// The /Filespec dictionary of an embedded file, associated with the document
// as its data.
QByteArray filespecDictionary(const PdfAttachment& attachment, int stream) {
    const QByteArray name = TextString(attachment.Name);
    QByteArray dictionary = "<< /Type /Filespec /F " + name + " /UF " + name + " /EF << /F " +
                            Reference(stream) + " /UF " + Reference(stream) + " >>";
    addText(dictionary, "/Desc", attachment.Description);
    return dictionary + " /AFRelationship /Data >>";
}

} // namespace

FinishedPdf FinishPdf(const QByteArray& drawn, const PdfProperties& properties,
                      const std::optional<PdfAttachment>& attachment) {
    const Result<CairoPdfFile> read = ReadCairoPdf(drawn);
    if (!read.done()) {
        return {{}, failed(read.reason())};
    }
    const CairoPdfFile& file = read.value();
    const QByteArray& catalog = file.objects.at(file.root).value;
    const auto catalogEntries = DictionaryEntries(catalog);
    for (const DictionaryEntry& entry : *catalogEntries) {
        if (entry.key == "/Metadata" || entry.key == "/Names" || entry.key == "/AF") {
            return {{},
                    failed(QStringLiteral("the drawn catalog already holds %1")
                               .arg(QString::fromLatin1(entry.key)))};
        }
    }
    PdfProperties stated = properties;
    if (!stated.CreationDate.isValid()) {
        stated.CreationDate = QDateTime::currentDateTime();
    }

    PdfPackedFile packed;
    for (const auto& [number, object] : file.objects) {
        if (object.stream) {
            packed.addWrittenStream(number, object.whole);
        } else if (number != file.root && number != file.info) {
            packed.addValue(number, object.value);
        }
    }
    int next = file.size;
    const int info = file.info != 0 ? file.info : next++;
    packed.addValue(info, information(stated, file.info != 0 ? file.objects.at(file.info).value
                                                             : QByteArray()));

    const int metadata = next++;
    packed.addStream(metadata, "/Type /Metadata /Subtype /XML", XmpPacket(stated));
    // The catalog as drawn, with the metadata and the attachment added
    // before its closing ">>".
    QByteArray added = " /Metadata " + Reference(metadata);
    if (attachment) {
        const int stream = next++;
        const int filespec = next++;
        QByteArray entries("/Type /EmbeddedFile");
        if (!attachment->MimeType.isEmpty()) {
            entries += " /Subtype " + Name(attachment->MimeType.toUtf8());
        }
        packed.addStream(stream, entries, attachment->Data);
        packed.addValue(filespec, filespecDictionary(*attachment, stream));
        added += " /Names << /EmbeddedFiles << /Names [" + TextString(attachment->Name) + ' ' +
                 Reference(filespec) + "] >> >> /AF [" + Reference(filespec) + ']';
    }
    packed.addValue(file.root, catalog.chopped(2).trimmed() + added + " >>");
    return {packed.write(file.root, info), {}};
}

} // namespace platform
