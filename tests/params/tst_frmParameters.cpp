/*
 * Drives the parameter window through the callbacks it offers in place of dialogs. Each test
 * assigns lambdas to showNotice, askOpenPath, askSavePath and askYesNo; these record what the
 * window says and return a chosen path or answer. The test then presses buttons through clickLoad,
 * clickSave, clickUpload, clickModify or the buttons themselves. Results are read back from the
 * named child widgets, from notices and questions collected as "title: text" strings, and from
 * change() and result(), which give the settings handed back and how the window closed. Parameter
 * files are written into a temporary folder with ParameterFileText and ParameterFileLine, often
 * edited as text first to make the case under test.
 */
#include "Fifo.h"
#include "FileKind.h"
#include "FileSizeLimit.h"
#include "ParameterFile.h"
#include "SampleParameters.h"
#include "frmParameters.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <QSettings>
#include <optional>

// The parameter window's file buttons where files fail: refused loads, failed saves, refused uploads.
class TestFrmParameters : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void refusedLoadLeavesTheWindowAsItWas_data();
    void refusedLoadLeavesTheWindowAsItWas();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void uploadRefusalNamesTheKey();
    void confirmedSettingsAreHandedBack_data();
    void confirmedSettingsAreHandedBack();
    void changesAreReviewedBeforeSending_data();
    void changesAreReviewedBeforeSending();
    void valuesThatDifferAreMarked();
    void loadedValuesSentOtherwiseAreNamed_data();
    void loadedValuesSentOtherwiseAreNamed();

private:
    QTemporaryDir settings_; // where the windows keep their places
    // Both folders live as long as the test object, so files written by a _data function are still
    // there when every row of its test runs.
    QTemporaryDir dir_;
    QString write(const QString& name, const QByteArray& content);
};

namespace {
// One identity builds every window and writes every parameter file, so each file loaded here names
// the controller its window was opened for.
const DeviceIdentity Controller = SampleController();

// Everything a user can type into the window, in one list: the SettingBoxes numbered boxes, then
// the SP fail combo's index as a number, then the password. Two snapshots compare equal only if
// nothing visible changed.
QStringList boxes(const frmParameters& window)
{
    QStringList texts;
    for (int i = 0; i < SettingBoxes; ++i)
        texts << window.findChild<QLineEdit*>(QString("txtPara(%1)").arg(i))->text();
    texts << QString::number(window.findChild<QComboBox*>("cmbSPFail")->currentIndex())
          << window.findChild<QLineEdit*>("txtPassWord")->text();
    return texts;
}

// The Upload button; these tests expect it to be enabled once a parameter file has been loaded.
bool uploadEnabled(const frmParameters& window)
{
    return window.findChild<QPushButton*>("cmdUpdate")->isEnabled();
}

// An unreadable or missing file reads as an empty array, the same as an empty file.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

void TestFrmParameters::initTestCase()
{
    // Runs once before any test, so settings the windows keep in user-scope INI files go to the
    // temporary folder and not to the user's own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

QString TestFrmParameters::write(const QString& name, const QByteArray& content)
{
    const QString path = dir_.filePath(name);
    QFile file(path);
    // A short write counts as a failure too; qFatal ends the whole run rather than let a row test
    // a file that was never written.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the test file");
    return path;
}

void TestFrmParameters::refusedLoadLeavesTheWindowAsItWas_data()
{
    // Each row is a path that Load must refuse: text that is no object literal, an empty file, a
    // file over the size limit, a device, and a file that does not exist.
    QTest::addColumn<QString>("path");
    QTest::newRow("no object literal") << write("words.par", "\"hello world\"\r\n");
    QTest::newRow("empty file") << write("empty.par", "");
    // LargestParameterFile + 1 bytes, the smallest size over the limit.
    QTest::newRow("too large") << write("large.par", QByteArray(LargestParameterFile + 1, '{'));
    QTest::newRow("device") << "/dev/zero";
    QTest::newRow("missing") << dir_.filePath("missing.par");
}

void TestFrmParameters::refusedLoadLeavesTheWindowAsItWas()
{
    QFETCH(QString, path);
    // Devices are rows only where the platform has them; a missing device is skipped rather than
    // counted as refused.
    if (path.startsWith("/dev/") && !QFile::exists(path))
        QSKIP("no such device on this platform");
    // A file whose values differ from the sample settings; the test expects CoarseControlUp 120 to
    // show as 12.0 in the first box.
    ParameterSet fileSet;
    fileSet.CoarseControlUp = 120;
    fileSet.PulseDelay = 150;
    fileSet.pswd = {1, 2, 3, 4};
    const QString good = write("good.par", ParameterFileLine(ParameterFileText(fileSet, Controller)));
    frmParameters window(SampleParameters(), Controller);
    QStringList notices;
    // Title and text are joined, so one comparison checks both.
    window.showNotice = [&](const Notice& n) { notices << n.title + ": " + n.text; };
    // Captured by reference, so assigning answer later changes the path the next Load receives.
    QString answer = good;
    window.askOpenPath = [&] { return answer; };

    // The first Load must succeed, so that the refused one has a loaded state to leave alone.
    window.clickLoad();
    QVERIFY(uploadEnabled(window));
    window.findChild<QLineEdit*>("txtPara(1)")->setText("3.3"); // typed after the load
    const QStringList before = boxes(window);
    QCOMPARE(before[0], QString("12.0"));

    answer = path;
    window.clickLoad();
    // Exactly one notice, starting with the load-failure heading and carrying a reason after it.
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices[0].startsWith("Load: The parameter file could not be loaded:\n"),
             qPrintable(notices[0]));
    QVERIFY2(notices[0].size() > QString("Load: The parameter file could not be loaded:\n").size(),
             "the message says why");
    // Neither the loaded values nor the box typed afterwards may change.
    QCOMPARE(boxes(window), before);
    QVERIFY(uploadEnabled(window)); // still the values of the file loaded before
}

void TestFrmParameters::failedSaveIsReported_data()
{
    // The fullDisk row runs the save under a file size limit; the pipe row exists only where
    // MakeFifo can make one.
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("path");
    // An existing file with content, so the test can show that a failed save neither truncates nor
    // replaces it.
    QTest::newRow("full file system") << true << write("controller.par", "\"{'ModelNo': 'older'}\"\r\n");
    QTest::newRow("missing folder") << false << dir_.filePath("no-such-folder/controller.par");
    if (MakeFifo(dir_.filePath("pipe.par")))
        QTest::newRow("a pipe") << false << dir_.filePath("pipe.par");
}

void TestFrmParameters::failedSaveIsReported()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, path);
    // FileKind is asked before the save, so the pipe row knows not to read the path.
    const bool pipe = FileKind(path) == "pipe";
    const QByteArray old = pipe ? QByteArray() : read(path); // reading a pipe would wait for a writer
    frmParameters window(SampleParameters(), Controller);
    QStringList notices;
    window.showNotice = [&](const Notice& n) { notices << n.title + ": " + n.text; };
    window.askSavePath = [&] { return path; };
    // Kept in an optional so the limit object can be destroyed right after the save, before the
    // file is read back and compared.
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
    // For a pipe, the notice must name the path in native separators. The path must still be a
    // pipe afterwards, not a file put in its place.
    if (pipe) {
        QVERIFY2(notices[0].contains(QDir::toNativeSeparators(path)), qPrintable(notices[0]));
        QCOMPARE(FileKind(path), QString("pipe"));
        return;
    }
    // Any other failed save leaves exactly the bytes that were there before, or none if there was
    // no file.
    QCOMPARE(read(path), old);
}

void TestFrmParameters::uploadRefusalNamesTheKey()
{
    QString text = ParameterFileText(SampleParameters(), Controller);
    // The text removed includes the comma and blank after the value. If ParameterFileText writes
    // the key any other way, nothing is removed and the notice check fails.
    text.replace("'SPZero': '410', ", "");
    const QString path = write("no-zero.par", ParameterFileLine(text));
    // The controller's calibration, SPZero 410, which a missing value must not overwrite.
    frmParameters window(SampleParameters(), Controller);
    QStringList notices;
    window.showNotice = [&](const Notice& n) { notices << n.title + ": " + n.text; };
    window.askOpenPath = [&] { return path; };
    window.clickLoad();
    // The load itself is accepted; only Upload, which needs every value, refuses the file.
    QVERIFY(uploadEnabled(window));
    window.clickUpload();
    // Exactly one notice, naming the key the file lacks.
    QCOMPARE(notices, QStringList{"Settings: The parameter file holds no value for SPZero."});
    QVERIFY(!window.change());                         // nothing to send, no settings to keep
    QCOMPARE(window.result(), int(QDialog::Rejected)); // not closed by Upload
}

void TestFrmParameters::confirmedSettingsAreHandedBack_data()
{
    // Each row presses one button and says what change() must hold: the Pulse Delay sent and the
    // variant passed to EncodeParameters, or no change at all for Cancel.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("pulseDelay"); // in the settings handed back; 0 for none
    QTest::addColumn<int>("variant");
    QTest::newRow("Modify takes the boxes") << "cmdModify" << 120 << 0;
    QTest::newRow("Upload takes the loaded file") << "cmdUpdate" << 150 << 1;
    QTest::newRow("Cancel hands back nothing") << "cmdCancel" << 0 << 0;
}

void TestFrmParameters::confirmedSettingsAreHandedBack()
{
    QFETCH(QString, button);
    QFETCH(int, pulseDelay);
    QFETCH(int, variant);
    // The file differs from the window's settings only in Pulse Delay, 150 against the sample's
    // 100.
    ParameterSet fileSet = SampleParameters();
    fileSet.PulseDelay = 150;
    const QString path = write("handed-back.par", ParameterFileLine(ParameterFileText(fileSet, Controller)));
    const ParameterSet settings = SampleParameters();
    frmParameters window(settings, Controller);
    QStringList notices;
    window.showNotice = [&](const Notice& n) { notices << n.text; };
    window.askOpenPath = [&] { return path; };
    // Every confirmation is answered yes, so only the button decides what is handed back.
    window.askYesNo = [](const QString&, const QString&) { return true; };
    // Only the Upload row loads the file; the other rows have nothing loaded.
    if (button == "cmdUpdate")
        window.clickLoad();
    window.findChild<QLineEdit*>("txtPara(6)")->setText("120"); // Pulse Delay; Upload sends the file's
    window.findChild<QPushButton*>(button)->click();

    // No row may produce a notice; a refusal would show up here.
    QCOMPARE(notices, QStringList{});
    if (pulseDelay == 0) {
        QVERIFY(!window.change());
        return;
    }
    QVERIFY(window.change());
    // The expected set is the sample with only Pulse Delay replaced: Modify gives 120 from the box
    // and Upload gives 150 from the file. Any other field that moved fails the comparison.
    ParameterSet expected = settings;
    expected.PulseDelay = std::int16_t(pulseDelay);
    QVERIFY(window.change()->set == expected);
    // The command must be exactly what EncodeParameters makes of that set with the row's variant,
    // 0 for Modify and 1 for Upload.
    QCOMPARE(window.change()->command, EncodeParameters(expected, variant));
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

void TestFrmParameters::changesAreReviewedBeforeSending_data()
{
    // Each row types a Pulse Delay and a password, gives the answer to any question, and names the
    // one question and the one notice expected, or none.
    QTest::addColumn<QString>("pulseDelay");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<QString>("notice");
    // The sample holds Pulse Delay 100 and password 7162, so these two rows change nothing.
    // "100.0" is read as the same value, and only a notice follows, with no question.
    QTest::newRow("nothing changed") << "100"
                                     << "7162" << true << ""
                                     << "Settings: Nothing to change";
    QTest::newRow("retyped the same") << "100.0"
                                      << "7162" << true << ""
                                      << "Settings: Nothing to change";
    // Two fields change, so the question lists Pulse Delay with its old and new value, and says
    // only that the password changed without showing either. It then asks to send 2 changes to the
    // controller's model and serial.
    QTest::newRow("changes, No") << "120"
                                 << "4821" << false
                                 << QStringLiteral(
                                        "Settings: Pulse Delay: 100 \u2192 120\nPassword: changed\n\n"
                                        "Send 2 changes to EHA4-210315 A137?")
                                 << "";
    QTest::newRow("changes, Yes") << "120"
                                  << "4821" << true
                                  << QStringLiteral(
                                         "Settings: Pulse Delay: 100 \u2192 120\nPassword: changed\n\n"
                                         "Send 2 changes to EHA4-210315 A137?")
                                  << "";
}

void TestFrmParameters::changesAreReviewedBeforeSending()
{
    QFETCH(QString, pulseDelay);
    QFETCH(QString, password);
    QFETCH(bool, answer);
    frmParameters window(SampleParameters(), Controller);
    QStringList notices;
    QStringList questions;
    window.showNotice = [&](const Notice& n) { notices << n.title + ": " + n.text; };
    // Called with the text first and the title second; stored as "title: text" like the notices.
    window.askYesNo = [&](const QString& text, const QString& title) {
        questions << title + ": " + text;
        return answer;
    };
    window.findChild<QLineEdit*>("txtPara(6)")->setText(pulseDelay);
    window.findChild<QLineEdit*>("txtPassWord")->setText(password);
    window.clickModify();

    QFETCH(QString, question);
    QCOMPARE(questions, question.isEmpty() ? QStringList{} : QStringList{question});
    QFETCH(QString, notice);
    QCOMPARE(notices, notice.isEmpty() ? QStringList{} : QStringList{notice});
    // A change is handed back only when a question was asked and answered yes.
    const bool sent = !question.isEmpty() && answer;
    QCOMPARE(window.change().has_value(), sent);
    // Not sent: the window stays open to change more or cancel.
    QCOMPARE(window.result(), int(sent ? QDialog::Accepted : QDialog::Rejected));
}

void TestFrmParameters::valuesThatDifferAreMarked()
{
    // The file differs from the controller in CoarseControlUp, shown in txtPara(0), and in PVFail,
    // shown in cmbPVFail.
    ParameterSet fileSet = SampleParameters();
    fileSet.CoarseControlUp = 120;
    fileSet.PVFail = 0;
    const QString path = write("marks.par", ParameterFileLine(ParameterFileText(fileSet, Controller)));
    frmParameters window(SampleParameters(), Controller);
    window.askOpenPath = [&] { return path; };
    // Names of the line edits and combo boxes whose font is bold, sorted so the order of
    // findChildren does not matter. Bold marks a value that differs from the controller's.
    auto marked = [&] {
        QStringList names;
        for (QWidget* control : window.findChildren<QWidget*>())
            if ((qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)) &&
                control->font().bold())
                names << control->objectName();
        names.sort();
        return names;
    };
    // A fresh window shows the controller's own values, so nothing is marked.
    QCOMPARE(marked(), QStringList{});

    auto* pulse = window.findChild<QLineEdit*>("txtPara(6)");
    QTest::keyClick(pulse, Qt::Key_Backspace); // "10"
    QCOMPARE(marked(), QStringList{"txtPara(6)"});
    QTest::keyClicks(pulse, "0"); // back to the controller's 100
    QCOMPARE(marked(), QStringList{});
    // The password box is marked like any other once its text differs.
    window.findChild<QLineEdit*>("txtPassWord")->setText("4821");
    QCOMPARE(marked(), QStringList{"txtPassWord"});

    window.clickLoad(); // the file's password is the controller's again
    // Marks follow the loaded values: only the two fields the file changed remain, in name order.
    QCOMPARE(marked(), QStringList({"cmbPVFail", "txtPara(0)"}));
}

void TestFrmParameters::loadedValuesSentOtherwiseAreNamed_data()
{
    QTest::addColumn<QString>("from"); // in the saved file, which also raises Pulse Delay to 150
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("spZero"); // in the settings handed back
    // The exact text the sample file holds for SPZero; rows replace it with their own text.
    const QString spZero = "'SPZero': '410'";
    // Builds the expected question: the changes, with SPZero first when it changed, then Pulse
    // Delay 100 → 150. When named is not empty, a block headed "Not sent as the file writes them:"
    // goes before the Send line. For "12abc" this gives the SPZero change to 12, the Pulse Delay
    // line, the block naming "12abc" as sending 12, and then "Send 2 changes".
    auto question = [](const QString& spZeroChange, const QString& named) {
        const QString changes = spZeroChange.isEmpty()
                                    ? QString("Pulse Delay: 100 \u2192 150\n\nSend 1 change")
                                    : spZeroChange + "\nPulse Delay: 100 \u2192 150\n\nSend 2 changes";
        QString text = "Settings: " + changes + " to EHA4-210315 A137?";
        if (!named.isEmpty())
            text.replace("\n\nSend", "\n\nNot sent as the file writes them:\n" + named + "\n\nSend");
        return text;
    };
    // These rows show how the number is taken from the text: leading digits count, so "12abc"
    // sends 12, "1e3" sends 1 and "0x10" sends 0. Each is named because its text is not the number
    // written plainly.
    QTest::newRow("12abc") << spZero << "'SPZero': '12abc'"
                           << question("SPZero: 410 \u2192 12", "SPZero: file says \"12abc\", sends 12")
                           << 12;
    QTest::newRow("1e3") << spZero << "'SPZero': '1e3'"
                         << question("SPZero: 410 \u2192 1", "SPZero: file says \"1e3\", sends 1") << 1;
    QTest::newRow("0x10") << spZero << "'SPZero': '0x10'"
                          << question("SPZero: 410 \u2192 0", "SPZero: file says \"0x10\", sends 0") << 0;
    // A leading blank, a trailing ".0" and a plain number all send 12 without being named.
    QTest::newRow("blank before") << spZero << "'SPZero': ' 12'" << question("SPZero: 410 \u2192 12", "")
                                  << 12;
    QTest::newRow("12.0") << spZero << "'SPZero': '12.0'" << question("SPZero: 410 \u2192 12", "") << 12;
    QTest::newRow("12") << spZero << "'SPZero': '12'" << question("SPZero: 410 \u2192 12", "") << 12;
    // A fraction is cut to 12 and named; a blank inside is dropped, so "1 2" sends 12 and is named
    // as well.
    QTest::newRow("a fraction rounded off")
        << spZero << "'SPZero': '12.5'"
        << question("SPZero: 410 \u2192 12", "SPZero: file says \"12.5\", sends 12") << 12;
    QTest::newRow("a blank inside") << spZero << "'SPZero': '1 2'"
                                    << question("SPZero: 410 \u2192 12",
                                                "SPZero: file says \"1 2\", sends 12")
                                    << 12;
    // Sent although the controller has it already: named all the same.
    QTest::newRow("unchanged") << spZero << "'SPZero': '410 counts'"
                               << question("", "SPZero: file says \"410 counts\", sends 410") << 410;
    // This row changes SPFail instead, so SPZero stays at the sample's 410 in what is handed back.
    QTest::newRow("fail condition") << "'SPFail': '1'"
                                    << "'SPFail': '1 (Up Valve ON)'"
                                    << question("", "SPFail: file says \"1 (Up Valve ON)\", sends 1") << 410;
    // A decimal comma, as some locales write it.
    QTest::newRow("two, in file order")
        << "'SPZero': '410', 'SPSpan': '2048'"
        << "'SPZero': '410,0', 'SPSpan': '2048 max'"
        << question("", "SPZero: file says \"410,0\", sends 410\nSPSpan: file says \"2048 max\", sends 2048")
        << 410;
}

void TestFrmParameters::loadedValuesSentOtherwiseAreNamed()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, spZero);
    ParameterSet fileSet = SampleParameters();
    fileSet.PulseDelay = 150;
    QString text = ParameterFileText(fileSet, Controller);
    // Guards the replace: if the sample text did not contain from, the file would be unchanged and
    // the row would test nothing.
    QVERIFY(text.contains(from));
    text.replace(from, to);
    const QString path = write("sent-otherwise.par", ParameterFileLine(text));
    frmParameters window(SampleParameters(), Controller);
    QStringList notices;
    QStringList questions;
    window.showNotice = [&](const Notice& n) { notices << n.title + ": " + n.text; };
    window.askOpenPath = [&] { return path; };
    window.askYesNo = [&](const QString& text, const QString& title) {
        questions << title + ": " + text;
        return true;
    };
    window.clickLoad();
    // Upload of the loaded file, with every question answered yes.
    window.clickUpload();

    // Text that is read otherwise is only named in the question, never refused with a notice.
    QCOMPARE(notices, QStringList{});
    QFETCH(QString, question);
    QCOMPARE(questions, QStringList{question});
    // What is sent is the number the file reading takes, as before.
    QVERIFY(window.change());
    QCOMPARE(int(window.change()->set.SPZero), spZero);
    QCOMPARE(int(window.change()->set.PulseDelay), 150);
}

QTEST_MAIN(TestFrmParameters)
#include "tst_frmParameters.moc"
