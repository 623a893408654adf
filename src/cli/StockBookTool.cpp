#include "cli/StockBookTool.h"

#include "cli/CertificateBatch.h"
#include "cli/TerminalText.h"
#include "platform/Clock.h"
#include "record/TemplateFiles.h"
#include "register/CertificateRegister.h"
#include "stockbook/StockBookPdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

struct StockBookTexts {
    Q_DECLARE_TR_FUNCTIONS(StockBookTool)
};

// One line of a message: file names and reasons may hold anything.
void Tell(QTextStream& err, const QString& message) {
    err << QStringLiteral("tesselo-certificate: ") << TerminalText(message) << Qt::endl;
}

// The keeper as the newest certificate issued names them: its previous owner.
void KeeperOf(const CertificateRegister& book, StockBookPrint& print) {
    // Received certificates name their senders as the previous owner.
    const Result<std::vector<RegisterEntry>> issued =
        book.Entries(QString(), DirectionFilter::Issued);
    if (!issued.Done()) {
        return; // the book is printed without its keeper
    }
    for (const RegisterEntry& entry : issued.Value()) {
        const TemplateLoadResult loaded = ReadTemplateText(entry.record, entry.file);
        if (loaded.outcome.status != TemplateStatus::Done) {
            continue;
        }
        const NameAndAddress& keeper = loaded.record.previousOwner;
        print.keeperName = keeper.name.Text().trimmed();
        QStringList lines;
        for (const QString& line :
             {keeper.line1.Text(), keeper.line2.Text(), keeper.line3.Text(), keeper.line4.Text()}) {
            if (!line.trimmed().isEmpty()) {
                lines.append(line.trimmed());
            }
        }
        print.keeperAddress = lines.join(QLatin1Char('\n'));
        return;
    }
}

} // namespace

int RunStockBook(const QString& registerFile, const QDate& from, const QDate& to,
                 const QString& outputFile, QTextStream& out, QTextStream& err) {
    if (registerFile.isEmpty() || !QFileInfo(registerFile).isFile()) {
        Tell(err, StockBookTexts::tr("there is no stock book yet (%1)")
                      .arg(QDir::toNativeSeparators(registerFile)));
        return ExitFailed;
    }
    const CertificateRegister book(registerFile);
    const Result<CheckedStockBook> read = book.StockBook();
    if (!book.Ready() || !read.Done()) {
        Tell(err, StockBookTexts::tr("the stock book cannot be read: %1")
                      .arg(book.Ready() ? read.Reason() : book.Problem()));
        return ExitFailed;
    }
    StockBookPrint print;
    KeeperOf(book, print);
    print.period = {from, to};
    print.printedOn = platform::Now().date();
    print.check = read.Value().check;
    const QString file = QFileInfo(outputFile).absoluteFilePath();
    const Outcome written = DrawStockBook(StockLedger(read.Value().entries), print).Save(file);
    if (!written.Done()) {
        Tell(err, QDir::toNativeSeparators(file) + QStringLiteral(": ") + written.Reason());
        return ExitFailed;
    }
    out << TerminalText(QDir::toNativeSeparators(file)) << Qt::endl;
    if (!read.Value().check.Intact()) {
        // The book is written all the same; the keeper must know.
        Tell(err, read.Value().check.Text());
        return ExitFailed;
    }
    return ExitDone;
}
