#include "History.h"

#include "AtomicWrite.h"
#include "BoundedRead.h"
#include "HistoryNumber.h"
#include "NumberText.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

// A file longer than the largest recording can hold is not a history file.
constexpr qint64 LargestHistoryFile = qint64(HistoryBuffer::Capacity) * 64 + 64;

// Fields are separated by commas and line ends; blanks around a field do not count, nor do empty
// fields. Lines are counted for the messages: CR LF, a lone CR or a lone LF ends one.
class FieldReader
{
public:
    explicit FieldReader(QByteArrayView text) : p_(text.data()), end_(text.data() + text.size()) {}

    std::optional<std::string_view> next()
    {
        while (p_ < end_) {
            const char* start = p_;
            while (p_ < end_ && *p_ != ',' && *p_ != '\r' && *p_ != '\n')
                ++p_;
            const std::string_view field = trimmed(start, p_);
            fieldLine_ = line_;
            skipSeparator();
            if (!field.empty())
                return field;
        }
        fieldLine_ = line_;
        return std::nullopt;
    }

    // The line of the field last returned, or where the text ended.
    int line() const { return fieldLine_; }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

    static std::string_view trimmed(const char* first, const char* last)
    {
        while (first < last && isBlank(*first))
            ++first;
        while (last > first && isBlank(last[-1]))
            --last;
        return {first, std::size_t(last - first)};
    }

    void skipSeparator()
    {
        if (p_ == end_)
            return;
        const char c = *p_++;
        if (c == '\n' || c == '\r')
            ++line_;
        if (c == '\r' && p_ < end_ && *p_ == '\n')
            ++p_;
    }

    const char* p_;
    const char* end_;
    int line_ = 1;
    int fieldLine_ = 1;
};

enum class FieldValue { Number, NotANumber, OutOfRange };

// A decimal number with an optional sign, leading zero, fraction and exponent.
FieldValue readNumber(std::string_view field, double& value)
{
    const char* first = field.data();
    const char* last = first + field.size();
    if (*first == '+' && ++first < last && *first == '-') // from_chars takes a minus but no plus
        return FieldValue::NotANumber;
    const auto [end, error] = std::from_chars(first, last, value);
    if (end != last || first == last)
        return FieldValue::NotANumber;
    if (error == std::errc::result_out_of_range)
        return FieldValue::OutOfRange;
    if (error != std::errc())
        return FieldValue::NotANumber;
    return std::isfinite(value) ? FieldValue::Number : FieldValue::OutOfRange;
}

// A field as a message shows it: its start, bytes that are no printable ASCII as "?".
QString excerpt(std::string_view field)
{
    constexpr std::size_t Shown = 24;
    QString text;
    for (const char c : field.substr(0, Shown))
        text += (c >= 0x20 && c <= 0x7E) ? QLatin1Char(c) : QLatin1Char('?');
    if (field.size() > Shown)
        text += QStringLiteral("...");
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The reasons are shown in the window that loads the file, in the user's language.
HistoryFileError valueError(const FieldReader& fields, std::string_view field, FieldValue value)
{
    QString reason;
    if (value == FieldValue::NotANumber)
        //: %1 is the field of the history file, in double quotes.
        reason = QCoreApplication::translate("HistoryFile", "The value %1 is not a number.");
    else
        //: %1 is the field of the history file, in double quotes.
        reason = QCoreApplication::translate("HistoryFile",
                                             "The value %1 is not a finite number a sample can hold.");
    return {fields.line(), reason.arg(excerpt(field))};
}

std::optional<HistoryFileError> readCount(FieldReader& fields, int& count)
{
    const auto field = fields.next();
    if (!field)
        return HistoryFileError{
            fields.line(), QCoreApplication::translate("HistoryFile", "The file holds no sample count.")};
    double value = 0;
    const FieldValue read = readNumber(*field, value);
    if (read == FieldValue::Number) {
        const double whole = RoundHalfEven(value);
        if (whole >= 0 && whole <= HistoryBuffer::Capacity) {
            count = int(whole);
            return std::nullopt;
        }
    }
    //: %1 is the first field of the history file, in double quotes.
    if (read == FieldValue::NotANumber)
        return HistoryFileError{
            fields.line(), QCoreApplication::translate("HistoryFile", "The sample count %1 is not a number.")
                               .arg(excerpt(*field))};
    //: %1 is the first field of the history file, in double quotes; %2 the largest count.
    return HistoryFileError{
        fields.line(),
        QCoreApplication::translate("HistoryFile", "The sample count %1 is not a whole number from 0 to %2.")
            .arg(excerpt(*field))
            .arg(HistoryBuffer::Capacity)};
}

} // namespace

QString FormatHistoryNumber(float value)
{
    char text[HistoryNumberRoom];
    const char* end = WriteHistoryNumber(text, value);
    return QString::fromLatin1(text, end - text);
}

QByteArray HistoryFileBytes(const HistoryBuffer& buffer)
{
    const int samples = std::clamp(buffer.count, 0, int(buffer.samples.size()));
    constexpr qsizetype LineRoom = 2 * HistoryNumberRoom + 3;
    // Room for typical lines of readings, "45.3,44.9" and CR LF; grown when larger ones come.
    QByteArray out(qsizetype(samples) * 16 + LineRoom, Qt::Uninitialized);
    char* p = std::to_chars(out.data(), out.data() + LineRoom, buffer.count).ptr;
    *p++ = '\r';
    *p++ = '\n';
    qsizetype used = p - out.data();
    for (int i = 0; i < samples; ++i) {
        if (out.size() - used < LineRoom)
            out.resize(out.size() * 2);
        char* const start = out.data() + used;
        const HistorySample& s = buffer.samples[std::size_t(i)];
        p = WriteHistoryNumber(start, s.SP);
        *p++ = ',';
        p = WriteHistoryNumber(p, s.PV);
        *p++ = '\r';
        *p++ = '\n';
        used += p - start;
    }
    out.resize(used);
    return out;
}

std::optional<HistoryFileError> ParseHistoryFile(QByteArrayView content, HistoryBuffer& buffer)
{
    FieldReader fields(content);
    int count = 0;
    if (auto error = readCount(fields, count))
        return error;
    buffer.count = count;
    constexpr double FloatMax = std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i) {
        float pair[2];
        for (float& target : pair) {
            const auto field = fields.next();
            if (!field)
                return HistoryFileError{
                    fields.line(),
                    //: %1 samples were read of the %2 the file announces.
                    QCoreApplication::translate("HistoryFile", "The file ends after %1 of its %2 samples.")
                        .arg(i)
                        .arg(count)};
            double value = 0;
            FieldValue read = readNumber(*field, value);
            if (read == FieldValue::Number && std::abs(value) > FloatMax)
                read = FieldValue::OutOfRange;
            if (read != FieldValue::Number)
                return valueError(fields, *field, read);
            target = float(value);
        }
        buffer.samples[std::size_t(i)] = {pair[0], pair[1]};
    }
    return std::nullopt;
}

std::optional<QString> SaveHistory(const QString& path, const HistoryBuffer& buffer)
{
    return WriteFileAtomically(path, HistoryFileBytes(buffer));
}

std::optional<HistoryFileError> LoadHistory(const QString& path, HistoryBuffer& buffer)
{
    const BoundedRead file = ReadBoundedFile(path, LargestHistoryFile);
    if (!file.ok())
        return HistoryFileError{0, file.error};
    return ParseHistoryFile(file.content, buffer);
}
