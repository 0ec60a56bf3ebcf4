/*
 * Runs the built tessavar-records and tessavar-steptest programs as child processes against a
 * PostgreSQL server found by PgTestServer, then checks their exit codes, their output and the
 * server's rows. Each test gives the programs a Home: a temporary directory set as HOME, the XDG
 * config and data homes and PGPASSFILE, so settings and the local records store stay inside it.
 * initTestCase creates one database and technician login for the tests that do not set up their
 * own. Each database and role a test creates is first appended to databases_ or roles_, and
 * cleanupTestCase drops them. Helpers count rows and read the server id over a separate admin
 * connection, and Simulator supplies a pseudo-terminal device for the step test.
 */
#include "PgTestServer.h"
#include "RecordRows.h"
#include "ServerConnection.h"
#include "ServerSchema.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// A PC of the workshop as the programs see it: a home of its own, so that neither the settings nor
// the records reach the user's, and the pgpass file libpq reads.
struct Home
{
    // Removed with its contents when the Home is destroyed, so each test's settings, store and
    // pgpass copy go with it.
    QTemporaryDir dir;
    QString pgpass;     // PGPASSFILE
    QString configHome; // XDG_CONFIG_HOME; empty: config in the home

    // The records store under XDG_DATA_HOME; tests open the same path with OpenedStore to add or
    // count rows.
    QString store() const { return dir.filePath("data/Tessavar/records.sqlite"); }

    QProcessEnvironment environment() const
    {
        // Starts from the test's own environment so PATH and the rest still reach the programs,
        // then overrides only the variables that locate user files.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", dir.path());
        // A set configHome takes the settings elsewhere, which lets a test point them at a path
        // that cannot be a folder.
        environment.insert("XDG_CONFIG_HOME", configHome.isEmpty() ? dir.filePath("config") : configHome);
        environment.insert("XDG_DATA_HOME", dir.filePath("data"));
        environment.insert("PGPASSFILE", pgpass);
        return environment;
    }

    // Everything the settings files hold.
    QByteArray settingsText() const
    {
        QByteArray text;
        // Reads only under dir/config, so settings sent elsewhere by configHome are not seen here;
        // subdirectories are included.
        QDirIterator files(dir.filePath("config"), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // Unreadable files are skipped, so the result is whatever could be read, possibly
            // empty.
            if (file.open(QIODevice::ReadOnly))
                text += file.readAll();
        }
        return text;
    }
};

struct Ran
{
    // Stays -1 when the program did not start, did not finish within 60 s, or crashed; out and err
    // are then empty.
    int exitCode = -1;
    QString out;
    QString err;
};

// A program as a script runs it: stdin holds input and then ends, so that a program that waited for
// more would hang the test.
Ran runProgram(const QString& path, const Home& home, const QStringList& arguments,
               const QByteArray& input = {})
{
    QProcess program;
    program.setProcessEnvironment(home.environment());
    program.start(path, arguments);
    Ran ran;
    if (!program.waitForStarted())
        return ran;
    // Closing the write channel after the input gives the program end of file, so one that reads
    // more than was supplied sees the end instead of blocking until the timeout.
    program.write(input);
    program.closeWriteChannel();
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return ran;
    ran.exitCode = program.exitCode();
    ran.out = QString::fromUtf8(program.readAllStandardOutput());
    ran.err = QString::fromUtf8(program.readAllStandardError());
    return ran;
}

Ran records(const Home& home, const QStringList& arguments, const QByteArray& input = {})
{
    return runProgram(QStringLiteral(TESSAVAR_RECORDS_PATH), home, arguments, input);
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // Owner read and write only: libpq ignores a password file that group or others can read, so
    // pgpass files written here must keep these permissions to be used.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A port of this machine that nothing listens on.
int closedPort()
{
    // Listening without a port lets the system pick a free one; the probe closes it when it goes
    // out of scope at return, leaving a port nothing listens on. Port 1 is the fallback when
    // listening fails.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 1;
}

ServiceLogEntry entry(const QString& command)
{
    // A fixed controller identity and an Ok outcome; entries differ only in command and time.
    return {QDateTime::currentDateTimeUtc(),
            QStringLiteral("/dev/ttyUSB0"),
            DeviceIdentity{"EHA4-210315", "A137", "1.07"},
            command,
            ServiceOutcome::Ok,
            QString()};
}

// tessavar-sim on a pseudo-terminal of its own.
struct Simulator
{
    QProcess process;
    QString device;

    bool start()
    {
        process.start(QStringLiteral(TESSAVAR_SIM_PATH));
        // The simulator prints its device path as its first line; it gets up to 5 s to do so.
        if (!process.waitForStarted() || !process.waitForReadyRead(5000) || !process.canReadLine())
            return false;
        device = QString::fromLocal8Bit(process.readLine()).trimmed();
        // A first line that is not a /dev/ path counts as a failed start, so callers skip the
        // test.
        return device.startsWith("/dev/");
    }
    ~Simulator()
    {
        // Killed rather than asked to stop, so the simulator does not outlive the test.
        process.kill();
        process.waitForFinished();
    }
};

} // namespace

// tessavar-records' server commands and tessavar-steptest --records-server, built, against a real
// PostgreSQL server: what a workshop does to share its records, from the setup to the sync.
class TestSharingPrograms : public QObject
{
    Q_OBJECT

    std::optional<PgTestServer> server_;
    // Each name is added here before it is created, so cleanupTestCase drops it even when a check
    // fails midway.
    QStringList databases_;
    QStringList roles_;
    QString superuserPgpass_; // the fixture's: the superuser's password only
    // A database set up and a technician's login on it, for the tests that do not set them up.
    QString database_;
    QString technician_;
    // Random, so reruns against the same server do not reuse a password: "Valve-" then the first
    // 12 hex digits of a fresh UUID.
    const QByteArray password_ = "Valve-" + QUuid::createUuid().toString(QUuid::Id128).left(12).toLatin1();

    // A pgpass file in home that holds the superuser's password and technician's too.
    QString pgpassWith(const Home& home, const QString& technician, const QByteArray& password)
    {
        const QString path = home.dir.filePath("pgpass");
        // Format host:port:database:user:password, with * matching any port and database. Appended
        // after the superuser's file so one PGPASSFILE serves both logins; an empty path is
        // returned when the write fails.
        const QByteArray line = "127.0.0.1:*:*:" + technician.toLatin1() + ':' + password + '\n';
        return writeFile(path, fileContent(superuserPgpass_) + line) ? path : QString();
    }

    // How many rows the server holds in database; -1 when it cannot be read.
    qint64 eventsOnServer(const QString& database)
    {
        ServerConnection admin(UniqueConnectionName(QStringLiteral("count")));
        // open() yields a problem when it fails, so any problem gives -1.
        if (admin.open(server_->address(PgTestServer::Tls::On, database)))
            return -1;
        QSqlQuery query(admin.database());
        // A failed query also gives -1, which keeps it apart from a real count of 0.
        if (!query.exec("SELECT count(*) FROM events") || !query.next())
            return -1;
        return query.value(0).toLongLong();
    }

    QString serverIdOf(const QString& database)
    {
        ServerConnection admin(UniqueConnectionName(QStringLiteral("id")));
        if (admin.open(server_->address(PgTestServer::Tls::On, database)))
            return {};
        const auto info = ReadServerInfo(admin.database());
        // An empty string when the connection fails or no server info is stored; callers test
        // isEmpty().
        return info ? info->id.toString(QUuid::WithoutBraces) : QString();
    }

private slots:
    void initTestCase()
    {
        QString error;
        // Without a server no test here can run, so the whole case stops with find()'s reason.
        server_ = PgTestServer::find(&error);
        QVERIFY2(server_, qPrintable(error));
        // The fixture's PGPASSFILE holds the superuser's password; tests copy it into each Home.
        superuserPgpass_ = qEnvironmentVariable("PGPASSFILE");
        database_ = UniqueName(QStringLiteral("cli"));
        databases_ << database_;
        technician_ = UniqueName(QStringLiteral("tech"));
        roles_ << technician_;
        // Set up through the library rather than the program, so the tests after
        // setUpAddShareAndSync have a ready database and login.
        const ServerInit init = InitServer(server_->address(PgTestServer::Tls::On, database_));
        QVERIFY2(!init.error, qPrintable(init.error.value_or(QString())));
        ServerConnection admin(UniqueConnectionName(QStringLiteral("admin")));
        QVERIFY(!admin.open(server_->address(PgTestServer::Tls::On, database_)));
        // The login's password is password_, which the terminal and step tests later type or put
        // in pgpass.
        const auto added = AddTechnician(admin.database(), technician_, QString::fromLatin1(password_));
        QVERIFY2(!added, qPrintable(added.value_or(QString())));
    }

    void cleanupTestCase()
    {
        // Nothing was created when no server was found, so there is nothing to drop.
        if (server_) {
            server_->dropDatabases(databases_);
            server_->dropRoles(roles_);
        }
    }

    // The workshop's way: the server set up by its superuser, a technician's login added, the PC set
    // to share through it, and syncs.
    void setUpAddShareAndSync()
    {
        const QString database = UniqueName(QStringLiteral("cli"));
        databases_ << database;
        const QString technician = UniqueName(QStringLiteral("tech"));
        roles_ << technician;
        const QString adminUrl = server_->url(PgTestServer::Tls::On, database);
        const QString technicianUrl = server_->url(PgTestServer::Tls::On, database, technician);
        const QString where = technicianUrl.section('@', 1).section('/', 0, 0); // 127.0.0.1:PORT
        Home home;
        QVERIFY(home.dir.isValid());
        // Only the superuser's password at first: init-server and add-technician need it, and the
        // first sync must find no technician password.
        home.pgpass = superuserPgpass_;

        Ran ran = records(home, {"init-server", adminUrl});
        QVERIFY2(ran.exitCode == 0, qPrintable(ran.err));
        // The first run creates everything: the database, the schema from version 0 to 1, and a
        // server id that must match the one stored on the server.
        QVERIFY2(ran.out.startsWith("created the database " + database + "\n"), qPrintable(ran.out));
        QVERIFY2(ran.out.contains("brought the records' schema from version 0 to 1\n"), qPrintable(ran.out));
        const QString id = serverIdOf(database);
        QVERIFY(!id.isEmpty());
        QVERIFY2(ran.out.endsWith("server id " + id + "\n"), qPrintable(ran.out));

        // Again: all done already, the same server.
        ran = records(home, {"init-server", adminUrl});
        QCOMPARE(ran.exitCode, 0);
        // A second init-server changes nothing and reports the same id.
        QCOMPARE(ran.out, "the database " + database +
                              " was there\n"
                              "the roles tessavar_admin and tessavar_technician were there\n"
                              "the records' schema is at version 1: nothing to do\n"
                              "server id " +
                              id + "\n");

        // The technician's password from a script, one line.
        const QByteArray password = "Bolt-" + QUuid::createUuid().toString(QUuid::Id128).left(10).toLatin1();
        // Stdin is a pipe, so the password is read as one line and not asked twice; the output
        // shows the set-server command a PC would run.
        ran = records(home, {"add-technician", adminUrl, technician}, password + "\n");
        QVERIFY2(ran.exitCode == 0, qPrintable(ran.err));
        QVERIFY2(ran.out.contains("added the technician " + technician + "\n"), qPrintable(ran.out));
        QVERIFY2(ran.out.contains("tessavar-records set-server " + technicianUrl + "\n"),
                 qPrintable(ran.out));
        // Adding the same login again exits with status 2.
        ran = records(home, {"add-technician", adminUrl, technician}, password + "\n");
        QCOMPARE(ran.exitCode, 2);
        QVERIFY2(ran.err.contains("already exists"), qPrintable(ran.err));

        // A URL with a password is not kept, and the password is not repeated.
        const QString withPassword = technicianUrl;
        // Copied first because replace() changes the string in place: user@host becomes
        // user:password@host.
        ran = records(home, {"set-server", QString(withPassword).replace("@", ":" + password + "@")});
        QCOMPARE(ran.exitCode, 2);
        QVERIFY2(ran.err.contains("The URL holds a password"), qPrintable(ran.err));
        QVERIFY(!ran.err.contains(password));
        // Checked in both the message and the settings files: the refused URL leaves the password
        // in neither.
        QVERIFY(!home.settingsText().contains(password));

        // With --pull all, this PC takes in the records of every controller, as the second output
        // line says.
        ran = records(home, {"set-server", technicianUrl, "--pull", "all"});
        QVERIFY2(ran.exitCode == 0, qPrintable(ran.err));
        QCOMPARE(ran.out, "records shared through " + technicianUrl +
                              "\n"
                              "taking in the records of every controller\n");
        QVERIFY(home.settingsText().contains(technicianUrl.toUtf8()));

        // Two rows of this PC to share.
        {
            // Scoped so the store is closed before the program opens the same file.
            OpenedStore store(home.store());
            QVERIFY(!store.addAction(entry("$SN")));
            QVERIFY(!store.addAction(entry("%RS")));
        }

        // The password in no pgpass file and no terminal to ask it on: refused at once.
        ran = records(home, {"sync"});
        QCOMPARE(ran.exitCode, 2);
        QVERIFY2(ran.err.contains("there is no terminal to ask it on: put it in ~/.pgpass"),
                 qPrintable(ran.err));
        QVERIFY2(ran.out.contains("Records: sync failed: "), qPrintable(ran.out));

        // With the technician's line added both rows go up; the second sync then has nothing to
        // push.
        home.pgpass = pgpassWith(home, technician, password);
        ran = records(home, {"sync"});
        QVERIFY2(ran.exitCode == 0, qPrintable(ran.err));
        QCOMPARE(ran.out, "pushed 2, pulled 0, waiting 0\n"
                          "Records: shared (" +
                              where + "), up to date\n");
        QVERIFY(ran.err.isEmpty());
        QCOMPARE(eventsOnServer(database), qint64(2));
        ran = records(home, {"sync"});
        QCOMPARE(ran.exitCode, 0);
        QVERIFY2(ran.out.startsWith("pushed 0, pulled 0, waiting 0\n"), qPrintable(ran.out));

        // Another server that cannot be reached: offline, and the rows wait for it.
        const QString unreachable = QStringLiteral("postgresql://%1@127.0.0.1:%2/%3?sslmode=disable")
                                        .arg(technician)
                                        .arg(closedPort())
                                        .arg(database);
        // --server names another URL for this run; sslmode=disable means no TLS is tried on the
        // closed port, and the two rows stay waiting.
        ran = records(home, {"sync", "--server", unreachable});
        QCOMPARE(ran.exitCode, 2);
        QVERIFY2(ran.out.startsWith("Records: 2 waiting, offline since "), qPrintable(ran.out));
        QVERIFY2(ran.err.contains("tessavar-records: offline: The server at 127.0.0.1:"),
                 qPrintable(ran.err));

        // --off removes the URL from the settings; sync then exits 1, not 2, and prints nothing on
        // stdout.
        ran = records(home, {"set-server", "--off"});
        QCOMPARE(ran.exitCode, 0);
        QVERIFY(!home.settingsText().contains(technicianUrl.toUtf8()));
        ran = records(home, {"sync"});
        QCOMPARE(ran.exitCode, 1);
        QVERIFY2(ran.err.contains("no server is set"), qPrintable(ran.err));
        QVERIFY(ran.out.isEmpty());
    }

    // Settings that cannot reach their file are not said to be kept.
    void setServerSaysWhenTheSettingsCannotBeWritten()
    {
        Home home;
        // A regular file where the config home should be, so no settings folder can be created
        // beneath it.
        QVERIFY(writeFile(home.dir.filePath("not-a-folder"), "x"));
        home.configHome = home.dir.filePath("not-a-folder");
        const Ran ran =
            records(home, {"set-server", server_->url(PgTestServer::Tls::On, database_, technician_)});
        QCOMPARE(ran.exitCode, 2);
        QVERIFY2(ran.err.contains("could not be written"), qPrintable(ran.err));
        // Exit 2 and no success line: the program must not claim the server was set.
        QVERIFY(!ran.out.contains("records shared through"));
    }

    void passwordTypedOnTheTerminal_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArrayList>("typed"); // a line after each prompt
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said"); // on stdout or stderr
        // password_ is the real one from initTestCase; an empty line ends with a message naming
        // the user whose password is asked.
        QTest::newRow("sync: the password") << "sync" << QByteArrayList{password_} << 0 << "up to date";
        QTest::newRow("sync: a wrong password")
            << "sync" << QByteArrayList{"wrong"} << 2 << "The server refused the password";
        QTest::newRow("sync: nothing typed")
            << "sync" << QByteArrayList{""} << 2 << "asks for the password of user " + technician_;
        // add-technician asks twice; a differing second line is refused, and an empty first line
        // ends before the second prompt.
        QTest::newRow("add-technician: twice the same")
            << "add-technician" << QByteArrayList{"Gear-4821", "Gear-4821"} << 0 << "added the technician";
        QTest::newRow("add-technician: they differ")
            << "add-technician" << QByteArrayList{"Gear-4821", "Gear-4812"} << 2
            << "the two passwords differ";
        QTest::newRow("add-technician: nothing typed")
            << "add-technician" << QByteArrayList{""} << 2 << "no password was given";
    }

    // Asked on a real terminal (a pseudo-terminal), never echoed, the echo on again afterwards.
    void passwordTypedOnTheTerminal()
    {
#ifndef Q_OS_UNIX
        QSKIP("the terminal is driven through a POSIX pseudo-terminal");
#else
        QFETCH(QString, command);
        QFETCH(QByteArrayList, typed);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        // A pseudo-terminal pair: the program's stdin is the slave, and the test types and reads
        // echoes on the master.
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            QSKIP("no pseudo-terminal");
        const QByteArray terminal = ptsname(master);
        // The test keeps its own slave descriptor to read the terminal's settings after the
        // program exits.
        const int slave = ::open(terminal.constData(), O_RDWR | O_NOCTTY);
        QVERIFY(slave >= 0);
        auto closeBoth = qScopeGuard([&] {
            ::close(slave);
            ::close(master);
        });

        Home home;
        home.pgpass = superuserPgpass_; // nothing of the technicians
        const QString newTechnician = UniqueName(QStringLiteral("tech"));
        // sync against database_ as technician_: the pgpass file lacks that password, so it must
        // be asked on the terminal.
        QStringList arguments{"sync", "--server",
                              server_->url(PgTestServer::Tls::On, database_, technician_)};
        if (command == "add-technician") {
            // Recorded before the program creates the role, so it is dropped even if a check below
            // fails.
            roles_ << newTechnician;
            arguments =
                QStringList{"add-technician", server_->url(PgTestServer::Tls::On, database_), newTechnician};
        }
        QProcess program;
        program.setProcessEnvironment(home.environment());
        // QProcess opens the slave path as stdin, so the program sees a terminal, not a pipe.
        program.setStandardInputFile(QString::fromLocal8Bit(terminal));
        program.start(QStringLiteral(TESSAVAR_RECORDS_PATH), arguments);
        QVERIFY(program.waitForStarted());
        QByteArray err;
        const QByteArrayList prompts =
            command == "sync"
                ? QByteArrayList{"Password of " + technician_.toLatin1() + " at 127.0.0.1:"}
                : QByteArrayList{"Password of the technician " + newTechnician.toLatin1() + ": ",
                                 "Type it again: "};
        // Each line is typed only after its prompt shows on stderr; a row with fewer lines than
        // prompts stops before the later ones. The sync prompt is matched only up to the port,
        // which varies.
        for (qsizetype i = 0; i < typed.size(); ++i) {
            QTRY_VERIFY_WITH_TIMEOUT((err += program.readAllStandardError()).contains(prompts[i]), 20000);
            const QByteArray line = typed[i] + '\n';
            QCOMPARE(::write(master, line.constData(), size_t(line.size())), ssize_t(line.size()));
        }
        QVERIFY(program.waitForFinished(60000));
        err += program.readAllStandardError();
        const QString shown = QString::fromUtf8(program.readAllStandardOutput() + err);
        QVERIFY2(shown.contains(said), qPrintable(shown));
        QCOMPARE(program.exitCode(), exitCode);

        // Nothing typed came back on the terminal, and its echo is on again.
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        char echoed[256];
        const ssize_t n = ::read(master, echoed, sizeof echoed);
        QCOMPARE(n > 0 ? QByteArray(echoed, n) : QByteArray(), QByteArray());
        termios settings{};
        QCOMPARE(tcgetattr(slave, &settings), 0);
        // ECHO set on the slave shows the program turned the echo back on after the prompt.
        QVERIFY(settings.c_lflag & ECHO);

        // The technician added logs in with the password typed.
        if (command == "add-technician" && exitCode == 0) {
            ServerConnection login(UniqueConnectionName(QStringLiteral("login")));
            const QString typedPassword = QString::fromLatin1(typed[0]);
            // The callback supplies the typed password, which must now log in as the new
            // technician.
            const auto problem =
                login.open(server_->address(PgTestServer::Tls::On, database_, newTechnician),
                           [&](const ServerAddress&) { return std::optional(typedPassword); });
            QVERIFY2(!problem, qPrintable(problem ? problem->message : QString()));
        }
#endif
    }

    void stepTestSharesItsRows_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("server reachable") << true;
        QTest::newRow("server offline") << false;
    }

    // The bench's test reaches the server as soon as it is written; a server that cannot be reached
    // leaves the rows waiting and the test's exit status as it is.
    void stepTestSharesItsRows()
    {
#ifndef Q_OS_UNIX
        QSKIP("tessavar-sim serves a POSIX pseudo-terminal");
#else
        QFETCH(bool, reachable);
        // Lives until the test returns; its destructor kills the simulator.
        Simulator sim;
        if (!sim.start())
            QSKIP("tessavar-sim could not open a pseudo-terminal");
        Home home;
        // The technician's password comes from pgpass, so the step test needs no prompt with a
        // pipe for stdin.
        home.pgpass = pgpassWith(home, technician_, password_);
        const QString url = reachable ? server_->url(PgTestServer::Tls::On, database_, technician_)
                                      : QStringLiteral("postgresql://%1@127.0.0.1:%2/%3?sslmode=disable")
                                            .arg(technician_)
                                            .arg(closedPort())
                                            .arg(database_);
        // Counted before the run so the server's change can be compared with the count the program
        // says it pushed.
        const qint64 before = eventsOnServer(database_);
        const Ran ran = runProgram(QStringLiteral(TESSAVAR_STEPTEST_PATH), home,
                                   {"--port", sim.device, "--from", "20", "--to", "25", "--step", "5",
                                    "--hold", "1", "--no-round-trip", "--out", home.dir.filePath("out"),
                                    "--yes", "--records-server", url});
        // The step test completes and exits 0 in both rows: an unreachable server leaves its exit
        // status as it is.
        QVERIFY2(ran.err.contains("outcome: Complete\n"), qPrintable(ran.err));
        QCOMPARE(ran.exitCode, 0);
        const qint64 after = eventsOnServer(database_);
        if (!reachable) {
            QVERIFY2(ran.err.contains("tessavar-steptest: the records were not shared: offline: "),
                     qPrintable(ran.err));
            QVERIFY2(ran.err.contains("the test's rows wait in " + home.store()), qPrintable(ran.err));
            QCOMPARE(after, before);
            return;
        }
        // Static, so the pattern is compiled once across data rows; the captured count must equal
        // the server's change.
        static const QRegularExpression pushed("tessavar-steptest: pushed (\\d+), pulled 0, waiting 0\n");
        const QRegularExpressionMatch match = pushed.match(ran.err);
        QVERIFY2(match.hasMatch(), qPrintable(ran.err));
        QVERIFY(match.captured(1).toLongLong() > 0);
        QVERIFY2(ran.err.contains("tessavar-steptest: Records: shared (127.0.0.1:"), qPrintable(ran.err));
        QCOMPARE(after - before, match.captured(1).toLongLong());
        // Every row of the bench reached the server, the test's among them.
        const OpenedStore store(home.store());
        // Nothing in the store remains unshared with this server's id after the push.
        QCOMPARE(store.unsharedCount(serverIdOf(database_)), qint64(0));
#endif
    }
};

QTEST_GUILESS_MAIN(TestSharingPrograms)
#include "tst_SharingPrograms.moc"
