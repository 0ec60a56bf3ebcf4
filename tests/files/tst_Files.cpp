#include "AtomicWrite.h"
#include "BoundedRead.h"
#include "DurableAppend.h"
#include "Fifo.h"
#include "FileKind.h"
#include "FileSizeLimit.h"
#include "SocketFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestFiles : public QObject
{
    Q_OBJECT
private slots:
    void writeReplacesTheWholeFile();
    void fullFileSystemLeavesTheOldFileAsItWas_data();
    void fullFileSystemLeavesTheOldFileAsItWas();
    void unwritablePlacesAreReported_data();
    void unwritablePlacesAreReported();
    void writeLeavesWhatIsNoRegularFile_data();
    void writeLeavesWhatIsNoRegularFile();
    void appendLeavesWhatIsNoRegularFile_data();
    void appendLeavesWhatIsNoRegularFile();
    void writeGoesThroughALinkToAFile();
    void readsUpToTheLimit_data();
    void readsUpToTheLimit();
    void deviceIsRefused();
    void pipeIsRefusedWithoutWaiting();
    void missingFileIsRefused();

private:
    QTemporaryDir dir_;
    QString write(const QByteArray& content);
    void noRegularFiles();
};

namespace {
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

QString TestFiles::write(const QByteArray& content)
{
    static int n = 0;
    const QString path = dir_.filePath(QString("file%1").arg(++n));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the test file");
    return path;
}

void TestFiles::writeReplacesTheWholeFile()
{
    const QString path = write("an older and longer content");
    auto error = WriteFileAtomically(path, "new");
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    QCOMPARE(read(path), QByteArray("new"));
    error = WriteFileAtomically(path, "");
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    QCOMPARE(read(path), QByteArray());
}

void TestFiles::fullFileSystemLeavesTheOldFileAsItWas_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("fits a write buffer") << 8000; // fails only when the buffer is flushed
    QTest::newRow("larger than a write buffer") << 64 * 1024;
}

void TestFiles::fullFileSystemLeavesTheOldFileAsItWas()
{
    QFETCH(int, size);
    const QByteArray old = "the file as it was\r\n";
    const QString path = write(old);
    const QByteArray large(size, 'x');
    std::optional<QString> error;
    {
        FileSizeLimit full(4096);
        if (!full.active())
            QSKIP("no file size limit on this platform");
        error = WriteFileAtomically(path, large);
    }
    QVERIFY(error);
    QVERIFY2(!error->isEmpty() && !error->contains("Unknown error"), qPrintable(*error)); // named
    QCOMPARE(read(path), old);
    QCOMPARE(QDir(dir_.path()).entryList(QDir::Files).filter(QFileInfo(path).fileName()),
             QStringList{QFileInfo(path).fileName()}); // no temporary file left behind
}

void TestFiles::unwritablePlacesAreReported_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing folder") << dir_.filePath("no-such-folder/file");
    QTest::newRow("a folder") << dir_.path();
}

void TestFiles::unwritablePlacesAreReported()
{
    QFETCH(QString, path);
    const auto error = WriteFileAtomically(path, "content");
    QVERIFY(error);
    QVERIFY(!error->isEmpty());
}

// A row per thing a save must not replace, each in a folder of its own: the path, what the name
// is, and the folder, whose listing must not change.
void TestFiles::noRegularFiles()
{
#ifndef Q_OS_UNIX
    QSKIP("pipes, sockets and symbolic links as on POSIX");
#endif
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    static int n = 0;
    const auto place = [this](const char* name) {
        const QString folder = dir_.filePath(QString("targets%1").arg(++n));
        if (!QDir().mkpath(folder))
            qFatal("cannot make the test folder");
        return QDir(folder).filePath(name);
    };
    const QString pipe = place("history.txt");
    if (!MakeFifo(pipe))
        QSKIP("no named pipes here");
    QTest::newRow("pipe") << pipe << "pipe";
    const QString socket = place("report.png");
    if (!MakeSocketFile(socket))
        QSKIP("no Unix sockets here");
    QTest::newRow("socket") << socket << "socket";
    // The device itself is never written to, not even by a test run as root.
    const QString device = place("controller.par");
    if (!QFile::exists("/dev/null") || !QFile::link("/dev/null", device))
        QSKIP("no /dev/null to link to");
    QTest::newRow("link to /dev/null") << device << "link";
    const QString loop = place("results.csv");
    QVERIFY(QFile::link(loop + ".other", loop) && QFile::link(loop, loop + ".other"));
    QTest::newRow("link loop") << loop << "link";
    const QString dangling = place("samples.csv");
    QVERIFY(QFile::link(dangling + ".gone", dangling));
    QTest::newRow("dangling link") << dangling << "link";
    const QString folder = place("report.pdf");
    QVERIFY(QDir().mkpath(folder));
    QTest::newRow("folder") << folder << "folder";
}

namespace {
// Each entry of the folder that holds path, with what it is.
QStringList listing(const QString& path)
{
    const QDir folder = QFileInfo(path).dir();
    QStringList entries;
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
        entries << name + ": " + FileKind(folder.filePath(name));
    return entries;
}
} // namespace

void TestFiles::writeLeavesWhatIsNoRegularFile_data()
{
    noRegularFiles();
}

void TestFiles::writeLeavesWhatIsNoRegularFile()
{
    QFETCH(QString, path);
    QFETCH(QString, kind);
    const QStringList before = listing(path);
    const auto error = WriteFileAtomically(path, "1\r\n45.3,44.9\r\n");
    QVERIFY(error);
    QVERIFY2(error->startsWith(QDir::toNativeSeparators(path) + " is "), qPrintable(*error));
    QCOMPARE(FileKind(path), kind);
    QCOMPARE(listing(path), before); // no temporary file either
    QCOMPARE(FileKind("/dev/null"), QString("character device"));
}

void TestFiles::appendLeavesWhatIsNoRegularFile_data()
{
    noRegularFiles();
}

void TestFiles::appendLeavesWhatIsNoRegularFile()
{
    QFETCH(QString, path);
    QFETCH(QString, kind);
    const QStringList before = listing(path);
    std::optional<QString> error;
    // Opening a pipe to write waits for a reader: the refusal must come first.
    QVERIFY(ReturnsWithoutWaiting(path, [&] { error = AppendDurably(path, "time,what\n", "1,row\n"); }));
    QVERIFY(error);
    QVERIFY2(error->startsWith(QDir::toNativeSeparators(path) + " is "), qPrintable(*error));
    QCOMPARE(FileKind(path), kind);
    QCOMPARE(listing(path), before);
    QCOMPARE(FileKind("/dev/null"), QString("character device"));
}

void TestFiles::writeGoesThroughALinkToAFile()
{
#ifndef Q_OS_UNIX
    QSKIP("symbolic links as on POSIX");
#endif
    // The link the user saves over stays, and the file it leads to gets the new content.
    const QString file = write("the file as it was");
    const QString link = dir_.filePath("link to the file");
    QVERIFY(QFile::link(file, link));
    const auto error = WriteFileAtomically(link, "new");
    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    QCOMPARE(FileKind(link), QString("link"));
    QCOMPARE(QFileInfo(link).symLinkTarget(), file);
    QCOMPARE(read(file), QByteArray("new"));
}

void TestFiles::readsUpToTheLimit_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("read");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("at the limit") << QByteArray(100, 'a') << true;
    QTest::newRow("one byte over") << QByteArray(101, 'a') << false;
    QTest::newRow("far over") << QByteArray(100000, 'a') << false;
}

void TestFiles::readsUpToTheLimit()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, read);
    const BoundedRead result = ReadBoundedFile(write(content), 100);
    QCOMPARE(result.ok(), read);
    QCOMPARE(result.content, read ? content : QByteArray());
    if (!read)
        QVERIFY(result.error.contains("100"));
}

void TestFiles::deviceIsRefused()
{
    if (!QFile::exists("/dev/zero"))
        QSKIP("no /dev/zero on this platform");
    const BoundedRead result = ReadBoundedFile("/dev/zero", 1024 * 1024);
    QVERIFY(!result.ok());
    QVERIFY(result.content.isEmpty());
}

void TestFiles::pipeIsRefusedWithoutWaiting()
{
    const QString path = dir_.filePath("pipe");
    if (!MakeFifo(path))
        QSKIP("no named pipes on this platform");
    BoundedRead result;
    QVERIFY(ReturnsWithoutWaiting(path, [&] { result = ReadBoundedFile(path, 1024); }));
    QVERIFY(!result.ok());
}

void TestFiles::missingFileIsRefused()
{
    const BoundedRead result = ReadBoundedFile(dir_.filePath("missing"), 100);
    QVERIFY(!result.ok());
    QVERIFY(!result.error.isEmpty());
}

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_Files.moc"
