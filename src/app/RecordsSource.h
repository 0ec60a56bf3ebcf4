#pragma once

#include "RecordsStore.h"

#include <QString>

#include <optional>
#include <vector>

// What tessavar-records asks of the records store: the store itself in the program
// (RecordsStoreSource), a few rows in memory in the tests. The reads are the store's.
class RecordsSource
{
public:
    virtual ~RecordsSource() = default;

    virtual QString path() const = 0;
    // Whether the store's file is there: reading it never makes one.
    virtual bool exists() const = 0;
    virtual StoreOpening open() = 0;

    virtual std::vector<ControllerSummary> controllers(const QString& serialPrefix, int limit,
                                                       int offset) const = 0;
    virtual std::vector<StoredAction> actions(const ActionQuery& query) const = 0;
    virtual std::vector<StoredVisit> visits(const QString& model, const QString& serial) const = 0;
    virtual std::vector<ParameterSnapshot> snapshots(const QString& model, const QString& serial) const = 0;
    virtual std::vector<StoredStepTest> stepTests(const QString& model, const QString& serial) const = 0;
    virtual LogImport importCsvLog(const QString& csvPath) = 0;
    virtual std::optional<QString> check() const = 0;
};
