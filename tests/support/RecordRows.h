#pragma once

#include "RecordsStore.h"

#include <algorithm>
#include <vector>

// The service actions of a records store, oldest first, as the rows of a log.
inline std::vector<ServiceLogEntry> LoggedRows(const RecordsStore& store)
{
    ActionQuery all;
    all.limit = 1000000;
    std::vector<ServiceLogEntry> rows;
    for (const StoredAction& action : store.actions(all))
        rows.push_back(action.entry);
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// A records store opened as it is made: a test's fixture in one line.
struct OpenedStore : RecordsStore
{
    explicit OpenedStore(const QString& path) : RecordsStore(path) { open(); }
};
