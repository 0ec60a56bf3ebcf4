// Makes a large records store the way a workshop's years would: a CSV service log of many rows over
// many controllers, imported in one go, then measures what the Devices window asks of it. With --log,
// writes only the CSV service log to FILE (10000 controllers and 1220000 actions make about 100 MB),
// for tools/measure-import.
//
//     generate-records [--log] FILE CONTROLLERS ACTIONS
#include "RecordsStore.h"
#include "ServiceLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// Four characters in base 36, spread over the whole range so that every prefix finds some.
QString serialOf(int controller)
{
    // Serials is 36^4 = 1679616 four-character codes. Multiplying by 167, a prime that shares no
    // factor with 36, gives distinct controllers below that count distinct serials and spreads
    // neighbours apart. For example, controller 2 gives 334, which is "9A" in base 36 and is
    // padded to "009A".
    constexpr int Serials = 36 * 36 * 36 * 36;
    return QString::number((qint64(controller) * 167) % Serials, 36)
        .toUpper()
        .rightJustified(4, QLatin1Char('0'));
}

// The median of runs of query, in milliseconds.
double medianMs(const std::function<void()>& query)
{
    // There are 21 runs, an odd count, so the middle element is a true median.
    std::vector<double> ms;
    for (int run = 0; run < 21; ++run) {
        QElapsedTimer timer;
        timer.start();
        query();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // nth_element places the 11th smallest time at index 21/2 = 10 and leaves the others unsorted,
    // which is enough to read the median.
    std::nth_element(ms.begin(), ms.begin() + qsizetype(ms.size() / 2), ms.end());
    return ms[ms.size() / 2];
}

bool writeLog(const QString& path, int controllers, int actions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The fixed seed makes the same arguments write the same log every time.
    std::mt19937 random(18);
    std::uniform_int_distribution<int> controller(0, controllers - 1);
    // Rows are 90 s apart, so 1220000 actions span about three and a half years from this start.
    const QDateTime start(QDate(2019, 1, 1), QTime(8, 0), Qt::UTC);
    QByteArray chunk = QByteArray(ServiceLogHeader) + '\n';
    for (int n = 0; n < actions; ++n) {
        // Controllers are drawn uniformly. The model comes from c % 7, so each controller keeps
        // one model on every row.
        const int c = controller(random);
        const ServiceLogEntry entry{start.addSecs(qint64(n) * 90),
                                    QStringLiteral("/dev/ttyUSB0"),
                                    DeviceIdentity{QStringLiteral("EHA4-21%1").arg(c % 7 + 3110), serialOf(c),
                                                   QStringLiteral("1.07")},
                                    QStringLiteral("*W2%1").arg(n % 100000, 6, 10, QLatin1Char('0')),
                                    n % 13 == 0 ? ServiceOutcome::Fail : ServiceOutcome::Ok,
                                    LoggedChange(QString::number(n % 200), QString::number(n % 200 + 20))};
        chunk += ServiceLogRow(entry);
        // The buffer is written out once it passes 1 MiB, so memory stays bounded for any number
        // of actions. A short write stops the log with false.
        if (chunk.size() > (1 << 20)) {
            if (file.write(chunk) != chunk.size())
                return false;
            chunk.clear();
        }
    }
    // The last partial chunk is written here, and the flush must also succeed.
    return file.write(chunk) == chunk.size() && file.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    // --log is only recognised as the first argument. Removing it lets FILE, CONTROLLERS and
    // ACTIONS keep the same positions either way.
    const bool logOnly = args.size() > 1 && args[1] == QLatin1String("--log");
    if (logOnly)
        args.removeAt(1);
    bool controllersOk = false, actionsOk = false;
    const int controllers = args.value(2).toInt(&controllersOk);
    const int actions = args.value(3).toInt(&actionsOk);
    if (args.size() != 4 || !controllersOk || !actionsOk || controllers < 1 || actions < 1) {
        std::fprintf(stderr, "usage: generate-records [--log] FILE CONTROLLERS ACTIONS\n");
        return 2;
    }
    const QString path = args[1];
    // The tool refuses an existing path, so a store is never imported into twice.
    if (QFileInfo::exists(path)) {
        std::fprintf(stderr, "%s exists: give a new file\n", qPrintable(path));
        return 2;
    }
    QTemporaryDir dir;
    // The temporary directory, and the CSV in it, is removed when main returns. In log-only mode
    // the log goes to FILE instead and stays.
    const QString log = logOnly ? path : dir.filePath("service-log.csv");
    QElapsedTimer timer;
    timer.start();
    if (!writeLog(log, controllers, actions)) {
        std::fprintf(stderr, "the log %s could not be written\n", qPrintable(log));
        return 2;
    }
    std::printf("log: %d rows, %.1f MB, written in %.1f s\n", actions, double(QFileInfo(log).size()) / 1e6,
                double(timer.elapsed()) / 1e3);
    if (logOnly)
        return 0;
    {
        // This scope closes the store before its file size is read below.
        RecordsStore store(path);
        const StoreOpening opening = store.open();
        if (opening.state != StoreOpening::State::Writable) {
            std::fprintf(stderr, "%s\n", qPrintable(opening.message));
            return 2;
        }
        timer.restart();
        const LogImport import = store.importCsvLog(log);
        if (import.error) {
            std::fprintf(stderr, "%s\n", qPrintable(*import.error));
            return 2;
        }
        std::printf("import: %d rows in %.1f s (%d torn)\n", import.imported, double(timer.elapsed()) / 1e3,
                    int(import.tornLines.size()));
    } // closing checkpoints the write-ahead log into the file
    const qint64 bytes = QFileInfo(path).size();
    std::printf("store: %.1f MB, %.0f bytes per action\n", double(bytes) / 1e6, double(bytes) / actions);

    // The store is reopened only for the timed queries the Devices window makes.
    RecordsStore store(path);
    if (store.open().state != StoreOpening::State::Writable)
        return 2;
    const QString serial = serialOf(controllers / 2);
    const auto one = store.controllers(serial, 1);
    // one[0] is read below, so an empty result ends the run with 2.
    if (one.empty())
        return 2;
    const double timeline = medianMs([&] { store.actions({one[0].model, serial}); });
    std::printf("a controller's actions (%d): median %.2f ms\n", one[0].actions, timeline);
    // Two-character and one-character prefixes match ever more controllers, testing broader
    // searches.
    for (const QString& prefix : {serial.left(2), serial.left(1)}) {
        // The matches are counted once, outside the timing, for the printed count.
        const auto found = store.controllers(prefix, 100);
        const double search = medianMs([&] { store.controllers(prefix, 100); });
        std::printf("controllers with serial prefix \"%s\" (first 100 of them: %d): median %.2f ms\n",
                    qPrintable(prefix), int(found.size()), search);
    }
    // An empty prefix asks for the first page of all controllers.
    const double firstPage = medianMs([&] { store.controllers({}, 100); });
    std::printf("first 100 controllers by last seen: median %.2f ms\n", firstPage);
    return 0;
}
