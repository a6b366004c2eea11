// Encoding and decoding 1 MiB of text with the number-list codec.
// Bytes per second count the encoded input for decoding and the plain text
// for encoding.

#include "common/core/number_list_codec.h"

#include <QList>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

// 1 MiB of text in 60-byte lines: 1048576 / 60 gives 17476 full lines and a last line of 16 bytes.
constexpr int kTextSize = 1 << 20;
constexpr int kLineLength = 60;
constexpr int kKey = 321;

QByteArray sampleText()
{
    // A fixed seed, so every run works on the same text.
    QRandomGenerator random(7);
    QByteArray text(kTextSize, Qt::Uninitialized);
    for (char& c : text)
        c = static_cast<char>(random.bounded(32, 256)); // Latin and Cyrillic letters alike
    return text;
}

QList<QByteArray> sampleLines(const QByteArray& text)
{
    QList<QByteArray> lines;
    for (qsizetype at = 0; at < text.size(); at += kLineLength)
        lines.append(text.mid(at, kLineLength));
    return lines;
}

void BM_EncodeNumberList(benchmark::State& state)
{
    // The text is built before the timed loop, so only encoding is measured.
    const QList<QByteArray> lines = sampleLines(sampleText());
    QByteArray out;
    for (auto _ : state) {
        out.clear();
        for (const QByteArray& line : lines)
            examora::EncodeNumberList(line, kKey, out);
        // Keeps the compiler from dropping the encoding, whose output is never read.
        benchmark::DoNotOptimize(out.data());
    }
    // Throughput counts the plain text bytes of each pass.
    state.SetBytesProcessed(state.iterations() * kTextSize);
}
BENCHMARK(BM_EncodeNumberList)->Unit(benchmark::kMillisecond);

void BM_DecodeNumberList(benchmark::State& state)
{
    QList<QByteArray> encoded;
    qsizetype encodedSize = 0;
    // Encoding happens once, outside the timed loop, and the encoded sizes are summed so that
    // decoding throughput counts its own input.
    for (const QByteArray& line : sampleLines(sampleText())) {
        encoded.append(examora::EncodeNumberList(line, kKey));
        encodedSize += encoded.last().size();
    }
    QByteArray out;
    for (auto _ : state) {
        out.clear();
        for (const QByteArray& line : encoded)
            examora::DecodeNumberList(line, kKey, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * encodedSize);
}
BENCHMARK(BM_DecodeNumberList)->Unit(benchmark::kMillisecond);

} // namespace
