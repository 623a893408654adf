/*
 * Works out what handing on a received certificate's animals starts from. It finds that
 * certificate's arrival in the stock book by its id without braces, which is the form
 * RecordArrival stores. It then asks StockLedger what that arrival still holds. Without a readable
 * book or a matching arrival, the defaults built from today stay.
 */
#include "receive/PassOnSource.h"

#include "register/CertificateRegister.h"
#include "stockbook/StockLedger.h"

#include <QFileInfo>

form::PassOnSource PassOnSourceFor(const ReceivedCertificate& certificate,
                                   const QString& registerFile, const QDate& today) {
    form::PassOnSource source{today, today, std::nullopt, 0};
    // A missing path, or one that is not a regular file, keeps the defaults without opening any
    // register.
    if (registerFile.isEmpty() || !QFileInfo(registerFile).isFile()) {
        return source;
    }
    const CertificateRegister book(registerFile);
    const Result<CheckedStockBook> read = book.StockBook();
    if (!book.Ready() || !read.Done()) {
        return source; // the paper's own numbers are offered
    }
    const QString id = certificate.stamp.id.toString(QUuid::WithoutBraces);
    for (const StockEntry& entry : read.Value().entries) {
        // The first matching arrival is taken.
        if (entry.IsArrival() && entry.certificateId == id) {
            const SexCount held = StockLedger(read.Value().entries).Remaining(entry.number);
            source.arrivalDay = entry.day;
            source.arrival = entry.number;
            source.held = form::HeldAnimals{held.males, held.females, held.unknown};
            break;
        }
    }
    return source;
}
