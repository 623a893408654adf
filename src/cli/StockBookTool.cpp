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
void tell(QTextStream& err, const QString& message) {
    err << QStringLiteral("tesselo-certificate: ") << TerminalText(message) << Qt::endl;
}

// The keeper as the newest certificate issued names them: its previous owner.
void keeperOf(const CertificateRegister& book, StockBookPrint& print) {
    // Received certificates name their senders as the previous owner.
    const Result<std::vector<RegisterEntry>> issued =
        book.Entries(QString(), DirectionFilter::Issued);
    if (!issued.done()) {
        return; // the book is printed without its keeper
    }
    for (const RegisterEntry& entry : issued.value()) {
        const TemplateLoadResult loaded = ReadTemplateText(entry.record, entry.file);
        if (loaded.outcome.status != TemplateStatus::Done) {
            continue;
        }
        const NameAndAddress& keeper = loaded.record.PreviousOwner;
        print.keeperName = keeper.Name.text().trimmed();
        QStringList lines;
        for (const QString& line :
             {keeper.Line1.text(), keeper.Line2.text(), keeper.Line3.text(), keeper.Line4.text()}) {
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
        tell(err, StockBookTexts::tr("there is no stock book yet (%1)")
                      .arg(QDir::toNativeSeparators(registerFile)));
        return ExitFailed;
    }
    const CertificateRegister book(registerFile);
    const Result<CheckedStockBook> read = book.StockBook();
    if (!book.ready() || !read.done()) {
        tell(err, StockBookTexts::tr("the stock book cannot be read: %1")
                      .arg(book.ready() ? read.reason() : book.problem()));
        return ExitFailed;
    }
    StockBookPrint print;
    keeperOf(book, print);
    print.period = {from, to};
    print.printedOn = platform::now().date();
    print.check = read.value().check;
    const QString file = QFileInfo(outputFile).absoluteFilePath();
    const Outcome written = DrawStockBook(StockLedger(read.value().entries), print).save(file);
    if (!written.done()) {
        tell(err, QDir::toNativeSeparators(file) + QStringLiteral(": ") + written.reason());
        return ExitFailed;
    }
    out << TerminalText(QDir::toNativeSeparators(file)) << Qt::endl;
    if (!read.value().check.intact()) {
        // The book is written all the same; the keeper must know.
        tell(err, read.value().check.text());
        return ExitFailed;
    }
    return ExitDone;
}
