#include "StepResults.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The files of a step-response test picked as a baseline: any content is read without harm, and
// what a file holds writes back as the same file.

namespace {

void readResults(const QByteArray& content)
{
    const BaselineFigures read = ParseResultsCsv(content);
    if (read.error && !read.steps.empty())
        std::abort();
    if (read.error)
        return;
    // The figures read write the file their reader takes again, with the same figures.
    const QByteArray again = ResultsCsv(read.steps);
    const BaselineFigures reread = ParseResultsCsv(again);
    if (reread.error || ResultsCsv(reread.steps) != again)
        std::abort();
}

void readSamples(const QByteArray& content)
{
    const SamplesCsvRead read = ParseSamplesCsv(content);
    if (read.error && !read.samples.empty())
        std::abort();
    for (std::size_t i = 1; i < read.samples.size(); ++i)
        if (read.samples[i].tMs < read.samples[i - 1].tMs || read.samples[i].step < 0)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    readResults(content);
    readSamples(content);
    return 0;
}
