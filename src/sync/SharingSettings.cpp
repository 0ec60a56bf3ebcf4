/*
 * Reads and writes the two sharing settings through ProgramSettings: the server URL, kept trimmed
 * in the form ServerAddress gives it, and the pull scope, kept as one of two words.
 */
#include "SharingSettings.h"

#include "ServerAddress.h"

#include "ProgramSettings.h"

namespace {
const QString ServerKey = QStringLiteral("records/server");
const QString PullKey = QStringLiteral("records/pull");
const QString PullAll = QStringLiteral("all");
const QString PullKnown = QStringLiteral("known");
} // namespace

QString SharedServerUrl()
{
    return ProgramSettings().value(ServerKey).toString().trimmed();
}

std::optional<QString> SetSharedServerUrl(const QString& url)
{
    const QString trimmed = url.trimmed();
    // A blank or whitespace-only URL removes the key, so SharedServerUrl then returns empty and
    // sharing stops; nullopt here still means success.
    if (trimmed.isEmpty()) {
        ProgramSettings().remove(ServerKey);
        return std::nullopt;
    }
    QString error;
    const std::optional<ServerAddress> address = ServerAddress::parse(trimmed, &error);
    if (!address)
        return error;
    // Kept in one form, and never with a password (parse refuses one).
    ProgramSettings().setValue(ServerKey, address->text());
    return std::nullopt;
}

PullScope SharedPullScope()
{
    // Any other stored word, and a missing key, reads as KnownControllers.
    return ProgramSettings().value(PullKey, PullKnown).toString() == PullAll ? PullScope::All
                                                                             : PullScope::KnownControllers;
}

void SetSharedPullScope(PullScope scope)
{
    ProgramSettings().setValue(PullKey, scope == PullScope::All ? PullAll : PullKnown);
}
