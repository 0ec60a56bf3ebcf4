/*
 * Carries out the server commands of tessavar-records. RunServerCommand builds a ServerRun for one
 * call, and run() dispatches on the command to init-server, add-technician, set-server or sync.
 * The run holds references to the options, store path, prompts and both streams, so it must not
 * outlive that call. Results go to out, and messages go to err through say(), which flushes out
 * first. Each command ends with Done or Error, except that sync with no server set ends with
 * NothingFound.
 */
#include "ServerCommand.h"

#include "ProgramSettings.h"
#include "ServerSchema.h"
#include "SharingSettings.h"
#include "SyncOnce.h"
#include "TerminalText.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

using Command = RecordsOptions::Command;

// "a", "a and b", "a, b and c".
QString namesText(const QStringList& names)
{
    // No names give an empty string, and one name gives itself.
    if (names.size() < 2)
        return names.join(QString());
    // For example, {a, b, c} becomes "a, b" plus " and c".
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

// Why the settings did not reach their file, or nothing. QSettings keeps what it could not write and
// tries again at the next sync, which then fails; a file that could not even be made is not there.
std::optional<QString> settingsNotWritten(bool fileExpected)
{
    const QString path = ProgramSettings().fileName();
    // A fresh QSettings on the same file, synced once more, reports through its status whether the
    // earlier changes could be written.
    QSettings file(path, QSettings::IniFormat);
    file.sync();
    // When a server was set, the file must also exist. When the server was cleared, a missing file
    // is acceptable.
    if (file.status() == QSettings::NoError && (!fileExpected || QFileInfo(path).isFile()))
        return std::nullopt;
    return QStringLiteral("the settings file %1 could not be written").arg(TerminalText(path));
}

class ServerRun
{
public:
    ServerRun(const RecordsOptions& options, const QString& storePath, const ServerPrompts& prompts,
              QTextStream& out, QTextStream& err)
        : options_(options), storePath_(storePath), prompts_(prompts), out_(out), err_(err)
    {
    }

    RecordsExit run()
    {
        // The records' other commands are listed so that the switch names every Command. They fall
        // through to the error below.
        switch (options_.command) {
        case Command::InitServer:
            return initServer();
        case Command::AddTechnician:
            return addTechnician();
        case Command::SetServer:
            return setServer();
        case Command::Sync:
            return sync();
        case Command::List:
        case Command::Show:
        case Command::Export:
        case Command::Report:
        case Command::ImportLog:
        case Command::Check:
            break;
        }
        return fail(QStringLiteral("not a command of the records server"));
    }

private:
    // In the order it happened on a terminal, and before a password prompt that may follow.
    void say(const QString& message)
    {
        out_.flush();
        err_ << "tessavar-records: " << message << Qt::endl;
    }

    RecordsExit fail(const QString& message)
    {
        say(message);
        return RecordsExit::Error;
    }

    // On a parse failure, the parser's message is printed here and nothing is returned. Callers
    // then return Error without a second message.
    std::optional<ServerAddress> addressOf(const QString& url)
    {
        QString error;
        std::optional<ServerAddress> address = ServerAddress::parse(url, &error);
        if (!address)
            say(TerminalText(error));
        return address;
    }

    RecordsExit initServer()
    {
        const std::optional<ServerAddress> address = addressOf(options_.serverUrl);
        if (!address)
            return RecordsExit::Error;
        const ServerInit init = InitServer(*address, prompts_.password);
        const QString database = TerminalText(address->database());
        // What was done stays done, also when the setup stopped half way.
        if (init.databaseCreated)
            out_ << QStringLiteral("created the database %1\n").arg(database);
        if (!init.rolesCreated.isEmpty())
            out_ << QStringLiteral("created the role%1 %2\n")
                        .arg(init.rolesCreated.size() == 1 ? "" : "s", namesText(init.rolesCreated));
        if (init.error)
            return fail(TerminalText(*init.error));
        // Reached only when setup succeeded, so "was there" is never claimed for a setup that
        // stopped part way.
        if (!init.databaseCreated)
            out_ << QStringLiteral("the database %1 was there\n").arg(database);
        QStringList found;
        // Roles not in rolesCreated are reported as already there.
        for (const QString role : {AdminRole, TechnicianRole}) {
            if (!init.rolesCreated.contains(role))
                found << role;
        }
        if (!found.isEmpty())
            out_ << QStringLiteral("the role%1 %2 %3 there\n")
                        .arg(found.size() == 1 ? "" : "s", namesText(found),
                             found.size() == 1 ? "was" : "were");
        // Equal versions mean the schema needed no change.
        if (init.versionBefore == init.info.version)
            out_ << QStringLiteral("the records' schema is at version %1: nothing to do\n")
                        .arg(init.info.version);
        else
            out_ << QStringLiteral("brought the records' schema from version %1 to %2\n")
                        .arg(init.versionBefore)
                        .arg(init.info.version);
        out_ << QStringLiteral("server id %1\n").arg(init.info.id.toString(QUuid::WithoutBraces));
        return RecordsExit::Done;
    }

    RecordsExit addTechnician()
    {
        const QString& name = options_.technician;
        // The name is checked before any connection is made or any password is asked for.
        if (const auto refusal = TechnicianNameRefusal(name))
            return fail(TerminalText(*refusal));
        const std::optional<ServerAddress> address = addressOf(options_.serverUrl);
        if (!address)
            return RecordsExit::Error;
        ServerConnection connection(UniqueConnectionName(QStringLiteral("tessavar-records")));
        if (const auto problem = connection.open(*address, prompts_.password))
            return fail(TerminalText(problem->message));
        // The technicians' group comes with the setup.
        QString error;
        // A failed read stops the command before the new technician's password is asked for.
        if (!ReadServerInfo(connection.database(), &error))
            return fail(TerminalText(error));
        QString refusal;
        const std::optional<QString> password = prompts_.newPassword(name, &refusal);
        // The refusal explains why no password came, and nothing has been added to the server.
        if (!password)
            return fail(QStringLiteral("%1: the technician %2 was not added").arg(refusal, name));
        if (const auto failed = AddTechnician(connection.database(), name, *password))
            return fail(TerminalText(*failed));
        out_ << QStringLiteral("added the technician %1\n").arg(name);
        // The technician's own address, for set-server on the technician's PC.
        QUrl url(options_.serverUrl.trimmed());
        // The typed URL with its user replaced by the new technician. If the result does not
        // parse, the hint is left out but the command still succeeds.
        url.setUserName(name);
        if (const auto own = ServerAddress::parse(url.toString(QUrl::FullyEncoded)))
            out_ << QStringLiteral("on the technician's PC: tessavar-records set-server %1\n")
                        .arg(own->text());
        return RecordsExit::Done;
    }

    RecordsExit setServer()
    {
        // An empty URL clears the shared server instead of setting one.
        const bool stop = options_.serverUrl.trimmed().isEmpty();
        if (const auto refusal = SetSharedServerUrl(options_.serverUrl))
            return fail(TerminalText(*refusal));
        // The pull scope changes only when the option was given, and otherwise keeps its stored
        // value.
        if (options_.pull)
            SetSharedPullScope(options_.pull == RecordsOptions::Pull::All ? PullScope::All
                                                                          : PullScope::KnownControllers);
        // Checked before any success message, so a setting that was not saved is never reported as
        // set.
        if (const auto problem = settingsNotWritten(!stop))
            return fail(*problem);
        if (stop) {
            out_ << QStringLiteral("no server is set: the records stay on this PC\n");
            return RecordsExit::Done;
        }
        out_ << QStringLiteral("records shared through %1\n").arg(SharedServerUrl());
        // Reports the scope read back from the settings, which may come from an earlier run.
        out_ << (SharedPullScope() == PullScope::All
                     ? QStringLiteral("taking in the records of every controller\n")
                     : QStringLiteral("taking in the records of the controllers this PC has records of\n"));
        return RecordsExit::Done;
    }

    RecordsExit sync()
    {
        // A URL given with the command is used for this sync only and is not written to the
        // settings here.
        const QString url = options_.serverUrl.isEmpty() ? SharedServerUrl() : options_.serverUrl;
        if (url.isEmpty()) {
            say(QStringLiteral("no server is set: give one with set-server URL, or sync --server URL"));
            return RecordsExit::NothingFound;
        }
        const std::optional<ServerAddress> address = addressOf(url);
        if (!address)
            return RecordsExit::Error;
        // The pull scope always comes from the settings, even when the URL was given with the
        // command.
        const OneSync sync = SyncOnce(storePath_, *address, SharedPullScope(), prompts_.password);
        // The lines are printed before the problem is checked, so whatever the sync did is shown
        // even when it fails.
        for (const QString& line : OneSyncLines(sync))
            out_ << line << '\n';
        if (const auto problem = OneSyncProblem(sync))
            return fail(*problem);
        return RecordsExit::Done;
    }

    // Every member is a reference, owned by RunServerCommand's caller.
    const RecordsOptions& options_;
    const QString& storePath_;
    const ServerPrompts& prompts_;
    QTextStream& out_;
    QTextStream& err_;
};

} // namespace

RecordsExit RunServerCommand(const RecordsOptions& options, const QString& storePath,
                             const ServerPrompts& prompts, QTextStream& out, QTextStream& err)
{
    // The run is a temporary that lasts only for this call, which keeps its references valid.
    return ServerRun(options, storePath, prompts, out, err).run();
}
