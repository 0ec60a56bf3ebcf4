#include "Fifo.h"
#include "FileKind.h"
#include "FileSizeLimit.h"
#include "frmHistory.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<DeviceIdentity>)

// The report window's Export: the chart to hand over as a picture or a PDF page with what the
// window shows, the samples as CSV, and a failed write that says why.
class TestFrmHistory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void exportWritesTheFormatOfTheExtension_data();
    void exportWritesTheFormatOfTheExtension();
    void failedExportSaysWhyAndKeepsTheOldFile_data();
    void failedExportSaysWhyAndKeepsTheOldFile();
    void exportNamesTheControllerConnectedWhenExported_data();
    void exportNamesTheControllerConnectedWhenExported();

private:
    QTemporaryDir settings_; // where the windows keep their places
    QTemporaryDir dir_;
};

namespace {

// 30 s of a stroke: the set point steps from 0 % to 100 % at 10 s, the piston follows at 5 % a second.
HistoryBuffer stroke()
{
    HistoryBuffer report;
    for (int i = 0; i < 300; ++i)
        report.samples[std::size_t(i)] = {i < 100 ? 0.0f : 100.0f, i < 100 ? 0.0f : float(i - 100) / 2.0f};
    report.count = 300;
    return report;
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The report window on the stroke with both marks set and the travel time up measured.
struct MarkedReport
{
    HistoryBuffer report = stroke();
    // The controller connected now: the window asks for it at each export.
    std::optional<DeviceIdentity> connected = DeviceIdentity{"EHA4-210315", "A137", "1.07"};
    frmHistory window{report, "/records/pump 7/stroke.txt", [this] { return connected; }};
    QStringList notices;
    QString answer;

    MarkedReport()
    {
        window.showNotice = [this](const Notice& n) { notices << n.title + ": " + n.text; };
        window.askExportPath = [this] { return answer; };
        window.pressed(QPointF(2000, 11000), Qt::LeftButton); // sample 100, 10 chart units a sample
        window.pointerMoved(QPointF(4000, 1000));
        window.pressed(QPointF(4000, 1000), Qt::LeftButton); // sample 300
        window.clickTravel(true);
    }

    void exportTo(const QString& path)
    {
        answer = path;
        QTest::mouseClick(window.findChild<QPushButton*>("cmdExport"), Qt::LeftButton);
    }
};

} // namespace

void TestFrmHistory::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void TestFrmHistory::exportWritesTheFormatOfTheExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "report.png";
    QTest::newRow("PDF, upper case") << "report.PDF";
    QTest::newRow("CSV") << "samples.csv";
    QTest::newRow("another extension") << "report.txt";
}

void TestFrmHistory::exportWritesTheFormatOfTheExtension()
{
    QFETCH(QString, name);
    const QString path = dir_.filePath(name);
    MarkedReport r;
    r.exportTo(path);
    const QByteArray file = read(path);

    if (name.endsWith(".txt")) {
        QCOMPARE(r.notices,
                 QStringList{
                     "Export: Choose a file name that ends in .png, .pdf or .csv: it says what to write."});
        QVERIFY(!QFile::exists(path));
        return;
    }
    QCOMPARE(r.notices, QStringList{});
    if (name.endsWith(".png")) {
        const QImage picture = QImage::fromData(file, "PNG");
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.width(), 1200);
    } else if (name.endsWith(".csv")) {
        QByteArray expected = "t_s,sp_pct,pv_pct\n";
        for (int i = 0; i < 300; ++i)
            expected += QString::asprintf("%d.%d,%s,%.1f\n", i / 10, i % 10, i < 100 ? "0.0" : "100.0",
                                          i < 100 ? 0.0 : (i - 100) / 2.0)
                            .toLatin1();
        QCOMPARE(file, expected);
        QVERIFY(file.contains("\n10.1,100.0,0.5\n"));
    } else {
        QVERIFY(file.startsWith("%PDF-") && file.trimmed().endsWith("%%EOF"));
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            return; // no reader here to open it with
        QProcess reader;
        reader.start(pdftotext, {"-layout", path, "-"});
        QVERIFY(reader.waitForFinished(30000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        QVERIFY2(text.contains("History file: stroke.txt"), qPrintable(text));
        QVERIFY2(text.contains("Connected when exported: EHA4-210315 A137"), qPrintable(text));
        QVERIFY2(text.contains("Travel Time (0% to 100%) : 20.0s"), qPrintable(text));
    }
}

void TestFrmHistory::failedExportSaysWhyAndKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("name");
    QTest::newRow("full file system") << true << "full.pdf";
    QTest::newRow("missing folder") << false << "no-such-folder/report.png";
    QTest::newRow("a pipe") << false << "pipe.png";
}

void TestFrmHistory::failedExportSaysWhyAndKeepsTheOldFile()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, name);
    const QString path = dir_.filePath(name);
    const QByteArray old = "an earlier export";
    if (fullDisk) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    const bool pipe = name.startsWith("pipe");
    if (pipe && !MakeFifo(path))
        QSKIP("no named pipes on this platform");
    MarkedReport r;
    std::optional<FileSizeLimit> full;
    if (fullDisk) {
        full.emplace(1000); // a PDF page takes tens of kilobytes
        if (!full->active())
            QSKIP("no file size limit on this platform");
    }
    r.exportTo(path);
    full.reset();
    const QString start = "Export: The report could not be written:\n";
    QCOMPARE(r.notices.size(), 1);
    QVERIFY2(r.notices[0].startsWith(start) && r.notices[0].size() > start.size(), qPrintable(r.notices[0]));
    if (pipe) {
        QVERIFY2(r.notices[0].contains(QDir::toNativeSeparators(path)), qPrintable(r.notices[0]));
        QCOMPARE(FileKind(path), QString("pipe"));
        return;
    }
    QCOMPARE(read(path), fullDisk ? old : QByteArray());
}

void TestFrmHistory::exportNamesTheControllerConnectedWhenExported_data()
{
    QTest::addColumn<std::optional<DeviceIdentity>>("connectedAtExport");
    QTest::addColumn<QString>("line"); // the caption's second line
    QTest::newRow("the same controller")
        << std::optional<DeviceIdentity>(DeviceIdentity{"EHA4-210315", "A137", "1.07"})
        << "Connected when exported: EHA4-210315 A137";
    QTest::newRow("another controller since the window opened")
        << std::optional<DeviceIdentity>(DeviceIdentity{"EHA4-210320", "B052", "1.08"})
        << "Connected when exported: EHA4-210320 B052";
    QTest::newRow("none any more") << std::optional<DeviceIdentity>() << "Samples: 300";
}

// A history file does not say which controller recorded it: an export names the controller
// connected when it is made, as such, and not the one connected when the window opened.
void TestFrmHistory::exportNamesTheControllerConnectedWhenExported()
{
    QFETCH(std::optional<DeviceIdentity>, connectedAtExport);
    QFETCH(QString, line);
    MarkedReport r;
    r.connected = connectedAtExport;
    const QStringList caption = ReportCaptionLines(r.window.exportContent());
    QCOMPARE(caption.value(1), line);
    QCOMPARE(caption.filter("EHA4-").size(), connectedAtExport ? 1 : 0);
}

QTEST_MAIN(TestFrmHistory)
#include "tst_frmHistory.moc"
