/*
 * Checks the report export functions on a HistoryBuffer: ReportSamplesCsv writes a header and one
 * row per counted sample, ReportPng and ReportPdf give a picture that decodes and a PDF framed by
 * its start and end markers, and ReportCaptionLines gives the caption text. Each test fills a
 * ReportExportContent with a pointer to the buffer, a file name, the travel time lines and,
 * optionally, the device identity, then passes it to one of these functions.
 */
#include "ReportExport.h"

#include <QImage>
#include <QTest>

class TestReportExport : public QObject
{
    Q_OBJECT
private slots:
    void samplesCsvHasATimeColumn();
    void pictureAndPdfOpen();
    void captionNamesTheControllerAsConnectedWhenExported_data();
    void captionNamesTheControllerAsConnectedWhenExported();
};

// The time column counts 0.1 s per sample index, so index 2 gives "0.2". Values carry one decimal,
// and -0.04 is expected as "0.0" with no minus sign.
void TestReportExport::samplesCsvHasATimeColumn()
{
    HistoryBuffer report;
    report.samples[0] = {0.5f, 0.0f};
    report.samples[1] = {45.3f, -0.04f};
    report.samples[2] = {100.0f, 99.9f};
    // Only the first count samples become rows, so the header is followed by exactly three rows.
    report.count = 3;
    QCOMPARE(ReportSamplesCsv(report),
             QByteArray("t_s,sp_pct,pv_pct\n0.0,0.5,0.0\n0.1,45.3,0.0\n0.2,100.0,99.9\n"));
}

void TestReportExport::pictureAndPdfOpen()
{
    HistoryBuffer report;
    // The set point steps from 0 to 100 at sample 100 and the process value climbs a third per
    // sample, clamped to 0..100. For example, i = 250 gives 50 and i = 400 reaches 100.
    for (int i = 0; i < 600; ++i)
        report.samples[std::size_t(i)] = {i < 100 ? 0.0f : 100.0f,
                                          std::min(100.0f, std::max(0.0f, (i - 100) / 3.0f))};
    report.count = 600;
    ReportExportContent content;
    content.report = &report;
    content.fileName = "stroke.txt";
    content.connectedWhenExported = DeviceIdentity{"EHA4-210315", "A137", "1.07"};
    content.markerLine = QLineF(2000, 11000, 8000, 1000);
    content.travelTimes << "Travel Time (0% to 100%) : 30.0s";
    const QImage picture = QImage::fromData(ReportPng(content), "PNG");
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.width(), 1200);
    const QByteArray pdf = ReportPdf(content);
    QVERIFY(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"));
    // Setting TESSAVAR_KEEP_REPORT keeps the drawn picture as that path plus ".png", so it can be
    // looked at by eye.
    if (qEnvironmentVariableIsSet("TESSAVAR_KEEP_REPORT")) {
        picture.save(qEnvironmentVariable("TESSAVAR_KEEP_REPORT") + ".png");
    }
}

void TestReportExport::captionNamesTheControllerAsConnectedWhenExported_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("connected") << true
                               << QStringList{"History file: stroke.txt",
                                              "Connected when exported: EHA4-210315 A137", "Samples: 2",
                                              "Travel Time (0% to 100%) : 30.0s"};
    // With no identity, the "Connected when exported" line is left out entirely rather than left
    // blank.
    QTest::newRow("none connected") << false
                                    << QStringList{"History file: stroke.txt", "Samples: 2",
                                                   "Travel Time (0% to 100%) : 30.0s"};
}

// A history file does not say which controller recorded it: the one connected at the export must
// not pass for it.
void TestReportExport::captionNamesTheControllerAsConnectedWhenExported()
{
    QFETCH(bool, connected);
    QFETCH(QStringList, lines);
    HistoryBuffer report;
    // The sample count comes from count alone, so "Samples: 2" appears even though no sample is
    // filled in.
    report.count = 2;
    ReportExportContent content;
    content.report = &report;
    content.fileName = "stroke.txt";
    if (connected)
        content.connectedWhenExported = DeviceIdentity{"EHA4-210315", "A137", "1.07"};
    content.travelTimes << "Travel Time (0% to 100%) : 30.0s";
    QCOMPARE(ReportCaptionLines(content), lines);
}

QTEST_MAIN(TestReportExport)
#include "tst_ReportExport.moc"
