// Where the time of one certificate goes, step by step: drawing (the
// operation log, measuring included), measuring alone, rendering the PDF,
// which is cairo writing the page (content, font subsets, compression) and
// the finishing step (properties, XMP, the record attached, object
// streams), compressing alone, and saving the finished bytes.
#include "BenchRecords.h"

#include "app/Version.h"
#include "pdf/Certificate.h"
#include "platform/AtomicFile.h"
#include "platform/pdf/PdfFinish.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {

const platform::PdfDocument& importCase() {
    static const platform::PdfDocument document =
        pdf::CertificateDocument(ImportCaseRecord(), false, ProgramVersion());
    return document;
}

// The operation log with every text drawn on a fresh page: the measuring
// (layout and shaping) of all texts, nothing else.
void Measuring(benchmark::State& state) {
    const auto& operations = importCase().Drawing().Operations();
    for (auto _ : state) {
        platform::Graphics g;
        double total = 0.0;
        for (const platform::GraphicsOperation& op : operations) {
            if (op.kind == platform::GraphicsOperation::Kind::Text && !op.text.isEmpty()) {
                static_cast<platform::GraphicsState&>(g) = op.state;
                total += g.TextWidth(op.text);
            }
        }
        benchmark::DoNotOptimize(total);
    }
}

// The whole page as the certificate draws it: every text measured (and
// shortened where needed), every line recorded.
void Drawing(benchmark::State& state) {
    const CertificateRecord record = ImportCaseRecord();
    for (auto _ : state) {
        const platform::PdfDocument document =
            pdf::CertificateDocument(record, false, ProgramVersion());
        benchmark::DoNotOptimize(document.Drawing().Operations().data());
    }
}

// The drawn page written as a PDF in memory: content stream, font subsets,
// compression of both.
void Rendering(benchmark::State& state) {
    const platform::PdfDocument& document = importCase();
    for (auto _ : state) {
        const auto rendered = document.Render();
        benchmark::DoNotOptimize(rendered.Value().constData());
    }
}

// cairo alone writing the drawn page: content stream, font subsets, its
// compression; no finishing step.
void CairoWriting(benchmark::State& state) {
    const platform::PdfDocument& document = importCase();
    for (auto _ : state) {
        const auto drawn = document.Drawn();
        benchmark::DoNotOptimize(drawn.Value().constData());
    }
}

// The finishing step alone on cairo's file: parsed, the properties, XMP and
// the record added, everything written again with object streams.
void Finishing(benchmark::State& state) {
    const platform::PdfDocument& document = importCase();
    const QByteArray drawn = document.Drawn().Value();
    const platform::PdfProperties properties{document.title,    document.subject,
                                             document.keywords, document.creator,
                                             document.author,   document.creationDate};
    for (auto _ : state) {
        const Result<QByteArray> finished =
            platform::FinishPdf(drawn, properties, document.attachment);
        if (!finished.Done()) {
            state.SkipWithError(finished.Reason().toUtf8().constData());
            return;
        }
        benchmark::DoNotOptimize(finished.Value().constData());
    }
}

// The same page without its texts: what the lines and the file's frame cost.
void RenderingWithoutTexts(benchmark::State& state) {
    platform::PdfDocument document;
    for (const platform::GraphicsOperation& op : importCase().Drawing().Operations()) {
        platform::Graphics& g = document.Drawing();
        static_cast<platform::GraphicsState&>(g) = op.state;
        if (op.kind == platform::GraphicsOperation::Kind::Line) {
            g.DrawLine(op.x, op.y, op.x2, op.y2);
        } else if (op.kind == platform::GraphicsOperation::Kind::Rectangle) {
            g.DrawRectangle(op.x, op.y, op.width, op.height);
        }
    }
    for (auto _ : state) {
        const auto rendered = document.Render();
        benchmark::DoNotOptimize(rendered.Value().constData());
    }
}

// The streams of the rendered certificate, uncompressed.
std::vector<QByteArray> uncompressedStreams() {
    const QByteArray pdf = importCase().Render().Value();
    std::vector<QByteArray> streams;
    for (qsizetype at = pdf.indexOf(">>\nstream\n"); at >= 0;
         at = pdf.indexOf(">>\nstream\n", at + 1)) {
        const qsizetype begin = at + 10;
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0) {
            break;
        }
        z_stream z{};
        if (inflateInit(&z) != Z_OK) {
            break;
        }
        QByteArray plain;
        char chunk[16384];
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pdf.constData() + begin));
        z.avail_in = static_cast<uInt>(end - begin);
        int status = Z_OK;
        while (status == Z_OK) {
            z.next_out = reinterpret_cast<Bytef*>(chunk);
            z.avail_out = sizeof chunk;
            status = inflate(&z, Z_NO_FLUSH);
            plain.append(chunk, static_cast<qsizetype>(sizeof chunk - z.avail_out));
        }
        inflateEnd(&z);
        if (status == Z_STREAM_END) {
            streams.push_back(plain);
        }
    }
    return streams;
}

// zlib at its default level, as the PDF writer compresses every stream.
void Compressing(benchmark::State& state) {
    const std::vector<QByteArray> streams = uncompressedStreams();
    if (streams.empty()) {
        state.SkipWithError("no compressed streams found");
        return;
    }
    qint64 plain = 0;
    std::vector<Bytef> out;
    for (auto _ : state) {
        plain = 0;
        for (const QByteArray& s : streams) {
            uLongf size = compressBound(static_cast<uLong>(s.size()));
            out.resize(size);
            compress(out.data(), &size, reinterpret_cast<const Bytef*>(s.constData()),
                     static_cast<uLong>(s.size()));
            plain += s.size();
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["streams"] = static_cast<double>(streams.size());
    state.counters["bytes"] = static_cast<double>(plain);
}

// The finished bytes written atomically (flushed) to tmpfs.
void Saving(benchmark::State& state) {
    const QByteArray bytes = importCase().Render().Value();
    const QTemporaryDir dir(QStringLiteral("/dev/shm/tesselo-bench-XXXXXX"));
    const QString path = QDir(dir.path()).filePath(QStringLiteral("certificate.pdf"));
    for (auto _ : state) {
        const Outcome saved = platform::WriteFileAtomically(path, bytes);
        if (!saved.Done()) {
            state.SkipWithError(saved.Reason().toUtf8().constData());
            return;
        }
    }
}

} // namespace

BENCHMARK(Drawing)->Unit(benchmark::kMillisecond);
BENCHMARK(Measuring)->Unit(benchmark::kMillisecond);
BENCHMARK(Rendering)->Unit(benchmark::kMillisecond);
BENCHMARK(CairoWriting)->Unit(benchmark::kMillisecond);
BENCHMARK(Finishing)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderingWithoutTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(Compressing)->Unit(benchmark::kMillisecond);
BENCHMARK(Saving)->Unit(benchmark::kMillisecond);
