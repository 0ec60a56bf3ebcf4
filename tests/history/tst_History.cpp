#include "History.h"
#include "Recorder.h"
#include "ReplyReader.h"
#include "Report.h"

#include <QFile>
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
    void readerAcceptsOtherNumberForms();
    void load_data();
    void load();
    void shorterFileLeavesOlderSamplesBehind();
    void unwritablePathFails();
    void pausedRepliesAreNotRecorded();
    void fullBufferDropsNewSamples();
    void reportScale_data();
    void reportScale();
    void readoutsAndTravelTime();
    void marks();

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
    QVERIFY(SaveHistory(path, buffer));
    QCOMPARE(read(path), QByteArray("3\r\n45.3,44.9\r\n45.3,45\r\n.5,0\r\n"));
}

void TestHistory::emptyRecordingSavesACountOfZero()
{
    Recorder recorder;
    QVERIFY(!recorder.clickRecord());
    QVERIFY(recorder.clickRecord());
    const QString path = dir_.filePath("empty.txt");
    QVERIFY(SaveHistory(path, recorder.RecordBuffer));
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
    QVERIFY(SaveHistory(path, saved));
    HistoryBuffer loaded;
    QVERIFY(LoadHistory(path, loaded));
    QCOMPARE(loaded.count, saved.count);
    for (int i = 0; i < saved.count; ++i) {
        QCOMPARE(loaded.samples[std::size_t(i)].SP, saved.samples[std::size_t(i)].SP);
        QCOMPARE(loaded.samples[std::size_t(i)].PV, saved.samples[std::size_t(i)].PV);
    }
}

void TestHistory::readerAcceptsOtherNumberForms()
{
    HistoryBuffer buffer;
    QVERIFY(LoadHistory(write(" 2 \n 4.53e1 , 044.9 \n-.5,+1E0\n"), buffer));
    QCOMPARE(buffer.count, 2);
    QCOMPARE(buffer.samples[0].SP, 45.3f);
    QCOMPARE(buffer.samples[0].PV, 44.9f);
    QCOMPARE(buffer.samples[1].SP, -0.5f);
    QCOMPARE(buffer.samples[1].PV, 1.0f);
}

void TestHistory::load_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("count");
    QTest::newRow("count 5, 3 samples") << QByteArray("5\r\n1,2\r\n3,4\r\n5,6\r\n") << false << 5;
    QTest::newRow("not a number") << QByteArray("2\r\n1,x\r\n3,4\r\n") << false << 2;
    QTest::newRow("empty") << QByteArray() << false << 0;
    QTest::newRow("count above the buffer") << QByteArray("75002\r\n") << false << 75002;
}

void TestHistory::load()
{
    QFETCH(QByteArray, content);
    HistoryBuffer buffer;
    QTEST(LoadHistory(write(content), buffer), "loads");
    QTEST(buffer.count, "count");
}

void TestHistory::shorterFileLeavesOlderSamplesBehind()
{
    HistoryBuffer buffer;
    QByteArray thousand = "1000\r\n";
    for (int i = 0; i < 1000; ++i)
        thousand += "7,8\r\n";
    QVERIFY(LoadHistory(write(thousand), buffer));
    QVERIFY(LoadHistory(write("10\r\n" + QByteArray("1,2\r\n").repeated(10)), buffer));
    QCOMPARE(buffer.count, 10);
    QCOMPARE(buffer.samples[9].SP, 1.0f);
    QCOMPARE(buffer.samples[10].SP, 7.0f);
    QCOMPARE(buffer.samples[999].PV, 8.0f);
}

void TestHistory::unwritablePathFails()
{
    HistoryBuffer buffer;
    QVERIFY(!SaveHistory(dir_.filePath("no-such-folder/file.txt"), buffer));
    QVERIFY(!LoadHistory(dir_.filePath("missing.txt"), buffer));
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

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_History.moc"
