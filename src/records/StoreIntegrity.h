#pragma once

#include <QString>

#include <functional>
#include <memory>

class QSqlDatabase;
class QThread;

// What an integrity pragma ("PRAGMA quick_check", "PRAGMA integrity_check") found on db: empty when
// the store is sound, else SQLite's findings or why the check could not run.
QString IntegrityFindings(const QSqlDatabase& db, const QString& pragma);

// SQLite's quick check of a store file on a thread of its own, through a connection of its own opened
// with connectOptions (a Qt SQL connection never crosses threads). It starts when made; done is
// called on the thread that made it, from its event loop, once the check has ended.
class BackgroundQuickCheck
{
public:
    BackgroundQuickCheck(const QString& path, const QString& connectOptions, std::function<void()> done);
    ~BackgroundQuickCheck(); // waits for the check to end
    BackgroundQuickCheck(const BackgroundQuickCheck&) = delete;
    BackgroundQuickCheck& operator=(const BackgroundQuickCheck&) = delete;

    // Waits for the check to end, when it has not yet, and returns what it found.
    QString findings();

private:
    std::unique_ptr<QThread> thread_;
    QString findings_; // written by the thread only until it ends
};
