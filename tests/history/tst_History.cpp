#include "ChartFrame.h"
#include "Fifo.h"
#include "FileSizeLimit.h"
#include "History.h"
#include "Recorder.h"
#include "ReplyReader.h"
#include "Report.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

class TestHistory : public QObject
{
    Q_OBJECT
private slots:
    void numberFormat_data();
    void numberFormat();
    void savedFileIsExact();
    void emptyRecordingSavesACountOfZero();
    void tenthsSurviveARoundTrip();
    void fullRecordingSurvivesARoundTrip();
    void readerAcceptsOtherNumberForms();
    void load_data();
    void load();
    void countField_data();
    void countField();
    void sampleField_data();
    void sampleField();
    void shorterFileLeavesOlderSamplesBehind();
    void unwritablePathFails();
    void fullFileSystemKeepsTheOldFile();
    void nonRegularFilesAreRefused_data();
    void nonRegularFilesAreRefused();
    void oversizedFileIsRefused();
    void pausedRepliesAreNotRecorded();
    void fullBufferDropsNewSamples();
    void reportScale_data();
    void reportScale();
    void readoutsAndTravelTime();
    void marks();
    void reportPixelsStayAsDrawn_data();
    void reportPixelsStayAsDrawn();

private:
    QTemporaryDir dir_;
    QString write(const QByteArray& content);
};

QString TestHistory::write(const QByteArray& content)
{
    static int n = 0;
    const QString path = dir_.filePath(QString("file%1.txt").arg(++n));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the test file");
    return path;
}

namespace {
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Why a save or load failed, empty when it succeeded: compared with an empty text, a failing test
// shows the reason.
QString reason(const std::optional<QString>& error)
{
    return error.value_or(QString());
}

QString reason(const std::optional<HistoryFileError>& error)
{
    return error ? QString("line %1: %2").arg(error->line).arg(error->reason) : QString();
}
} // namespace

void TestHistory::numberFormat_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.5") << 0.5f << ".5";
    QTest::newRow("45") << 45.0f << "45";
    QTest::newRow("100") << 100.0f << "100";
    QTest::newRow("3276.7") << 3276.7f << "3276.7";
    QTest::newRow("45.3") << 45.3f << "45.3";
    QTest::newRow("0.1") << 0.1f << ".1";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative") << -0.5f << "-.5";
}

void TestHistory::numberFormat()
{
    QFETCH(float, value);
    QTEST(FormatHistoryNumber(value), "text");
}

void TestHistory::savedFileIsExact()
{
    HistoryBuffer buffer;
    buffer.samples[0] = {45.3f, 44.9f};
    buffer.samples[1] = {45.3f, 45.0f};
    buffer.samples[2] = {0.5f, 0.0f};
    buffer.count = 3;
    const QString path = dir_.filePath("three.txt");
    QCOMPARE(reason(SaveHistory(path, buffer)), QString());
    QCOMPARE(read(path), QByteArray("3\r\n45.3,44.9\r\n45.3,45\r\n.5,0\r\n"));
    QCOMPARE(HistoryFileBytes(buffer), read(path));
}

void TestHistory::emptyRecordingSavesACountOfZero()
{
    Recorder recorder;
    QVERIFY(!recorder.clickRecord());
    QVERIFY(recorder.clickRecord());
    const QString path = dir_.filePath("empty.txt");
    QCOMPARE(reason(SaveHistory(path, recorder.RecordBuffer)), QString());
    QCOMPARE(read(path), QByteArray("0\r\n"));
}

void TestHistory::tenthsSurviveARoundTrip()
{
    HistoryBuffer saved;
    for (int t = 0; t <= 1000; ++t)
        saved.samples[std::size_t(t)] = {float(t) / 10.0f, float(1000 - t) / 10.0f};
    saved.samples[1001] = {3276.7f, 0.0f};
    saved.count = 1002;
    const QString path = dir_.filePath("tenths.txt");
    QCOMPARE(reason(SaveHistory(path, saved)), QString());
    HistoryBuffer loaded;
    QCOMPARE(reason(LoadHistory(path, loaded)), QString());
    QCOMPARE(loaded.count, saved.count);
    for (int i = 0; i < saved.count; ++i) {
        QCOMPARE(loaded.samples[std::size_t(i)].SP, saved.samples[std::size_t(i)].SP);
        QCOMPARE(loaded.samples[std::size_t(i)].PV, saved.samples[std::size_t(i)].PV);
    }
}

void TestHistory::fullRecordingSurvivesARoundTrip()
{
    HistoryBuffer saved;
    for (int i = 0; i < HistoryBuffer::Capacity; ++i)
        saved.samples[std::size_t(i)] = {float(i % 32768) / 10.0f, float((i * 7) % 1001) / 10.0f};
    saved.count = HistoryBuffer::Capacity;
    const QString path = dir_.filePath("full.txt");
    QCOMPARE(reason(SaveHistory(path, saved)), QString());
    QVERIFY(read(path).startsWith("75001\r\n0,0\r\n.1,.7\r\n"));
    HistoryBuffer loaded;
    QCOMPARE(reason(LoadHistory(path, loaded)), QString());
    QCOMPARE(loaded.count, HistoryBuffer::Capacity);
    for (int i = 0; i < saved.count; ++i) {
        QCOMPARE(loaded.samples[std::size_t(i)].SP, saved.samples[std::size_t(i)].SP);
        QCOMPARE(loaded.samples[std::size_t(i)].PV, saved.samples[std::size_t(i)].PV);
    }
}

void TestHistory::readerAcceptsOtherNumberForms()
{
    HistoryBuffer buffer;
    QCOMPARE(reason(LoadHistory(write(" 2 \n 4.53e1 , 044.9 \n-.5,+1E0\n"), buffer)), QString());
    QCOMPARE(buffer.count, 2);
    QCOMPARE(buffer.samples[0].SP, 45.3f);
    QCOMPARE(buffer.samples[0].PV, 44.9f);
    QCOMPARE(buffer.samples[1].SP, -0.5f);
    QCOMPARE(buffer.samples[1].PV, 1.0f);
}

void TestHistory::load_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("errorLine"); // 0: the file loads
    QTest::addColumn<int>("count");
    QTest::newRow("count 5, 3 samples") << QByteArray("5\r\n1,2\r\n3,4\r\n5,6\r\n") << 5 << 5;
    QTest::newRow("not a number") << QByteArray("2\r\n1,x\r\n3,4\r\n") << 2 << 2;
    QTest::newRow("lone line feeds") << QByteArray("2\n1,2\n3,y\n") << 3 << 2;
    QTest::newRow("empty") << QByteArray() << 1 << 0;
    QTest::newRow("count above the buffer") << QByteArray("75002\r\n") << 1 << 0;
    QTest::newRow("more lines than the count") << QByteArray("1\r\n1,2\r\nanything\r\n") << 0 << 1;
}

void TestHistory::load()
{
    QFETCH(QByteArray, content);
    QFETCH(int, errorLine);
    HistoryBuffer buffer;
    const auto error = LoadHistory(write(content), buffer);
    QCOMPARE(error ? error->line : 0, errorLine);
    if (error)
        QVERIFY(!error->reason.isEmpty());
    QTEST(buffer.count, "count");
}

void TestHistory::countField_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("count"); // -1: refused
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("3") << QByteArray("3") << 3;
    QTest::newRow("blanks around") << QByteArray(" \t3 ") << 3;
    QTest::newRow("exponent") << QByteArray("3e0") << 3;
    QTest::newRow("half to even, down") << QByteArray("2.5") << 2;
    QTest::newRow("half to even, up") << QByteArray("3.5") << 4;
    QTest::newRow("minus zero") << QByteArray("-0.4") << 0;
    QTest::newRow("full buffer") << QByteArray("75001") << 75001;
    QTest::newRow("one beyond") << QByteArray("75002") << -1;
    QTest::newRow("rounds beyond") << QByteArray("75001.5") << -1;
    QTest::newRow("negative") << QByteArray("-1") << -1;
    QTest::newRow("nan") << QByteArray("nan") << -1;
    QTest::newRow("inf") << QByteArray("inf") << -1;
    QTest::newRow("-inf") << QByteArray("-inf") << -1;
    QTest::newRow("beyond a double") << QByteArray("1e400") << -1;
    QTest::newRow("huge") << QByteArray("1e18") << -1;
    QTest::newRow("word") << QByteArray("abc") << -1;
    QTest::newRow("two signs") << QByteArray("+-3") << -1;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << -1;
}

void TestHistory::countField()
{
    QFETCH(QByteArray, field);
    QFETCH(int, count);
    HistoryBuffer buffer;
    buffer.count = 7; // a refused count does not reach the buffer
    const QByteArray content = field + "\r\n" + QByteArray("1,2\r\n").repeated(std::max(count, 0));
    const auto error = ParseHistoryFile(content, buffer);
    if (count < 0) {
        QVERIFY(error);
        QCOMPARE(error->line, 1);
        QVERIFY2(error->reason.contains("sample count"), qPrintable(error->reason));
        QCOMPARE(buffer.count, 7);
    } else {
        QCOMPARE(reason(error), QString());
        QCOMPARE(buffer.count, count);
    }
}

void TestHistory::sampleField_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("value");
    QTest::newRow("tenths") << QByteArray("45.3") << true << 45.3f;
    QTest::newRow("exponent") << QByteArray("4.53e1") << true << 45.3f;
    QTest::newRow("plus sign") << QByteArray("+1E0") << true << 1.0f;
    QTest::newRow("no zero before the point") << QByteArray("-.5") << true << -0.5f;
    QTest::newRow("leading zero") << QByteArray("044.9") << true << 44.9f;
    QTest::newRow("largest float") << QByteArray("3.4e38") << true << 3.4e38f;
    QTest::newRow("nan") << QByteArray("nan") << false << 0.0f;
    QTest::newRow("inf") << QByteArray("inf") << false << 0.0f;
    QTest::newRow("-inf") << QByteArray("-inf") << false << 0.0f;
    QTest::newRow("beyond a float") << QByteArray("1e40") << false << 0.0f;
    QTest::newRow("just beyond a float") << QByteArray("3.5e38") << false << 0.0f;
    QTest::newRow("beyond a double") << QByteArray("1e400") << false << 0.0f;
    QTest::newRow("word") << QByteArray("x") << false << 0.0f;
    QTest::newRow("two points") << QByteArray("1.2.3") << false << 0.0f;
    QTest::newRow("two signs") << QByteArray("+-1") << false << 0.0f;
    QTest::newRow("control character") << QByteArray("1\x01") << false << 0.0f;
}

void TestHistory::sampleField()
{
    QFETCH(QByteArray, field);
    QFETCH(bool, accepted);
    HistoryBuffer buffer;
    const auto error = ParseHistoryFile("2\r\n1,2\r\n3," + field + "\r\n", buffer);
    if (accepted) {
        QCOMPARE(reason(error), QString());
        QTEST(buffer.samples[1].PV, "value");
    } else {
        QVERIFY(error);
        QCOMPARE(error->line, 3);
        QVERIFY2(error->reason.contains("value"), qPrintable(error->reason));
    }
}

void TestHistory::shorterFileLeavesOlderSamplesBehind()
{
    HistoryBuffer buffer;
    QByteArray thousand = "1000\r\n";
    for (int i = 0; i < 1000; ++i)
        thousand += "7,8\r\n";
    QCOMPARE(reason(LoadHistory(write(thousand), buffer)), QString());
    QCOMPARE(reason(LoadHistory(write("10\r\n" + QByteArray("1,2\r\n").repeated(10)), buffer)), QString());
    QCOMPARE(buffer.count, 10);
    QCOMPARE(buffer.samples[9].SP, 1.0f);
    QCOMPARE(buffer.samples[10].SP, 7.0f);
    QCOMPARE(buffer.samples[999].PV, 8.0f);
}

void TestHistory::unwritablePathFails()
{
    HistoryBuffer buffer;
    QVERIFY(!reason(SaveHistory(dir_.filePath("no-such-folder/file.txt"), buffer)).isEmpty());
    const auto error = LoadHistory(dir_.filePath("missing.txt"), buffer);
    QVERIFY(error);
    QCOMPARE(error->line, 0);
}

void TestHistory::fullFileSystemKeepsTheOldFile()
{
    const QByteArray old = "1\r\n45.3,44.9\r\n";
    const QString path = write(old);
    HistoryBuffer buffer;
    for (int i = 0; i < 1000; ++i)
        buffer.samples[std::size_t(i)] = {45.3f, 44.9f};
    buffer.count = 1000; // about 11 kB: more than the file system takes, less than a write buffer
    std::optional<QString> error;
    {
        FileSizeLimit full(4096);
        if (!full.active())
            QSKIP("no file size limit on this platform");
        error = SaveHistory(path, buffer);
    }
    QVERIFY(!reason(error).isEmpty());
    QCOMPARE(read(path), old);
}

void TestHistory::nonRegularFilesAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("device") << "/dev/zero";
    QTest::newRow("pipe") << dir_.filePath("pipe");
    QTest::newRow("folder") << dir_.path();
}

void TestHistory::nonRegularFilesAreRefused()
{
    QFETCH(QString, path);
    if (path.endsWith("pipe") && !QFile::exists(path) && !MakeFifo(path))
        QSKIP("no named pipes on this platform");
    if (!QFileInfo::exists(path))
        QSKIP("no such device on this platform");
    HistoryBuffer buffer;
    std::optional<HistoryFileError> error;
    QVERIFY(ReturnsWithoutWaiting(path, [&] { error = LoadHistory(path, buffer); }));
    QVERIFY(error);
    QCOMPARE(error->line, 0);
    QCOMPARE(buffer.count, 0);
}

void TestHistory::oversizedFileIsRefused()
{
    // Longer than the largest recording could make, though it starts like a history file.
    const QByteArray content = "1\r\n1,2\r\n" + QByteArray(5 * 1024 * 1024, ' ');
    HistoryBuffer buffer;
    const auto error = LoadHistory(write(content), buffer);
    QVERIFY(error);
    QCOMPARE(error->line, 0);
}

void TestHistory::pausedRepliesAreNotRecorded()
{
    Recorder recorder;
    ReplyReader reader;
    QString lastCaption;
    reader.hooks.Paused = [&] { return recorder.Paused; };
    reader.hooks.Recording = [&] { return recorder.Recording; };
    reader.hooks.AppendRecordSample = [&](float sp, float pv) {
        if (recorder.AppendRecordSample(sp, pv))
            lastCaption = recorder.countCaption();
    };
    recorder.clickRecord();
    for (int i = 0; i < 120; ++i) {
        if (i == 50 || i == 70)
            recorder.clickPause();
        reader.AppendReceived("C00453,00449,00004,00\r");
        reader.HandleReply();
    }
    QCOMPARE(recorder.RecordBuffer.count, 100);
    QCOMPARE(lastCaption, QString("00100"));
    QCOMPARE(recorder.RecordBuffer.samples[99].SP, 45.3f);
}

void TestHistory::fullBufferDropsNewSamples()
{
    Recorder recorder;
    recorder.clickRecord();
    for (int i = 0; i < HistoryBuffer::Capacity; ++i)
        QVERIFY(recorder.AppendRecordSample(1, 2));
    QVERIFY(!recorder.AppendRecordSample(3, 4));
    QCOMPARE(recorder.RecordBuffer.count, HistoryBuffer::Capacity);
    QCOMPARE(recorder.countCaption(), QString("75001"));
}

void TestHistory::reportScale_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("drawn");
    QTest::newRow("negative") << -5 << 100 << -5;
    QTest::newRow("0") << 0 << 100 << 0;
    QTest::newRow("100") << 100 << 100 << 100;
    QTest::newRow("101") << 101 << 10 << 101;
    QTest::newRow("250") << 250 << 10 << 250;
    QTest::newRow("1000") << 1000 << 10 << 1000;
    QTest::newRow("1001") << 1001 << 2 << 1001;
    QTest::newRow("5000") << 5000 << 2 << 5000;
    QTest::newRow("5001") << 5001 << 1 << 5001;
    QTest::newRow("10000") << 10000 << 1 << 10000;
    QTest::newRow("12000") << 12000 << 1 << 10000;
}

void TestHistory::reportScale()
{
    QFETCH(int, count);
    const ReportScaleResult scale = ReportScale(count);
    QTEST(scale.ReportXStep, "step");
    QTEST(scale.ReportPlotCount, "drawn");
}

void TestHistory::readoutsAndTravelTime()
{
    QCOMPARE(SampleIndexAt(6000, 10), 500);
    QCOMPARE(SampleIndexAt(1005, 10), 0); // 0.5 goes to the even neighbour
    QCOMPARE(PositionReadout(6000, 6000, 10), QString("50.0, 50.0"));
    QCOMPARE(ValueReadout({45.3f, 44.9f}), QString("SP=45.3, PV=44.9"));
    QCOMPARE(SampleReadout({45.3f, 44.9f}),
             QString("Input Signal: 45.3\r\nFeedback Signal: 44.9\r\nError: 0.4"));
    QCOMPARE(TravelTime(2000, 3500, 10), 15.0f);
    QCOMPARE(TravelTime(3500, 2000, 10), 15.0f);
    QCOMPARE(TravelCaption(true, 15.0f), QString("Travel Time (0% to 100%) : 15.0s"));
    QCOMPARE(TravelCaption(false, 15.0f), QString("Travel Time (100% to 0%) : 15.0s"));
}

void TestHistory::marks()
{
    TravelMarks m;
    m.press(true, 2000);
    QVERIFY(m.MarkPending && !m.MarkDone);
    m.press(true, 3500);
    QVERIFY(!m.MarkPending && m.MarkDone);
    m.press(true, 500); // a new measurement
    QVERIFY(m.MarkPending && !m.MarkDone);
    QCOMPARE(m.MarkStartX, 500.0f);
    m.press(false, 0);
    QVERIFY(!m.MarkPending && !m.MarkDone);
}

namespace {
// A recording whose traces cross each other, leave the chart at both ends and take odd tenths.
HistoryBuffer zigzag(int count)
{
    HistoryBuffer report;
    report.count = count;
    for (int i = 0; i < count && i < HistoryBuffer::Capacity; ++i)
        report.samples[std::size_t(i)] = {float(i % 37) * 3.3f - 5.0f,
                                          float((i * 7) % 113) + 0.05f * float(i % 10)};
    return report;
}

// The pixels of the plot area, where only the grid and the traces are drawn, as a short digest. The
// labels around it are left out: their pixels depend on the fonts installed.
QString plotAreaDigest(const QImage& image, QSizeF surface)
{
    const qreal dpr = image.devicePixelRatio();
    const int left = int(1000.0 / ChartUnits * surface.width() * dpr) - 1;
    const int right = int(11000.0 / ChartUnits * surface.width() * dpr) + 2;
    const int top = int(1000.0 / ChartUnits * surface.height() * dpr) - 1;
    const int bottom = int(11000.0 / ChartUnits * surface.height() * dpr) + 2;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = top; y < bottom; ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)) + 4 * left,
                                    4 * (right - left)));
    return QString::fromLatin1(hash.result().toHex().left(16));
}
} // namespace

// The report's drawing pinned pixel for pixel: a change to how it draws, even one pixel, shows here.
void TestHistory::reportPixelsStayAsDrawn_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QString>("digest");
    QTest::newRow("100 samples") << 100 << 1.0 << "06a303487ad00c82";
    QTest::newRow("100 samples, scale factor 2") << 100 << 2.0 << "65eeb9f69b1f8312";
    QTest::newRow("750 samples") << 750 << 1.0 << "7b180c63dfa8c9b1";
    QTest::newRow("2000 samples") << 2000 << 1.0 << "25f20aea0bf621ea";
    QTest::newRow("6000 samples") << 6000 << 1.0 << "0d1c103366bdd3e5";
    QTest::newRow("12000 samples, 10000 drawn") << 12000 << 1.0 << "c9cd79a237532590";
}

void TestHistory::reportPixelsStayAsDrawn()
{
    QFETCH(int, count);
    QFETCH(qreal, dpr);
    const QSizeF surface(1200, 600);
    QImage image((surface * dpr).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    {
        QPainter painter(&image);
        PlotReport(painter, surface, zigzag(count));
    }
    QTEST(plotAreaDigest(image, surface), "digest");
}

// A GUI application: the report draws text.
QTEST_MAIN(TestHistory)
#include "tst_History.moc"
