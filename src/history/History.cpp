#include "History.h"

#include "NumberText.h"

#include <QFile>
#include <QSaveFile>

#include <cmath>
#include <optional>

QString FormatHistoryNumber(float value)
{
    if (value == 0.0f)
        return QStringLiteral("0");
    QString text = QString::number(double(value), 'g', 7);
    if (text.contains(QLatin1Char('e'))) {
        text = QString::number(double(value), 'f', 7);
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

bool SaveHistory(const QString& path, const HistoryBuffer& buffer)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = QByteArray::number(buffer.count) + "\r\n";
    text.reserve(qsizetype(buffer.count) * 14 + 16);
    for (int i = 0; i < buffer.count; ++i) {
        const HistorySample& s = buffer.samples[std::size_t(i)];
        text += FormatHistoryNumber(s.SP).toLatin1() + ',' + FormatHistoryNumber(s.PV).toLatin1() + "\r\n";
    }
    return file.write(text) == text.size() && file.commit();
}

namespace {

// Fields are separated by commas and line ends; blanks around a field do not count.
class FieldReader
{
public:
    explicit FieldReader(QByteArray text) : text_(std::move(text)) {}

    std::optional<double> next()
    {
        while (pos_ < text_.size()) {
            qsizetype end = pos_;
            while (end < text_.size() && text_[end] != ',' && text_[end] != '\r' && text_[end] != '\n')
                ++end;
            const QByteArray field = text_.mid(pos_, end - pos_).trimmed();
            pos_ = end + 1;
            if (field.isEmpty())
                continue;
            bool ok = false;
            const double value = field.toDouble(&ok);
            if (!ok)
                return std::nullopt;
            return value;
        }
        return std::nullopt;
    }

private:
    QByteArray text_;
    qsizetype pos_ = 0;
};

} // namespace

bool LoadHistory(const QString& path, HistoryBuffer& buffer)
{
    QFile file(path);
    // A file longer than the largest recording can hold is not a history file.
    constexpr qint64 Largest = qint64(HistoryBuffer::Capacity) * 64 + 64;
    if (!file.open(QIODevice::ReadOnly) || file.size() > Largest)
        return false;
    FieldReader fields(file.readAll());
    file.close();
    const auto count = fields.next();
    if (!count || std::abs(*count) > 1e9)
        return false;
    buffer.count = int(RoundHalfEven(*count));
    for (int i = 0; i < buffer.count; ++i) {
        if (i >= HistoryBuffer::Capacity)
            return false;
        const auto sp = fields.next();
        const auto pv = sp ? fields.next() : std::nullopt;
        if (!pv)
            return false;
        buffer.samples[std::size_t(i)] = {float(*sp), float(*pv)};
    }
    return true;
}
