#include "FileSizeLimit.h"
#include "ParameterExchange.h"
#include "ParameterFile.h"
#include "frmParameters.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// The parameter window's file buttons where files fail: refused loads, failed saves, refused uploads.
class TestFrmParameters : public QObject
{
    Q_OBJECT
private slots:
    void refusedLoadLeavesTheWindowAsItWas_data();
    void refusedLoadLeavesTheWindowAsItWas();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void uploadRefusalNamesTheKey();

private:
    QTemporaryDir dir_;
    QString write(const QString& name, const QByteArray& content);
};

namespace {
const DeviceIdentity Controller{"EHA4-210315", "A137", "1.07"};

ParameterStore storeWithSettings()
{
    ParameterStore store;
    store.set.CoarseControlUp = 50;
    store.set.FineControlUp = 10;
    store.set.PulseDelay = 100;
    store.set.SPFail = 1;
    store.set.pswd = {7, 1, 6, 2};
    return store;
}

QStringList boxes(const frmParameters& window)
{
    QStringList texts;
    for (int i = 0; i < 7; ++i)
        texts << window.findChild<QLineEdit*>(QString("txtPara(%1)").arg(i))->text();
    texts << QString::number(window.findChild<QComboBox*>("cmbSPFail")->currentIndex())
          << window.findChild<QLineEdit*>("txtPassWord")->text();
    return texts;
}

bool uploadEnabled(const frmParameters& window)
{
    return window.findChild<QPushButton*>("cmdUpdate")->isEnabled();
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

QString TestFrmParameters::write(const QString& name, const QByteArray& content)
{
    const QString path = dir_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the test file");
    return path;
}

void TestFrmParameters::refusedLoadLeavesTheWindowAsItWas_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("no object literal") << write("words.par", "\"hello world\"\r\n");
    QTest::newRow("empty file") << write("empty.par", "");
    QTest::newRow("too large") << write("large.par", QByteArray(LargestParameterFile + 1, '{'));
    QTest::newRow("device") << "/dev/zero";
    QTest::newRow("missing") << dir_.filePath("missing.par");
}

void TestFrmParameters::refusedLoadLeavesTheWindowAsItWas()
{
    QFETCH(QString, path);
    if (path.startsWith("/dev/") && !QFile::exists(path))
        QSKIP("no such device on this platform");
    ParameterSet fileSet;
    fileSet.CoarseControlUp = 120;
    fileSet.PulseDelay = 150;
    fileSet.pswd = {1, 2, 3, 4};
    const QString good = write("good.par", ParameterFileLine(ParameterFileText(fileSet, Controller)));
    ParameterStore store = storeWithSettings();
    frmParameters window(store, Controller);
    QStringList notices;
    window.showNotice = [&](const Notice& n) { notices << n.title + ": " + n.text; };
    QString answer = good;
    window.askOpenPath = [&] { return answer; };

    window.clickLoad();
    QVERIFY(uploadEnabled(window));
    window.findChild<QLineEdit*>("txtPara(1)")->setText("3.3"); // typed after the load
    const QStringList before = boxes(window);
    QCOMPARE(before[0], QString("12.0"));

    answer = path;
    window.clickLoad();
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices[0].startsWith("Load: The parameter file could not be loaded:\n"),
             qPrintable(notices[0]));
    QVERIFY2(notices[0].size() > QString("Load: The parameter file could not be loaded:\n").size(),
             "the message says why");
    QCOMPARE(boxes(window), before);
    QVERIFY(uploadEnabled(window)); // still the values of the file loaded before
}

void TestFrmParameters::failedSaveIsReported_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("path");
    QTest::newRow("full file system") << true << write("controller.par", "\"{'ModelNo': 'older'}\"\r\n");
    QTest::newRow("missing folder") << false << dir_.filePath("no-such-folder/controller.par");
}

void TestFrmParameters::failedSaveIsReported()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, path);
    const QByteArray old = read(path);
    ParameterStore store = storeWithSettings();
    frmParameters window(store, Controller);
    QStringList notices;
    window.showNotice = [&](const Notice& n) { notices << n.title + ": " + n.text; };
    window.askSavePath = [&] { return path; };
    std::optional<FileSizeLimit> full;
    if (fullDisk) {
        full.emplace(100); // the line takes about 500 bytes
        if (!full->active())
            QSKIP("no file size limit on this platform");
    }
    window.clickSave();
    full.reset();
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices[0].startsWith("Save: The parameter file could not be written:\n"),
             qPrintable(notices[0]));
    QVERIFY(notices[0].size() > QString("Save: The parameter file could not be written:\n").size());
    QCOMPARE(read(path), old);
}

void TestFrmParameters::uploadRefusalNamesTheKey()
{
    QString text = ParameterFileText(storeWithSettings().set, Controller);
    text.replace("'SPZero': '0', ", "");
    const QString path = write("no-zero.par", ParameterFileLine(text));
    ParameterStore store = storeWithSettings();
    store.set.SPZero = 410; // the controller's calibration, which a missing value must not overwrite
    frmParameters window(store, Controller);
    QStringList notices;
    window.showNotice = [&](const Notice& n) { notices << n.title + ": " + n.text; };
    window.askOpenPath = [&] { return path; };
    window.clickLoad();
    QVERIFY(uploadEnabled(window));
    window.clickUpload();
    QCOMPARE(notices, QStringList{"Settings: The parameter file holds no value for SPZero."});
    QVERIFY(!store.ParameterCommandReady);
    QCOMPARE(store.set.SPZero, 410);
    QCOMPARE(window.result(), int(QDialog::Rejected)); // not closed by Upload
}

QTEST_MAIN(TestFrmParameters)
#include "tst_frmParameters.moc"
