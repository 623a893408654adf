#pragma once

#include "app/Context.h"
#include "issue/Destination.h"
#include "platform/Outcome.h"
#include "record/CertificateRecord.h"

#include <QString>

#include <functional>

// Issuing a certificate: the one path from a record to a saved, opened and
// registered certificate that the window and tesselo-certificate share.
namespace issue {

enum class Kind {
    Final, // named after the date and the new owner, recorded in the register
    Draft, // a preview: "draft" across the page, named after the time, never recorded
};

// What became of issuing one certificate.
struct [[nodiscard]] Issued {
    enum class Status {
        Saved,
        Cancelled, // the chooser was cancelled: nothing written
        Failed,
    };
    Status status = Status::Cancelled;
    QString file;            // Saved: where it is
    Outcome saved;           // Failed: the file (when one was chosen) and why
    bool opened = false;     // a saved file was handed to the viewer
    bool registered = false; // a register entry was written
    Outcome recorded;        // why a saved final certificate has no register entry
};

// Opens a saved certificate with the user's PDF viewer; false when none took it.
using Opener = std::function<bool(const QString& path)>;

// Draws the certificate of record, names it (at the clock's time), takes its
// file from destination, saves it atomically, opens it with open (when one is
// given) and records a saved final certificate in context.registerFile
// (unless empty; its folder is made when missing). A failed save goes to the
// debug log and comes back with its reason; nothing is then opened or recorded.
Issued IssueCertificate(const CertificateRecord& record, Kind kind, Destination& destination,
                        const app::Context& context, const Opener& open = {});

} // namespace issue
