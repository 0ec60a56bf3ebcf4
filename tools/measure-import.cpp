// How long the import of a CSV service log into a fresh records store takes, as the program does it once
// for the old service-log.csv: each run opens a new store in a temporary folder, imports the log with a
// progress callback, and closes the store (which checkpoints its write-ahead log into the file).
//
//     measure-import CSV [RUNS]
//
// Make a log with: generate-records --log service-log.csv 10000 1220000 (about 100 MB).
#include "RecordsStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

struct Run
{
    double importS = 0.0;    // importCsvLog, what the progress dialog shows
    double importCpuS = 0.0; // the processor time it took, which other programs on the machine change less
    double closeS = 0.0;     // the store's closing after it
    LogImport import;
};

std::optional<Run> measure(const QString& csv)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return std::nullopt;
    Run run;
    QElapsedTimer timer;
    {
        RecordsStore store(dir.filePath(QStringLiteral("records.sqlite")));
        if (store.open().state != StoreOpening::State::Writable)
            return std::nullopt;
        int calls = 0;
        const std::clock_t cpu = std::clock();
        timer.start();
        run.import = store.importCsvLog(csv, [&calls](qint64, qint64) { ++calls; });
        run.importS = double(timer.nsecsElapsed()) / 1e9;
        run.importCpuS = double(std::clock() - cpu) / CLOCKS_PER_SEC;
        timer.restart();
    }
    run.closeS = double(timer.nsecsElapsed()) / 1e9;
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // Qt SQL finds its driver through the application
    const QStringList args = app.arguments();
    bool runsOk = true;
    const int runs = args.size() > 2 ? args[2].toInt(&runsOk) : 3;
    if (args.size() < 2 || args.size() > 3 || !runsOk || runs < 1) {
        std::fprintf(stderr, "usage: measure-import CSV [RUNS]\n");
        return 2;
    }
    const QString csv = args[1];
    std::printf("%s: %.1f MB\n", qPrintable(csv), double(QFileInfo(csv).size()) / 1e6);
    std::vector<double> seconds;
    for (int n = 1; n <= runs; ++n) {
        const auto run = measure(csv);
        if (!run) {
            std::fprintf(stderr, "no records store could be made in the temporary folder\n");
            return 2;
        }
        if (run->import.error) {
            std::fprintf(stderr, "%s\n", qPrintable(*run->import.error));
            return 2;
        }
        std::printf("run %d: %d rows (%d torn) in %.2f s (%.2f s of processor time), closed in %.2f s\n", n,
                    run->import.imported, int(run->import.tornLines.size()), run->importS, run->importCpuS,
                    run->closeS);
        std::fflush(stdout);
        seconds.push_back(run->importS);
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("median of %d: %.2f s\n", runs, seconds[seconds.size() / 2]);
    return 0;
}
