#include "RecordsStore.h"

namespace {

// A spreadsheet runs a cell that begins with one of these as a formula.
bool looksLikeFormula(const QString& field)
{
    if (field.isEmpty())
        return false;
    const QChar first = field.front();
    return first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
           first == QLatin1Char('@') || first == QLatin1Char('\t');
}

// RFC 4180: quoted where it holds a comma, a quote or a line end; shown as text where it would be a
// formula.
QByteArray csvField(const QString& field)
{
    QByteArray text = (looksLikeFormula(field) ? QLatin1Char('\'') + field : field).toUtf8();
    if (!text.contains(',') && !text.contains('"') && !text.contains('\r') && !text.contains('\n'))
        return text;
    text.replace("\"", "\"\"");
    return '"' + text + '"';
}

} // namespace

QByteArray ActionsCsv(const std::vector<StoredAction>& actions)
{
    QByteArray csv("\xEF\xBB\xBF");
    csv += ServiceLogHeader;
    csv += "\r\n";
    for (const StoredAction& action : actions) {
        QByteArrayList row;
        for (const QString& field : ServiceLogFields(action.entry))
            row.append(csvField(field));
        csv += row.join(',') + "\r\n";
    }
    return csv;
}
