#include "AtomicWrite.h"
#include "BoundedRead.h"
#include "Fifo.h"
#include "FileSizeLimit.h"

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
    void readsUpToTheLimit_data();
    void readsUpToTheLimit();
    void deviceIsRefused();
    void pipeIsRefusedWithoutWaiting();
    void missingFileIsRefused();

private:
    QTemporaryDir dir_;
    QString write(const QByteArray& content);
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
