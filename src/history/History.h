#pragma once

#include <QString>

#include <vector>

// One recorded sample: the scaled SP and PV readings in percent.
struct HistorySample
{
    float SP = 0.0f;
    float PV = 0.0f;
};

// A recording or a loaded history file. Allocated once at full size, so appending a sample is a
// store and an increment.
struct HistoryBuffer
{
    static constexpr int Capacity = 75001; // a little over two hours at ten samples a second
    std::vector<HistorySample> samples = std::vector<HistorySample>(Capacity);
    int count = 0;
};

// A value as the history file holds it: seven significant digits, a period, no trailing zeros,
// no zero before the period (".5"), "0" for zero.
QString FormatHistoryNumber(float value);

// Writes the count line and one "SP,PV" line per sample, each ended by CR LF. The file is replaced
// only when the whole of it could be written.
bool SaveHistory(const QString& path, const HistoryBuffer& buffer);

// Reads a history file into buffer. On failure buffer.count may already hold the file's count and
// the samples read so far, as the file said.
bool LoadHistory(const QString& path, HistoryBuffer& buffer);
