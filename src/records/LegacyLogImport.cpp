/*
 * Runs the import on a worker thread with its own store connection. A local event loop keeps the
 * progress dialog painted meanwhile, and the call returns only after the thread has ended.
 */
#include "LegacyLogImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

#include <memory>

LogImport ImportLegacyLog(const QString& storePath, const QString& logPath)
{
    constexpr int Steps = 1000;
    QProgressDialog dialog(
        QCoreApplication::translate("LegacyLogImport", "Bringing the service log %1 into the records...")
            .arg(QDir::toNativeSeparators(logPath)),
        QString(), 0, Steps);
    //: The title of the progress window: the workshop's records store
    dialog.setWindowTitle(QCoreApplication::translate("LegacyLogImport", "Records"));
    dialog.setCancelButton(nullptr); // half an import is no import: it is one transaction
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(500);

    LogImport result;
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        RecordsStore store(storePath);
        store.open();
        result = store.importCsvLog(logPath, [&dialog](qint64 done, qint64 total) {
            const int step = total > 0 ? int(done * Steps / total) : 0;
            // The callback runs on the worker, so the dialog is set by a call queued to the
            // dialog's thread; 250 of 500 bytes gives step 500.
            QMetaObject::invokeMethod(&dialog, [&dialog, step] { dialog.setValue(step); });
        });
    }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    // The loop quits on finished; wait() then joins the thread, so the result is whole before it
    // is returned.
    worker->wait();
    return result;
}
