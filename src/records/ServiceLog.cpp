#include "ServiceLog.h"

#include "BoundedRead.h"
#include "DurableAppend.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr qint64 LargestLog = qint64(64) << 20;
// "*P1", 40 hexadecimal digits, then the password's four bytes as eight digits.
constexpr qsizetype PasswordAt = 43;
constexpr qsizetype PasswordDigits = 8;

QByteArray quoted(const QString& field)
{
    QByteArray text = field.toUtf8();
    if (!text.contains(',') && !text.contains('"') && !text.contains('\r') && !text.contains('\n'))
        return text;
    text.replace("\"", "\"\"");
    return '"' + text + '"';
}

// Splits one CSV record starting at pos; pos moves past its line end.
QList<QString> nextRecord(QByteArrayView text, qsizetype& pos)
{
    QList<QString> fields;
    QByteArray field;
    bool inQuotes = false;
    while (pos < text.size()) {
        const char c = text[pos++];
        if (inQuotes) {
            if (c == '"' && pos < text.size() && text[pos] == '"') {
                field += '"';
                ++pos;
            } else if (c == '"') {
                inQuotes = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            inQuotes = true;
        } else if (c == ',') {
            fields.append(QString::fromUtf8(field));
            field.clear();
        } else if (c == '\n') {
            break;
        } else if (c != '\r') {
            field += c;
        }
    }
    fields.append(QString::fromUtf8(field));
    return fields;
}

std::optional<ServiceOutcome> outcomeFromText(const QString& text)
{
    for (ServiceOutcome o :
         {ServiceOutcome::Ok, ServiceOutcome::Fail, ServiceOutcome::OkAndFail, ServiceOutcome::NoAnswer,
          ServiceOutcome::NotSent, ServiceOutcome::Stopped, ServiceOutcome::Lost}) {
        if (ServiceOutcomeText(o) == text)
            return o;
    }
    return std::nullopt;
}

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
    return {};
}

ServiceOutcome OutcomeOf(const AckResult& ack)
{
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
    while (text.endsWith('\r') || text.endsWith('\n'))
        text.chop(1);
    if ((text.startsWith("*P1") || text.startsWith("*P2")) && text.size() >= PasswordAt + PasswordDigits)
        text.replace(PasswordAt, PasswordDigits, "****");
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
    for (const QChar c : typed.left(Kept))
        text += (c.unicode() >= 0x20 && c.unicode() <= 0x7E) ? c : QLatin1Char('?');
    return typed.size() > Kept ? text + QStringLiteral("...") : text;
}

QByteArray ServiceLogRow(const ServiceLogEntry& e)
{
    const QList<QByteArray> fields{
        e.timeUtc.toUTC().toString(Qt::ISODateWithMs).toLatin1(),
        quoted(e.port),
        quoted(e.identity.ModelNo),
        quoted(e.identity.SerialNo),
        quoted(e.identity.VersionNo),
        quoted(e.command),
        ServiceOutcomeText(e.outcome).toLatin1(),
        quoted(e.detail),
    };
    return fields.join(',') + '\n';
}

std::vector<ServiceLogEntry> ParseServiceLog(QByteArrayView content)
{
    std::vector<ServiceLogEntry> entries;
    qsizetype pos = 0;
    nextRecord(content, pos); // the header
    while (pos < content.size()) {
        const QList<QString> f = nextRecord(content, pos);
        if (f.size() != 8)
            continue;
        const QDateTime time = QDateTime::fromString(f[0], Qt::ISODateWithMs);
        const auto outcome = outcomeFromText(f[6]);
        if (!time.isValid() || !outcome)
            continue;
        entries.push_back({time, f[1], DeviceIdentity{f[2], f[3], f[4]}, f[5], *outcome, f[7]});
    }
    return entries;
}

QByteArray ServiceLogCsv(const std::vector<ServiceLogEntry>& entries)
{
    QByteArray csv = QByteArray(ServiceLogHeader) + '\n';
    for (const ServiceLogEntry& e : entries)
        csv += ServiceLogRow(e);
    return csv;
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
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return QStringLiteral("The folder of %1 could not be made.").arg(QDir::toNativeSeparators(path_));
    return AppendDurably(path_, QByteArray(ServiceLogHeader) + '\n', ServiceLogRow(entry));
}

std::vector<ServiceLogEntry> ServiceLog::read() const
{
    if (!QFileInfo::exists(path_))
        return {};
    const BoundedRead file = ReadBoundedFile(path_, LargestLog);
    return file.ok() ? ParseServiceLog(file.content) : std::vector<ServiceLogEntry>{};
}

std::vector<ServiceLogEntry> ShownRows(const std::vector<ServiceLogEntry>& rows, const QString& serialNo,
                                       bool showAll)
{
    std::vector<ServiceLogEntry> shown;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (showAll || serialNo.isEmpty() || it->identity.SerialNo == serialNo)
            shown.push_back(*it);
    }
    return shown;
}
