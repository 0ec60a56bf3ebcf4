#include "StoreIntegrity.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>

QString IntegrityFindings(const QSqlDatabase& db, const QString& pragma)
{
    QSqlQuery query(db);
    if (!query.exec(pragma))
        return query.lastError().text();
    QStringList findings;
    while (query.next())
        findings.append(query.value(0).toString());
    if (findings.isEmpty())
        //: What SQLite's integrity check found when it gave no result row at all
        return QCoreApplication::translate("RecordsStore", "no answer");
    return findings == QStringList{QStringLiteral("ok")} ? QString() : findings.join(QLatin1Char('\n'));
}

namespace {

QString quickCheck(const QString& path, const QString& connectOptions)
{
    static QAtomicInteger<quint64> checks;
    const QString name = QStringLiteral("tessavar-records-check-%1").arg(++checks);
    QString findings;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(connectOptions);
        findings =
            db.open() ? IntegrityFindings(db, QStringLiteral("PRAGMA quick_check")) : db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(name); // on the thread that added it, with no QSqlDatabase of it left
    return findings;
}

} // namespace

BackgroundQuickCheck::BackgroundQuickCheck(const QString& path, const QString& connectOptions,
                                           std::function<void()> done)
{
    thread_.reset(
        QThread::create([this, path, connectOptions] { findings_ = quickCheck(path, connectOptions); }));
    // The thread object lives on this thread: its end is told here, queued.
    QObject::connect(thread_.get(), &QThread::finished, thread_.get(), std::move(done));
    thread_->start();
}

BackgroundQuickCheck::~BackgroundQuickCheck()
{
    thread_->wait();
}

QString BackgroundQuickCheck::findings()
{
    thread_->wait();
    return findings_;
}
