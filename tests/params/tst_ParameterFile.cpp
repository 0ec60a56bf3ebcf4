/*
 * Checks how controller settings travel to and from a parameter file. ParameterFileText renders a
 * ParameterSet and a DeviceIdentity as a single-quoted object literal, ParameterFileLine wraps it
 * in double quotes ending in CRLF, and FirstField takes the literal back out of the file's bytes.
 * ReadLoadedValues then reads it through a LiteralReader into LoadedValues keyed by Slot. From
 * there ApplyLoadedValues builds the set to upload, and ShowLoadedValues fills the window's form.
 * ReadParameterFile, LoadParameterFile and SaveParameterFile are checked against bad texts,
 * special paths and a capped file size.
 */
#include "Fifo.h"
#include "FileSizeLimit.h"
#include "ObjectLiteral.h"
#include "ParameterFile.h"
#include "SampleParameters.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestParameterFile : public QObject
{
    Q_OBJECT
private slots:
    void savedTextIsExact();
    void firstField_data();
    void firstField();
    void saveThenLoadGivesTheSameValues();
    void oneReadingServesEveryKey();
    void otherLiteralForms_data();
    void otherLiteralForms();
    void textsThatAreNoObjectReadEmpty_data();
    void textsThatAreNoObjectReadEmpty();
    void uploadFollowsTheModelNumber_data();
    void uploadFollowsTheModelNumber();
    void failConditionWithoutItemStopsTheShowing();
    void uploadRefusesValuesThatDoNotFit_data();
    void uploadRefusesValuesThatDoNotFit();
    void readingRefusesTextsThatAreNoParameterFile_data();
    void readingRefusesTextsThatAreNoParameterFile();
    void loadRefusesWhatIsNoRegularFile_data();
    void loadRefusesWhatIsNoRegularFile();
    void saveOnAFullFileSystemKeepsTheOldFile();

private:
    // Holds the pipe, the oversized file and the saved file. The data function builds its paths
    // inside this folder, so it must live as long as the test object and not just one test
    // function.
    QTemporaryDir dir_;
};

namespace {
// Each call gets a fresh LiteralReader, so no cached reading carries over from one text to the
// next.
LoadedValues load(const QString& text)
{
    LiteralReader reader;
    return ReadLoadedValues(reader, text);
}
} // namespace

void TestParameterFile::savedTextIsExact()
{
    // The expected text lists all 24 keys in a fixed order, each value as a quoted string, with
    // the password's four digits joined as '7162'.
    const QString text = ParameterFileText(SampleParameters(), SampleController());
    QCOMPARE(text,
             QString("{'ModelNo': 'EHA4-210315', 'SerialNo': 'A137', 'VersionNo': '1.07', 'SPZero': '410', "
                     "'SPSpan': '2048', 'PVZero': '0', 'PVSpan': '0', 'LVZero': '0', 'LVSpan': '0', "
                     "'CoarseControlUp': '50', 'CoarseControlDn': '45', 'FineControlUp': '10', "
                     "'FineControlDn': '12', 'OilLevelAlarm': '200', 'AlarmHysteresis': '20', "
                     "'PulseDelay': '100', 'SPFail': '1', 'PVFail': '2', 'pswd': '7162', 'CoutZero': '3300', "
                     "'CoutSpan': '0', 'Cout25': '0', 'Cout50': '0', 'Cout75': '0'}"));
    // Even with an empty set and identity, the line still ends with the last key, the closing
    // brace, the outer double quote and CRLF.
    QVERIFY(ParameterFileLine(ParameterFileText({}, {})).endsWith("'Cout75': '0'}\"\r\n"));
    // The file line puts a double quote ahead of the literal, which FirstField strips again.
    QVERIFY(ParameterFileLine(text).startsWith("\"{'ModelNo': '"));
}

void TestParameterFile::firstField_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("field");
    // A quoted field keeps its inner commas. Without quotes, the first comma or line end closes
    // the field, as the next two rows show.
    QTest::newRow("quoted") << QByteArray("\"{'a': '1', 'b': '2'}\"\r\n") << "{'a': '1', 'b': '2'}";
    QTest::newRow("unquoted stops at a comma") << QByteArray("{'a': '1', 'b': '2'}\r\n") << "{'a': '1'";
    QTest::newRow("unquoted stops at the line end") << QByteArray("{'a': '1'}\r\nmore") << "{'a': '1'}";
    // No bytes give an empty field, not an error.
    QTest::newRow("empty") << QByteArray() << "";
}

void TestParameterFile::firstField()
{
    QFETCH(QByteArray, content);
    QTEST(FirstField(content), "field");
}

void TestParameterFile::saveThenLoadGivesTheSameValues()
{
    // The round trip renders the text, wraps it as a file line, takes the first field back out and
    // reads it.
    const QString text =
        FirstField(ParameterFileLine(ParameterFileText(SampleParameters(), SampleController())));
    const LoadedValues values = load(text);
    QCOMPARE(values[Slot::ModelNo], QString("EHA4-210315"));
    QCOMPARE(values[Slot::Password], QString("7162"));
    const auto applied = ApplyLoadedValues(values, ParameterSet{});
    QVERIFY(applied);
    ParameterSet expected = SampleParameters();
    expected.CoutZero = 0; // not part of the upload
    QCOMPARE(applied->set, expected);
    QVERIFY(applied->altered.isEmpty()); // a saved file says exactly what it sends
    // The upload command built from the loaded set must match, character for character, the one
    // built from the sample.
    QCOMPARE(EncodeParameters(applied->set, 1), EncodeParameters(SampleParameters(), 1));

    const LoadedForm form = ShowLoadedValues(values, SampleController());
    // Tenths are shown with one decimal: CoarseControlUp 50 gives 5.0, CoarseControlDn 45 gives
    // 4.5 and FineControlDn 12 gives 1.2. Box 6, PulseDelay, is shown as a whole 100.
    QCOMPARE(form.boxes[0], QString("5.0"));
    QCOMPARE(form.boxes[1], QString("4.5"));
    QCOMPARE(form.boxes[3], QString("1.2"));
    QCOMPARE(form.boxes[6], QString("100"));
    QCOMPARE(form.spFail, 1);
    QCOMPARE(form.pvFail, 2);
    // Upload is on here because the file's model number equals the controller's.
    QVERIFY(form.uploadEnabled);
}

void TestParameterFile::oneReadingServesEveryKey()
{
    LiteralReader reader;
    const QString text = ParameterFileText(SampleParameters(), SampleController());
    // One reader given the same text twice parses it once, because readings() counts parses and
    // not lookups.
    ReadLoadedValues(reader, text);
    ReadLoadedValues(reader, text);
    QCOMPARE(reader.readings(), 1);
    reader.forget(); // the window closed and opened again
    // After forget() the same text is parsed again, so readings() rises to 2.
    QCOMPARE(ReadLoadedValues(reader, text)[Slot::Password], QString("7162"));
    QCOMPARE(reader.readings(), 2);

    // A text that is no object literal, up to 64 kB, is not read again for each of the 24 keys.
    LiteralReader broken;
    // A 60000-character unclosed literal gives empty values while readings() stays at one, so the
    // failed parse is kept just as a good one would be.
    const QString unclosed = "{'SPZero': '" + QString(60000, 'x');
    QCOMPARE(ReadLoadedValues(broken, unclosed)[Slot::SPZero], QString());
    QCOMPARE(broken.readings(), 1);
}

void TestParameterFile::otherLiteralForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("double quotes") << R"({"PulseDelay": "120"})"
                                   << "PulseDelay"
                                   << "120";
    QTest::newRow("bare key and number") << "{PulseDelay: 120}"
                                         << "PulseDelay"
                                         << "120";
    // The third argument of JsonGet is the path separator, so 'a.b' walks into the nested object a
    // and takes b.
    QTest::newRow("nested, dotted key") << "{a: {b: '5'}}"
                                        << "a.b"
                                        << "5";
    QTest::newRow("escaped quote") << R"({'ModelNo': 'A\'B'})"
                                   << "ModelNo"
                                   << "A'B";
    QTest::newRow("trailing comma") << "{'x': '1',}"
                                    << "x"
                                    << "1";
    // With a duplicate key, the later value is returned.
    QTest::newRow("later entry wins") << "{'x': '1', 'x': '2'}"
                                      << "x"
                                      << "2";
    QTest::newRow("missing key") << "{'x': '1'}"
                                 << "y"
                                 << "";
    // A key that names an object, or a path that passes through a string, gives an empty result
    // instead of a text.
    QTest::newRow("object where a text is asked") << "{a: {b: '5'}}"
                                                  << "a"
                                                  << "";
    QTest::newRow("path through a text") << "{a: '5'}"
                                         << "a.b"
                                         << "";
}

void TestParameterFile::otherLiteralForms()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    LiteralReader reader;
    // A fresh reader for each row keeps the rows from sharing a cached reading.
    QTEST(reader.JsonGet(key, text, "."), "value");
}

void TestParameterFile::textsThatAreNoObjectReadEmpty_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain words") << "hello world";
    // A call inside the literal makes the whole text unreadable, so every value comes out empty.
    QTest::newRow("code is not run") << "{a: alert(1)}";
    QTest::newRow("unclosed") << "{'a': '1'";
    QTest::newRow("unclosed quote") << "{'a': '1}";
    // 5000 opening braces that are never closed also read as empty.
    QTest::newRow("too deep") << QString(5000, '{');
    QTest::newRow("blank") << "   ";
}

void TestParameterFile::textsThatAreNoObjectReadEmpty()
{
    QFETCH(QString, text);
    const LoadedValues values = load(text);
    for (const QString& value : values)
        QVERIFY(value.isEmpty());
    // With no values, each box falls back to zero, the first fail item is chosen, no password is
    // set and upload stays off.
    const LoadedForm form = ShowLoadedValues(values, SampleController());
    QCOMPARE(form.boxes[0], QString("0.0"));
    QCOMPARE(form.boxes[6], QString("0"));
    QCOMPARE(form.spFail, 0); // "Stay Put"
    QCOMPARE(form.password, QString());
    QVERIFY(!form.uploadEnabled);
}

void TestParameterFile::uploadFollowsTheModelNumber_data()
{
    QTest::addColumn<QString>("fileModel");
    QTest::addColumn<QString>("controllerModel");
    QTest::addColumn<bool>("enabled");
    // The model check is exact and case-sensitive, and two empty model numbers do not count as a
    // match.
    QTest::newRow("same model") << "EHA4-210315"
                                << "EHA4-210315" << true;
    QTest::newRow("other model") << "EHA4-210316"
                                 << "EHA4-210315" << false;
    QTest::newRow("case differs") << "eha4-210315"
                                  << "EHA4-210315" << false;
    QTest::newRow("neither has one") << ""
                                     << "" << false;
}

void TestParameterFile::uploadFollowsTheModelNumber()
{
    QFETCH(QString, fileModel);
    QFETCH(QString, controllerModel);
    // The file is rendered with one model number and shown against a controller with another;
    // everything else comes from the same sample.
    DeviceIdentity file = SampleController();
    file.ModelNo = fileModel;
    DeviceIdentity controller = SampleController();
    controller.ModelNo = controllerModel;
    QTEST(ShowLoadedValues(load(ParameterFileText(SampleParameters(), file)), controller).uploadEnabled,
          "enabled");
}

void TestParameterFile::failConditionWithoutItemStopsTheShowing()
{
    QString text = ParameterFileText(SampleParameters(), SampleController());
    // SPFail 3 matches no list item, so showing stops at the lists. The earlier boxes are filled,
    // spFail stays unset, complete is false and upload is off.
    text.replace("'SPFail': '1'", "'SPFail': '3'");
    const LoadedForm form = ShowLoadedValues(load(text), SampleController());
    QCOMPARE(form.boxes[0], QString("5.0")); // the boxes before the lists are filled
    QCOMPARE(form.boxes[6], QString("100"));
    QVERIFY(!form.spFail);
    QVERIFY(!form.complete);
    QVERIFY(!form.uploadEnabled);
}

void TestParameterFile::uploadRefusesValuesThatDoNotFit_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("refusal");
    // Each row swaps one entry of the sample text for another.
    QTest::newRow("password with a letter") << "'pswd': '7162'"
                                            << "'pswd': '71a2'"
                                            << "The value of pswd in the parameter file is not four digits.";
    QTest::newRow("short password") << "'pswd': '7162'"
                                    << "'pswd': '716'"
                                    << "The value of pswd in the parameter file is not four digits.";
    QTest::newRow("word beyond 16 bits")
        << "'SPZero': '410'"
        << "'SPZero': '40000'"
        << "The value \"40000\" of SPZero in the parameter file is out of range.";
    // 256 is one past the largest byte value, so PVFail is refused.
    QTest::newRow("fail condition beyond a byte")
        << "'PVFail': '2'"
        << "'PVFail': '256'"
        << "The value \"256\" of PVFail in the parameter file is out of range.";
    // When 'from' takes in the trailing comma and space and 'to' is empty, the whole SPSpan entry
    // disappears. The next row instead keeps the key with an empty value.
    QTest::newRow("missing calibration value") << "'SPSpan': '2048', "
                                               << ""
                                               << "The parameter file holds no value for SPSpan.";
    QTest::newRow("empty calibration value") << "'LVSpan': '0'"
                                             << "'LVSpan': ''"
                                             << "The parameter file holds no value for LVSpan.";
    QTest::newRow("calibration value without digits")
        << "'PVZero': '0'"
        << "'PVZero': 'zero'"
        << "The value \"zero\" of PVZero in the parameter file is no number.";
    // A value must be digits from its start, so a leading letter is refused even with digits after
    // it.
    QTest::newRow("digits only after a letter")
        << "'PulseDelay': '100'"
        << "'PulseDelay': 'x100'"
        << "The value \"x100\" of PulseDelay in the parameter file is no number.";
    QTest::newRow("missing fail condition") << "'SPFail': '1', "
                                            << ""
                                            << "The parameter file holds no value for SPFail.";
    QTest::newRow("missing password") << "'pswd': '7162', "
                                      << ""
                                      << "The parameter file holds no value for pswd.";
}

void TestParameterFile::uploadRefusesValuesThatDoNotFit()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QString text = ParameterFileText(SampleParameters(), SampleController());
    // Checking the substring first stops a row from passing on an unchanged text if the sample's
    // format shifts.
    QVERIFY(text.contains(from));
    text.replace(from, to);
    QString refusal;
    // A refused load gives a false result and puts the reason in the out parameter.
    QVERIFY(!ApplyLoadedValues(load(text), ParameterSet{}, &refusal));
    QTEST(refusal, "refusal");
}

void TestParameterFile::readingRefusesTextsThatAreNoParameterFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("read");
    // Only content that FirstField turns into an object literal counts as read. Both a saved line
    // and a bare unquoted object pass.
    QTest::newRow("as saved") << ParameterFileLine(ParameterFileText(SampleParameters(), SampleController()))
                              << true;
    QTest::newRow("unquoted object") << QByteArray("{PulseDelay: 120}\r\n") << true;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("plain words") << QByteArray("\"hello world\"\r\n") << false;
    QTest::newRow("code") << QByteArray("\"{a: alert(1)}\"\r\n") << false;
    QTest::newRow("cut off") << QByteArray("\"{'ModelNo': 'EHA4\r\n") << false;
    // A file with another layout, here several CRLF lines of numbers, is refused instead of being
    // read as values.
    QTest::newRow("a history file") << QByteArray("3\r\n45.3,44.9\r\n") << false;
}

void TestParameterFile::readingRefusesTextsThatAreNoParameterFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, read);
    const ParameterFileRead file = ReadParameterFile(content);
    QCOMPARE(file.ok(), read);
    // In every row, ok() agrees with an empty error, and a read file's text is exactly its first
    // field.
    QCOMPARE(file.error.isEmpty(), read);
    if (read)
        QCOMPARE(file.text, FirstField(content));
}

void TestParameterFile::loadRefusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("path");
    // Rows for /dev/zero or named pipes are skipped in the test function on platforms that lack
    // them.
    QTest::newRow("device") << "/dev/zero";
    QTest::newRow("pipe") << dir_.filePath("pipe");
    QTest::newRow("folder") << dir_.path();
    QTest::newRow("missing") << dir_.filePath("missing.par");
    // The large file is written in the test function, not here.
    QTest::newRow("too large") << dir_.filePath("large.par");
}

void TestParameterFile::loadRefusesWhatIsNoRegularFile()
{
    QFETCH(QString, path);
    // The FIFO is made only when the path is not there yet, and the row is skipped where MakeFifo
    // cannot make one.
    if (path.endsWith("pipe") && !QFile::exists(path) && !MakeFifo(path))
        QSKIP("no named pipes on this platform");
    if (path.startsWith("/dev/") && !QFile::exists(path))
        QSKIP("no such device on this platform");
    if (path.endsWith("large.par")) {
        // A valid line, then more than a parameter file can hold.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ParameterFileLine(ParameterFileText(SampleParameters(), SampleController())));
        // LargestParameterFile spaces after a valid line push the file past the limit by at least
        // the line's length, even though its first field is valid.
        file.write(QByteArray(LargestParameterFile, ' '));
    }
    ParameterFileRead file;
    // Opening a FIFO for reading can block until a writer appears, and /dev/zero never ends. The
    // load must therefore return promptly instead of waiting or reading on.
    QVERIFY(ReturnsWithoutWaiting(path, [&] { file = LoadParameterFile(path); }));
    QVERIFY(!file.ok());
    QVERIFY(file.text.isEmpty());
}

void TestParameterFile::saveOnAFullFileSystemKeepsTheOldFile()
{
    const QString path = dir_.filePath("controller.par");
    // The old file is a valid line built from an empty set, so any partial overwrite would show as
    // changed bytes.
    const QByteArray old = ParameterFileLine(ParameterFileText({}, SampleController()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    std::optional<QString> error;
    {
        // The cap is scoped to this block, so it is gone before the old file is read back and
        // before the second save.
        FileSizeLimit full(100); // the line takes about 500 bytes
        if (!full.active())
            QSKIP("no file size limit on this platform");
        // SaveParameterFile gives an error text on failure and an empty optional on success.
        error = SaveParameterFile(path, ParameterFileText(SampleParameters(), SampleController()));
    }
    QVERIFY(error);
    QVERIFY(!error->isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The failed save left the old bytes untouched.
    QCOMPARE(file.readAll(), old);

    // With the cap gone, the same save succeeds, so value_or returns the marker, and loading gives
    // back the rendered text.
    QCOMPARE(
        SaveParameterFile(path, ParameterFileText(SampleParameters(), SampleController())).value_or("saved"),
        QString("saved"));
    QCOMPARE(LoadParameterFile(path).text, ParameterFileText(SampleParameters(), SampleController()));
}

QTEST_GUILESS_MAIN(TestParameterFile)
#include "tst_ParameterFile.moc"
