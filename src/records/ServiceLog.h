#pragma once

#include "ControllerLink.h"
#include "ControllerState.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// What came of a command that changes the controller.
enum class ServiceOutcome { Ok, Fail, OkAndFail, NoAnswer, NotSent, Stopped, Lost };

QString
ServiceOutcomeText(ServiceOutcome outcome); // "OK", "FAIL", "OK+FAIL", "none", "not sent", "stopped", "lost"
ServiceOutcome OutcomeOf(const AckResult& ack);
// The outcome ServiceOutcomeText names; nothing for any other text.
std::optional<ServiceOutcome> ServiceOutcomeFromText(QAnyStringView text);

// One row of the service log.
struct ServiceLogEntry
{
    QDateTime timeUtc;
    QString port;
    DeviceIdentity identity;
    QString command; // as sent, the password masked
    ServiceOutcome outcome = ServiceOutcome::NoAnswer;
    QString detail;
};

// A command as the log keeps it: without its carriage return, and with the four password digits
// of a settings upload ("*P1"/"*P2") replaced by "****".
QString LoggedCommand(QByteArrayView command);

// A detail's change of value: "100→120".
QString LoggedChange(const QString& before, const QString& after);

// Text typed by the user as a detail keeps it: printable ASCII, any other character as "?", and at
// most 24 characters (then "...").
QString LoggedTypedText(const QString& typed);

inline constexpr char ServiceLogHeader[] = "time_utc,port,model,serial,version,command,outcome,detail";

// The row's eight fields as text, in the header's order.
QStringList ServiceLogFields(const ServiceLogEntry& entry);

// The row's CSV text with its line end; fields quoted where they hold a comma, a quote or a line end.
QByteArray ServiceLogRow(const ServiceLogEntry& entry);

// A readable row with its texts as the log has them, UTF-8 (made valid where it was not): what an
// import of a million rows writes into the records store without a QString made of each.
struct ServiceLogRowText
{
    QDateTime timeUtc;
    QByteArray port, model, serial, version, command;
    ServiceOutcome outcome = ServiceOutcome::NoAnswer;
    QByteArray detail;
};

// Reads a log's rows one at a time, oldest first, after its header. A row that cannot be read (torn
// by a full disk or a crash) is skipped and its line told; one torn inside a quoted field ends at the
// next line that begins like a row ("YYYY-MM-DDT"), so that it hides none of the rows after it.
class ServiceLogReader
{
public:
    explicit ServiceLogReader(QByteArrayView content);

    // The next readable row; nothing at the end of the text.
    std::optional<ServiceLogEntry> next();
    // The same with its texts as UTF-8. A field that is plain in the log shares the content's memory:
    // the texts are valid only while the content is.
    std::optional<ServiceLogRowText> nextText();
    // The first line (counting from 1, the header's) of each row skipped so far.
    const QList<int>& tornLines() const { return tornLines_; }
    // How far into the text reading has come, in bytes.
    qsizetype position() const { return pos_; }

private:
    // A field as read: a run of the content, or a copy when its quotes or a carriage return had to
    // be left out.
    struct Field
    {
        QByteArrayView text;
        bool copied = false;
        QByteArray copy; // its buffer kept from one record to the next

        void start(QByteArrayView at);
        void add(QByteArrayView run);
        QByteArray utf8() const;
    };
    struct Record
    {
        QList<Field> fields; // the first count of them are the record's
        qsizetype count = 0;
        int line = 0;
        bool torn = false;
        QDateTime time; // those of a readable row
        ServiceOutcome outcome = ServiceOutcome::NoAnswer;
    };

    // Reads the next record into record_.
    void nextRecord();
    // Reads records into record_ up to the next readable row; false at the end of the text.
    bool nextRow();
    bool rowStartsAt(qsizetype pos) const;

    QByteArrayView text_;
    qsizetype pos_ = 0;
    int line_ = 1;
    QList<int> tornLines_;
    Record record_;
};

// The rows of a log's text, oldest first; rows that cannot be read are skipped.
std::vector<ServiceLogEntry> ParseServiceLog(QByteArrayView content);

// The append-only service log file. Each row reaches the disk before append returns, so a crash
// after the outcome message never loses it.
class ServiceLog
{
public:
    explicit ServiceLog(QString path = DefaultPath());

    // service-log.csv in the application data folder shared by all of Tessavar's programs.
    static QString DefaultPath();

    const QString& path() const { return path_; }

    // Appends a row (and the header to a new file); the reason when it could not be written.
    std::optional<QString> append(const ServiceLogEntry& entry);

    // All rows, oldest first; empty when there is no log yet.
    std::vector<ServiceLogEntry> read() const;

private:
    QString path_;
};
