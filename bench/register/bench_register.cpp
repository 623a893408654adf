// bench_register: the register with 10,000 entries. Opening the window (and
// its table), answering a search, and recording one more certificate.
#include "app/Version.h"
#include "register/CertificateRegister.h"
#include "register/PendingCertificate.h"
#include "ui/MainWindow.h"
#include "ui/RegisterTableModel.h"
#include "ui/RegisterWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Entries = 10000;

// A filled form, as the window hands it on.
CertificateRecord sampleRecord() {
    CertificateRecord r;
    r.newOwner.name = QStringLiteral("Maximilian Mustermann");
    r.newOwner.line1 = QStringLiteral("Kleiner Werg 14");
    r.newOwner.line2 = QStringLiteral("12345 Musterstadt");
    r.newOwner.line3 = QStringLiteral("Germany");
    r.previousOwner.name = QStringLiteral("Renate Sample");
    r.species = QStringLiteral("Salamandra salamandra longirostris");
    r.commonName = QStringLiteral("Long-Snouted Salamander");
    r.males = 2;
    r.females = 1;
    r.quantityText = QuantityCode(2, 1, 0);
    r.certificateNo = QStringLiteral("HB2019/656778&213");
    r.markingMethodText = QStringLiteral("marking not possible");
    r.remark = QStringLiteral("The new owner was informed about the requirements.");
    r.certificateDate = QStringLiteral("16.6.2024");
    return r;
}

// Fills file with 10,000 certificates of six species, one an hour.
void fill(const QString& file) {
    CertificateRegister certificates(file);
    const QStringList owners{"Anna Müller", "Dvořák Reptiles", "Ελληνικά Ερπετά", "Reptile House",
                             "Jan de Vries"};
    const QStringList species{"Pogona vitticeps",       "Salamandra salamandra",
                              "Testudo graeca",         "Python regius",
                              "Eublepharis macularius", "Dendrobates tinctorius"};
    std::vector<RegisterEntry> entries;
    const QDateTime start(QDate(2020, 1, 1), QTime(9, 0));
    for (int i = 0; i < Entries; ++i) {
        CertificateRecord record = sampleRecord();
        record.newOwner.name = QStringLiteral("%1 %2").arg(owners.at(i % owners.size())).arg(i);
        record.species = species.at(i % species.size());
        record.stockbookNo = QString::number(10000 + i);
        record.certificatePlace = i % 2 ? QStringLiteral("Hamburg") : QStringLiteral("Brno");
        entries.push_back(EntryFor(record,
                                   QStringLiteral("/home/keeper/Certificates/c%1.pdf").arg(i),
                                   start.addSecs(3600LL * i), ProgramVersion()));
    }
    if (!certificates.AddAll(entries).Done()) {
        qFatal("cannot fill the register");
    }
}

// A data folder holding a register of 10,000 certificates, made once. With
// TESSELO_BENCH_REGISTER naming a register file, a copy of it is used (the
// file is made there first when missing): runs under a profiler then skip
// the filling.
const QString& dataFolder() {
    static std::unique_ptr<QTemporaryDir> folder;
    static QString path;
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        path = folder->path();
        const QString kept = qEnvironmentVariable("TESSELO_BENCH_REGISTER");
        if (!kept.isEmpty() && QFile::exists(kept)) {
            if (!QFile::copy(kept, RegisterFileIn(path))) {
                qFatal("cannot copy %s", qPrintable(kept));
            }
            return path;
        }
        fill(RegisterFileIn(path));
        if (!kept.isEmpty() && !QFile::copy(RegisterFileIn(path), kept)) {
            qFatal("cannot keep the register as %s", qPrintable(kept));
        }
    }
    return path;
}

// The window's settings on that data folder.
app::Settings settingsOnDataFolder() {
    app::Settings settings;
    settings.context.dataFolder = dataFolder();
    settings.context.registerFile = RegisterFileIn(dataFolder());
    return settings;
}

void OpenTable(benchmark::State& state) {
    const QString file = RegisterFileIn(dataFolder());
    for (auto _ : state) {
        RegisterTableModel model(file);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(OpenTable)->Unit(benchmark::kMillisecond);

void OpenWindow(benchmark::State& state) {
    app::Settings settings = settingsOnDataFolder();
    MainWindow main(settings);
    for (auto _ : state) {
        RegisterWindow* window = RegisterWindow::ShowRegister(&main);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->Model()->rowCount());
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond);

// Typing into the window's search field: each text change runs the search.
void SearchAsYouType(benchmark::State& state, const QString& text) {
    app::Settings settings = settingsOnDataFolder();
    MainWindow main(settings);
    RegisterWindow* window = RegisterWindow::ShowRegister(&main);
    // The window keeps its controls to itself; each carries its member's name.
    auto* search = window->findChild<QLineEdit*>(QStringLiteral("searchEdit"));
    if (search == nullptr) {
        state.SkipWithError("the register window has no search field");
        return;
    }
    int found = 0;
    for (auto _ : state) {
        search->setText(text);
        found = window->Model()->rowCount();
        state.PauseTiming();
        search->clear();
        state.ResumeTiming();
    }
    state.counters["found"] = found;
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK_CAPTURE(SearchAsYouType, owner_and_number, QStringLiteral("müller 4710"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchAsYouType, species_many, QStringLiteral("salamandra"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchAsYouType, stock_book_number, QStringLiteral("10999"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchAsYouType, nothing_found, QStringLiteral("iguana"))
    ->Unit(benchmark::kMillisecond);

// What "Create PDF" adds: open the register, add the entry, close it.
void RecordOne(benchmark::State& state) {
    const QString file = RegisterFileIn(dataFolder());
    const CertificateRecord record = sampleRecord();
    for (auto _ : state) {
        const Outcome recorded =
            RecordIssuedCertificate(file, record, QStringLiteral("/home/keeper/c.pdf"),
                                    QDateTime::currentDateTime(), ProgramVersion());
        benchmark::DoNotOptimize(recorded.Done());
    }
}
BENCHMARK(RecordOne)->Unit(benchmark::kMillisecond);

// What "Create PDF" and the tool do per certificate: a pending entry, then,
// with the file in place, completing it (its stock book entry). Of a species
// the register holds 1,667 entries of, and of one it holds none of yet.
void RecordPendingThenComplete(benchmark::State& state, const QString& species) {
    const QString file = RegisterFileIn(dataFolder());
    CertificateRecord record = sampleRecord();
    record.species = species;
    for (auto _ : state) {
        PendingCertificate entry(file, record, QStringLiteral("/home/keeper/c.pdf"),
                                 QDateTime::currentDateTime(), ProgramVersion());
        const Outcome recorded = entry.Complete();
        if (!recorded.Done()) {
            state.SkipWithError("not recorded");
            break;
        }
    }
}
BENCHMARK_CAPTURE(RecordPendingThenComplete, species_held, QStringLiteral("Pogona vitticeps"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RecordPendingThenComplete, species_new,
                  QStringLiteral("Salamandra salamandra longirostris"))
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
