/*
 * Writes and reads the service log, a CSV file of one header line and then one row per command
 * sent to a controller. The Logged* helpers shape a command or detail before it goes into an
 * entry. ServiceLogFields turns an entry into its eight texts, and ServiceLogRow quotes and joins
 * them for ServiceLog::append. ServiceLogReader walks a log's bytes one record at a time, reusing
 * one Record and its Field buffers from row to row. nextRow keeps only rows with eight fields, a
 * readable time and a known outcome, and notes the line of every other row; ParseServiceLog and
 * ServiceLog::read gather the entries.
 */
#include "ServiceLog.h"

#include "BoundedRead.h"
#include "DurableAppend.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The most a log read will take in: 64 << 20 bytes, that is 64 MiB.
constexpr qint64 LargestLog = qint64(64) << 20;
// "*P1", 40 hexadecimal digits, then the password's four bytes as eight digits.
constexpr qsizetype PasswordAt = 43;
constexpr qsizetype PasswordDigits = 8;

// Leaves a field bare unless it holds a comma, a quote or a line end. Otherwise it doubles each
// quote and wraps the whole in quotes, so a"b,c becomes "a""b,c", which nextRecord reads back as
// the same text.
QByteArray quoted(const QString& field)
{
    QByteArray text = field.toUtf8();
    if (!text.contains(',') && !text.contains('"') && !text.contains('\r') && !text.contains('\n'))
        return text;
    text.replace("\"", "\"\"");
    return '"' + text + '"';
}

// The row's time as ServiceLogRow writes it ("2026-12-13T09:30:01.250Z") without the cost of the
// general parser, which a log of a million rows would feel; anything else goes to the parser.
QDateTime timeFromText(QByteArrayView text)
{
    // Reads count decimal digits starting at at, and gives -1 as soon as one is not a digit, which
    // makes the date or time below invalid.
    const auto digits = [&](int at, int count) {
        int value = 0;
        for (int i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    // Only the exact 24-byte shape takes the fast path; its year, month, day, hour, minute, second
    // and millisecond sit at fixed offsets.
    if (text.size() == 24 && text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' &&
        text[16] == ':' && text[19] == '.' && text[23] == 'Z') {
        const int parts[] = {digits(0, 4),  digits(5, 2),  digits(8, 2), digits(11, 2),
                             digits(14, 2), digits(17, 2), digits(20, 3)};
        const QDate date(parts[0], parts[1], parts[2]);
        const QTime time(parts[3], parts[4], parts[5], parts[6]);
        // A year of -1 still makes a valid QDate, so it is tested on its own; a -1 anywhere else
        // already leaves the date or time invalid.
        if (parts[0] >= 0 && date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC);
    }
    // Any other text goes to Qt's ISO parser, and so does a fixed-shape text whose numbers do not
    // form a valid date and time. An invalid result makes nextRow count the row as torn.
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs);
}

// The fields of a row, in the header's order.
enum Column {
    TimeColumn,
    PortColumn,
    ModelColumn,
    SerialColumn,
    VersionColumn,
    CommandColumn,
    OutcomeColumn,
    DetailColumn,
    // Not a field but the count of them, eight, which a row's field count must equal.
    Columns
};

} // namespace

QString ServiceOutcomeText(ServiceOutcome outcome)
{
    switch (outcome) {
    case ServiceOutcome::Ok:
        return QStringLiteral("OK");
    case ServiceOutcome::Fail:
        return QStringLiteral("FAIL");
    case ServiceOutcome::OkAndFail:
        return QStringLiteral("OK+FAIL");
    case ServiceOutcome::NoAnswer:
        return QStringLiteral("none");
    case ServiceOutcome::Stopped:
        return QStringLiteral("stopped");
    case ServiceOutcome::Lost:
        return QStringLiteral("lost");
    case ServiceOutcome::NotSent:
        return QStringLiteral("not sent");
    }
    // Reached only for a value outside the enumeration; the empty text matches no outcome when it
    // is read back.
    return {};
}

std::optional<ServiceOutcome> ServiceOutcomeFromText(QAnyStringView text)
{
    // Tries every outcome's text in turn and compares exactly, so the texts round-trip with
    // ServiceOutcomeText, while "ok" or "OK " give nothing.
    for (ServiceOutcome o :
         {ServiceOutcome::Ok, ServiceOutcome::Fail, ServiceOutcome::OkAndFail, ServiceOutcome::NoAnswer,
          ServiceOutcome::NotSent, ServiceOutcome::Stopped, ServiceOutcome::Lost}) {
        if (QAnyStringView::equal(ServiceOutcomeText(o), text))
            return o;
    }
    return std::nullopt;
}

ServiceOutcome OutcomeOf(const AckResult& ack)
{
    // Not sent wins over any answer flags. Otherwise both answers give OK+FAIL and neither answer
    // gives none.
    if (!ack.sent || ack.notConnected || ack.otherController)
        return ServiceOutcome::NotSent;
    if (ack.ok && ack.fail)
        return ServiceOutcome::OkAndFail;
    if (ack.ok)
        return ServiceOutcome::Ok;
    return ack.fail ? ServiceOutcome::Fail : ServiceOutcome::NoAnswer;
}

QString LoggedCommand(QByteArrayView command)
{
    QByteArray text = command.toByteArray();
    // Strips every trailing carriage return and line feed, so a command ending in "\r\n" and one
    // ending in "\n" are logged alike.
    while (text.endsWith('\r') || text.endsWith('\n'))
        text.chop(1);
    // The eight digits start at byte 43, so a command is masked only when it has at least 51
    // bytes. Because "****" replaces eight bytes, the masked text is four bytes shorter.
    if ((text.startsWith("*P1") || text.startsWith("*P2")) && text.size() >= PasswordAt + PasswordDigits)
        text.replace(PasswordAt, PasswordDigits, "****");
    // Latin-1 maps each byte to one character, so every byte of the command survives.
    return QString::fromLatin1(text);
}

QString LoggedChange(const QString& before, const QString& after)
{
    return before + QStringLiteral("\u2192") + after;
}

QString LoggedTypedText(const QString& typed)
{
    constexpr qsizetype Kept = 24;
    QString text;
    // Keeps the first 24 UTF-16 units. Each unit outside printable ASCII, including each half of a
    // surrogate pair, becomes "?".
    for (const QChar c : typed.left(Kept))
        text += (c.unicode() >= 0x20 && c.unicode() <= 0x7E) ? c : QLatin1Char('?');
    // The ellipsis is added only when something was cut: 30 characters give the first 24 plus
    // "...", while exactly 24 give just those 24.
    return typed.size() > Kept ? text + QStringLiteral("...") : text;
}

QStringList ServiceLogFields(const ServiceLogEntry& e)
{
    // The time is converted to UTC first and written with milliseconds, which is the 24-byte shape
    // that timeFromText reads quickly.
    return {e.timeUtc.toUTC().toString(Qt::ISODateWithMs),
            e.port,
            e.identity.ModelNo,
            e.identity.SerialNo,
            e.identity.VersionNo,
            e.command,
            ServiceOutcomeText(e.outcome),
            e.detail};
}

QByteArray ServiceLogRow(const ServiceLogEntry& e)
{
    QList<QByteArray> fields;
    for (const QString& field : ServiceLogFields(e))
        fields.append(quoted(field));
    // Rows end with a bare line feed; the reader also accepts a carriage return before it.
    return fields.join(',') + '\n';
}

ServiceLogReader::ServiceLogReader(QByteArrayView content) : text_(content)
{
    // The header is read and dropped without being checked; line_ then points at the line after
    // it.
    nextRecord(); // the header
}

bool ServiceLogReader::rowStartsAt(qsizetype pos) const
{
    // "YYYY-MM-DDT"
    static constexpr char Shape[] = "9999-99-99T";
    // Eleven bytes are compared: a "9" stands for any digit, and every other character must match
    // itself. Fewer than eleven bytes left is never a row start.
    constexpr qsizetype Length = sizeof(Shape) - 1;
    if (text_.size() - pos < Length)
        return false;
    for (qsizetype i = 0; i < Length; ++i) {
        const char c = text_[pos + i];
        if (Shape[i] == '9' ? (c < '0' || c > '9') : c != Shape[i])
            return false;
    }
    return true;
}

void ServiceLogReader::Field::start(QByteArrayView at)
{
    text = at;
    copied = false;
}

void ServiceLogReader::Field::add(QByteArrayView run)
{
    if (run.isEmpty())
        return;
    // As long as each run directly follows the last one in the content, the field stays a view of
    // the content and nothing is copied.
    if (!copied && text.data() + text.size() == run.data()) {
        text = QByteArrayView(text.data(), text.size() + run.size()); // nothing left out so far
        return;
    }
    // The first gap, a skipped quote or carriage return, moves the field into copy, and every
    // later run is appended there. A quoted field always takes this path, because its opening
    // quote lies between the field's start and its first run.
    if (!copied) {
        copy.resize(0); // keeps its buffer
        copy.append(text);
        copied = true;
    }
    copy.append(run);
    // text now views copy's buffer, which the next start and add on this field reuse.
    text = copy;
}

QByteArray ServiceLogReader::Field::utf8() const
{
    // Invalid UTF-8 is decoded and encoded again, which replaces each bad sequence with the
    // replacement character.
    if (!text.isValidUtf8())
        return QString::fromUtf8(text).toUtf8(); // as a QString of it would be written
    // A copied field is copied out, because the next record overwrites its buffer; a plain field
    // shares the content's bytes.
    return copied ? text.toByteArray() : QByteArray::fromRawData(text.data(), text.size());
}

void ServiceLogReader::nextRecord()
{
    Record& record = record_;
    // Fields beyond count stay in the list with their buffers, so newField can reuse them.
    record.count = 0;
    record.line = line_;
    record.torn = false;
    const auto newField = [this, &record]() -> Field& {
        if (record.count == record.fields.size())
            record.fields.append(Field());
        Field& field = record.fields[record.count++];
        // Each field starts as an empty view at the current position, so contiguous runs can grow
        // it in place.
        field.start(text_.sliced(pos_, 0));
        return field;
    };
    // Runs of plain characters are added at once.
    const auto plainRun = [this](auto isSpecial) {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && !isSpecial(text_[pos_]))
            ++pos_;
        return text_.sliced(start, pos_ - start);
    };
    Field* field = &newField();
    bool inQuotes = false;
    while (pos_ < text_.size()) {
        if (inQuotes) {
            // Inside quotes, commas and carriage returns are plain text; only a quote or a line
            // feed ends the run.
            field->add(plainRun([](char c) { return c == '"' || c == '\n'; }));
            if (pos_ == text_.size())
                break;
            const char c = text_[pos_++];
            if (c == '\n') {
                ++line_;
                // A line end inside quotes normally belongs to the field. If the next line looks
                // like a row start, the record is cut here instead, with pos_ already at that row.
                if (rowStartsAt(pos_)) {
                    record.torn = true; // the quote never closed: the next row begins here
                    break;
                }
                field->add(text_.sliced(pos_ - 1, 1));
            } else if (pos_ < text_.size() && text_[pos_] == '"') {
                // A doubled quote skips the first quote and keeps the second, so "" inside quotes
                // reads as one quote.
                field->add(text_.sliced(pos_++, 1));
            } else {
                // A quote followed by anything else closes the quotes. Text after it, up to the
                // next comma, still joins the same field, so "ab"c reads as abc.
                inQuotes = false;
            }
        } else {
            field->add(plainRun([](char c) { return c == '"' || c == ',' || c == '\n' || c == '\r'; }));
            if (pos_ == text_.size())
                break;
            const char c = text_[pos_++];
            if (c == '"') {
                // A quote in the middle of an unquoted field also opens quotes from that point on.
                inQuotes = true;
            } else if (c == ',') {
                // For x,"a,b",y the fields are x, a,b and y.
                field = &newField();
            } else if (c == '\n') {
                ++line_;
                break;
            } // a carriage return is left out
        }
    }
    // Text that ends while still inside quotes counts as torn as well.
    record.torn = record.torn || inQuotes;
}

bool ServiceLogReader::nextRow()
{
    while (pos_ < text_.size()) {
        nextRecord();
        Record& r = record_;
        // A line with nothing on it, or with only a carriage return, is skipped and is not counted
        // as torn.
        if (r.count == 1 && r.fields[0].text.isEmpty() && !r.torn)
            continue; // a blank line
        // Rows with more or fewer than eight fields get no time, so they are counted as torn too.
        const bool whole = r.count == Columns;
        r.time = whole ? timeFromText(r.fields[TimeColumn].text) : QDateTime();
        const auto outcome =
            whole ? ServiceOutcomeFromText(QLatin1StringView(r.fields[OutcomeColumn].text)) : std::nullopt;
        if (r.torn || !r.time.isValid() || !outcome) {
            // The line recorded is the one where the record began, as counted in nextRecord.
            tornLines_.append(r.line);
            continue;
        }
        r.outcome = *outcome;
        return true;
    }
    return false;
}

std::optional<ServiceLogEntry> ServiceLogReader::next()
{
    if (!nextRow())
        return std::nullopt;
    // Each field is decoded into a QString, and invalid bytes become replacement characters.
    const auto text = [this](Column column) { return QString::fromUtf8(record_.fields[column].text); };
    return ServiceLogEntry{record_.time,
                           text(PortColumn),
                           DeviceIdentity{text(ModelColumn), text(SerialColumn), text(VersionColumn)},
                           text(CommandColumn),
                           record_.outcome,
                           text(DetailColumn)};
}

std::optional<ServiceLogRowText> ServiceLogReader::nextText()
{
    if (!nextRow())
        return std::nullopt;
    // Each field is taken as UTF-8, shared with the content where the field was plain and copied
    // where it was not.
    const auto text = [this](Column column) { return record_.fields[column].utf8(); };
    return ServiceLogRowText{record_.time,        text(PortColumn),    text(ModelColumn), text(SerialColumn),
                             text(VersionColumn), text(CommandColumn), record_.outcome,   text(DetailColumn)};
}

std::vector<ServiceLogEntry> ParseServiceLog(QByteArrayView content)
{
    std::vector<ServiceLogEntry> entries;
    ServiceLogReader reader(content);
    // The reader's torn lines are dropped along with it; only the readable rows come back.
    while (auto entry = reader.next())
        entries.push_back(std::move(*entry));
    return entries;
}

ServiceLog::ServiceLog(QString path) : path_(std::move(path)) {}

QString ServiceLog::DefaultPath()
{
    // tessavar, tessavar-demo and tessavar-steptest all run under the application name "Tessavar",
    // so they share this file.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/service-log.csv");
}

std::optional<QString> ServiceLog::append(const ServiceLogEntry& entry)
{
    // Makes the log's folder and any missing parents before each append. If that fails, the reason
    // is returned and nothing is written.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return QStringLiteral("The folder of %1 could not be made.").arg(QDir::toNativeSeparators(path_));
    // The header and its line end go along with every row, and AppendDurably's reason, or nothing,
    // comes straight back.
    return AppendDurably(path_, QByteArray(ServiceLogHeader) + '\n', ServiceLogRow(entry));
}

std::vector<ServiceLogEntry> ServiceLog::read() const
{
    // A missing file means there is no log yet, not an error.
    if (!QFileInfo::exists(path_))
        return {};
    const BoundedRead file = ReadBoundedFile(path_, LargestLog);
    // A file that could not be read within LargestLog gives no rows, just as a missing one does.
    return file.ok() ? ParseServiceLog(file.content) : std::vector<ServiceLogEntry>{};
}
