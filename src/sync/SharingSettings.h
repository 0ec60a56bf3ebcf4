#pragma once

#include "RecordsSync.h"

#include <QString>

// Where a PC shares its records: the setting records/server (a postgresql:// URL without a password;
// empty: the records stay on this PC) and records/pull ("known": rows of the controllers this PC has
// records of; "all": every controller's).
QString SharedServerUrl();
// Nothing when kept, else why the URL was refused (it is not kept then). Empty stops sharing.
std::optional<QString> SetSharedServerUrl(const QString& url);
PullScope SharedPullScope();
void SetSharedPullScope(PullScope scope);
