// Templates: reading one, and the record's way to a template and back.
#include "BenchRecords.h"
#include "app/Version.h"

#include "record/TemplateFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Each pass parses the import case's template from the bench data folder. A failed read stops the
// run with the reader's own reason, so a missing or broken data file shows as an error instead of
// a short time.
void TemplateRead(benchmark::State& state) {
    const QString file = ImportCaseTemplate();
    for (auto _ : state) {
        const TemplateLoadResult result = ReadTemplateFile(file);
        if (result.outcome.status != TemplateStatus::Done) {
            state.SkipWithError(result.outcome.failure.reason.toUtf8().constData());
            return;
        }
        benchmark::DoNotOptimize(result.record.species.constData());
    }
}

void TemplateWrite(benchmark::State& state) {
    const CertificateRecord record = ImportCaseRecord();
    for (auto _ : state) {
        // Only the template text is built in memory; no file is touched, so this leaves out the
        // file write and read that TemplateRoundTrip adds.
        const QString text = ::TemplateText(record, ProgramVersion());
        benchmark::DoNotOptimize(text.constData());
    }
}

// The record's whole way through a template: its text written to a file on
// tmpfs and read back into a record.
void TemplateRoundTrip(benchmark::State& state) {
    // Under /dev/shm the write and read hit tmpfs, so the disk stays out of the measured time.
    const QTemporaryDir dir(QStringLiteral("/dev/shm/tesselo-bench-XXXXXX"));
    const QString file = QDir(dir.path()).filePath(QStringLiteral("round-trip.tslx"));
    const CertificateRecord record = ImportCaseRecord();
    for (auto _ : state) {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(::TemplateText(record, ProgramVersion()).toUtf8()) < 0) {
            state.SkipWithError("cannot write the template");
            return;
        }
        // Closing first puts every written byte into the file before ReadTemplateFile opens it
        // again.
        out.close();
        const TemplateLoadResult result = ReadTemplateFile(file);
        // The whole record is compared, so any field lost or altered on its way through the
        // template ends the run.
        if (!(result.record == record)) {
            state.SkipWithError("the record came back changed");
            return;
        }
    }
}

} // namespace

// Benchmarks run in the order they are registered here, the round trip first.
BENCHMARK(TemplateRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(TemplateRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(TemplateWrite)->Unit(benchmark::kMicrosecond);
