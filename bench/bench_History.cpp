#include "History.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// A full recording, 75001 samples (a little over two hours), saved and loaded as the main window
// does. Readings in tenths of a percent as the controller reports them: SP in steps, PV moving.
static const HistoryBuffer& fullRecording()
{
    static const HistoryBuffer buffer = [] {
        HistoryBuffer b;
        for (int i = 0; i < HistoryBuffer::Capacity; ++i) {
            const int sp = (i / 600) % 11 * 100;
            const int pv = (sp + (i * 37) % 1000) / 2;
            b.samples[std::size_t(i)] = {float(sp) / 10.0f, float(pv) / 10.0f};
        }
        b.count = HistoryBuffer::Capacity;
        return b;
    }();
    return buffer;
}

// The whole of SaveHistory: the file's bytes, then the atomic write over an existing file.
static void BM_SaveHistory(benchmark::State& st)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("recording.txt");
    for (auto _ : st) {
        if (SaveHistory(path, fullRecording()))
            st.SkipWithError("the history file could not be written");
    }
    st.SetBytesProcessed(st.iterations() * HistoryFileBytes(fullRecording()).size());
}
BENCHMARK(BM_SaveHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

// Only the bytes, without the file system.
static void BM_HistoryFileBytes(benchmark::State& st)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(HistoryFileBytes(fullRecording()));
}
BENCHMARK(BM_HistoryFileBytes)->Unit(benchmark::kMillisecond);

// The whole of LoadHistory: the bounded read and the validating parse.
static void BM_LoadHistory(benchmark::State& st)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("recording.txt");
    if (SaveHistory(path, fullRecording()))
        st.SkipWithError("the history file could not be written");
    HistoryBuffer loaded;
    for (auto _ : st) {
        if (LoadHistory(path, loaded))
            st.SkipWithError("the history file could not be read");
    }
    st.SetItemsProcessed(st.iterations() * HistoryBuffer::Capacity);
}
BENCHMARK(BM_LoadHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

// Only the parse, from bytes in memory.
static void BM_ParseHistoryFile(benchmark::State& st)
{
    const QByteArray bytes = HistoryFileBytes(fullRecording());
    HistoryBuffer loaded;
    for (auto _ : st)
        benchmark::DoNotOptimize(ParseHistoryFile(bytes, loaded));
}
BENCHMARK(BM_ParseHistoryFile)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
