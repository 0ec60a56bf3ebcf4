#pragma once

#include "ServiceLog.h"
#include "SharedEvent.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QPair>

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BackgroundQuickCheck;
class QSqlDatabase;

// The workshop's records of every controller it serviced, in one SQLite file: visits, service
// actions, parameter snapshots, step tests and recordings. A controller is its model and serial
// number. Every write is one transaction, so a row is there whole or not at all (full disk, kill -9,
// power loss). One store object is one connection: use it on one thread only (an integrity check in
// the background has a connection of its own, on its own thread).

// What the store was opened as.
struct StoreOpening
{
    enum class State {
        Writable,
        ReadOnly, // written by a newer version, or failing its integrity check: read, never rewritten
        Failed,   // cannot be read at all (not a regular file, not a database, no driver, ...)
    };
    State state = State::Failed;
    QString message; // why it is read-only or failed, for the user; empty when writable
};

// When open() runs SQLite's integrity check on a store that holds records already.
enum class IntegrityCheck {
    BeforeOpening, // open() returns with its verdict
    InBackground,  // on a thread of its own, while the program goes on (see open())
};

// Where an action happened, beside the row of the service log it is.
struct ActionContext
{
    std::optional<qint64> visitId;
    QString reason;     // typed by the technician; empty is fine
    QString technician; // the OS user by default
    QString pc;         // the PC's host name
    QString source;     // "tessavar", "tessavar-steptest", "import"
};

// An action as stored.
struct StoredAction
{
    qint64 id = 0;
    ServiceLogEntry entry;
    ActionContext context;
    // When the records server received it, for an action recorded on another PC.
    std::optional<QDateTime> receivedUtc;
};

// Which actions to read: of one controller (both fields set) or of all; newest first.
struct ActionQuery
{
    QString model;
    QString serial;
    int limit = 1000;
    int offset = 0;
};

struct VisitStart
{
    DeviceIdentity identity;
    QString port;
    QString pc;
    QString technician;
    QDateTime timeUtc;
};

enum class VisitEnd { Lost, Closed };

struct StoredVisit
{
    qint64 id = 0;
    DeviceIdentity identity;
    QString port;
    QString pc;
    QString technician;
    QDateTime startedUtc;
    std::optional<QDateTime> endedUtc;
    std::optional<VisitEnd> end;
    // When the records server received it, for a visit recorded on another PC.
    std::optional<QDateTime> receivedUtc;
};

enum class SnapshotTag { AsFound, Sent, AsLeft };
QString SnapshotTagText(SnapshotTag tag); // "as found", "sent", "as left"

// A parameter block: its decoded fields (name, value as text) in the block's order and the raw reply.
struct ParameterSnapshot
{
    qint64 id = 0;
    DeviceIdentity identity;
    std::optional<qint64> visitId;
    QDateTime timeUtc;
    SnapshotTag tag = SnapshotTag::AsFound;
    QList<QPair<QString, QString>> fields;
    QByteArray raw;
};

// The figures of one step of a stored step test (seconds, percent; empty where not reached).
struct StoredStepFigures
{
    int step = 0;
    double fromPct = 0.0;
    double toPct = 0.0;
    std::optional<double> deadTimeS, t63S, t86S, t98S;
    double overshootPct = 0.0;
    std::optional<double> finalErrorPct, settlingS, gain;
};

struct StoredStepTest
{
    qint64 id = 0;
    DeviceIdentity identity;
    std::optional<qint64> visitId;
    QDateTime timeUtc;
    QString settings; // the test's description, e.g. "step test 0.0-100.0 % by 25.0 %, hold 8.0 s"
    QString outcome;  // how it ended, e.g. "Complete", "Stopped by the user after step 1 of 6"
    bool complete = false;
    QString folder; // where its files were saved, when they were
    std::vector<StoredStepFigures> figures;
    QByteArray samplesCsv;  // the samples as samples.csv writes them
    bool reference = false; // read only: whether it is its controller's reference
};

struct StoredRecording
{
    DeviceIdentity identity;
    QDateTime timeUtc;
    QString path;
    int samples = 0;
    double seconds = 0.0;
};

// One line of the controllers table.
struct ControllerSummary
{
    QString model;
    QString serial;
    QDateTime lastSeenUtc;
    QString lastTechnician;
    int visits = 0;
    int actions = 0;
    std::optional<double> lastT63S;      // T63 of the first step of the latest complete test
    std::optional<double> referenceT63S; // the same of the reference test
};

// What an import of a CSV service log did.
struct LogImport
{
    bool alreadyImported = false; // the same file content was imported before: nothing added
    int imported = 0;
    QList<int> tornLines; // lines that could not be read, reported, not added
    std::optional<QString> error;
};

class RecordsStore
{
    Q_DECLARE_TR_FUNCTIONS(RecordsStore)

public:
    static constexpr int SchemaVersion = 2;

    // records.sqlite in the application data folder shared by tessavar and tessavar-steptest.
    static QString DefaultPath();
    // records-demo.sqlite beside it: the demo's simulated controller never mixes with real ones.
    static QString DemoPath();

    explicit RecordsStore(QString path);
    ~RecordsStore();
    RecordsStore(const RecordsStore&) = delete;
    RecordsStore& operator=(const RecordsStore&) = delete;

    // Opens the file (made when missing, with its folder), brings an older schema up to date version
    // by version, checks integrity. May be called again after a failure.
    //
    // With IntegrityCheck::InBackground a store that holds records is opened to be read at once and
    // said Writable while its check runs on a thread and a connection of its own: nothing is written,
    // not even by the opening, before the check has found the store sound. A write that comes earlier
    // waits for the verdict; a damaged store turns ReadOnly with the message a check before the
    // opening gives, and refuses the write. Needs an event loop on this thread for the verdict to be
    // taken without a write.
    StoreOpening open(IntegrityCheck integrity = IntegrityCheck::BeforeOpening);
    // Opens the file only to read it, as a window that never writes does: nothing is made or brought
    // up to date, and the integrity check is left to the program's own writing connection, so a large
    // store opens at once. ReadOnly (with no message) when it could be opened.
    StoreOpening openToRead();
    const QString& path() const { return path_; }
    bool isWritable() const { return opening_.state == StoreOpening::State::Writable; }
    const StoreOpening& opening() const { return opening_; }

    // The background check has not given its verdict yet.
    bool isChecking() const;
    // Waits for the background check, when its verdict is still to come, and takes it: the store is
    // then opened for writing, or turns ReadOnly. Every write does this first.
    void awaitCheck();
    // Told on this thread once the background check's verdict was taken, with how the store stands.
    std::function<void(const StoreOpening&)> checked;

    // Writes: nothing on success, else the reason (the row is not there then).
    std::optional<QString> addAction(const ServiceLogEntry& entry, const ActionContext& context = {});
    // The new visit's id.
    std::optional<qint64> beginVisit(const VisitStart& start, QString* error = nullptr);
    std::optional<QString> endVisit(qint64 visitId, VisitEnd end, const QDateTime& timeUtc);
    // A serial number written to a controller: the old and the new name the same controller.
    std::optional<QString> linkSerialChange(const DeviceIdentity& before, const DeviceIdentity& after,
                                            const QDateTime& timeUtc);
    std::optional<QString> addSnapshot(const ParameterSnapshot& snapshot);
    // The first complete test of a controller becomes its reference.
    std::optional<QString> addStepTest(const StoredStepTest& test, qint64* id = nullptr);
    std::optional<QString> makeReference(qint64 stepTestId);
    std::optional<QString> addRecording(const StoredRecording& recording);

    // Reads (empty on a failed store).
    std::vector<StoredAction> actions(const ActionQuery& query) const;
    std::vector<StoredVisit> visits(const QString& model, const QString& serial) const;
    std::vector<ParameterSnapshot> snapshots(const QString& model, const QString& serial) const;
    std::optional<ParameterSnapshot> lastSnapshot(const QString& model, const QString& serial) const;
    std::vector<StoredStepTest> stepTests(const QString& model, const QString& serial) const;
    std::vector<StoredRecording> recordings(const QString& model, const QString& serial) const;
    // Controllers whose serial number begins with serialPrefix (all when empty), most recently seen
    // first.
    std::vector<ControllerSummary> controllers(const QString& serialPrefix = {}, int limit = 1000,
                                               int offset = 0) const;

    // Imports a CSV service log (as ServiceLog wrote it) once: the same content again adds nothing.
    // progress, when given, hears now and then how many of the file's bytes are in (on this thread).
    LogImport importCsvLog(const QString& csvPath,
                           const std::function<void(qint64 done, qint64 total)>& progress = {});

    // Runs SQLite's integrity check: nothing when sound, else what it found.
    std::optional<QString> check() const;

    // Sharing with a records server, named by its id (see SharedEvent.h).
    // This store's own id: every row recorded here is the store's.
    QString origin() const;
    // Up to limit rows recorded here that server does not have yet, in the order they are sent.
    std::vector<SharedEvent> unsharedEvents(const QString& server, int limit) const;
    // Notes that server has the given rows of unsharedEvents().
    std::optional<QString> markShared(const QString& server, const std::vector<SharedEvent>& events);
    // How many rows recorded here server does not have yet.
    qint64 unsharedCount(const QString& server) const;
    // The last of server's rows taken in (its receipt order), 0 before the first.
    qint64 pulledThrough(const QString& server) const;
    // Controllers (model, serial number) known here whose rows recorded elsewhere have not been taken
    // in from server yet.
    std::vector<QPair<QString, QString>> controllersToCatchUp(const QString& server, int limit) const;
    // Takes in rows recorded elsewhere, in one transaction; a row already here is left as it is, and
    // this store's own rows are skipped. With onlyKnownControllers, rows of controllers not known
    // here are skipped too. Then server's mark moves to pulledThrough (when given) and caughtUp are
    // noted as caught up.
    struct SharedIntake
    {
        std::vector<SharedEvent> events;
        bool onlyKnownControllers = true;
        std::optional<qint64> pulledThrough;
        std::vector<QPair<QString, QString>> caughtUp;
    };
    std::optional<QString> takeShared(const QString& server, const SharedIntake& intake,
                                      int* taken = nullptr);

private:
    enum class Purpose { Read, Write };
    // What keeps the file from being opened for the purpose at all; nothing when it can be tried.
    std::optional<QString> unopenable(Purpose purpose) const;
    // This object's connection, named after it, on the file.
    QSqlDatabase database() const;
    // Keeps how the store was opened, and returns it.
    StoreOpening remember(StoreOpening opening);
    // The connection opened for writing and the schema brought up to date, after the checks.
    StoreOpening openForWriting();
    // Forgets the background check of an earlier opening, once it has ended.
    void endCheck();
    // Why the store takes no writes, once the background check's verdict is in; nothing when it does.
    std::optional<QString> writeRefusal();

    QString path_;
    QString connection_; // the QSqlDatabase connection's name, unique to this object
    StoreOpening opening_;
    std::unique_ptr<BackgroundQuickCheck> check_; // of the last opening in the background
    bool checkTaken_ = false;                     // its verdict is in opening_
};

// Everything the store keeps of one controller.
struct ControllerRecords
{
    ControllerSummary summary; // its model and serial number at least
    std::vector<StoredVisit> visits;
    std::vector<StoredAction> actions;
    std::vector<ParameterSnapshot> snapshots;
    std::vector<StoredStepTest> stepTests;
    std::vector<StoredRecording> recordings;
};

// Reads all the records of one controller (model and serial number) from store.
ControllerRecords LoadControllerRecords(const RecordsStore& store, const QString& model,
                                        const QString& serial);

// The actions as a CSV file for a spreadsheet: the service log's header, RFC 4180 quoting, CRLF line
// ends, UTF-8 with a byte order mark, and every field that begins with = + - @ or a tab prefixed with
// an apostrophe so that it shows as text.
QByteArray ActionsCsv(const std::vector<StoredAction>& actions);
