/*
 * Measures ReplyReader's cost per reply. Each iteration appends one complete reply ending in a
 * carriage return and handles it, so the buffer holds at most one reply at a time. One run cycles
 * through three kinds of reply; the other cycles through a thousand control status replies.
 */
#include "ReplyReader.h"

#include <QByteArrayList>
#include <QString>

#include <benchmark/benchmark.h>

// Replies "C", "A" and "@" through the reader, with their state updates.
static void BM_ReaderMixedReplies(benchmark::State& st)
{
    const QByteArray replies[] = {"C00500,00480,00020,10\r", "A00750,1\r", "@V123ABCDEF1234S001\r"};
    ReplyReader reader;
    std::size_t i = 0;
    for (auto _ : st) {
        reader.AppendReceived(replies[i++ % 3]);
        benchmark::DoNotOptimize(reader.HandleReply());
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_ReaderMixedReplies);

// Control status replies whose values change every time, so every text is rebuilt.
static void BM_ReaderChangingControlStatus(benchmark::State& st)
{
    // Built before timing. For v = 7 the reply is "C00007,00993,00007,10\r": three fields of five
    // zero-padded digits, the second being 1000 - v and the third v % 50.
    QByteArrayList replies;
    for (int v = 0; v < 1000; ++v)
        replies.append(QStringLiteral("C%1,%2,%3,10\r")
                           .arg(v, 5, 10, QLatin1Char('0'))
                           .arg(1000 - v, 5, 10, QLatin1Char('0'))
                           .arg(v % 50, 5, 10, QLatin1Char('0'))
                           .toLatin1());
    ReplyReader reader;
    std::size_t i = 0;
    for (auto _ : st) {
        reader.AppendReceived(replies[i++ % replies.size()]);
        benchmark::DoNotOptimize(reader.HandleReply());
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_ReaderChangingControlStatus);

BENCHMARK_MAIN();
