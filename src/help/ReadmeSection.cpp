#include "ReadmeSection.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct Heading
{
    int level;
    QString title;
};

// An ATX heading: up to three spaces, one to six "#", then a blank or the end of the line; a closing
// run of "#" is not part of the title.
std::optional<Heading> headingOf(const QString& line)
{
    static const QRegularExpression heading(QStringLiteral("^ {0,3}(#{1,6})(?:[ \\t]+(.*))?$"));
    static const QRegularExpression closing(QStringLiteral("(?:^|[ \\t]+)#+[ \\t]*$"));
    const QRegularExpressionMatch match = heading.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    QString title = match.captured(2);
    title.remove(closing);
    return Heading{int(match.capturedLength(1)), title.trimmed()};
}

// The fence that opens a code block ("```" or "~~~", three or more), empty for any other line.
QString fenceOf(const QString& line)
{
    static const QRegularExpression fence(QStringLiteral("^ {0,3}(`{3,}|~{3,})"));
    return fence.match(line).captured(1);
}

// Whether line closes the block opened by opening: a fence of the same character, at least as long,
// with nothing after it.
bool closesFence(const QString& line, const QString& opening)
{
    static const QRegularExpression closing(QStringLiteral("^ {0,3}(`{3,}|~{3,})[ \\t]*$"));
    const QString run = closing.match(line).captured(1);
    return !run.isEmpty() && run.front() == opening.front() && run.size() >= opening.size();
}

} // namespace

std::optional<QString> MarkdownSection(const QString& markdown, const QString& title)
{
    QStringList lines = markdown.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    QString fence;        // the open code block's fence, empty outside one
    qsizetype start = -1; // the line of the heading found
    int level = 0;        // and its level
    qsizetype end = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (!fence.isEmpty()) {
            if (closesFence(line, fence))
                fence.clear();
            continue;
        }
        fence = fenceOf(line);
        if (!fence.isEmpty())
            continue;
        const std::optional<Heading> heading = headingOf(line);
        if (!heading)
            continue;
        if (start < 0) {
            if (heading->title.compare(title.trimmed(), Qt::CaseInsensitive) == 0) {
                start = i;
                level = heading->level;
            }
        } else if (heading->level <= level) {
            end = i;
            break;
        }
    }
    if (start < 0)
        return std::nullopt;
    while (end > start + 1 && lines[end - 1].trimmed().isEmpty())
        --end;
    return lines.mid(start, end - start).join(QLatin1Char('\n'));
}

QString BuiltInReadme()
{
    QFile file(QStringLiteral(":/help/README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

std::optional<QString> UsingSection()
{
    return MarkdownSection(BuiltInReadme(), QString::fromLatin1(UsingSectionTitle));
}
