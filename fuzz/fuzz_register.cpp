// The register on any database file: opened, listed, searched, every entry
// loaded and its record read back into the form. No crash; a file that is not
// a usable register is never changed; an entry listed can be loaded.
#include "FuzzSupport.h"

#include "form/FormModel.h"
#include "record/TemplateFiles.h"
#include "register/CertificateRegister.h"

#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString file = ScratchFile(QStringLiteral("register.sqlite"));
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        QFile::remove(file + QLatin1String(suffix));
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WriteScratch(file, bytes);

    bool ready = false;
    {
        CertificateRegister certificates(file);
        ready = certificates.ready();
        if (!ready && certificates.problem().isEmpty()) {
            FuzzFailure("a register that cannot be used says no reason");
        }
        const RegisterRows rows = certificates.Rows({});
        if (ready && rows.outcome.done()) {
            for (const RegisterRow& row : rows.rows) {
                const RegisterEntryRead read = certificates.Entry(row.id);
                if (read.outcome.done() && !read.entry) {
                    FuzzFailure("a listed entry cannot be found");
                }
                if (!read.entry) {
                    continue;
                }
                const TemplateLoadResult record =
                    ReadTemplateText(read.entry->record, QStringLiteral("register"));
                if (record.outcome.status == TemplateStatus::Done) {
                    form::FormModel form;
                    form.Load(record.record);
                    [[maybe_unused]] const CertificateRecord loaded = form.Record();
                }
            }
        }
        // A search of words taken from the entries themselves, and of odd text.
        const QString words = rows.rows.empty() ? QStringLiteral("Müller % _ \" ' ; --")
                                                : rows.rows.front().newOwner + QLatin1Char(' ') +
                                                      rows.rows.back().species.left(3);
        [[maybe_unused]] const RegisterRows found = certificates.Rows(words);
        [[maybe_unused]] const RegisterEntries entries = certificates.Entries(words);
    }
    if (!ready && bytesOf(file) != bytes) {
        FuzzFailure("a register that could not be used was changed");
    }
    return 0;
}
