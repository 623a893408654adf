#pragma once

#include "app/Context.h"
#include "issue/Destination.h"
#include "platform/Outcome.h"
#include "platform/pdf/PdfDocument.h"
#include "record/CertificateEnvelope.h"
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

// A certificate drawn and rendered, not yet named or saved: the part of
// issuing that depends neither on where it goes nor on the certificates
// issued before it, so that a batch prepares several on threads at once.
struct Prepared {
    CertificateRecord record;
    CertificateStamp stamp; // its id and time of issue: in the file, its name, its entry
    Result<QByteArray> pdf = QByteArray(); // the file, or why it could not be made
    // The stock book's arrival whose animals the certificate hands on: its
    // departure takes from it first (0: first in, first out).
    qint64 fromArrival = 0;
};

// Draws and renders the certificate of record, stamped now. Touches nothing
// shared, so it may run on any thread.
Prepared Prepare(const CertificateRecord& record, Kind kind, const QString& version);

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

// Names a prepared certificate (after its time of issue), takes its file
// from destination, saves it atomically and records a saved final
// certificate in context.registerFile (unless empty; its folder is made when
// missing), then opens it with open (when one is given).
//
// The register entry is written as pending before the file is put in place
// and completed after, so that a kill at any moment never leaves a
// certificate without its entry; a failed save removes it again. A failed
// save goes to the debug log and comes back with its reason; nothing is then
// opened or recorded.
Issued Finish(const Prepared& certificate, Destination& destination, const app::Context& context,
              const Opener& open = {});

// Prepares and finishes the certificate of record.
Issued IssueCertificate(const CertificateRecord& record, Kind kind, Destination& destination,
                        const app::Context& context, const Opener& open = {},
                        qint64 fromArrival = 0);

} // namespace issue
