#include "ReaderCheck.h"
#include "ReplyReader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Replies as the port delivers them: the same bytes read in one piece and read in pieces cut
// where the input says must give the same state, the same hook calls and the same buffer, and no
// read may grow the buffer past the longest reply.

namespace {

// Every hook call in order, values exact, so that a split read cannot change what the chart,
// the recording or the parameter window get.
void logHooks(ReplyReader& reader, QList<QByteArray>& log)
{
    auto point = [](const char* what, float sp, float pv) {
        return what + QByteArray::number(double(sp), 'g', 9) + ',' + QByteArray::number(double(pv), 'g', 9);
    };
    reader.hooks.Identity = [&log](const DeviceIdentity& id) {
        log << "@:" + (id.VersionNo + '|' + id.ModelNo + '|' + id.SerialNo).toLatin1();
    };
    reader.hooks.ControlStatus = [&log, point](float sp, float pv) { log << point("C:", sp, pv); };
    reader.hooks.Level = [&log](float level) { log << "A:" + QByteArray::number(double(level), 'g', 9); };
    reader.hooks.Parameters = [&log](QByteArrayView reply) { log << "P:" + reply.toByteArray(); };
    reader.hooks.Acknowledgement = [&log](Ack ack) { log << (ack == Ack::OK ? "OK" : "FAIL"); };
}

// One read as the port hands it over, then every complete reply handled. False when the buffer
// broke its bound: at most the longest reply after the last carriage return, and no more than
// that tail once the complete replies are handled.
bool feed(ReplyReader& reader, QByteArrayView read, QList<QByteArray>& log)
{
    const qsizetype before = reader.RxBuffer().size();
    reader.AppendReceived(read);
    const QByteArray& buffer = reader.RxBuffer();
    if (buffer.size() > before + read.size() || buffer.size() - (buffer.lastIndexOf('\r') + 1) > LongestReply)
        return false;
    while (const auto kind = reader.HandleReply())
        log << "K:" + QByteArray(1, *kind);
    return !reader.hasCompleteReply() && reader.RxBuffer().size() <= LongestReply;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The pieces come from the front of the input, their lengths from its back.
    FuzzedDataProvider input(data, size);
    QList<QByteArray> pieces;
    QByteArray all;
    while (input.remaining_bytes() > 0) {
        const auto length = input.ConsumeIntegralInRange<std::size_t>(0, 2 * LongestReply + 2);
        const std::string piece = input.ConsumeBytesAsString(length);
        pieces << QByteArray(piece.data(), qsizetype(piece.size()));
        all += pieces.last();
    }

    ReplyReader whole;
    QList<QByteArray> wholeLog;
    logHooks(whole, wholeLog);
    if (!feed(whole, all, wholeLog))
        std::abort();

    ReplyReader split;
    QList<QByteArray> splitLog;
    logHooks(split, splitLog);
    for (const QByteArray& piece : pieces)
        if (!feed(split, piece, splitLog))
            std::abort();

    if (!SameState(whole.state, split.state) || whole.RxBuffer() != split.RxBuffer() || wholeLog != splitLog)
        std::abort();
    return 0;
}
