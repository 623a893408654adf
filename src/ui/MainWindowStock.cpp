// Issuing against the stock book: animals the book does not hold are named
// before the certificate is made, with the arrival offered first.
#include "ui/MainWindow.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "register/CertificateRegister.h"
#include "stockbook/StockLedger.h"
#include "ui/RegisterWindow.h"
#include "ui/StockBookPanel.h"

#include <QFileInfo>

namespace {

// What the book holds of species for a departure on day, by sex.
SexCount Held(const StockLedger& ledger, const QString& species, const QDate& day) {
    // The remaining counts of every arrival of the species still open on that day are added up,
    // sex by sex.
    SexCount held;
    for (const StockEntry* arrival : ledger.OpenArrivals(species, day)) {
        held = held + ledger.Remaining(arrival->number);
    }
    return held;
}

} // namespace

// A true result lets issuing go on and false stops it. With no register recording, no register
// file or no species, there is nothing to check, so the result is true.
bool MainWindow::ConfirmStockHolds(const CertificateRecord& record) {
    const QString& file = m_settings.context.registerFile;
    if (!m_settings.recordInRegister || file.isEmpty() || !QFileInfo(file).isFile() ||
        record.species.trimmed().isEmpty()) {
        return true;
    }
    const CertificateRegister book(file);
    const Result<CheckedStockBook> read = book.StockBook();
    if (!book.Ready() || !read.Done()) {
        return true; // the register's own warning comes with the issuing
    }
    const StockLedger ledger(read.Value().entries);
    const QDate today = platform::Now().date();
    const SexCount wanted{record.males, record.females, record.unknownSex};
    const SexCount held = Held(ledger, record.species, today);
    // Each sex is clamped at zero on its own, so a surplus in one sex hides no shortage in
    // another. Wanted 2,0,0 against held 0,3,0 gives missing 2,0,0.
    const SexCount missing{std::max<qint64>(0, wanted.males - held.males),
                           std::max<qint64>(0, wanted.females - held.females),
                           std::max<qint64>(0, wanted.unknown - held.unknown)};
    if (missing.males + missing.females + missing.unknown == 0) {
        return true;
    }
    const QString species = record.species.trimmed();
    // The shorter message is used when the book holds none of the species at all.
    const QString message =
        held.males + held.females + held.unknown == 0
            ? tr("The stock book holds no %1.").arg(species)
            : tr("The stock book holds %1 of %2 (males, females, unknown), fewer than the "
                 "certificate hands on (%3).")
                  .arg(held.Code(), species, wanted.Code());
    const std::optional<int> chosen = platform::AskChoice(
        {message,
         tr("Record the arrival of the animals first (own breeding is filled in), or issue the "
            "certificate anyway: the stock then shows below zero."),
         {tr("Record Arrival First…"), tr("Issue Anyway")}});
    // Closing the question without a choice stops the issuing.
    if (!chosen) {
        return false;
    }
    // Choice 1 is "Issue Anyway". Choice 0 goes on to prefill an own breeding arrival of exactly
    // the missing counts.
    if (*chosen == 1) {
        return true;
    }
    StockEntry arrival;
    arrival.kind = EntryKind::OwnBreeding;
    arrival.species = species;
    arrival.commonName = record.commonName.trimmed();
    arrival.count = missing;
    arrival.marking = record.markingIndividualNo.trimmed();
    RegisterWindow* window = RegisterWindow::ShowRegister(this);
    // Without a register window or its stock book page nothing is prefilled. Issuing stops either
    // way, so the certificate is issued again once the arrival is booked.
    if (window != nullptr && window->stockBook != nullptr) {
        window->ShowStockBookPage();
        window->stockBook->NewArrival(arrival);
    }
    return false;
}
