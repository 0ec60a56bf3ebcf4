#include "History.h"

#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The history file: any content a user may pick is read without harm; a file that reads is
// written back within the file's seven digits, and what Tessavar writes reads back exactly.

namespace {

// Buffers are 600 kB each: kept across inputs, so that a run does not spend its time clearing
// memory. Only samples below count are ever compared.
HistoryBuffer& buffer(int which)
{
    static HistoryBuffer buffers[3];
    return buffers[which];
}

qsizetype lineBreaks(QByteArrayView content)
{
    return content.count('\r') + content.count('\n');
}

// Seven significant digits, or seven decimals for values too small for them.
bool withinWrittenDigits(float read, float written)
{
    return std::abs(double(read) - double(written)) <= std::abs(double(read)) * 1e-6 + 1e-7;
}

bool sameSamples(const HistoryBuffer& a, const HistoryBuffer& b)
{
    if (a.count != b.count)
        return false;
    for (int i = 0; i < a.count; ++i) {
        const HistorySample& x = a.samples[std::size_t(i)];
        const HistorySample& y = b.samples[std::size_t(i)];
        if (x.SP != y.SP || x.PV != y.PV)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView content(reinterpret_cast<const char*>(data), qsizetype(size));
    HistoryBuffer& read = buffer(0);
    read.count = 0;
    if (const auto error = ParseHistoryFile(content, read)) {
        // A refusal says why, at a line the file has.
        if (error->reason.isEmpty() || error->line < 0 || error->line > lineBreaks(content) + 1)
            std::abort();
        return 0;
    }
    if (read.count < 0 || read.count > HistoryBuffer::Capacity)
        std::abort();
    for (int i = 0; i < read.count; ++i) {
        const HistorySample& s = read.samples[std::size_t(i)];
        if (!std::isfinite(s.SP) || !std::isfinite(s.PV))
            std::abort();
    }

    // Written back, the file reads as the same count and the same values to the file's digits.
    const QByteArray written = HistoryFileBytes(read);
    HistoryBuffer& reread = buffer(1);
    reread.count = 0;
    if (ParseHistoryFile(written, reread) || reread.count != read.count)
        std::abort();
    for (int i = 0; i < read.count; ++i) {
        const HistorySample& r = read.samples[std::size_t(i)];
        const HistorySample& w = reread.samples[std::size_t(i)];
        if (!withinWrittenDigits(r.SP, w.SP) || !withinWrittenDigits(r.PV, w.PV))
            std::abort();
    }

    // What Tessavar wrote and read is a fixed point: saved again it gives the same bytes and reads
    // as the very same samples.
    const QByteArray again = HistoryFileBytes(reread);
    HistoryBuffer& third = buffer(2);
    third.count = 0;
    if (ParseHistoryFile(again, third) || !sameSamples(reread, third) || HistoryFileBytes(third) != again)
        std::abort();
    return 0;
}
