#include "AccessCode.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#endif

// tessavar --set-access-code typed on a real terminal (a pseudo-terminal): asked twice, never
// echoed, stored as a hash only.
class TestSetAccessCode : public QObject
{
    Q_OBJECT
private slots:
    void typedTwiceOnTheTerminal_data();
    void typedTwiceOnTheTerminal();
};

void TestSetAccessCode::typedTwiceOnTheTerminal_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("the same twice") << QByteArray("4821") << QByteArray("4821") << 0;
    QTest::newRow("they differ") << QByteArray("4821") << QByteArray("4812") << 2;
    QTest::newRow("nothing typed") << QByteArray() << QByteArray() << 2;
}

void TestSetAccessCode::typedTwiceOnTheTerminal()
{
#ifndef Q_OS_UNIX
    QSKIP("the terminal is driven through a POSIX pseudo-terminal");
#else
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        QSKIP("no pseudo-terminal");
    const QByteArray terminal = ptsname(master);
    // Our own handle on the terminal, to read its settings afterwards.
    const int slave = ::open(terminal.constData(), O_RDWR | O_NOCTTY);
    QVERIFY(slave >= 0);
    auto closeBoth = qScopeGuard([&] {
        ::close(slave);
        ::close(master);
    });

    QTemporaryDir config;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    program.setProcessEnvironment(environment);
    program.setStandardInputFile(QString::fromLocal8Bit(terminal));
    program.start(QStringLiteral(TESSAVAR_PATH), {"--set-access-code"});
    QVERIFY(program.waitForStarted());

    QByteArray prompts;
    auto typeAfter = [&](const char* prompt, const QByteArray& code) {
        QTRY_VERIFY_WITH_TIMEOUT((prompts += program.readAllStandardError()).contains(prompt), 10000);
        const QByteArray line = code + '\n';
        QCOMPARE(::write(master, line.constData(), size_t(line.size())), ssize_t(line.size()));
    };
    typeAfter("New access code: ", first);
    if (!first.isEmpty())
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
    QVERIFY(settings.c_lflag & ECHO);

    const QString file = config.filePath("Tessavar/Tessavar.ini");
    const QVariant stored = QSettings(file, QSettings::IniFormat).value("service/accessCode");
    if (program.exitCode() != 0) {
        QVERIFY(!stored.isValid());
        return;
    }
    QCOMPARE(AccessCode::Check(QString::fromLatin1(first), stored), AccessCode::Verdict::Accepted);
    QFile ini(file);
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(!ini.readAll().contains(first));
#endif
}

QTEST_GUILESS_MAIN(TestSetAccessCode)
#include "tst_SetAccessCode.moc"
