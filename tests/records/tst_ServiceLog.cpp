/*
 * Tests for the service log and records. They cover how an acknowledgement becomes an outcome
 * word, how a password is masked in a logged command, and the CSV file ServiceLog appends to and
 * reads back, including after the process is killed and when the disk refuses bytes. They also
 * check how ServiceRecorder reports a records store it cannot write and how it reduces a typed
 * reason to one line. Each test builds its own ServiceLog or OpenedStore, and most of them point
 * it at a separate file.
 */
#include "RecordRows.h"
#include "ServiceLog.h"
#include "ServiceRecorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Every entry carries the same UTC time with milliseconds, port and identity, so whole rows can be
// compared byte for byte and a read-back time can be checked against a second call.
ServiceLogEntry entry(const QString& command, ServiceOutcome outcome, const QString& detail = {})
{
    return {QDateTime(QDate(2026, 12, 13), QTime(9, 30, 1, 250), Qt::UTC),
            QStringLiteral("/dev/pts/4"),
            DeviceIdentity{"EHA4-210315", "A137", "1.07"},
            command,
            outcome,
            detail};
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty array, so a missing log fails as a content
    // mismatch.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestServiceLog : public QObject
{
    Q_OBJECT
private slots:
    void outcomes_data();
    void outcomes();
    void passwordIsMasked();
    void rowsAreAppendedAfterOneHeader();
    void awkwardTextSurvivesTheRoundTrip();
    void rowSurvivesAKillRightAfterTheAppend();
    void unwritableLogSaysWhy();
    void unwritableLogIsToldOncePerRun();
    void typedReasonIsKeptAsOneLine_data();
    void typedReasonIsKeptAsOneLine();

private:
    // One temporary directory serves all the test functions of a run, so each test that uses it
    // picks its own file name inside it.
    QTemporaryDir dir_;
};

void TestServiceLog::outcomes_data()
{
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QString>("text");
    // The ok and fail flags are independent: a reply with both is OK+FAIL, a sent command with
    // neither is "none", and "not sent" is the row where sent is false.
    QTest::newRow("OK") << true << true << false << "OK";
    QTest::newRow("FAIL") << true << false << true << "FAIL";
    QTest::newRow("both") << true << true << true << "OK+FAIL";
    QTest::newRow("no answer") << true << false << false << "none";
    QTest::newRow("not sent") << false << false << false << "not sent";
}

void TestServiceLog::outcomes()
{
    QFETCH(bool, sent);
    QFETCH(bool, ok);
    QFETCH(bool, fail);
    QFETCH(QString, text);
    QCOMPARE(ServiceOutcomeText(OutcomeOf(AckResult{.sent = sent, .ok = ok, .fail = fail})), text);
}

void TestServiceLog::passwordIsMasked()
{
    // 40 hex digits are the first 20 bytes of the block and the next 8 digits are the password, so
    // those 8 digits must become "****" while the digits on both sides stay and the trailing
    // carriage return goes.
    const QByteArray upload = "*P1" + QByteArray(40, 'A') + "01020304" + QByteArray(16, 'B') + '\r';
    QCOMPARE(LoggedCommand(upload), QString("*P1" + QString(40, 'A') + "****" + QString(16, 'B')));
    // Commands without a password lose only their carriage return.
    QCOMPARE(LoggedCommand("#A\r"), QString("#A"));
    QCOMPARE(LoggedCommand("*SNB200\r"), QString("*SNB200"));
}

void TestServiceLog::rowsAreAppendedAfterOneHeader()
{
    // The folder does not exist yet, so the first append has to create it; append returns an empty
    // optional on success.
    ServiceLog log(dir_.filePath("new/folder/service-log.csv"));
    QVERIFY(!log.append(entry("#A", ServiceOutcome::Ok)));
    QVERIFY(!log.append(entry("%C1", ServiceOutcome::NoAnswer)));
    // The header appears once above both rows, the time is ISO 8601 with milliseconds and a Z, and
    // an empty detail leaves a trailing comma.
    QCOMPARE(contentOf(log.path()),
             QByteArray("time_utc,port,model,serial,version,command,outcome,detail\n"
                        "2026-12-13T09:30:01.250Z,/dev/pts/4,EHA4-210315,A137,1.07,#A,OK,\n"
                        "2026-12-13T09:30:01.250Z,/dev/pts/4,EHA4-210315,A137,1.07,%C1,none,\n"));
    const auto rows = log.read();
    QCOMPARE(rows.size(), std::size_t(2));
    QCOMPARE(rows[1].outcome, ServiceOutcome::NoAnswer);
}

void TestServiceLog::awkwardTextSurvivesTheRoundTrip()
{
    ServiceLog log(dir_.filePath("awkward.csv"));
    const QString detail = QStringLiteral("PulseDelay 100→120; \"quoted\", a comma\nand a line");
    // The quote and the comma in the command, and the quote, comma, newline and non-ASCII arrow in
    // the detail, must all come back unchanged from read().
    QVERIFY(!log.append(entry("*SN\"1,2", ServiceOutcome::OkAndFail, detail)));
    const auto rows = log.read();
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].command, QString("*SN\"1,2"));
    QCOMPARE(rows[0].detail, detail);
    // entry({}, {}) has the same fixed time, so this checks that milliseconds and UTC survive the
    // text form.
    QCOMPARE(rows[0].timeUtc, entry({}, {}).timeUtc);
}

void TestServiceLog::rowSurvivesAKillRightAfterTheAppend()
{
#ifndef Q_OS_UNIX
    QSKIP("needs fork");
#else
    const QString path = dir_.filePath("killed.csv");
    // The append runs in a child process so that the process can die without its destructors or
    // any buffered output being flushed.
    const pid_t child = fork();
    if (child == 0) {
        ServiceLog log(path);
        log.append(entry("*SNB200", ServiceOutcome::Ok, "A137 → B200"));
        // SIGKILL cannot be caught, so the row is only found afterwards if append had already
        // written it to the file before returning.
        raise(SIGKILL); // right where the outcome message would be shown
        // _exit is only reached if raise returns, and it keeps the child from running the test
        // framework's exit code.
        _exit(1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // WIFSIGNALED confirms that the child died from the signal and not from a normal exit.
    QVERIFY(WIFSIGNALED(status));
    const auto rows = ServiceLog(path).read();
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].detail, QString("A137 → B200"));
#endif
}

void TestServiceLog::unwritableLogSaysWhy()
{
#ifndef Q_OS_LINUX
    QSKIP("needs /dev/full");
#endif
    // /dev/full takes the open and refuses every byte, as a full disk does.
    const auto error = ServiceLog("/dev/full").append(entry("#A", ServiceOutcome::Ok));
    QVERIFY(error);
    QVERIFY2(!error->isEmpty(), qPrintable(*error));
}

void TestServiceLog::unwritableLogIsToldOncePerRun()
{
#ifndef Q_OS_LINUX
    QSKIP("needs /dev/full");
#endif
    // The records store at a path it cannot use: each action fails, the user hears of it once.
    OpenedStore store("/dev/full");
    ServiceRecorder recorder(store);
    int told = 0;
    // Every report of an unwritable store goes through this callback, and the counter records how
    // many times it was called.
    recorder.logUnwritable = [&](const QString&) { ++told; };
    recorder.record("#A\r", AckResult{.sent = true, .ok = true});
    recorder.record("#B\r", AckResult{.sent = true, .ok = true});
    // Both records fail, yet the callback runs only once.
    QCOMPARE(told, 1);
}

void TestServiceLog::typedReasonIsKeptAsOneLine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Line breaks and separators become single spaces and the ends are trimmed, while other
    // control characters are removed with no space put in their place.
    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("pasted lines") << "valve sticks\r\nafter repair\n"
                                  << "valve sticks after repair";
    QTest::newRow("tabs and runs of spaces") << "  valve\t\tsticks   at 40 %"
                                             << "valve sticks at 40 %";
    QTest::newRow("a command on a line of its own") << "\r#A\r"
                                                    << "#A";
    // Only ESC is removed, so the rest of the sequence, "[2J", stays as text.
    QTest::newRow("terminal escape") << "valve\x1b[2J sticks"
                                     << "valve[2J sticks";
    // "va" DEL "lve" gives "valve", BEL disappears next to an existing space, and the NUL inside
    // "sticks" is removed.
    QTest::newRow("delete, bell, NUL") << QString("va\x7flve\a sti") + QChar(0) + "cks"
                                       << "valve sticks";
    // U+009B is dropped with nothing in its place, but U+0085 is a line break and becomes a space,
    // which gives "valve31m sticks".
    QTest::newRow("C1 controls") << QStringLiteral("valve\u009b31m\u0085sticks") << "valve31m sticks";
    QTest::newRow("line and paragraph separators")
        << QStringLiteral("valve\u2028sticks\u2029again") << "valve sticks again";
    QTest::newRow("letters of any script stay") << QStringLiteral("Ventil h\u00e4ngt \U0001F527 \u5f01")
                                                << QStringLiteral("Ventil h\u00e4ngt \U0001F527 \u5f01");
}

// What the technician typed under a question reaches the records as one line, whatever was pasted.
void TestServiceLog::typedReasonIsKeptAsOneLine()
{
    QFETCH(QString, typed);
    QTemporaryDir dir;
    // Each row gets a new temporary store, so exactly one action is expected.
    OpenedStore store(dir.filePath("records.sqlite"));
    ServiceRecorder recorder(store);
    recorder.record(DeviceIdentity{"EHA4-210315", "A137", "1.07"}, "#A\r", ServiceOutcome::Ok, "SP Zero",
                    typed);
    const std::vector<StoredAction> actions = store.actions({});
    QCOMPARE(actions.size(), std::size_t(1));
    QTEST(actions[0].context.reason, "kept");
    // The command is stored without its carriage return.
    QCOMPARE(actions[0].entry.command, QString("#A"));
}

QTEST_GUILESS_MAIN(TestServiceLog)
#include "tst_ServiceLog.moc"
