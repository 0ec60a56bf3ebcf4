// How fast PCs share their records through a records server, on a server of this machine:
//   push   one sync of a store of many actions to an empty server, as a technician
//   pull   one sync of an empty store that takes all of them in (PullScope::All)
//   pcs    many PCs at once, each writing actions and syncing now and then on a thread and a
//          connection of its own, then checks that the server holds every row once and that every PC,
//          after a last sync with PullScope::All, holds every row
// Each run sets up databases and a technician of its own and removes them after; the table gives the
// median of the runs. The server's CPU time is read from /proc, so the server must run on this machine.
// tools/measure-sync starts a server and runs this.
//
//     tessavar-measure-sync [--runs N] [--actions N] [--pcs N] [--pc-actions N] SUPERUSER_URL
//
// SUPERUSER_URL: postgresql://USER@HOST:PORT/postgres of a user that may create databases and roles,
// whose password libpq finds in ~/.pgpass or PGPASSFILE.

#include "RecordsStore.h"
#include "RecordsSync.h"
#include "ServerConnection.h"
#include "ServerSchema.h"
#include "ServiceLog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <latch>
#include <limits>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// Controllers the actions are spread over: every PC services all of them, so that each PC's syncs
// take in the others' rows too.
constexpr int SharedControllers = 50;
constexpr int StoreControllers = 1000; // of the large store pushed and pulled
constexpr int SyncsWhileWriting = 5;   // per PC, before its last one

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "measure-sync: %s\n", qPrintable(why));
    std::exit(1);
}

double secondsOf(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

DeviceIdentity controller(int n)
{
    return {QStringLiteral("EHA4-21%1").arg(3110 + n % 7),
            QString::number(n, 36).toUpper().rightJustified(4, QLatin1Char('0')), QStringLiteral("1.07")};
}

ServiceLogEntry action(int n, int controllerNumber)
{
    const QDateTime start(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC);
    return {start.addSecs(qint64(n) * 40),
            QStringLiteral("/dev/ttyUSB0"),
            controller(controllerNumber),
            QStringLiteral("*W2%1").arg(n % 100000, 6, 10, QLatin1Char('0')),
            n % 13 == 0 ? ServiceOutcome::Fail : ServiceOutcome::Ok,
            LoggedChange(QString::number(n % 200), QString::number(n % 200 + 20))};
}

// The server: its superuser's address, and a database or login name made unique to this run.
class Server
{
public:
    explicit Server(const ServerAddress& superuser) : superuser_(superuser) {}

    ServerAddress address(const QString& database, const QString& user = {}) const
    {
        QUrl url(superuser_.text());
        url.setPath(QLatin1Char('/') + database);
        if (!user.isEmpty())
            url.setUserName(user);
        QString error;
        const auto address = ServerAddress::parse(url.toString(), &error);
        if (!address)
            fail(error);
        return *address;
    }
    const ServerAddress& superuser() const { return superuser_; }

private:
    ServerAddress superuser_;
};

QString uniqueName(const QString& prefix)
{
    return prefix + QLatin1Char('_') + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// Runs sql on db; the first value of its first row.
QVariant valueOf(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        fail(QStringLiteral("%1: %2").arg(sql, ServerErrorText(q.lastError())));
    return q.value(0);
}

void open(ServerConnection& connection, const ServerAddress& address, const QString& password = {})
{
    const PasswordSource asked = [password](const ServerAddress&) -> std::optional<QString> {
        if (password.isEmpty())
            return std::nullopt;
        return password;
    };
    if (auto problem = connection.open(address, asked))
        fail(QStringLiteral("%1: %2").arg(address.text(), problem->message));
}

// CPU seconds the server's processes used so far: the postmaster and its live children, and the
// children it has reaped (cutime, cstime). Nothing when /proc does not show them.
class ServerCpu
{
public:
    // db: a connection to the server, whose backend is a child of the postmaster.
    explicit ServerCpu(const QSqlDatabase& db)
    {
        const auto backend = statOf(valueOf(db, QStringLiteral("SELECT pg_backend_pid()")).toLongLong());
        if (backend.size() > 3)
            postmaster_ = backend[3].toLongLong();
    }

    std::optional<double> seconds() const
    {
        const QList<QByteArray> main = statOf(postmaster_);
        if (main.size() < 17)
            return std::nullopt;
        double ticks = 0;
        for (int field : {13, 14, 15, 16})
            ticks += main[field].toDouble();
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            if (!number)
                continue;
            const QList<QByteArray> child = statOf(pid);
            if (child.size() > 16 && child[3].toLongLong() == postmaster_)
                for (int field : {13, 14, 15, 16})
                    ticks += child[field].toDouble();
        }
        return ticks / double(sysconf(_SC_CLK_TCK));
    }

private:
    // The fields of /proc/PID/stat, the command name in parentheses counting as one.
    static QList<QByteArray> statOf(qint64 pid)
    {
        QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
        if (pid <= 0 || !file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray text = file.readAll();
        const qsizetype close = text.lastIndexOf(')');
        if (close < 0)
            return {};
        QList<QByteArray> fields{text.left(close + 1).split(' ').first(), QByteArray("(name)")};
        fields += text.mid(close + 2).trimmed().split(' ');
        return fields;
    }

    qint64 postmaster_ = 0;
};

// The machine's load average over the last minute: other programs' work slows the figures down.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().split(' ').value(0))
                                          : QStringLiteral("unknown");
}

// How long a thread (/proc/.../schedstat) has waited on a run queue, ready to run; 0 when not known.
double runQueueSeconds(const QString& schedstat)
{
    QFile file(schedstat);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().split(' ').value(1).toDouble() / 1e9;
}

double clientCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Records of one run: a database set up on the server, a technician who may use it, and the
// superuser's connection to it. Removed again when the run ends.
class RecordsDatabase
{
public:
    RecordsDatabase(const Server& server, const QString& technician, const QString& password)
        : server_(server), name_(uniqueName(QStringLiteral("measure"))), technician_(technician),
          password_(password)
    {
        const ServerInit init = InitServer(server_.address(name_));
        if (init.error)
            fail(*init.error);
        serverId_ = init.info.id.toString(QUuid::WithoutBraces);
        open(admin_, server_.address(name_));
        // The technicians' group exists once a database was set up; a login role is the server's.
        QSqlQuery known(admin_.database());
        known.prepare(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = ?"));
        known.addBindValue(technician_);
        if (!known.exec())
            fail(ServerErrorText(known.lastError()));
        if (!known.next())
            if (auto failed = AddTechnician(admin_.database(), technician_, password_))
                fail(*failed);
    }
    ~RecordsDatabase()
    {
        admin_.database().close();
        ServerConnection maintenance(UniqueConnectionName(QStringLiteral("measure-drop")));
        open(maintenance, server_.superuser());
        QSqlQuery(maintenance.database())
            .exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name_));
    }
    RecordsDatabase(const RecordsDatabase&) = delete;
    RecordsDatabase& operator=(const RecordsDatabase&) = delete;

    QSqlDatabase admin() const { return admin_.database(); }
    const QString& serverId() const { return serverId_; }

    // A PC's connection as the technician.
    void connect(ServerConnection& connection) const
    {
        open(connection, server_.address(name_, technician_), password_);
    }

private:
    const Server& server_;
    QString name_;
    QString technician_;
    QString password_;
    QString serverId_;
    ServerConnection admin_{UniqueConnectionName(QStringLiteral("measure-admin"))};
};

// A store of count actions over StoreControllers controllers, imported from a service log.
void fillStore(const QString& path, const QString& logPath, int count)
{
    QFile log(logPath);
    if (!log.open(QIODevice::WriteOnly))
        fail(QStringLiteral("%1: %2").arg(logPath, log.errorString()));
    QByteArray text = QByteArray(ServiceLogHeader) + '\n';
    for (int n = 0; n < count; ++n)
        text += ServiceLogRow(action(n, n * 7919 % StoreControllers));
    if (log.write(text) != text.size() || !log.flush())
        fail(QStringLiteral("%1: %2").arg(logPath, log.errorString()));
    RecordsStore store(path);
    if (store.open().state != StoreOpening::State::Writable)
        fail(store.opening().message);
    const LogImport import = store.importCsvLog(logPath);
    if (import.error || import.imported != count)
        fail(QStringLiteral("the service log was not imported: %1").arg(import.error.value_or(QString())));
}

qint64 storedActions(const RecordsStore& store)
{
    ActionQuery all;
    all.limit = std::numeric_limits<int>::max();
    return qint64(store.actions(all).size());
}

// One sync's figures.
struct SyncFigures
{
    double wallS = 0, serverCpuS = 0, clientCpuS = 0;
    double waitS = 0; // that the sync's thread and its server process spent ready to run, waiting for a CPU
};

struct Figures
{
    SyncFigures push, pull;
    double pcsS = 0, pcsServerCpuS = 0, pcsSyncS = 0, pcsSlowestSyncS = 0;
    double pcsFinalPullS = 0;
    qint64 tableBytes = 0, indexBytes = 0, events = 0;
    QString eachIndex;    // name: MB, ...
    double bodyBytes = 0; // the average jsonb body
};

// Figures of a stretch of a run: its wall time and the server's and this process's CPU time.
class Span
{
public:
    explicit Span(const ServerCpu& server) : server_(server), serverStart_(server.seconds())
    {
        clientStart_ = clientCpuSeconds();
        timer_.start();
    }
    double wallS() const { return secondsOf(timer_); }
    double serverCpuS() const
    {
        const auto now = server_.seconds();
        return now && serverStart_ ? *now - *serverStart_ : -1;
    }
    double clientCpuS() const { return clientCpuSeconds() - clientStart_; }

private:
    const ServerCpu& server_;
    std::optional<double> serverStart_;
    double clientStart_ = 0;
    QElapsedTimer timer_;
};

// One sync of store as a PC's sharing service makes it, on a connection already open; its figures are
// taken before the connection closes, while the server's process for it still counts.
SyncResult timedSync(RecordsStore& store, const RecordsDatabase& records, PullScope scope,
                     const ServerCpu& cpu, SyncFigures& figures)
{
    ServerConnection connection(UniqueConnectionName(QStringLiteral("measure-pc")));
    records.connect(connection);
    const QString backend =
        QStringLiteral("/proc/%1/schedstat")
            .arg(valueOf(connection.database(), QStringLiteral("SELECT pg_backend_pid()")).toLongLong());
    const QString client = QStringLiteral("/proc/thread-self/schedstat");
    const double waitedBefore = runQueueSeconds(client) + runQueueSeconds(backend);
    const Span span(cpu);
    SyncResult result = RecordsSync(store, connection.database(), records.serverId(), scope).run();
    figures.wallS = span.wallS();
    figures.serverCpuS = span.serverCpuS();
    figures.clientCpuS = span.clientCpuS();
    figures.waitS = runQueueSeconds(client) + runQueueSeconds(backend) - waitedBefore;
    if (result.error)
        fail(QStringLiteral("sync: %1").arg(*result.error));
    return result;
}

void measurePushAndPull(const Server& server, const QString& technician, const QString& password,
                        const QString& fullStore, int actions, const QString& dir, Figures& figures)
{
    RecordsDatabase records(server, technician, password);
    const ServerCpu cpu(records.admin());
    const QString pushing = dir + QStringLiteral("/push.sqlite");
    QFile::remove(pushing);
    if (!QFile::copy(fullStore, pushing))
        fail(QStringLiteral("%1 could not be copied").arg(fullStore));
    {
        RecordsStore store(pushing);
        if (store.open().state != StoreOpening::State::Writable)
            fail(store.opening().message);
        const SyncResult result = timedSync(store, records, PullScope::KnownControllers, cpu, figures.push);
        if (result.pushed != actions || result.waiting != 0)
            fail(QStringLiteral("the push sent %1 of %2 actions").arg(result.pushed).arg(actions));
    }
    figures.events = valueOf(records.admin(), QStringLiteral("SELECT count(*) FROM events")).toLongLong();
    figures.tableBytes =
        valueOf(records.admin(), QStringLiteral("SELECT pg_table_size('events')")).toLongLong();
    figures.indexBytes =
        valueOf(records.admin(), QStringLiteral("SELECT pg_indexes_size('events')")).toLongLong();
    figures.bodyBytes =
        valueOf(records.admin(), QStringLiteral("SELECT avg(pg_column_size(body)) FROM events")).toDouble();
    QSqlQuery indexes(records.admin());
    indexes.exec(QStringLiteral("SELECT indexrelid::regclass, pg_relation_size(indexrelid) FROM pg_index "
                                "WHERE indrelid = 'events'::regclass ORDER BY 1"));
    QStringList each;
    while (indexes.next())
        each << QStringLiteral("%1 %2 MB")
                    .arg(indexes.value(0).toString())
                    .arg(indexes.value(1).toDouble() / 1e6, 0, 'f', 1);
    figures.eachIndex = each.join(QStringLiteral(", "));

    const QString pulling = dir + QStringLiteral("/pull.sqlite");
    QFile::remove(pulling);
    RecordsStore store(pulling);
    if (store.open().state != StoreOpening::State::Writable)
        fail(store.opening().message);
    const SyncResult result = timedSync(store, records, PullScope::All, cpu, figures.pull);
    if (result.pulled != actions || storedActions(store) != actions)
        fail(QStringLiteral("the pull took in %1 of %2 actions").arg(result.pulled).arg(actions));
}

// One PC of many: writes its actions, syncing now and then, each sync on a connection of its own
// as the sharing service makes one.
struct Pc
{
    double syncS = 0;
    double slowestSyncS = 0;
    std::optional<QString> error;

    // Starts with the others, and keeps its connection open until the figures are taken, while the
    // server's process for it still counts.
    void work(const QString& path, const QString& name, int actions, const RecordsDatabase& records,
              std::latch& start, std::latch& finished, std::latch& measured)
    {
        RecordsStore store(path);
        const bool writable = store.open().state == StoreOpening::State::Writable;
        ServerConnection connection(UniqueConnectionName(QStringLiteral("measure-pc")));
        records.connect(connection);
        start.arrive_and_wait();
        if (!writable)
            error = store.opening().message;
        // Rounded up, so that the last of them comes before the end and the end's is the last one.
        const int every = (actions + SyncsWhileWriting) / (SyncsWhileWriting + 1);
        for (int n = 1; n <= actions && !error; ++n) {
            error = store.addAction(action(n, n % SharedControllers),
                                    {std::nullopt, {}, name, name, QStringLiteral("tessavar")});
            if (!error && (n % every == 0 || n == actions))
                sync(store, connection, records, PullScope::KnownControllers);
        }
        finished.count_down();
        measured.wait();
    }

    void sync(RecordsStore& store, ServerConnection& connection, const RecordsDatabase& records,
              PullScope scope)
    {
        QElapsedTimer timer;
        timer.start();
        const SyncResult result = RecordsSync(store, connection.database(), records.serverId(), scope).run();
        const double s = secondsOf(timer);
        syncS += s;
        slowestSyncS = std::max(slowestSyncS, s);
        if (result.error)
            error = result.error;
        else if (result.waiting != 0)
            error = QStringLiteral("%1 rows still waiting after a sync").arg(result.waiting);
    }
};

// Runs work(i) for each of count PCs on a thread of its own.
template <typename Work> void onThreads(int count, Work work)
{
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back(QThread::create([&work, i] { work(i); }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        thread->wait();
}

void measurePcs(const Server& server, const QString& technician, const QString& password, int pcs,
                int actions, const QString& dir, Figures& figures)
{
    RecordsDatabase records(server, technician, password);
    const ServerCpu cpu(records.admin());
    std::vector<Pc> pc(size_t(pcs), Pc{});
    auto pathOf = [&](int i) { return dir + QStringLiteral("/pc-%1.sqlite").arg(i); };
    for (int i = 0; i < pcs; ++i)
        QFile::remove(pathOf(i));
    // Everyone connected first, then the clock starts.
    std::latch start(pcs + 1);
    std::latch finished(pcs);
    std::latch measured(1);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < pcs; ++i) {
        threads.emplace_back(QThread::create([&, i] {
            pc[size_t(i)].work(pathOf(i), QStringLiteral("pc%1").arg(i), actions, records, start, finished,
                               measured);
        }));
        threads.back()->start();
    }
    start.arrive_and_wait();
    const Span span(cpu);
    finished.wait();
    figures.pcsS = span.wallS();
    figures.pcsServerCpuS = span.serverCpuS();
    measured.count_down();
    for (auto& thread : threads)
        thread->wait();
    std::vector<double> syncS;
    for (const Pc& each : pc) {
        if (each.error)
            fail(QStringLiteral("a PC failed: %1").arg(*each.error));
        syncS.push_back(each.syncS);
        figures.pcsSlowestSyncS = std::max(figures.pcsSlowestSyncS, each.slowestSyncS);
    }
    std::sort(syncS.begin(), syncS.end());
    figures.pcsSyncS = syncS[syncS.size() / 2];

    const qint64 expected = qint64(pcs) * actions;
    QSqlQuery counted(records.admin());
    if (!counted.exec(QStringLiteral("SELECT count(*), count(DISTINCT (origin, kind, origin_seq)), "
                                     "count(DISTINCT origin) FROM events")) ||
        !counted.next())
        fail(ServerErrorText(counted.lastError()));
    if (counted.value(0).toLongLong() != expected || counted.value(1).toLongLong() != expected ||
        counted.value(2).toInt() != pcs)
        fail(QStringLiteral("the server holds %1 rows, %2 distinct, of %3 PCs; expected %4 of %5")
                 .arg(counted.value(0).toLongLong())
                 .arg(counted.value(1).toLongLong())
                 .arg(counted.value(2).toInt())
                 .arg(expected)
                 .arg(pcs));

    const QElapsedTimer finalPulls = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    std::vector<qint64> held(size_t(pcs), 0);
    onThreads(pcs, [&](int i) {
        RecordsStore store(pathOf(i));
        if (store.open().state != StoreOpening::State::Writable)
            return;
        ServerConnection connection(UniqueConnectionName(QStringLiteral("measure-pc")));
        records.connect(connection);
        pc[size_t(i)].sync(store, connection, records, PullScope::All);
        held[size_t(i)] = storedActions(store);
    });
    figures.pcsFinalPullS = secondsOf(finalPulls);
    for (int i = 0; i < pcs; ++i) {
        if (pc[size_t(i)].error)
            fail(QStringLiteral("a PC's last sync failed: %1").arg(*pc[size_t(i)].error));
        if (held[size_t(i)] != expected)
            fail(QStringLiteral("PC %1 holds %2 actions of %3").arg(i).arg(held[size_t(i)]).arg(expected));
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A line of the table: the median and each run.
void row(const QString& what, const std::vector<Figures>& runs,
         const std::function<double(const Figures&)>& figure)
{
    std::vector<double> values;
    QString each;
    for (const Figures& f : runs) {
        values.push_back(figure(f));
        each += QStringLiteral(" %1").arg(figure(f), 6, 'f', 2);
    }
    std::printf("%-48s %8.2f s %s\n", qPrintable(what), median(values), qPrintable(each));
}

// The lines of one sync.
void syncRows(const QString& what, const std::vector<Figures>& runs, SyncFigures Figures::*sync)
{
    row(what, runs, [&](const Figures& f) { return (f.*sync).wallS; });
    row(QStringLiteral("  server CPU"), runs, [&](const Figures& f) { return (f.*sync).serverCpuS; });
    row(QStringLiteral("  this process's CPU"), runs, [&](const Figures& f) { return (f.*sync).clientCpuS; });
    row(QStringLiteral("  waiting for a CPU (the sync's thread, server)"), runs,
        [&](const Figures& f) { return (f.*sync).waitS; });
    row(QStringLiteral("  wall less that wait"), runs,
        [&](const Figures& f) { return (f.*sync).wallS - (f.*sync).waitS; });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("How fast PCs share their records through a server."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs (3)."),
                                        QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption actionsOption(QStringLiteral("actions"),
                                           QStringLiteral("Actions pushed and pulled (100000)."),
                                           QStringLiteral("N"), QStringLiteral("100000"));
    const QCommandLineOption pcsOption(QStringLiteral("pcs"), QStringLiteral("PCs at once (20)."),
                                       QStringLiteral("N"), QStringLiteral("20"));
    const QCommandLineOption pcActionsOption(QStringLiteral("pc-actions"),
                                             QStringLiteral("Actions each of them writes (1000)."),
                                             QStringLiteral("N"), QStringLiteral("1000"));
    parser.addOptions({runsOption, actionsOption, pcsOption, pcActionsOption});
    parser.addPositionalArgument(QStringLiteral("SUPERUSER_URL"),
                                 QStringLiteral("postgresql://USER@HOST:PORT/postgres of a superuser."));
    parser.process(app);
    const int runs = parser.value(runsOption).toInt();
    const int actions = parser.value(actionsOption).toInt();
    const int pcs = parser.value(pcsOption).toInt();
    const int pcActions = parser.value(pcActionsOption).toInt();
    if (parser.positionalArguments().size() != 1 || runs < 1 || actions < 1 || pcs < 1 || pcActions < 1)
        parser.showHelp(2);
    QString error;
    const auto superuser = ServerAddress::parse(parser.positionalArguments().constFirst(), &error);
    if (!superuser)
        fail(error);
    const Server server(*superuser);

    QTemporaryDir dir;
    if (!dir.isValid())
        fail(QStringLiteral("no temporary folder: %1").arg(dir.errorString()));
    const QString fullStore = dir.filePath(QStringLiteral("full.sqlite"));
    QElapsedTimer fill;
    fill.start();
    fillStore(fullStore, dir.filePath(QStringLiteral("service-log.csv")), actions);
    std::printf("local store of %d actions made in %.1f s\n", actions, secondsOf(fill));
    std::fflush(stdout);

    ServerConnection admin(UniqueConnectionName(QStringLiteral("measure-admin")));
    open(admin, server.superuser());
    const QString technician = uniqueName(QStringLiteral("measure_tech"));
    const QString password = QUuid::createUuid().toString(QUuid::Id128);
    std::printf("server: %s; fsync %s, synchronous_commit %s, TLS %s\n",
                qPrintable(valueOf(admin.database(), QStringLiteral("SELECT version()"))
                               .toString()
                               .section(QLatin1Char(' '), 0, 1)),
                qPrintable(valueOf(admin.database(), QStringLiteral("SHOW fsync")).toString()),
                qPrintable(valueOf(admin.database(), QStringLiteral("SHOW synchronous_commit")).toString()),
                qPrintable(valueOf(admin.database(),
                                   QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"))
                                   .toBool()
                               ? QStringLiteral("on")
                               : QStringLiteral("off")));

    std::printf("%d CPUs, load average %s before the first run\n", QThread::idealThreadCount(),
                qPrintable(loadAverage()));
    std::vector<Figures> figures;
    for (int run = 1; run <= runs; ++run) {
        Figures f;
        measurePushAndPull(server, technician, password, fullStore, actions, dir.path(), f);
        measurePcs(server, technician, password, pcs, pcActions, dir.path(), f);
        std::printf("run %d of %d: push %.2f s, pull %.2f s, %d PCs %.2f s (load average now %s)\n", run,
                    runs, f.push.wallS, f.pull.wallS, pcs, f.pcsS, qPrintable(loadAverage()));
        std::fflush(stdout);
        figures.push_back(f);
    }
    QSqlQuery(admin.database()).exec(QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(technician));

    const Figures& last = figures.back();
    std::printf("\n%-48s %8s   %s\n", "", "median", "runs");
    syncRows(QStringLiteral("push of %1 actions, one sync").arg(actions), figures, &Figures::push);
    syncRows(QStringLiteral("pull of %1 actions (All), one sync").arg(actions), figures, &Figures::pull);
    row(QStringLiteral("%1 PCs x %2 actions, %3 syncs each: wall")
            .arg(pcs)
            .arg(pcActions)
            .arg(SyncsWhileWriting + 1),
        figures, [](const Figures& f) { return f.pcsS; });
    row(QStringLiteral("  server CPU"), figures, [](const Figures& f) { return f.pcsServerCpuS; });
    row(QStringLiteral("  time in syncs, median PC"), figures, [](const Figures& f) { return f.pcsSyncS; });
    row(QStringLiteral("  slowest single sync"), figures, [](const Figures& f) { return f.pcsSlowestSyncS; });
    row(QStringLiteral("  last pulls (All), all PCs at once: wall"), figures,
        [](const Figures& f) { return f.pcsFinalPullS; });
    std::printf("checks: the server holds %lld rows once each (count = count distinct (origin, kind, "
                "origin_seq)); every PC holds all of them after its last pull\n",
                qint64(pcs) * pcActions);
    std::printf("server size after the push: events %.1f MB + indexes %.1f MB = %.0f bytes per event\n",
                double(last.tableBytes) / 1e6, double(last.indexBytes) / 1e6,
                double(last.tableBytes + last.indexBytes) / double(last.events));
    std::printf("  indexes: %s; a body is %.0f bytes on average\n", qPrintable(last.eachIndex),
                last.bodyBytes);
    return 0;
}
