#include "CommandLine.h"
#include "RecordsCommand.h"
#include "RecordsStoreSource.h"
#include "ServerCommand.h"
#include "TerminalPasswords.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

// The workshop's records on the command line, for scripts and the workshop.
int main(int argc, char* argv[])
{
    const CommandLine line = ParseCommandLine(Program::Records, ArgumentsOf(argc, argv));
    if (line.action != CommandLine::Action::Run)
        return FinishCommandLine(line);
    const RecordsOptions& options = line.records;
    // A report's text needs the fonts of a GUI application; no window is ever shown, so no display is
    // needed either. The other commands need no more than the core.
    std::unique_ptr<QCoreApplication> app;
    if (options.command == RecordsOptions::Command::Report) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The name tessavar and tessavar-steptest run under: the same application data folder and settings.
    QCoreApplication::setApplicationName(QStringLiteral("Tessavar"));
    const QString storePath =
        options.recordsPath.isEmpty() ? RecordsStore::DefaultPath() : options.recordsPath;
    QTextStream out(stdout);
    QTextStream err(stderr);
    RecordsExit exit = RecordsExit::Error;
    if (IsServerCommand(options.command)) {
        const ServerPrompts prompts{TerminalPassword([&err](const QString& message) {
                                        err << "tessavar-records: " << message << Qt::endl;
                                    }),
                                    ReadNewPassword};
        exit = RunServerCommand(options, storePath, prompts, out, err);
    } else {
        RecordsStoreSource store(storePath);
        exit = RunRecordsCommand(options, store, out, err);
    }
    out.flush();
    err.flush();
    // A full disk or a closed pipe on stdout: what was shown is not all there.
    if (out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        err << "tessavar-records: the output could not be written\n";
        return int(RecordsExit::Error);
    }
    return int(exit);
}
