// One certificate drawn and saved, as "Create PDF" and the command-line tool
// make it.
#include "BenchRecords.h"
#include "app/Version.h"

#include "pdf/Certificate.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void drawAndSave(benchmark::State& state, const QString& folder) {
    const QTemporaryDir dir(QDir(folder).filePath(QStringLiteral("tesselo-bench-XXXXXX")));
    if (!dir.isValid()) {
        state.SkipWithError("no folder to write into");
        return;
    }
    const QString path = QDir(dir.path()).filePath(QStringLiteral("certificate.pdf"));
    const CertificateRecord record = ImportCaseRecord();
    for (auto _ : state) {
        const Outcome saved = pdf::CertificateDocument(record, false, ProgramVersion()).Save(path);
        if (!saved.Done()) {
            state.SkipWithError(saved.Reason().toUtf8().constData());
            return;
        }
    }
}

void CertificateInMemory(benchmark::State& state) {
    const CertificateRecord record = ImportCaseRecord();
    qint64 size = 0;
    for (auto _ : state) {
        const auto rendered = pdf::CertificateDocument(record, false, ProgramVersion()).Render();
        size = rendered.Value().size();
        benchmark::DoNotOptimize(rendered.Value().constData());
    }
    state.counters["bytes"] = static_cast<double>(size);
}

// Every page with texts of its own (names, species, remark), as in a batch
// of different certificates: only the captions were laid out before.
void CertificateInMemoryDistinct(benchmark::State& state) {
    const CertificateRecord base = ImportCaseRecord();
    qint64 n = 0;
    for (auto _ : state) {
        CertificateRecord record = base;
        const QString suffix = QStringLiteral(" %1").arg(++n);
        record.newOwner.name = QString(record.newOwner.name) + suffix;
        record.previousOwner.name = QString(record.previousOwner.name) + suffix;
        record.species += suffix;
        record.commonName += suffix;
        record.remark += suffix;
        const auto rendered = pdf::CertificateDocument(record, false, ProgramVersion()).Render();
        benchmark::DoNotOptimize(rendered.Value().constData());
    }
}

// /dev/shm is a tmpfs on Linux: the write without the disk.
void CertificateToTmpfs(benchmark::State& state) {
    drawAndSave(state, QStringLiteral("/dev/shm"));
}

// The working folder: a real disk, with the flush to it that every save makes.
void CertificateToDisk(benchmark::State& state) {
    drawAndSave(state, QDir::currentPath());
}

void CertificateDraftInMemory(benchmark::State& state) {
    const CertificateRecord record = ImportCaseRecord();
    for (auto _ : state) {
        const auto rendered = pdf::CertificateDocument(record, true, ProgramVersion()).Render();
        benchmark::DoNotOptimize(rendered.Value().constData());
    }
}

// Three fields at their longest, each shortened to its cell.
void CertificateThreeLongestFields(benchmark::State& state) {
    const CertificateRecord record = LongFieldsRecord();
    for (auto _ : state) {
        const auto rendered = pdf::CertificateDocument(record, false, ProgramVersion()).Render();
        benchmark::DoNotOptimize(rendered.Value().constData());
    }
}

} // namespace

BENCHMARK(CertificateInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(CertificateInMemoryDistinct)->Unit(benchmark::kMillisecond);
BENCHMARK(CertificateToTmpfs)->Unit(benchmark::kMillisecond);
BENCHMARK(CertificateToDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(CertificateDraftInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(CertificateThreeLongestFields)->Unit(benchmark::kMillisecond);
