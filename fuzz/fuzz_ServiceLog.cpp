#include "ServiceLog.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The service log of earlier versions, brought into the records: any content is read without harm,
// torn rows are named by line in order, and every row read writes a row that reads back the same. A
// field with a line break in it is left out of the round trip: a line of it that begins like a row's
// time is taken for the start of the next row (a torn row's end), by design. The rows as UTF-8 are the
// same rows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    ServiceLogReader reader(content);
    ServiceLogReader asText(content); // the same rows as valid UTF-8, for the records store
    while (const auto entry = reader.next()) {
        const auto row = asText.nextText();
        if (!row || row->timeUtc != entry->timeUtc || row->outcome != entry->outcome)
            std::abort();
        for (const auto& [utf8, same] : {std::pair{row->port, entry->port},
                                         {row->model, entry->identity.ModelNo},
                                         {row->serial, entry->identity.SerialNo},
                                         {row->version, entry->identity.VersionNo},
                                         {row->command, entry->command},
                                         {row->detail, entry->detail}}) {
            if (!utf8.isValidUtf8() || QString::fromUtf8(utf8) != same)
                std::abort();
        }
        const QString text = ServiceLogFields(*entry).join(QLatin1Char(','));
        if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
            continue;
        const QByteArray again = QByteArray(ServiceLogHeader) + '\n' + ServiceLogRow(*entry);
        ServiceLogReader reread(again);
        const auto same = reread.next();
        if (!same || same->command != entry->command || same->detail != entry->detail ||
            same->outcome != entry->outcome || reread.next())
            std::abort();
    }
    if (asText.nextText() || asText.tornLines() != reader.tornLines())
        std::abort();
    const QList<int>& torn = reader.tornLines();
    for (qsizetype i = 1; i < torn.size(); ++i)
        if (torn[i] <= torn[i - 1])
            std::abort();
    return 0;
}
