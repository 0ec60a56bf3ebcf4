#include "ServiceLog.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The service log of earlier versions, brought into the records: any content is read without harm,
// torn rows are named by line in order, and every row read writes a row that reads back the same. A
// field with a line break in it is left out of the round trip: a line of it that begins like a row's
// time is taken for the start of the next row (a torn row's end), by design.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    ServiceLogReader reader(content);
    while (const auto entry = reader.next()) {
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
    const QList<int>& torn = reader.tornLines();
    for (qsizetype i = 1; i < torn.size(); ++i)
        if (torn[i] <= torn[i - 1])
            std::abort();
    return 0;
}
