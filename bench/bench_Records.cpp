#include "RecordsStore.h"
#include "ServiceLog.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// One service action as the program writes it after a command: the records store's transaction with
// its fsync against the CSV log's durable append, measured in the same run on the same disk.
static ServiceLogEntry action(int n)
{
    return {QDateTime::currentDateTimeUtc(),
            QStringLiteral("/dev/ttyUSB0"),
            DeviceIdentity{"EHA4-210315", "A137", "1.07"},
            QStringLiteral("*W2%1").arg(n, 6, 10, QLatin1Char('0')),
            ServiceOutcome::Ok,
            QStringLiteral("Pulse Delay 100\u2192120")};
}

static void BM_StoreAppend(benchmark::State& st)
{
    QTemporaryDir dir;
    RecordsStore store(dir.filePath("records.sqlite"));
    if (store.open().state != StoreOpening::State::Writable) {
        st.SkipWithError("the store could not be opened");
        return;
    }
    const ActionContext context{
        std::nullopt, {}, QStringLiteral("Ana"), QStringLiteral("bench-pc"), QStringLiteral("tessavar")};
    int n = 0;
    for (auto _ : st) {
        if (store.addAction(action(++n), context)) {
            st.SkipWithError("the action could not be written");
            return;
        }
    }
}
BENCHMARK(BM_StoreAppend)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50)->Repetitions(9);

static void BM_CsvLogAppend(benchmark::State& st)
{
    QTemporaryDir dir;
    ServiceLog log(dir.filePath("service-log.csv"));
    int n = 0;
    for (auto _ : st) {
        if (log.append(action(++n))) {
            st.SkipWithError("the row could not be written");
            return;
        }
    }
}
BENCHMARK(BM_CsvLogAppend)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50)->Repetitions(9);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // Qt SQL finds its driver through the application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
