#include "ReaderCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The same bytes, fed in one read and in reads cut where the input's first byte says, must give
// the same state; no input may grow the buffer past the longest reply.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t cut = data[0] % 23 + 1;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));

    ReplyReader whole;
    ReplyReader pieces;
    if (!FeedRead(whole, bytes))
        std::abort();
    for (qsizetype from = 0; from < bytes.size(); from += qsizetype(cut))
        if (!FeedRead(pieces, bytes.sliced(from, std::min<qsizetype>(qsizetype(cut), bytes.size() - from))))
            std::abort();
    if (!SameState(whole.state, pieces.state) || whole.RxBuffer() != pieces.RxBuffer())
        std::abort();
    return 0;
}
