/*
 * Runs the local-store commands of tessavar-records. RunRecordsCommand builds a Run, which refuses
 * server commands, checks that the store exists and that the output path may be written, and opens
 * the store before dispatching to list, show, export, report, import-log or check. Rows are read
 * from the RecordsSource in pages and gathered into one controller's ControllerRecords, which
 * feeds the text, PDF, CSV or JSON output. Results go to out, messages go to err with the
 * program's name in front, and every path ends in a RecordsExit.
 */
#include "RecordsCommand.h"

#include "AtomicWrite.h"
#include "RecordsJson.h"
#include "RecordsOrder.h"
#include "RecordsText.h"
#include "TerminalText.h"
#include "VisitReport.h"
#include "WriteTarget.h"

#include <QFileInfo>

#include <algorithm>

namespace {

using Command = RecordsOptions::Command;

// The store reads in pages of this many rows.
constexpr int PageSize = 1000;

// Calls read at offsets 0, 1000, 2000 and so on until a page comes back shorter than PageSize. For
// example, 2350 rows arrive as 1000, 1000 and 350 in three calls. With exactly 1000 rows, the
// second call returns an empty page, which ends the loop. Rows are moved into the result rather
// than copied.
template <typename Row, typename Read> std::vector<Row> allPages(Read read)
{
    std::vector<Row> rows;
    for (int offset = 0;; offset += PageSize) {
        std::vector<Row> page = read(offset);
        const bool last = page.size() < std::size_t(PageSize);
        rows.insert(rows.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
        if (last)
            return rows;
    }
}

std::vector<ControllerSummary> controllersFrom(const RecordsSource& source, const QString& serialPrefix)
{
    return allPages<ControllerSummary>(
        [&](int offset) { return source.controllers(serialPrefix, PageSize, offset); });
}

// Only the actions are read in pages; the visits, snapshots and step tests each come from a single
// call.
ControllerRecords recordsOf(const RecordsSource& source, const ControllerSummary& controller)
{
    ControllerRecords records;
    records.summary = controller;
    records.visits = source.visits(controller.model, controller.serial);
    records.actions = allPages<StoredAction>([&](int offset) {
        return source.actions(ActionQuery{controller.model, controller.serial, PageSize, offset});
    });
    records.snapshots = source.snapshots(controller.model, controller.serial);
    records.stepTests = source.stepTests(controller.model, controller.serial);
    return records;
}

// Whether path is the store's file or one of SQLite's files beside it: writing there would destroy
// the records.
bool isPartOfStore(const QString& path, const QString& storePath)
{
    // canonicalFilePath resolves links and relative paths, and it is empty for a file that does
    // not exist yet. So a new output file is never taken for part of the store, while a link to
    // the store is caught.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QString store = QFileInfo(storePath).canonicalFilePath();
    if (target.isEmpty() || store.isEmpty())
        return false;
    return target == store || target == store + QLatin1String("-wal") ||
           target == store + QLatin1String("-shm") || target == store + QLatin1String("-journal");
}

class Run
{
public:
    Run(const RecordsOptions& options, RecordsSource& source, QTextStream& out, QTextStream& err)
        : options_(options), source_(source), out_(out), err_(err)
    {
    }

    RecordsExit run()
    {
        // Server commands belong to RunServerCommand; here they end with Error before the store is
        // looked at.
        if (IsServerCommand(options_.command))
            return fail(QStringLiteral("not a command of the store"));
        const QString store = TerminalText(source_.path());
        // Reading makes no store: a path mistyped, or a PC that never serviced a controller.
        if (options_.command != Command::ImportLog && !source_.exists()) {
            say(QStringLiteral("no records yet: %1 is not there").arg(store));
            // An absent store gives NothingFound (1), not Error, so a PC without records is not
            // reported as a failure. Only import-log goes on, since it may create the store.
            return RecordsExit::NothingFound;
        }
        // The output target is checked before the store is opened, so a refused path fails without
        // the store being opened.
        if (options_.command == Command::Export || options_.command == Command::Report) {
            if (const auto refusal = WriteTargetRefusal(options_.outPath))
                return fail(*refusal);
            if (isPartOfStore(options_.outPath, source_.path()))
                return fail(QStringLiteral("%1 is the records store: not written over")
                                .arg(TerminalText(options_.outPath)));
        }
        const StoreOpening opening = source_.open();
        switch (opening.state) {
        case StoreOpening::State::Failed:
            return fail(QStringLiteral("%1 cannot be opened: %2").arg(store, TerminalText(opening.message)));
        // Reading commands carry on with a read-only store and say so on err; import-log, which
        // writes, fails here.
        case StoreOpening::State::ReadOnly:
            if (options_.command == Command::ImportLog)
                return fail(QStringLiteral("%1 is read-only, nothing imported: %2")
                                .arg(store, TerminalText(opening.message)));
            say(QStringLiteral("%1 is read-only: %2").arg(store, TerminalText(opening.message)));
            break;
        case StoreOpening::State::Writable:
            break;
        }
        // The server commands never reach this switch because run returns for them at the start;
        // they are listed so that the switch names every command, and they fall through to the
        // final Error.
        switch (options_.command) {
        case Command::List:
            return list();
        case Command::Show:
        case Command::Export:
        case Command::Report:
            return oneController();
        case Command::ImportLog:
            return importLog();
        case Command::Check:
            return check();
        case Command::InitServer:
        case Command::AddTechnician:
        case Command::SetServer:
        case Command::Sync:
            break;
        }
        return RecordsExit::Error;
    }

private:
    // Every message on err starts with the program's name and ends with a line end.
    void say(const QString& message) { err_ << "tessavar-records: " << message << '\n'; }

    RecordsExit fail(const QString& message)
    {
        say(message);
        return RecordsExit::Error;
    }

    RecordsExit list()
    {
        // The serial is a prefix here: an empty one lists every controller in the store.
        const auto controllers = controllersFrom(source_, options_.serial);
        if (controllers.empty()) {
            say(options_.serial.isEmpty() ? QStringLiteral("no controllers in the records")
                                          : QStringLiteral("no controller's serial number begins with '%1'")
                                                .arg(TerminalText(options_.serial)));
            return RecordsExit::NothingFound;
        }
        out_ << ControllersText(controllers);
        return RecordsExit::Done;
    }

    RecordsExit oneController()
    {
        // The candidates are the controllers whose serial begins with the typed one;
        // ChooseController then keeps only the exact matches. For example, typing 12 reads rows 12
        // and 123 but keeps only 12.
        const ControllerChoice choice =
            ChooseController(controllersFrom(source_, options_.serial), options_.serial, options_.model);
        const QString serial = TerminalText(options_.serial);
        // A non-empty list of models means several models share the serial and none was named.
        // This gives Error (2), not NothingFound, because the user must narrow the choice.
        if (!choice.models.isEmpty()) {
            QStringList models;
            for (const QString& model : choice.models)
                models << TerminalText(model);
            return fail(
                QStringLiteral("controllers of several models have the serial number %1: %2; name one "
                               "with --model")
                    .arg(serial, models.join(QStringLiteral(", "))));
        }
        if (!choice.controller) {
            say(options_.model.isEmpty()
                    ? QStringLiteral("no controller with the serial number %1").arg(serial)
                    : QStringLiteral("no controller %1 with the serial number %2")
                          .arg(TerminalText(options_.model), serial));
            return RecordsExit::NothingFound;
        }
        const ControllerRecords records = recordsOf(source_, *choice.controller);
        // Show prints the records and Report writes one visit as a PDF; Export is the only command
        // left.
        if (options_.command == Command::Show) {
            out_ << ControllerText(records);
            return RecordsExit::Done;
        }
        if (options_.command == Command::Report)
            return report(records);
        return exportRecords(records);
    }

    RecordsExit report(const ControllerRecords& records)
    {
        const QString controller = QStringLiteral("%1 %2").arg(TerminalText(records.summary.model),
                                                               TerminalText(records.summary.serial));
        // A null visit means that no visit matches options_.visit, or, when no visit number was
        // given, that the controller has no visit at all.
        const StoredVisit* visit = ReportedVisit(records, options_.visit);
        if (!visit) {
            say(options_.visit ? QStringLiteral("%1 has no visit %2").arg(controller).arg(*options_.visit)
                               : QStringLiteral("%1 has no visit").arg(controller));
            return RecordsExit::NothingFound;
        }
        const QString outPath = TerminalText(options_.outPath);
        // WriteFileAtomically returns an error text on failure and nothing on success.
        if (const auto error = WriteFileAtomically(options_.outPath, VisitReportPdf(records, visit->id)))
            return fail(QStringLiteral("%1 not written: %2").arg(outPath, TerminalText(*error)));
        out_ << QStringLiteral("wrote the report of visit %1 of %2 to %3\n")
                    .arg(visit->id)
                    .arg(controller, outPath);
        return RecordsExit::Done;
    }

    RecordsExit exportRecords(const ControllerRecords& records)
    {
        // The CSV holds only the actions; the JSON holds visits, actions, snapshots and step tests
        // together.
        const bool csv = options_.format == RecordsOptions::Format::Csv;
        QByteArray content;
        if (csv) {
            // Oldest first, as the service log had them.
            std::vector<StoredAction> actions;
            // InTimeOrder yields pointers into records.actions; each action is copied so that the
            // sorted rows can go to ActionsCsv as one vector.
            for (const StoredAction* action : InTimeOrder(
                     records.actions, [](const StoredAction& a) { return a.entry.timeUtc; },
                     TimeOrder::OldestFirst))
                actions.push_back(*action);
            content = ActionsCsv(actions);
        } else {
            content = ControllerJson(records).toJson();
        }
        const QString outPath = TerminalText(options_.outPath);
        if (const auto error = WriteFileAtomically(options_.outPath, content))
            return fail(QStringLiteral("%1 not written: %2").arg(outPath, TerminalText(*error)));
        const QString controller = QStringLiteral("%1 %2").arg(TerminalText(records.summary.model),
                                                               TerminalText(records.summary.serial));
        if (csv)
            out_ << QStringLiteral("wrote %1 actions of %2 to %3\n")
                        .arg(records.actions.size())
                        .arg(controller, outPath);
        else
            out_ << QStringLiteral("wrote the records of %1 to %2: %3 visits, %4 actions, %5 parameter "
                                   "snapshots, %6 step tests\n")
                        .arg(controller, outPath)
                        .arg(records.visits.size())
                        .arg(records.actions.size())
                        .arg(records.snapshots.size())
                        .arg(records.stepTests.size());
        return RecordsExit::Done;
    }

    RecordsExit importLog()
    {
        // A read-only store was already refused for import-log in run, so the import writes into a
        // writable store. On an import error nothing is printed to out.
        const LogImport import = source_.importCsvLog(options_.logPath);
        if (import.error)
            return fail(QStringLiteral("%1 not imported: %2")
                            .arg(TerminalText(options_.logPath), TerminalText(*import.error)));
        out_ << LogImportText(options_.logPath, import);
        return RecordsExit::Done;
    }

    RecordsExit check()
    {
        const QString store = TerminalText(source_.path());
        // check returns a description of the first problem it finds, or nothing when the store is
        // sound.
        if (const auto problem = source_.check())
            return fail(QStringLiteral("%1 is not sound: %2").arg(store, TerminalText(*problem)));
        out_ << QStringLiteral("%1: sound\n").arg(store);
        return RecordsExit::Done;
    }

    const RecordsOptions& options_;
    RecordsSource& source_;
    QTextStream& out_;
    QTextStream& err_;
};

} // namespace

// Keeps the candidates whose serial is exactly the typed one and, when a model is given, whose
// model matches it. Their models are sorted and duplicates removed. With exactly one distinct
// model, the first matching row is chosen and the models list is cleared. With none, the choice
// has neither a controller nor models. For example, rows (A,12), (B,12) and (A,123) with serial 12
// give models A and B and no controller; adding model B gives the B row.
ControllerChoice ChooseController(const std::vector<ControllerSummary>& candidates, const QString& serial,
                                  const QString& model)
{
    ControllerChoice choice;
    std::vector<const ControllerSummary*> same;
    for (const ControllerSummary& candidate : candidates) {
        if (candidate.serial == serial && (model.isEmpty() || candidate.model == model))
            same.push_back(&candidate);
    }
    for (const ControllerSummary* controller : same)
        choice.models << controller->model;
    choice.models.sort();
    choice.models.removeDuplicates();
    if (choice.models.size() == 1) {
        choice.controller = *same.front();
        choice.models.clear();
    }
    return choice;
}

RecordsExit RunRecordsCommand(const RecordsOptions& options, RecordsSource& source, QTextStream& out,
                              QTextStream& err)
{
    // The Run holds references to options, source and the streams, so it is built and used only
    // within this call.
    return Run(options, source, out, err).run();
}
