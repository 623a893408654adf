#pragma once

#include "app/Context.h"
#include "platform/Outcome.h"
#include "record/CertificateRecord.h"

#include <QString>

#include <optional>

// The form kept when Tesselo is ended with nobody to ask (logout, SIGTERM):
// "recovery.tslx" in the data folder, an ordinary template. The next start
// offers it and then removes it.
namespace recovery {

QString RecoveryFile(const QString& dataFolder);

// Writes record as the recovery template into context's data folder, in
// context's version; a failed write also goes to the debug log.
Outcome Keep(const CertificateRecord& record, const app::Context& context);

// The kept form, if there is one that can be read. The file is removed
// either way: it is offered once.
std::optional<CertificateRecord> Take(const QString& dataFolder);

} // namespace recovery
