/*
 * Implements RecordsSource by passing each call straight to the one RecordsStore it holds, built
 * from the path given, and returning the store's result as it is.
 */
#include "RecordsStoreSource.h"

#include <QFileInfo>

RecordsStoreSource::RecordsStoreSource(const QString& path) : store_(path) {}

QString RecordsStoreSource::path() const
{
    return store_.path();
}

bool RecordsStoreSource::exists() const
{
    // Asks the file system about the path rather than going through the store, so this check never
    // opens the store and never makes a file.
    return QFileInfo::exists(store_.path());
}

StoreOpening RecordsStoreSource::open()
{
    // The store's answer is handed back unchanged, so what a failed opening means is up to the
    // caller.
    return store_.open();
}

std::vector<ControllerSummary> RecordsStoreSource::controllers(const QString& serialPrefix, int limit,
                                                               int offset) const
{
    return store_.controllers(serialPrefix, limit, offset);
}

std::vector<StoredAction> RecordsStoreSource::actions(const ActionQuery& query) const
{
    return store_.actions(query);
}

std::vector<StoredVisit> RecordsStoreSource::visits(const QString& model, const QString& serial) const
{
    return store_.visits(model, serial);
}

std::vector<ParameterSnapshot> RecordsStoreSource::snapshots(const QString& model,
                                                             const QString& serial) const
{
    return store_.snapshots(model, serial);
}

std::vector<StoredStepTest> RecordsStoreSource::stepTests(const QString& model, const QString& serial) const
{
    return store_.stepTests(model, serial);
}

LogImport RecordsStoreSource::importCsvLog(const QString& csvPath)
{
    return store_.importCsvLog(csvPath);
}

std::optional<QString> RecordsStoreSource::check() const
{
    return store_.check();
}
