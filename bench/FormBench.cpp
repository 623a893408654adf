// The form's mapping: a record into the form, as loading a template does, and
// the form back into the record that "Create PDF" hands on.
#include "BenchRecords.h"

#include "form/FormModel.h"

#include <benchmark/benchmark.h>

namespace {

void FormLoad(benchmark::State& state) {
    const CertificateRecord record = ImportCaseRecord();
    for (auto _ : state) {
        form::FormModel model;
        model.Load(record);
        benchmark::DoNotOptimize(model.OriginRow());
    }
}

void FormRecord(benchmark::State& state) {
    form::FormModel model;
    model.Load(ImportCaseRecord());
    for (auto _ : state) {
        const CertificateRecord record = model.Record();
        benchmark::DoNotOptimize(record.species.constData());
    }
}

// Record to form to record, the whole way a template's values take.
void FormRoundTrip(benchmark::State& state) {
    const CertificateRecord record = ImportCaseRecord();
    for (auto _ : state) {
        form::FormModel model;
        model.Load(record);
        const CertificateRecord back = model.Record();
        benchmark::DoNotOptimize(back.species.constData());
    }
}

} // namespace

BENCHMARK(FormLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(FormRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(FormRoundTrip)->Unit(benchmark::kMicrosecond);
