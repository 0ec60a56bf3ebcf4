#include "CommandLog.h"

#include <QFileInfo>

namespace {

bool keptAsIs(char c, bool first)
{
    if (c < 0x20 || c > 0x7E || c == '\\' || c == ',' || c == '"')
        return false;
    return !(first && (c == '=' || c == '+' || c == '-' || c == '@'));
}

QString notRegular()
{
    return QStringLiteral("This is not a regular file (it is a folder, a device or a pipe).");
}

} // namespace

QByteArray CommandLogLine(qint64 tMs, QByteArrayView command, int outstandingQueries)
{
    QByteArray text = QByteArray::number(tMs) + ',';
    for (qsizetype i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (keptAsIs(c, i == 0))
            text += c;
        else
            text += "\\x" + QByteArray::number(uchar(c), 16).rightJustified(2, '0').toUpper();
    }
    return text + ',' + QByteArray::number(outstandingQueries) + '\n';
}

std::optional<QString> CommandLog::open(const QString& path)
{
    // Looked at before opening: opening a pipe for writing blocks until someone reads it.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return notRegular();
    file_.setFileName(path);
    // Unbuffered: each line reaches the system as it is written, and a failed write is seen at once.
    if (!file_.open(QIODevice::Append | QIODevice::Unbuffered))
        return file_.errorString();
    if (file_.isSequential()) { // it was swapped for something else since it was looked at
        file_.close();
        return notRegular();
    }
    if (file_.size() == 0)
        return write(Header.toByteArray());
    return std::nullopt;
}

std::optional<QString> CommandLog::append(qint64 tMs, QByteArrayView command, int outstandingQueries)
{
    return write(CommandLogLine(tMs, command, outstandingQueries));
}

std::optional<QString> CommandLog::write(const QByteArray& text)
{
    if (!file_.isOpen())
        return QStringLiteral("The log is not open.");
    const qint64 before = file_.size();
    if (file_.write(text) == text.size())
        return std::nullopt;
    const QString reason = file_.errorString();
    file_.resize(before);
    return reason;
}
