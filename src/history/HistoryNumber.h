#pragma once

// The text of one value in the history file, written straight into a character buffer: the one
// rule behind FormatHistoryNumber and the file writer.

// Room one value can take: a sign, 39 digits, a period and 7 decimals for the largest float.
inline constexpr int HistoryNumberRoom = 64;

// Writes value at out (at most HistoryNumberRoom characters) and returns the end of the text.
char* WriteHistoryNumber(char* out, float value);
