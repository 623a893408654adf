// The template reader on any bytes, and for every template it accepts a
// write -> read round trip: the written text reads back, and writing that
// record again gives the very same text.
#include "FuzzSupport.h"
#include "app/Version.h"

#include "record/TemplateFiles.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString input = ScratchFile(QStringLiteral("input.tslx"));
    static const QString written = ScratchFile(QStringLiteral("written.tslx"));
    // ReadTemplateFile takes a path, so the raw bytes are written to a fixed scratch file that is
    // replaced on each run.
    WriteScratch(input,
                 QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    const TemplateLoadResult first = ReadTemplateFile(input);
    // The file was just written, so a NoFile status here would be a misread.
    if (first.outcome.status == TemplateStatus::NoFile) {
        FuzzFailure("an existing file read as missing");
    }
    if (first.outcome.status == TemplateStatus::Failed) {
        // A refusal needs a reason, and a reason holding json.exception is taken as a parser
        // message passed through without plain words.
        if (first.outcome.failure.reason.isEmpty() ||
            first.outcome.failure.reason.contains(QLatin1String("json.exception"))) {
            FuzzFailure("a failure without plain words");
        }
        // A failed read must hand back a default record, with nothing partly filled.
        if (!(first.record == CertificateRecord{})) {
            FuzzFailure("a failed read gave a half-filled record");
        }
        return 0;
    }

    const QString text = TemplateText(first.record, ProgramVersion());
    WriteScratch(written, text.toUtf8());
    const TemplateLoadResult second = ReadTemplateFile(written);
    if (second.outcome.status != TemplateStatus::Done) {
        FuzzFailure("a written template does not read back");
    }
    // The text written from the reread record must equal the first write, so one round trip
    // already reaches a fixed point.
    if (TemplateText(second.record, ProgramVersion()) != text) {
        FuzzFailure("writing the read-back record changes the text");
    }
    return 0;
}
