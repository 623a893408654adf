#include "cli/StockBookTool.h"

#include "app/Settings.h"
#include "cli/CertificateBatch.h"
#include "cli/TerminalText.h"
#include "platform/Clock.h"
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

// The keeper of the profile in config.json beside the register; without
// one the book is printed without a keeper rather than with someone else.
void KeeperOf(const QString& registerFile, StockBookPrint& print) {
    app::Settings settings;
    settings.context.dataFolder = QFileInfo(registerFile).absolutePath();
    app::LoadSettings(settings);
    print.keeperName = settings.keeper.name.trimmed();
    QStringList lines;
    for (const QString& line : settings.keeper.address.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) {
            lines.append(line.trimmed());
        }
    }
    print.keeperAddress = lines.join(QLatin1Char('\n'));
}

// The book of registerFile with its check, or nothing when there is none or
// it cannot be read (the reason is told on err).
std::optional<CheckedStockBook> ReadBook(const QString& registerFile, QTextStream& err) {
    if (registerFile.isEmpty() || !QFileInfo(registerFile).isFile()) {
        Tell(err, StockBookTexts::tr("there is no stock book yet (%1)")
                      .arg(QDir::toNativeSeparators(registerFile)));
        return std::nullopt;
    }
    const CertificateRegister book(registerFile);
    Result<CheckedStockBook> read = book.StockBook();
    if (!book.Ready() || !read.Done()) {
        Tell(err, StockBookTexts::tr("the stock book cannot be read: %1")
                      .arg(book.Ready() ? read.Reason() : book.Problem()));
        return std::nullopt;
    }
    return std::move(read.Value());
}

} // namespace

int RunStockBook(const QString& registerFile, const QDate& from, const QDate& to,
                 const QString& outputFile, QTextStream& out, QTextStream& err) {
    const std::optional<CheckedStockBook> read = ReadBook(registerFile, err);
    if (!read) {
        return ExitFailed;
    }
    StockBookPrint print;
    KeeperOf(registerFile, print);
    print.period = {from, to};
    print.printedOn = platform::Now().date();
    print.check = read->check;
    const QString file = QFileInfo(outputFile).absoluteFilePath();
    const Outcome written = DrawStockBook(StockLedger(read->entries), print).Save(file);
    if (!written.Done()) {
        Tell(err, QDir::toNativeSeparators(file) + QStringLiteral(": ") + written.Reason());
        return ExitFailed;
    }
    out << TerminalText(QDir::toNativeSeparators(file)) << Qt::endl;
    if (!read->check.Intact()) {
        // The book is written all the same; the keeper must know every finding.
        for (const stock_chain::Finding& finding : read->check.findings) {
            Tell(err, finding.Text());
        }
        return ExitFailed;
    }
    return ExitDone;
}

int RunCheckAgainst(const QString& registerFile, const QString& printedHash, QTextStream& out,
                    QTextStream& err) {
    const std::optional<CheckedStockBook> read = ReadBook(registerFile, err);
    if (!read) {
        return ExitFailed;
    }
    const stock_chain::PaperCheck check =
        stock_chain::CheckAgainst(read->entries, printedHash.toLatin1());
    if (!check.Unchanged()) {
        Tell(err, check.Text());
        return ExitFailed;
    }
    out << check.Text() << Qt::endl;
    return ExitDone;
}
