#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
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

// Why a history file was not read, and at which line (0 when the file itself could not be read).
struct HistoryFileError
{
    int line = 0;
    QString reason;
};

// A value as the history file holds it: seven significant digits, a period, no trailing zeros,
// no zero before the period (".5"), "0" for zero.
QString FormatHistoryNumber(float value);

// The whole file: the count line and one "SP,PV" line per sample, each ended by CR LF.
QByteArray HistoryFileBytes(const HistoryBuffer& buffer);

// Reads a file's content into buffer; empty on success. The count must round to a whole number
// from 0 to the capacity and every sample field must be a finite number that a sample can hold.
// On failure buffer.count may already hold the file's count and the samples read so far, as the
// file said; samples beyond the file's count keep what they held.
std::optional<HistoryFileError> ParseHistoryFile(QByteArrayView content, HistoryBuffer& buffer);

// Writes the file; an existing file is replaced only when the whole of it could be written.
// Empty on success, else the reason.
std::optional<QString> SaveHistory(const QString& path, const HistoryBuffer& buffer);

// Reads a history file into buffer, as ParseHistoryFile does; refuses anything that is not a
// regular file no longer than the largest recording can make.
std::optional<HistoryFileError> LoadHistory(const QString& path, HistoryBuffer& buffer);
