/*
 * Tests tessavar-records on controller rows held in memory. Command lines go through
 * ParseCommandLine with Program::Records; optionsOf returns the RecordsOptions, and run hands them
 * to RunRecordsCommand together with a FakeSource and two string-backed streams, returning the
 * exit value and what each stream received. FakeSource serves the controllers built by serviced
 * and sameSerialOtherModel, pages its lists by limit and offset, and notes which logs it was asked
 * to import. Further tests call the text and JSON builders directly and check exported files in
 * temporary folders.
 */
#include "CommandLine.h"
#include "Fifo.h"
#include "RecordsCommand.h"
#include "RecordsJson.h"
#include "RecordsText.h"
#include "TerminalText.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

// Declared so these types can be carried by QTest data columns and QFETCH.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(RecordsOptions::Command)
Q_DECLARE_METATYPE(RecordsExit)
Q_DECLARE_METATYPE(StoreOpening::State)

namespace {

// Reads an ISO 8601 text and converts it to UTC; a text that does not parse gives an invalid date
// time.
QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

// A few rows in memory in place of the store.
class FakeSource final : public RecordsSource
{
public:
    // The path that path() reports; messages quote it, which is why the expected errors name
    // /records/records.sqlite.
    QString storePath = QStringLiteral("/records/records.sqlite");
    // What exists() answers; false makes the commands report that there are no records yet.
    bool present = true;
    // Returned unchanged by each open(); its state decides whether reads and imports go ahead.
    StoreOpening opening{StoreOpening::State::Writable, {}};
    std::vector<ControllerRecords> records;
    // Returned by importCsvLog whatever path is asked for.
    LogImport importResult;
    // Returned by check(); nullopt is what a sound store gives.
    std::optional<QString> problem;
    QStringList imported; // the logs importCsvLog was asked for

    QString path() const override { return storePath; }
    bool exists() const override { return present; }
    StoreOpening open() override { return opening; }

    // Keeps the summaries whose serial begins with serialPrefix, in the order of records, then
    // cuts out the page; an empty prefix keeps every controller.
    std::vector<ControllerSummary> controllers(const QString& serialPrefix, int limit,
                                               int offset) const override
    {
        std::vector<ControllerSummary> all;
        for (const ControllerRecords& r : records) {
            if (r.summary.serial.startsWith(serialPrefix))
                all.push_back(r.summary);
        }
        return page(all, limit, offset);
    }
    // Only actions are paged; visits, snapshots and step tests come back whole. An unknown model
    // and serial give an empty list.
    std::vector<StoredAction> actions(const ActionQuery& query) const override
    {
        const ControllerRecords* r = find(query.model, query.serial);
        return r ? page(r->actions, query.limit, query.offset) : std::vector<StoredAction>();
    }
    std::vector<StoredVisit> visits(const QString& model, const QString& serial) const override
    {
        const ControllerRecords* r = find(model, serial);
        return r ? r->visits : std::vector<StoredVisit>();
    }
    std::vector<ParameterSnapshot> snapshots(const QString& model, const QString& serial) const override
    {
        const ControllerRecords* r = find(model, serial);
        return r ? r->snapshots : std::vector<ParameterSnapshot>();
    }
    std::vector<StoredStepTest> stepTests(const QString& model, const QString& serial) const override
    {
        const ControllerRecords* r = find(model, serial);
        return r ? r->stepTests : std::vector<StoredStepTest>();
    }
    // Notes the path before answering, so a test can tell whether the command reached the import
    // at all.
    LogImport importCsvLog(const QString& csvPath) override
    {
        imported << csvPath;
        return importResult;
    }
    std::optional<QString> check() const override { return problem; }

private:
    // A controller is found only by model and serial together, since two controllers share the
    // serial A137. The pointer points into records and stays valid only until records changes.
    const ControllerRecords* find(const QString& model, const QString& serial) const
    {
        const auto it = std::find_if(records.begin(), records.end(), [&](const ControllerRecords& r) {
            return r.summary.model == model && r.summary.serial == serial;
        });
        return it == records.end() ? nullptr : &*it;
    }
    // Clamps both ends to the row count. With 5 rows, offset 3 and limit 10, begin is row 3 and
    // end is 3 + min(10, 2) = 5, giving 2 rows; with offset 7, begin is clamped to 5 and the page
    // is empty.
    template <typename Row> static std::vector<Row> page(const std::vector<Row>& rows, int limit, int offset)
    {
        const auto begin = rows.begin() + std::min<std::ptrdiff_t>(offset, std::ptrdiff_t(rows.size()));
        const auto end = begin + std::min<std::ptrdiff_t>(limit, rows.end() - begin);
        return {begin, end};
    }
};

// Every action gets the same port, controller identity, user, PC and source; only id, time, visit,
// command, outcome, detail and reason differ.
StoredAction action(qint64 id, const char* time, std::optional<qint64> visit, const QString& command,
                    ServiceOutcome outcome, const QString& detail, const QString& reason = {})
{
    StoredAction a;
    a.id = id;
    a.entry = {utc(time),
               QStringLiteral("/dev/ttyUSB0"),
               DeviceIdentity{QStringLiteral("EHA4-210315"), QStringLiteral("A137"), QStringLiteral("1.07")},
               command,
               outcome,
               detail};
    // The last field comes back as "source" in the JSON export.
    a.context = {visit, reason, QStringLiteral("jdoe"), QStringLiteral("ws-3"), QStringLiteral("tessavar")};
    return a;
}

// A finished step test with an up and a down step; only the up step's T63 varies, so two tests can
// be compared on it, and the up step's T98 is left unset as not reached.
StoredStepTest stepTest(qint64 id, const char* time, bool reference, double t63)
{
    StoredStepTest test;
    test.id = id;
    test.timeUtc = utc(time);
    test.settings = QStringLiteral("step test 20.0-45.0 % by 25.0 %, hold 6.0 s");
    test.outcome = QStringLiteral("Complete");
    test.complete = true;
    test.reference = reference;
    // The fields in the order of the show table: step, from, to, dead time, T63, T86, T98,
    // overshoot, final error, settling time and gain.
    StoredStepFigures up{1, 20.0, 45.0, 0.316, t63, 1.873, std::nullopt, 0.0, 0.0, 3.975, 0.987};
    StoredStepFigures down{2, 45.0, 20.0, 0.309, 1.090, 1.865, 3.356, 0.5, -0.1, 3.988, 0.999};
    test.figures = {up, down};
    return test;
}

// EHA4-210315 A137: two visits, an imported action outside them, a reference step test and a
// later, slower one, three snapshots.
ControllerRecords serviced()
{
    ControllerRecords r;
    // The counts match the rows below, 2 visits and 4 actions. The last T63 of 1.300 against a
    // reference of 1.000 is 30 % longer, above the 20 % that the list text marks with "!".
    r.summary = {QStringLiteral("EHA4-210315"),
                 QStringLiteral("A137"),
                 utc("2024-05-02T14:20:11Z"),
                 QStringLiteral("jdoe"),
                 2,
                 4,
                 1.300,
                 1.000};
    StoredVisit first;
    first.id = 7;
    first.identity = {QStringLiteral("EHA4-210315"), QStringLiteral("A137"), QStringLiteral("1.07")};
    first.port = QStringLiteral("/dev/ttyUSB0");
    first.pc = QStringLiteral("ws-3");
    first.technician = QStringLiteral("asmith");
    first.startedUtc = utc("2024-04-10T08:00:00Z");
    first.endedUtc = utc("2024-04-10T08:30:00Z");
    first.end = VisitEnd::Lost;
    // The second visit copies the first and changes only its id, technician, times and how it
    // ended.
    StoredVisit second = first;
    second.id = 8;
    second.technician = QStringLiteral("jdoe");
    second.startedUtc = utc("2024-05-02T14:03:07Z");
    second.endedUtc = utc("2024-05-02T14:20:11Z");
    second.end = VisitEnd::Closed;
    // Newest first, so show prints visit 8 before visit 7, while the JSON export lists visit 7
    // first.
    r.visits = {second, first};
    // Newest first, as the store reads them.
    r.actions = {action(4, "2024-05-02T14:10:00Z", 8, QStringLiteral("*P1****"), ServiceOutcome::Ok,
                        QStringLiteral("PulseDelay 100→120"), QStringLiteral("valve sticks")),
                 action(3, "2024-05-02T14:05:00Z", 8, QStringLiteral("%RS"), ServiceOutcome::NoAnswer, {}),
                 action(2, "2024-04-10T08:10:00Z", 7, QStringLiteral("$CI"), ServiceOutcome::Fail,
                        QStringLiteral("SP zero")),
                 action(1, "2024-03-01T09:00:00Z", std::nullopt, QStringLiteral("$SN"), ServiceOutcome::Ok,
                        QStringLiteral("serial number A137"))};
    ParameterSnapshot found;
    found.id = 11;
    // The same identity as every action.
    found.identity = r.actions.front().entry.identity;
    found.visitId = 8;
    found.timeUtc = utc("2024-05-02T14:03:09Z");
    found.tag = SnapshotTag::AsFound;
    found.fields = {{QStringLiteral("PulseDelay"), QStringLiteral("100")},
                    {QStringLiteral("Band"), QStringLiteral("1.0")}};
    // The raw block ends with a carriage return and a byte above ASCII; exportJson checks that the
    // same 11 bytes come back from the JSON as Latin-1.
    found.raw = QByteArray("P,100,1.0\r\xe9", 11);
    ParameterSnapshot sent = found;
    sent.id = 12;
    sent.timeUtc = utc("2024-05-02T14:10:00Z");
    sent.tag = SnapshotTag::Sent;
    // The sent snapshot differs in its first field only: PulseDelay 120 instead of 100.
    sent.fields[0].second = QStringLiteral("120");
    ParameterSnapshot left = sent;
    left.id = 13;
    left.timeUtc = utc("2024-05-02T14:19:00Z");
    left.tag = SnapshotTag::AsLeft;
    r.snapshots = {found, sent, left};
    // The reference is the older test; the later one is slower, which earns the "!" in show.
    r.stepTests = {stepTest(21, "2024-04-10T08:20:00Z", true, 1.000),
                   stepTest(22, "2024-05-02T14:15:00Z", false, 1.300)};
    return r;
}

// A controller of another model with the same serial number, never tested.
ControllerRecords sameSerialOtherModel()
{
    ControllerRecords r;
    // No T63 figures, so the list shows "-" in both T63 columns; the summary counts one visit yet
    // holds no visit rows until showText adds one.
    r.summary = {QStringLiteral("EHA2-100000"),
                 QStringLiteral("A137"),
                 utc("2023-11-20T10:00:00Z"),
                 QStringLiteral("asmith"),
                 1,
                 0,
                 std::nullopt,
                 std::nullopt};
    return r;
}

// Parses a records command line and returns its options. A line that does not parse still returns
// options, but its message is written as a warning first, so a broken test command shows why in
// the test log.
RecordsOptions optionsOf(const QStringList& arguments)
{
    const CommandLine line = ParseCommandLine(Program::Records, QStringList{"tessavar-records"} + arguments);
    if (line.action != CommandLine::Action::Run)
        qWarning("%s", qPrintable(line.text));
    return line.records;
}

struct Ran
{
    // Error until run stores the command's result.
    RecordsExit exit = RecordsExit::Error;
    QString out;
    QString err;
};

// Runs one command against source and collects its exit value and both outputs; the streams write
// into ran's strings, and flushing before returning makes sure buffered text has reached them.
Ran run(FakeSource& source, const QStringList& arguments)
{
    Ran ran;
    QTextStream out(&ran.out);
    QTextStream err(&ran.err);
    ran.exit = RunRecordsCommand(optionsOf(arguments), source, out, err);
    out.flush();
    err.flush();
    return ran;
}

// Whether the text holds a character that a terminal takes as an instruction: anything below a space
// but the line feed, DEL and the C1 controls, the line and paragraph separators.
bool holdsControlCharacters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        // The line feed is allowed because these texts run over several lines; the tab is not.
        return (u < 0x20 && u != u'\n') || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
    });
}

// A file that cannot be opened gives an empty array, which the comparisons then fail on.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// tessavar-records: its command line, what it prints and writes, and how it ends, on rows in memory.
class TestRecordsCommand : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void optionsAreRead();
    void terminalText_data();
    void terminalText();
    void listText();
    void exitStatus_data();
    void exitStatus();
    void showText();
    void controlCharactersAreEscaped();
    void exportJson();
    void exportCsvHoldsTheActionsOldestFirst();
    void exportRefusesTargets_data();
    void exportRefusesTargets();
    void importLog_data();
    void importLog();
    void check_data();
    void check();
    void readsEveryPage();
};

// Rows of arguments, expected action, exit code and a piece of the written text; an empty piece
// matches any text.
void TestRecordsCommand::parse_data()
{
    using A = CommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a piece of what is written

    QTest::newRow("list") << QStringList{"list"} << A::Run << 0 << "";
    QTest::newRow("list by prefix") << QStringList{"list", "--serial", "A1"} << A::Run << 0 << "";
    QTest::newRow("show") << QStringList{"show", "--serial", "A137"} << A::Run << 0 << "";
    QTest::newRow("show of a model") << QStringList{"show", "--serial=A137", "--model=EHA4-210315"} << A::Run
                                     << 0 << "";
    QTest::newRow("export csv") << QStringList{"export", "--serial", "A137", "--format",
                                               "csv",    "--out",    "a.csv"}
                                << A::Run << 0 << "";
    // Options may come before the command.
    QTest::newRow("export json") << QStringList{"--format", "json",     "--out", "a.json",
                                                "export",   "--serial", "A1"}
                                 << A::Run << 0 << "";
    QTest::newRow("report") << QStringList{"report", "--serial", "A137", "--out", "v.pdf"} << A::Run << 0
                            << "";
    QTest::newRow("report of a visit")
        << QStringList{"report", "--serial", "A137", "--visit", "3", "--out", "v.pdf"} << A::Run << 0 << "";
    QTest::newRow("report without out")
        << QStringList{"report", "--serial", "A137"} << A::Fail << 2 << "--out is missing";
    // --visit takes a positive visit number and goes only with report; 0 is refused.
    QTest::newRow("report of visit zero")
        << QStringList{"report", "--serial", "A137", "--visit", "0", "--out", "v.pdf"} << A::Fail << 2
        << "--visit takes a visit's number, not '0'";
    QTest::newRow("visit with show") << QStringList{"show", "--serial", "A137", "--visit", "1"} << A::Fail
                                     << 2 << "--visit does not go with show";
    QTest::newRow("import-log") << QStringList{"import-log", "service-log.csv"} << A::Run << 0 << "";
    // "--" ends the options, so a log named like an option is taken as the file.
    QTest::newRow("a log named like an option")
        << QStringList{"import-log", "--", "--log.csv"} << A::Run << 0 << "";
    QTest::newRow("check") << QStringList{"check"} << A::Run << 0 << "";
    QTest::newRow("another store") << QStringList{"--records", "/tmp/r.sqlite", "check"} << A::Run << 0 << "";

    const QString url = "postgresql://anna@server/tessavar";
    QTest::newRow("init-server") << QStringList{"init-server", url} << A::Run << 0 << "";
    QTest::newRow("add-technician") << QStringList{"add-technician", url, "ben"} << A::Run << 0 << "";
    QTest::newRow("set-server") << QStringList{"set-server", url} << A::Run << 0 << "";
    QTest::newRow("set-server, pulling all")
        << QStringList{"set-server", url, "--pull", "all"} << A::Run << 0 << "";
    QTest::newRow("set-server off") << QStringList{"set-server", "--off"} << A::Run << 0 << "";
    // An empty URL for set-server is accepted, unlike the empty URL for init-server below.
    QTest::newRow("set-server of an empty URL stops") << QStringList{"set-server", ""} << A::Run << 0 << "";
    QTest::newRow("sync") << QStringList{"sync"} << A::Run << 0 << "";
    QTest::newRow("sync of another store with another server")
        << QStringList{"--records", "/tmp/r.sqlite", "sync", "--server", url} << A::Run << 0 << "";
    // What a URL may be is the server address's rule, checked as the command runs.
    QTest::newRow("URL not judged here") << QStringList{"init-server", "http://x"} << A::Run << 0 << "";

    QTest::newRow("init-server names no URL")
        << QStringList{"init-server"} << A::Fail << 2 << "init-server names no URL";
    QTest::newRow("init-server of an empty URL")
        << QStringList{"init-server", ""} << A::Fail << 2 << "init-server names no URL";
    QTest::newRow("init-server of two URLs")
        << QStringList{"init-server", url, url} << A::Fail << 2 << "unexpected argument '" + url + "'";
    QTest::newRow("init-server works on no store")
        << QStringList{"init-server", url, "--records", "r.sqlite"} << A::Fail << 2
        << "--records does not go with init-server";
    QTest::newRow("add-technician names no URL")
        << QStringList{"add-technician"} << A::Fail << 2 << "add-technician names no URL";
    QTest::newRow("add-technician names no technician")
        << QStringList{"add-technician", url} << A::Fail << 2 << "add-technician names no technician";
    QTest::newRow("add-technician of an empty name")
        << QStringList{"add-technician", url, ""} << A::Fail << 2 << "add-technician names no technician";
    QTest::newRow("add-technician of two technicians")
        << QStringList{"add-technician", url, "ben", "carl"} << A::Fail << 2 << "unexpected argument 'carl'";
    // A password cannot be given as an option; the help rows below say it is typed twice.
    QTest::newRow("no password on the command line")
        << QStringList{"add-technician", url, "ben", "--password", "x"} << A::Fail << 2
        << "Unknown option 'password'";
    QTest::newRow("set-server names no URL") << QStringList{"set-server"} << A::Fail << 2
                                             << "set-server names no URL: give one, or --off to stop sharing";
    QTest::newRow("set-server of a URL and off") << QStringList{"set-server", url, "--off"} << A::Fail << 2
                                                 << "set-server takes a URL or --off, not both";
    QTest::newRow("set-server of two URLs")
        << QStringList{"set-server", url, url} << A::Fail << 2 << "unexpected argument";
    QTest::newRow("pull of some") << QStringList{"set-server", url, "--pull", "some"} << A::Fail << 2
                                  << "'some' is not for --pull: give known or all";
    QTest::newRow("pull in capitals")
        << QStringList{"set-server", url, "--pull", "ALL"} << A::Fail << 2 << "is not for --pull";
    QTest::newRow("pull while stopping") << QStringList{"set-server", "--off", "--pull", "all"} << A::Fail
                                         << 2 << "--pull goes with a URL, not with stopping";
    QTest::newRow("pull with sync") << QStringList{"sync", "--pull", "all"} << A::Fail << 2
                                    << "--pull does not go with sync";
    QTest::newRow("off with sync") << QStringList{"sync", "--off"} << A::Fail << 2
                                   << "--off does not go with sync";
    QTest::newRow("server with set-server") << QStringList{"set-server", url, "--server", url} << A::Fail << 2
                                            << "--server does not go with set-server";
    QTest::newRow("server with list")
        << QStringList{"list", "--server", url} << A::Fail << 2 << "--server does not go with list";
    QTest::newRow("sync of an empty server")
        << QStringList{"sync", "--server", ""} << A::Fail << 2 << "--server names no URL";
    QTest::newRow("sync takes no operand")
        << QStringList{"sync", url} << A::Fail << 2 << "unexpected argument '" + url + "'";
    // The bad value is echoed with its escape byte written out as \x1b.
    QTest::newRow("server command shown harmless")
        << QStringList{"set-server", url, "--pull", "\x1b[2J"} << A::Fail << 2 << "'\\x1b[2J' is not for";

    // The list with which every missing or unknown command message ends.
    const QString commands =
        "give list, show, export, report, import-log, check, init-server, add-technician, set-server or sync";
    QTest::newRow("no command") << QStringList{} << A::Fail << 2
                                << "tessavar-records: no command: " + commands;
    QTest::newRow("unknown command") << QStringList{"delete"} << A::Fail << 2
                                     << "'delete' is not a command: " + commands;
    // Commands are matched case-sensitively, as are formats and --pull values.
    QTest::newRow("command in capitals") << QStringList{"LIST"} << A::Fail << 2 << "is not a command";
    QTest::newRow("escape sequence shown harmless")
        << QStringList{"\x1b[2J"} << A::Fail << 2 << "'\\x1b[2J' is not a command";
    QTest::newRow("stray argument") << QStringList{"list", "A137"} << A::Fail << 2
                                    << "unexpected argument 'A137'";
    QTest::newRow("two commands") << QStringList{"check", "list"} << A::Fail << 2
                                  << "unexpected argument 'list'";
    QTest::newRow("import-log names no file")
        << QStringList{"import-log"} << A::Fail << 2 << "import-log names no file";
    QTest::newRow("import-log of an empty name")
        << QStringList{"import-log", ""} << A::Fail << 2 << "import-log names no file";
    QTest::newRow("import-log of two files")
        << QStringList{"import-log", "a.csv", "b.csv"} << A::Fail << 2 << "unexpected argument 'b.csv'";
    QTest::newRow("show without serial") << QStringList{"show"} << A::Fail << 2 << "--serial is missing";
    QTest::newRow("show of an empty serial")
        << QStringList{"show", "--serial", ""} << A::Fail << 2 << "--serial names no serial number";
    QTest::newRow("show of an empty model")
        << QStringList{"show", "--serial", "A137", "--model", ""} << A::Fail << 2 << "--model names no model";
    QTest::newRow("export without serial") << QStringList{"export", "--format", "csv", "--out", "a.csv"}
                                           << A::Fail << 2 << "--serial is missing";
    QTest::newRow("export without format") << QStringList{"export", "--serial", "A137", "--out", "a.csv"}
                                           << A::Fail << 2 << "--format is missing";
    QTest::newRow("export to xml") << QStringList{"export", "--serial", "A137", "--format",
                                                  "xml",    "--out",    "a"}
                                   << A::Fail << 2 << "'xml' is not a format: give csv or json";
    QTest::newRow("export in capitals")
        << QStringList{"export", "--serial", "A137", "--format", "CSV", "--out", "a"} << A::Fail << 2
        << "'CSV' is not a format";
    QTest::newRow("export without out") << QStringList{"export", "--serial", "A137", "--format", "json"}
                                        << A::Fail << 2 << "--out is missing";
    QTest::newRow("export to an empty name")
        << QStringList{"export", "--serial", "A137", "--format", "json", "--out", ""} << A::Fail << 2
        << "--out names no file";
    QTest::newRow("serial with check")
        << QStringList{"check", "--serial", "A137"} << A::Fail << 2 << "--serial does not go with check";
    QTest::newRow("model with list") << QStringList{"list", "--model", "EHA4-210315"} << A::Fail << 2
                                     << "--model does not go with list";
    QTest::newRow("format with show") << QStringList{"show", "--serial", "A137", "--format", "csv"} << A::Fail
                                      << 2 << "--format does not go with show";
    QTest::newRow("out with import-log") << QStringList{"import-log", "a.csv", "--out", "b"} << A::Fail << 2
                                         << "--out does not go with import-log";
    QTest::newRow("empty store name")
        << QStringList{"--records", "", "list"} << A::Fail << 2 << "--records names no file";
    QTest::newRow("store without value")
        << QStringList{"list", "--records"} << A::Fail << 2 << "Missing value";
    QTest::newRow("unknown option") << QStringList{"list", "--all"} << A::Fail << 2 << "Unknown option 'all'";
    QTest::newRow("no toolkit option")
        << QStringList{"-platform", "offscreen", "list"} << A::Fail << 2 << "Unknown option 'platform'";
    QTest::newRow("port is not an option here")
        << QStringList{"list", "--port", "3"} << A::Fail << 2 << "Unknown option 'port'";

    QTest::newRow("help") << QStringList{"--help"} << A::ShowHelp << 0
                          << "Usage: tessavar-records [options] COMMAND [ARGUMENT...]";
    // Each piece of the help text becomes its own row through addRow's %s.
    for (const char* piece :
         {"init-server URL", "USER must be a superuser", "add-technician URL NAME",
          "its password is typed twice without", "set-server URL [--pull known|all]", "set-server --off",
          "sync [--server URL]", "~/.pgpass", "sync: no server is set", "which it says as offline",
          "--pull <WHICH>", "--server <URL>", "--off"})
        QTest::addRow("help names %s", piece) << QStringList{"--help"} << A::ShowHelp << 0 << QString(piece);
    QTest::newRow("help names the commands") << QStringList{"-h"} << A::ShowHelp << 0
                                             << "export --serial S [--model M] --format csv|json --out FILE";
    QTest::newRow("help names the exit status")
        << QStringList{"--help"} << A::ShowHelp << 0 << "1 when nothing was found";
    // --help wins even after an unknown command.
    QTest::newRow("help before a bad command") << QStringList{"delete", "--help"} << A::ShowHelp << 0 << "";
    QTest::newRow("version") << QStringList{"--version"} << A::ShowVersion << 0 << "tessavar-records 2.0.0\n";
}

// Also checks the endings: every failure ends with the pointer to --help, and every help text
// contains the report usage.
void TestRecordsCommand::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    const CommandLine line = ParseCommandLine(Program::Records, QStringList{"tessavar-records"} + arguments);
    QCOMPARE(line.action, action);
    // 0 for Run, help and version alike, 2 for every failure.
    QCOMPARE(line.exitCode(), exitCode);
    QVERIFY2(line.text.contains(output), qPrintable(line.text));
    if (action == CommandLine::Action::Fail)
        QVERIFY(line.text.endsWith("Try 'tessavar-records --help' for more information.\n"));
    if (action == CommandLine::Action::ShowHelp)
        QVERIFY(line.text.contains("report --serial S [--model M] [--visit N] --out FILE.pdf"));
}

// Checks the fields a parsed line fills, command by command; options not given stay empty.
void TestRecordsCommand::optionsAreRead()
{
    using C = RecordsOptions::Command;
    RecordsOptions o = optionsOf({"--records", "/tmp/r.sqlite", "export", "--serial", "A137", "--model",
                                  "EHA4-210315", "--format", "json", "--out", "out/a.json"});
    QCOMPARE(o.command, C::Export);
    QCOMPARE(o.recordsPath, "/tmp/r.sqlite");
    QCOMPARE(o.serial, "A137");
    QCOMPARE(o.model, "EHA4-210315");
    QCOMPARE(o.format, RecordsOptions::Format::Json);
    QCOMPARE(o.outPath, "out/a.json");

    o = optionsOf({"export", "--serial", "A137", "--format", "csv", "--out", "a.csv"});
    QCOMPARE(o.format, RecordsOptions::Format::Csv);
    QVERIFY(o.recordsPath.isEmpty()); // the default store
    QVERIFY(o.model.isEmpty());

    o = optionsOf({"import-log", "--", "--log.csv"});
    QCOMPARE(o.command, C::ImportLog);
    QCOMPARE(o.logPath, "--log.csv");

    o = optionsOf({"list", "--serial", "A1"});
    QCOMPARE(o.command, C::List);
    QCOMPARE(o.serial, "A1");
    QCOMPARE(optionsOf({"show", "--serial", "B2"}).command, C::Show);
    QCOMPARE(optionsOf({"check"}).command, C::Check);

    // The server's commands: the URL as typed, for the address to judge.
    const QString url = " postgres://anna@server/tessavar?sslmode=verify-full";
    // The URL reaches serverUrl unchanged, its leading space included.
    o = optionsOf({"init-server", url});
    QCOMPARE(o.command, C::InitServer);
    QCOMPARE(o.serverUrl, url);
    // init-server counts as a server command; import-log, checked at the end, does not.
    QVERIFY(IsServerCommand(o.command));
    o = optionsOf({"add-technician", url, "ben"});
    QCOMPARE(o.command, C::AddTechnician);
    QCOMPARE(o.serverUrl, url);
    QCOMPARE(o.technician, "ben");
    o = optionsOf({"set-server", url});
    QCOMPARE(o.command, C::SetServer);
    QCOMPARE(o.serverUrl, url);
    QVERIFY(!o.pull); // left as it was
    // --pull known and --pull=all map to the two Pull values.
    QCOMPARE(optionsOf({"set-server", url, "--pull", "known"}).pull, RecordsOptions::Pull::KnownControllers);
    QCOMPARE(optionsOf({"set-server", url, "--pull=all"}).pull, RecordsOptions::Pull::All);
    o = optionsOf({"set-server", "--off"});
    QCOMPARE(o.command, C::SetServer);
    // --off leaves serverUrl empty.
    QVERIFY(o.serverUrl.isEmpty());
    o = optionsOf({"--records", "/tmp/r.sqlite", "sync"});
    QCOMPARE(o.command, C::Sync);
    QCOMPARE(o.recordsPath, "/tmp/r.sqlite");
    QVERIFY(o.serverUrl.isEmpty()); // the server set
    QCOMPARE(optionsOf({"sync", "--server", url}).serverUrl, url);
    QVERIFY(!IsServerCommand(C::ImportLog));
}

void TestRecordsCommand::terminalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "EHA4-210315"
                           << "EHA4-210315";
    QTest::newRow("letters beyond ASCII stay") << "Müller → 120"
                                               << "Müller → 120";
    QTest::newRow("escape sequence") << "\x1b[2J\x1b]0;title\x07"
                                     << "\\x1b[2J\\x1b]0;title\\x07";
    QTest::newRow("line ends and tab") << "a\r\nb\tc"
                                       << "a\\x0d\\x0ab\\x09c";
    QTest::newRow("delete and C1 controls") << QString("x\x7f") + QChar(0x9b) + "2J"
                                            << "x\\x7f\\x9b2J";
    QTest::newRow("line and paragraph separators")
        << QString("a") + QChar(0x2028) + "b" + QChar(0x2029) << "a\\u2028b\\u2029";
    // NUL is escaped like every other control character.
    QTest::newRow("nul") << QString(QChar(0)) + "A"
                         << "\\x00A";
}

void TestRecordsCommand::terminalText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(TerminalText(text), shown);
}

// Checks the whole list text. Columns are as wide as their longest cell as shown, escapes
// included: the model EHA4\x1b]0;owned\x07 is 20 characters once escaped, so the Model column is
// 20 wide plus two spaces. Numbers are right-aligned and a missing T63 shows as "-".
void TestRecordsCommand::listText()
{
    ControllerRecords hostile = sameSerialOtherModel();
    hostile.summary.model = "EHA4\x1b]0;owned\x07";
    hostile.summary.serial = "B2\r";
    hostile.summary.lastTechnician = "o'brien";
    hostile.summary.visits = 12;
    hostile.summary.actions = 1234;
    hostile.summary.lastT63S = 0.950;
    // 0.950 against 1.0 is shorter, so this row gets no mark; only serviced's 1.300 against 1.000
    // does.
    hostile.summary.referenceT63S = 1.0;
    const QString expected =
        "Model                 Serial  Last seen (UTC)      Technician  Visits  Actions"
        "    T63 s  Reference T63 s\n"
        "EHA4-210315           A137    2024-05-02 14:20:11  jdoe             2        4"
        "  1.300 !            1.000\n"
        "EHA4\\x1b]0;owned\\x07  B2\\x0d  2023-11-20 10:00:00  o'brien         12     1234"
        "  0.950              1.000\n"
        "EHA2-100000           A137    2023-11-20 10:00:00  asmith           1        0"
        "      -                  -\n"
        "! T63 more than 20 % longer than the reference's\n";
    // Rows come out in the order given, not sorted by model or serial.
    const QString text =
        ControllersText({serviced().summary, hostile.summary, sameSerialOtherModel().summary});
    QCOMPARE(text, expected);

    // Without a slower test there is nothing to explain.
    QVERIFY(!ControllersText({sameSerialOtherModel().summary}).contains("!"));
}

// Each row runs a command on serviced and sameSerialOtherModel with the store present or absent
// and opening in the given state.
void TestRecordsCommand::exitStatus_data()
{
    using S = StoreOpening::State;
    using E = RecordsExit;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("present");
    QTest::addColumn<StoreOpening::State>("state");
    QTest::addColumn<RecordsExit>("exit");
    QTest::addColumn<QString>("out"); // a piece of stdout; empty: nothing at all
    QTest::addColumn<QString>("err"); // a piece of stderr; empty: nothing at all

    // The model is named because the serial A137 alone matches two controllers here.
    const QStringList show{"show", "--serial", "A137", "--model", "EHA4-210315"};
    // A read-only store still answers reads, ending in Done, but each such command warns on
    // stderr.
    const QString readOnly =
        "tessavar-records: /records/records.sqlite is read-only: written by a newer version\n";

    QTest::newRow("list") << QStringList{"list"} << true << S::Writable << E::Done << "EHA4-210315"
                          << "";
    QTest::newRow("list by prefix") << QStringList{"list", "--serial", "A1"} << true << S::Writable << E::Done
                                    << "A137"
                                    << "";
    // Nothing matching is NothingFound rather than an error, and only stderr is written.
    QTest::newRow("list: no serial number begins so")
        << QStringList{"list", "--serial", "Z"} << true << S::Writable << E::NothingFound << ""
        << "tessavar-records: no controller's serial number begins with 'Z'\n";
    // A store that is not there gives NothingFound as well.
    QTest::newRow("list: no store yet")
        << QStringList{"list"} << false << S::Writable << E::NothingFound << ""
        << "tessavar-records: no records yet: /records/records.sqlite is not there\n";
    // A store that fails to open is an Error, and its message follows the path.
    QTest::newRow("list: store cannot be opened")
        << QStringList{"list"} << true << S::Failed << E::Error << ""
        << "tessavar-records: /records/records.sqlite cannot be opened: file is not a database\n";
    QTest::newRow("list: read-only store still read")
        << QStringList{"list"} << true << S::ReadOnly << E::Done << "EHA4-210315" << readOnly;
    QTest::newRow("show") << show << true << S::Writable << E::Done
                          << "Controller EHA4-210315, serial number A137"
                          << "";
    QTest::newRow("show: read-only store still read")
        << show << true << S::ReadOnly << E::Done << "Controller EHA4-210315" << readOnly;
    // Without --model a serial held by two models is an Error; the models come out as EHA2-100000,
    // EHA4-210315, although the source holds EHA4-210315 first.
    QTest::newRow("show: two models have the serial number")
        << QStringList{"show", "--serial", "A137"} << true << S::Writable << E::Error << ""
        << "tessavar-records: controllers of several models have the serial number A137: EHA2-100000, "
           "EHA4-210315; name one with --model\n";
    QTest::newRow("show: the other model")
        << QStringList{"show", "--serial", "A137", "--model", "EHA2-100000"} << true << S::Writable << E::Done
        << "Controller EHA2-100000, serial number A137"
        << "";
    // show needs the whole serial number; only list matches by its beginning.
    QTest::newRow("show: only the beginning of a serial number")
        << QStringList{"show", "--serial", "A13"} << true << S::Writable << E::NothingFound << ""
        << "tessavar-records: no controller with the serial number A13\n";
    QTest::newRow("show: no such model")
        << QStringList{"show", "--serial", "A137", "--model", "EHA9"} << true << S::Writable
        << E::NothingFound << ""
        << "tessavar-records: no controller EHA9 with the serial number A137\n";
    QTest::newRow("show: no store yet") << show << false << S::Writable << E::NothingFound << ""
                                        << "no records yet";
    QTest::newRow("check: no store yet")
        << QStringList{"check"} << false << S::Writable << E::NothingFound << ""
        << "no records yet";
}

// Builds the source from the row; only the Failed and ReadOnly states get an opening message.
void TestRecordsCommand::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, present);
    QFETCH(StoreOpening::State, state);
    QFETCH(RecordsExit, exit);
    QFETCH(QString, out);
    QFETCH(QString, err);
    FakeSource source;
    source.records = {serviced(), sameSerialOtherModel()};
    source.present = present;
    source.opening.state = state;
    source.opening.message = state == StoreOpening::State::Failed     ? "file is not a database"
                             : state == StoreOpening::State::ReadOnly ? "written by a newer version"
                                                                      : "";
    const Ran ran = run(source, arguments);
    QCOMPARE(ran.exit, exit);
    QVERIFY2(out.isEmpty() ? ran.out.isEmpty() : ran.out.contains(out), qPrintable(ran.out));
    QVERIFY2(err.isEmpty() ? ran.err.isEmpty() : ran.err.contains(err), qPrintable(ran.err));
}

// Checks the whole show text. Times are printed in UTC to the second, a NoAnswer outcome shows as
// "none" with no detail after it, and each step table sizes its own columns, which is why the
// marked table is wider than the reference's.
void TestRecordsCommand::showText()
{
    // Visits newest first with their actions, the imported action on its own, the later test's T63
    // marked against the reference's, the snapshots counted by tag.
    const QString expected =
        "Controller EHA4-210315, serial number A137\n"
        "Last seen 2024-05-02 14:20:11 UTC, technician jdoe; 2 visits, 4 actions\n"
        "\n"
        "Visits and their actions, newest first:\n"
        "  Visit 8: 2024-05-02 14:03:07 to 2024-05-02 14:20:11, closed; port /dev/ttyUSB0, PC ws-3, "
        "technician jdoe\n"
        "    2024-05-02 14:10:00  OK    *P1****  PulseDelay 100→120 (reason: valve sticks)\n"
        "    2024-05-02 14:05:00  none  %RS\n"
        "  Visit 7: 2024-04-10 08:00:00 to 2024-04-10 08:30:00, lost; port /dev/ttyUSB0, PC ws-3, technician "
        "asmith\n"
        "    2024-04-10 08:10:00  FAIL  $CI      SP zero\n"
        "Actions outside a visit, newest first:\n"
        "    2024-03-01 09:00:00  OK    $SN      serial number A137\n"
        "\n"
        "Step tests, newest first, figures against the reference:\n"
        "  2024-05-02 14:15:00 UTC: Complete\n"
        "    step test 20.0-45.0 % by 25.0 %, hold 6.0 s\n"
        "    Step  From %  To %  Dead time s    T63 s    T86 s    T98 s  Overshoot %  Final error %  "
        "Settling s  Gain -\n"
        "    1       20.0  45.0      0.316    1.300 !  1.873     n.r.            0.0            0.0     "
        "3.975     0.987\n"
        "    2       45.0  20.0      0.309    1.090    1.865    3.356            0.5           -0.1     "
        "3.988     0.999\n"
        "  2024-04-10 08:20:00 UTC: Complete, the reference\n"
        "    step test 20.0-45.0 % by 25.0 %, hold 6.0 s\n"
        "    Step  From %  To %  Dead time s  T63 s  T86 s  T98 s  Overshoot %  Final error %  Settling s  "
        "Gain -\n"
        "    1       20.0  45.0        0.316  1.000  1.873   n.r.          0.0            0.0       3.975   "
        "0.987\n"
        "    2       45.0  20.0        0.309  1.090  1.865  3.356          0.5           -0.1       3.988   "
        "0.999\n"
        "  n.r.: not reached within the hold; ! a time more than 20 % longer than the reference's\n"
        "\n"
        "Parameter snapshots: 3 (1 as found, 1 sent, 1 as left), newest first:\n"
        "    2024-05-02 14:19:00  as left   visit 8  2 fields\n"
        "    2024-05-02 14:10:00  sent      visit 8  2 fields\n"
        "    2024-05-02 14:03:09  as found  visit 8  2 fields\n";
    // The later test's T63 of 1.300 is 30 % over the reference's 1.000, so it alone is marked; the
    // reference table has no mark.
    QCOMPARE(ControllerText(serviced()), expected);

    // A controller with nothing but its visit.
    ControllerRecords bare = sameSerialOtherModel();
    // A visit with only a start time: the text says "not ended" and leaves out port, PC and
    // technician, and the counts use the singular "1 visit".
    StoredVisit open;
    open.id = 3;
    open.startedUtc = utc("2023-11-20T10:00:00Z");
    bare.visits = {open};
    QCOMPARE(ControllerText(bare),
             "Controller EHA2-100000, serial number A137\n"
             "Last seen 2023-11-20 10:00:00 UTC, technician asmith; 1 visit, 0 actions\n"
             "\n"
             "Visits and their actions, newest first:\n"
             "  Visit 3: from 2023-11-20 10:00:00, not ended\n"
             "\n"
             "Step tests: none\n"
             "\n"
             "Parameter snapshots: none\n");
}

// Appends the same hostile text to every text field that list and show print, then checks that
// both texts hold none of its control characters, only their escaped forms.
void TestRecordsCommand::controlCharactersAreEscaped()
{
    ControllerRecords r = serviced();
    const QString hostile = "\x1b[2J\x1b]0;x\x07\r";
    r.summary.model += hostile;
    r.summary.lastTechnician += hostile;
    r.visits[0].port += hostile;
    r.visits[0].pc += hostile;
    r.visits[0].technician += hostile;
    for (StoredAction& a : r.actions) {
        a.entry.command += hostile;
        a.entry.detail += hostile;
        a.context.reason = hostile;
    }
    r.stepTests[0].settings += hostile;
    r.stepTests[0].outcome += hostile;
    r.stepTests[0].folder = hostile;
    for (const QString& text : {ControllersText({r.summary}), ControllerText(r)}) {
        QVERIFY2(!holdsControlCharacters(text), qPrintable(text));
        // The escaped form of hostile: \x1b, \x07 and the carriage return each spelled out.
        QVERIFY(text.contains("\\x1b[2J\\x1b]0;x\\x07\\x0d"));
    }

    // Messages name a typed serial number harmlessly too.
    FakeSource source;
    // An empty source finds nothing, so the typed serial lands in the error message, where it too
    // must come out escaped.
    const Ran ran = run(source, {"show", "--serial", "\x1b[31mA137"});
    QCOMPARE(ran.exit, RecordsExit::NothingFound);
    QVERIFY(!holdsControlCharacters(ran.err));
    QVERIFY(ran.err.contains("\\x1b[31mA137"));
}

// Exports serviced as JSON and reads the file back. The summary line counts what was written, and
// the keys come back sorted because QJsonObject keeps its keys in order.
void TestRecordsCommand::exportJson()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeSource source;
    source.records = {serviced(), sameSerialOtherModel()};
    const QString out = dir.filePath("a137.json");
    const Ran ran = run(
        source, {"export", "--serial", "A137", "--model", "EHA4-210315", "--format", "json", "--out", out});
    QCOMPARE(ran.exit, RecordsExit::Done);
    QCOMPARE(ran.out, "wrote the records of EHA4-210315 A137 to " + out +
                          ": 2 visits, 4 actions, 3 parameter snapshots, 2 step tests\n");
    QVERIFY(ran.err.isEmpty());

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(fileContent(out), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject root = document.object();
    QCOMPARE(root.keys(), (QStringList{"actions", "model", "serial", "snapshots", "step_tests", "visits"}));
    QCOMPARE(root["model"].toString(), "EHA4-210315");
    QCOMPARE(root["serial"].toString(), "A137");

    // Every list oldest first.
    const QJsonArray visits = root["visits"].toArray();
    QCOMPARE(visits.size(), 2);
    // Visit 7, the older, comes first, though the source holds visit 8 first.
    QCOMPARE(visits[0]["id"].toInteger(), 7);
    // Times are written as ISO 8601 with milliseconds and a Z.
    QCOMPARE(visits[0]["started_utc"].toString(), "2024-04-10T08:00:00.000Z");
    QCOMPARE(visits[0]["end"].toString(), "lost");
    QCOMPARE(visits[1]["end"].toString(), "closed");
    QCOMPARE(visits[1]["technician"].toString(), "jdoe");

    const QJsonArray actions = root["actions"].toArray();
    QCOMPARE(actions.size(), 4);
    // Action 1, the imported one from before either visit, leads the list.
    QCOMPARE(actions[0]["id"].toInteger(), 1);
    QVERIFY(actions[0]["visit"].isNull()); // imported from the service log
    QCOMPARE(actions[3]["visit"].toInteger(), 8);
    QCOMPARE(actions[3]["command"].toString(), "*P1****");
    QCOMPARE(actions[3]["outcome"].toString(), "OK");
    QCOMPARE(actions[3]["detail"].toString(), "PulseDelay 100→120");
    QCOMPARE(actions[3]["reason"].toString(), "valve sticks");
    QCOMPARE(actions[3]["source"].toString(), "tessavar");
    QCOMPARE(actions[3]["time_utc"].toString(), "2024-05-02T14:10:00.000Z");
    // The NoAnswer outcome is written as "none", as in show.
    QCOMPARE(actions[2]["outcome"].toString(), "none");

    const QJsonArray snapshots = root["snapshots"].toArray();
    QCOMPARE(snapshots.size(), 3);
    QCOMPARE(snapshots[0]["tag"].toString(), SnapshotTagText(SnapshotTag::AsFound));
    QCOMPARE(snapshots[2]["tag"].toString(), SnapshotTagText(SnapshotTag::AsLeft));
    // The fields in the block's order, not sorted by name.
    const QJsonArray fields = snapshots[0]["fields"].toArray();
    QCOMPARE(fields.size(), 2);
    QCOMPARE(fields[0]["name"].toString(), "PulseDelay");
    QCOMPARE(fields[0]["value"].toString(), "100");
    QCOMPARE(fields[1]["name"].toString(), "Band");
    QCOMPARE(snapshots[1]["fields"][0]["value"].toString(), "120");
    // The raw block is written as text with one character per byte, so reading it back as Latin-1
    // gives the same 11 bytes.
    QCOMPARE(snapshots[0]["raw"].toString().toLatin1(), QByteArray("P,100,1.0\r\xe9", 11));

    const QJsonArray tests = root["step_tests"].toArray();
    QCOMPARE(tests.size(), 2);
    // The reference test, the older, comes first, and the later test carries the figures with a
    // T63 of 1.300.
    QCOMPARE(tests[0]["reference"].toBool(), true);
    QCOMPARE(tests[1]["reference"].toBool(), false);
    QCOMPARE(tests[1]["complete"].toBool(), true);
    const QJsonArray steps = tests[1]["figures"].toArray();
    QCOMPARE(steps.size(), 2);
    QCOMPARE(steps[0]["step"].toInt(), 1);
    QCOMPARE(steps[0]["from_pct"].toDouble(), 20.0);
    QCOMPARE(steps[0]["t63_s"].toDouble(), 1.300);
    QVERIFY(steps[0]["t98_s"].isNull()); // not reached within the hold
    QCOMPARE(steps[1]["t98_s"].toDouble(), 3.356);
    // Negative figures keep their sign.
    QCOMPARE(steps[1]["final_error_pct"].toDouble(), -0.1);

    // Control characters in the records stay what they are in JSON, escaped by its own rules.
    ControllerRecords hostile = serviced();
    hostile.actions[0].entry.detail = "\x1b[2J";
    const QByteArray json = ControllerJson(hostile).toJson();
    QVERIFY(json.contains("\\u001b[2J"));
    QVERIFY(!json.contains('\x1b'));
}

// The CSV holds only the actions and must match ActionsCsv byte for byte once the store's
// newest-first order is reversed.
void TestRecordsCommand::exportCsvHoldsTheActionsOldestFirst()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeSource source;
    source.records = {serviced()};
    const QString out = dir.filePath("a137.csv");
    const Ran ran = run(source, {"export", "--serial", "A137", "--format", "csv", "--out", out});
    QCOMPARE(ran.exit, RecordsExit::Done);
    QCOMPARE(ran.out, "wrote 4 actions of EHA4-210315 A137 to " + out + "\n");
    std::vector<StoredAction> oldestFirst = serviced().actions;
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    QCOMPARE(fileContent(out), ActionsCsv(oldestFirst));
}

// Paths in the temporary folder that export must refuse to write; err is a piece of the expected
// message.
void TestRecordsCommand::exportRefusesTargets_data()
{
    QTest::addColumn<QString>("target"); // in the temporary folder
    QTest::addColumn<QString>("err");
    QTest::newRow("a folder") << "folder"
                              << "folder";
    QTest::newRow("a named pipe") << "pipe"
                                  << "pipe";
    QTest::newRow("a folder that is not there") << "missing/a.csv"
                                                << "not written";
    QTest::newRow("the store itself") << "records.sqlite"
                                      << "is the records store: not written over";
    QTest::newRow("the store's journal") << "records.sqlite-wal"
                                         << "is the records store";
}

// Sets up a folder, a named pipe, and a store with its -wal file, each file holding the 7 bytes
// "records". After the refused export the command ends in Error, nothing is printed to stdout, and
// both store files still hold those 7 bytes.
void TestRecordsCommand::exportRefusesTargets()
{
    QFETCH(QString, target);
    QFETCH(QString, err);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    // Where named pipes cannot be made, every row skips, not only the pipe row.
    if (!MakeFifo(dir.filePath("pipe")))
        QSKIP("no named pipes here");
    FakeSource source;
    source.records = {serviced()};
    // The store path points into the temporary folder so that the export can be aimed at it and at
    // its -wal neighbour.
    source.storePath = dir.filePath("records.sqlite");
    for (const char* name : {"records.sqlite", "records.sqlite-wal"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("records"), 7);
    }
    const QString out = dir.filePath(target);
    const Ran ran = run(source, {"export", "--serial", "A137", "--format", "json", "--out", out});
    QCOMPARE(ran.exit, RecordsExit::Error);
    QVERIFY(ran.out.isEmpty());
    QVERIFY2(ran.err.contains(err), qPrintable(ran.err));
    // Comparing with the 7-byte content shows that neither store file was written over or emptied.
    QCOMPARE(fileContent(dir.filePath("records.sqlite")), "records");
    QCOMPARE(fileContent(dir.filePath("records.sqlite-wal")), "records");
}

// Each row sets what the store's import answers and the store's state, then what the command must
// end with and print.
void TestRecordsCommand::importLog_data()
{
    using S = StoreOpening::State;
    QTest::addColumn<LogImport>("result");
    QTest::addColumn<StoreOpening::State>("state");
    QTest::addColumn<RecordsExit>("exit");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<bool>("asked"); // whether the store was asked to import

    LogImport plain;
    plain.imported = 120;
    QTest::newRow("rows") << plain << S::Writable << RecordsExit::Done << "imported 120 rows from log.csv\n"
                          << "" << true;
    LogImport torn = plain;
    torn.tornLines = {14, 15, 210};
    // Torn lines are listed after the count of imported rows.
    QTest::newRow("torn lines named")
        << torn << S::Writable << RecordsExit::Done
        << "imported 120 rows from log.csv\n3 lines could not be read and were not imported: 14, 15, 210\n"
        << "" << true;
    LogImport oneTorn = plain;
    oneTorn.tornLines = {2};
    // A single torn line is reported in the singular.
    QTest::newRow("one torn line") << oneTorn << S::Writable << RecordsExit::Done
                                   << "1 line could not be read and was not imported: 2\n"
                                   << "" << true;
    LogImport many;
    for (int line = 2; line < 102; ++line)
        many.tornLines << line;
    QTest::newRow("many torn lines") << many << S::Writable << RecordsExit::Done
                                     << "100 lines could not be read and were not imported: 2, 3, 4,"
                                     << "" << true;
    LogImport again;
    // A log seen before still ends in Done, with nothing added.
    again.alreadyImported = true;
    QTest::newRow("already imported")
        << again << S::Writable << RecordsExit::Done << "log.csv was imported before: nothing added\n"
        << "" << true;
    LogImport failed;
    failed.error = "log.csv is a folder";
    QTest::newRow("cannot be read") << failed << S::Writable << RecordsExit::Error << ""
                                    << "tessavar-records: log.csv not imported: log.csv is a folder\n"
                                    << true;
    // A read-only store refuses the import before asking for it, so importCsvLog is never called;
    // the opening message follows the refusal.
    QTest::newRow("read-only store refuses") << plain << S::ReadOnly << RecordsExit::Error << ""
                                             << "tessavar-records: /records/records.sqlite is read-only, "
                                                "nothing imported: failed its integrity check\n"
                                             << false;
    QTest::newRow("store cannot be opened") << plain << S::Failed << RecordsExit::Error << ""
                                            << "cannot be opened" << false;
}

void TestRecordsCommand::importLog()
{
    QFETCH(LogImport, result);
    QFETCH(StoreOpening::State, state);
    QFETCH(RecordsExit, exit);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(bool, asked);
    FakeSource source;
    source.importResult = result;
    // Only the Writable state gets an empty message.
    source.opening = {state, state == StoreOpening::State::Writable ? "" : "failed its integrity check"};
    // A store not there yet is made by the import.
    source.present = false;
    const Ran ran = run(source, {"import-log", "log.csv"});
    QCOMPARE(ran.exit, exit);
    QVERIFY2(out.isEmpty() ? ran.out.isEmpty() : ran.out.contains(out), qPrintable(ran.out));
    QVERIFY2(err.isEmpty() ? ran.err.isEmpty() : ran.err.contains(err), qPrintable(ran.err));
    // The store is asked once, for the named log, or not at all.
    QCOMPARE(source.imported, asked ? QStringList{"log.csv"} : QStringList{});
    if (result.tornLines.size() > 50)
        QVERIFY(ran.out.contains(", 51, and 50 more\n"));
}

// Rows of what check() finds, the store state, and the expected exit and outputs; out must match
// exactly, err only in part.
void TestRecordsCommand::check_data()
{
    using S = StoreOpening::State;
    QTest::addColumn<std::optional<QString>>("problem");
    QTest::addColumn<StoreOpening::State>("state");
    QTest::addColumn<RecordsExit>("exit");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("sound") << std::optional<QString>() << S::Writable << RecordsExit::Done
                           << "/records/records.sqlite: sound\n"
                           << "";
    // The problem's line feed comes out as \x0a inside a one-line error, like any other control
    // character.
    QTest::newRow("not sound")
        << std::optional<QString>("*** in database main ***\nPage 3: btreeInitPage() "
                                  "returns error code 11")
        << S::ReadOnly << RecordsExit::Error << ""
        << "tessavar-records: /records/records.sqlite is not sound: *** in database main "
           "***\\x0aPage 3";
    // A store that cannot be opened is an Error even though no problem is found.
    QTest::newRow("cannot be opened") << std::optional<QString>() << S::Failed << RecordsExit::Error << ""
                                      << "cannot be opened: not a database";
}

void TestRecordsCommand::check()
{
    QFETCH(std::optional<QString>, problem);
    QFETCH(StoreOpening::State, state);
    QFETCH(RecordsExit, exit);
    QFETCH(QString, out);
    QFETCH(QString, err);
    FakeSource source;
    source.problem = problem;
    source.opening = {state, state == StoreOpening::State::Writable ? "" : "not a database"};
    const Ran ran = run(source, {"check"});
    QCOMPARE(ran.exit, exit);
    QCOMPARE(ran.out, out);
    QVERIFY2(err.isEmpty() ? ran.err.isEmpty() : ran.err.contains(err), qPrintable(ran.err));
}

void TestRecordsCommand::readsEveryPage()
{
    // More controllers and actions than one page of the store holds.
    FakeSource source;
    for (int k = 0; k < 2500; ++k) {
        ControllerRecords r;
        r.summary.model = "EHA4-210315";
        // Serials S0000 to S2499, zero-padded to four digits, so S0000 names exactly the first
        // controller.
        r.summary.serial = QStringLiteral("S%1").arg(k, 4, 10, QLatin1Char('0'));
        source.records.push_back(r);
    }
    // The list must hold all 2500 controllers, not just the first page.
    const Ran listed = run(source, {"list"});
    QCOMPARE(listed.exit, RecordsExit::Done);
    // One header line plus one line per controller; there is no footnote, since no controller has
    // T63 figures.
    QCOMPARE(listed.out.count('\n'), 1 + 2500);
    QVERIFY(listed.out.contains("S2499"));

    ControllerRecords& busy = source.records.front();
    // Ids are pushed from 2100 down to 1, all with the same time, so the actions sit newest first
    // by id, as the store gives them.
    for (int k = 2100; k > 0; --k)
        busy.actions.push_back(
            action(k, "2024-05-02T14:10:00Z", std::nullopt, "%RS", ServiceOutcome::Ok, {}));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Ran exported =
        run(source, {"export", "--serial", "S0000", "--format", "json", "--out", dir.filePath("a.json")});
    QCOMPARE(exported.exit, RecordsExit::Done);
    const QJsonArray actions =
        QJsonDocument::fromJson(fileContent(dir.filePath("a.json")))["actions"].toArray();
    // All 2100 actions arrive, not just the first page.
    QCOMPARE(actions.size(), 2100);
    // Rows of the same time in the order they were written.
    QCOMPARE(actions.first()["id"].toInteger(), 1);
    QCOMPARE(actions.last()["id"].toInteger(), 2100);
}

// Runs the tests under a core application without a GUI.
QTEST_GUILESS_MAIN(TestRecordsCommand)
#include "tst_RecordsCommand.moc"
