/*
 * Runs tessavar --set-access-code as a child process with XDG_CONFIG_HOME in a temporary folder,
 * then reads the service/accessCode setting from Tessavar/Tessavar.ini. typedTwiceOnTheTerminal
 * gives the child a POSIX pseudo-terminal as standard input, types at each prompt through the
 * master side, and afterwards inspects the terminal for echo, restored settings and unread input.
 * onlyACodeThatCanBeTypedIsStored feeds standard input from a file instead and checks the message,
 * exit code and stored result for each input. A stored code is checked with AccessCode::Check,
 * never by comparing text.
 */
#include "AccessCode.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#endif

// tessavar --set-access-code typed on a real terminal (a pseudo-terminal): asked twice, never
// echoed, stored as a hash only; piped in: only a code that can be typed at the Setup prompt is stored.
class TestSetAccessCode : public QObject
{
    Q_OBJECT
private slots:
    void typedTwiceOnTheTerminal_data();
    void typedTwiceOnTheTerminal();
    void onlyACodeThatCanBeTypedIsStored_data();
    void onlyACodeThatCanBeTypedIsStored();
};

namespace {
// Returns an invalid QVariant when no code was stored, which the failing cases rely on.
QVariant storedSetting(const QTemporaryDir& config)
{
    return QSettings(config.filePath("Tessavar/Tessavar.ini"), QSettings::IniFormat)
        .value("service/accessCode");
}
} // namespace

void TestSetAccessCode::typedTwiceOnTheTerminal_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second"); // empty: not asked again
    QTest::addColumn<int>("exitCode");
    QTest::newRow("the same twice") << QByteArray("4821") << QByteArray("4821") << 0;
    QTest::newRow("they differ") << QByteArray("4821") << QByteArray("4812") << 2;
    QTest::newRow("nothing typed") << QByteArray() << QByteArray() << 2;
    // Pasted by mistake: refused, and what was not read does not reach the shell afterwards.
    QTest::newRow("too long a line") << QByteArray(3000, '7') << QByteArray() << 2;
}

void TestSetAccessCode::typedTwiceOnTheTerminal()
{
#ifndef Q_OS_UNIX
    QSKIP("the terminal is driven through a POSIX pseudo-terminal");
#else
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    // O_NOCTTY keeps the test process from gaining a controlling terminal; grantpt and unlockpt
    // must succeed before the slave side can be opened.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        QSKIP("no pseudo-terminal");
    const QByteArray terminal = ptsname(master);
    // Our own handle on the terminal, to read its settings afterwards.
    const int slave = ::open(terminal.constData(), O_RDWR | O_NOCTTY);
    QVERIFY(slave >= 0);
    // Closes both descriptors on every exit from the test, including a failed QVERIFY.
    auto closeBoth = qScopeGuard([&] {
        ::close(slave);
        ::close(master);
    });

    QTemporaryDir config;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    program.setProcessEnvironment(environment);
    // Opening the slave path as standard input makes the child see a real terminal.
    program.setStandardInputFile(QString::fromLocal8Bit(terminal));
    program.start(QStringLiteral(TESSAVAR_PATH), {"--set-access-code"});
    QVERIFY(program.waitForStarted());

    QByteArray prompts;
    auto typeAfter = [&](const char* prompt, const QByteArray& code) {
        // Standard error is gathered across polls so that a prompt split between reads is still
        // found; after up to 10 s the test fails, otherwise the code and a newline are written as
        // if typed.
        QTRY_VERIFY_WITH_TIMEOUT((prompts += program.readAllStandardError()).contains(prompt), 10000);
        const QByteArray line = code + '\n';
        QCOMPARE(::write(master, line.constData(), size_t(line.size())), ssize_t(line.size()));
    };
    typeAfter("New access code: ", first);
    // The second prompt is awaited only in rows that expect it.
    if (!second.isEmpty())
        typeAfter("Type it again: ", second);
    QVERIFY(program.waitForFinished(30000));
    QTEST(program.exitCode(), "exitCode");

    // Nothing typed came back on the terminal, and its echo is on again.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    char echoed[256];
    const ssize_t n = ::read(master, echoed, sizeof echoed);
    QCOMPARE(n > 0 ? QByteArray(echoed, n) : QByteArray(), QByteArray());
    termios settings{};
    QCOMPARE(tcgetattr(slave, &settings), 0);
    // ECHO must be set again after the child exits.
    QVERIFY(settings.c_lflag & ECHO);
    int unread = -1;
    // FIONREAD gives the bytes still waiting on the slave; zero means that even the 3000-character
    // line left nothing for a shell to read.
    QCOMPARE(ioctl(slave, FIONREAD, &unread), 0);
    QCOMPARE(unread, 0);

    const QString file = config.filePath("Tessavar/Tessavar.ini");
    const QVariant stored = storedSetting(config);
    if (program.exitCode() != 0) {
        // A refused code leaves no setting at all.
        QVERIFY(!stored.isValid());
        return;
    }
    QCOMPARE(AccessCode::Check(QString::fromLatin1(first), stored), AccessCode::Verdict::Accepted);
    QFile ini(file);
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // The stored value accepts the code, yet the code's own text appears nowhere in the file.
    QVERIFY(!ini.readAll().contains(first));
#endif
}

void TestSetAccessCode::onlyACodeThatCanBeTypedIsStored_data()
{
    QTest::addColumn<QByteArray>("input"); // what standard input holds, both lines
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");   // on stderr
    QTest::addColumn<QString>("stored"); // the code that opens Setup afterwards; empty when none is stored
    const QByteArray huge(200000, '7');
    // Each line is far over the 64-character limit, and the message states that limit.
    QTest::newRow("200,000 characters") << huge + '\n' + huge + '\n'
                                        << 2 << "The code is too long: it may have at most 64 characters."
                                        << "";
    QTest::newRow("65 characters") << QByteArray(65, 'k') + '\n'
                                   << 2 << "The code is too long"
                                   << "";
    // Input with no line end at all is still refused by length.
    QTest::newRow("no line end at all") << huge << 2 << "The code is too long"
                                        << "";
    QTest::newRow("three characters")
        << QByteArray("716\n716\n") << 2 << "The code is too short: it needs at least 4 characters."
        << "";
    QTest::newRow("a tab") << QByteArray("48\t21\n48\t21\n") << 2 << "The code holds a control character"
                           << "";
    QTest::newRow("a leading blank") << QByteArray(" 4821\n 4821\n") << 2
                                     << "The code starts or ends with a blank"
                                     << "";
    QTest::newRow("a trailing blank")
        << QByteArray("4821 \n4821 \n") << 2 << "The code starts or ends with a blank"
        << "";
    QTest::newRow("an accented letter") << QByteArray("caf\xc3\xa9\ncaf\xc3\xa9\n") << 2
                                        << "The code holds a character other than the letters A to Z"
                                        << "";
    // The CRLF line ends are accepted and a blank inside the code is kept, so "48 21" is stored.
    QTest::newRow("a blank inside, Windows line ends") << QByteArray("48 21\r\n48 21\r\n") << 0 << ""
                                                       << "48 21";
    // Exactly 64 characters is the longest code accepted.
    QTest::newRow("64 characters") << QByteArray(64, 'k') + '\n' + QByteArray(64, 'k') + '\n'
                                   << 0 << "" << QString(64, 'k');
}

void TestSetAccessCode::onlyACodeThatCanBeTypedIsStored()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, said);
    QFETCH(QString, stored);
    QTemporaryDir config;
    QFile in(config.filePath("typed"));
    // A plain file as standard input, so the child reads from no terminal.
    QVERIFY(in.open(QIODevice::WriteOnly) && in.write(input) == input.size());
    in.close();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    program.setProcessEnvironment(environment);
    program.setStandardInputFile(in.fileName());
    program.start(QStringLiteral(TESSAVAR_PATH), {"--set-access-code"});
    QVERIFY(program.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QTEST(program.exitCode(), "exitCode");
    QVERIFY2(err.contains(said), qPrintable(err));
    const QVariant setting = storedSetting(config);
    // An empty expected code means refusal: there is no second prompt, a not-changed message
    // appears, and no setting is stored.
    if (stored.isEmpty()) {
        // Refused at once: the code is not asked for again.
        QVERIFY2(!err.contains("Type it again"), qPrintable(err));
        QVERIFY2(err.contains("The access code was not changed."), qPrintable(err));
        QVERIFY(!setting.isValid());
        return;
    }
    QCOMPARE(AccessCode::Check(stored, setting), AccessCode::Verdict::Accepted);
}

QTEST_GUILESS_MAIN(TestSetAccessCode)
#include "tst_SetAccessCode.moc"
