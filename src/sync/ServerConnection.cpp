/*
 * Opens named connections through Qt's QPSQL driver and turns libpq's failure text into a
 * ServerFailure kind with a translated message. open() sets up the QSqlDatabase registered under
 * the object's name and first tries with no password, so libpq can use its own sources. Only after
 * a NoPassword failure does it ask the PasswordSource and try once more. problemOf() sorts
 * failures by phrases in the driver's text and falls back to ServerErrorText(). The destructor
 * closes the name and removes it from Qt's registry.
 */
#include "ServerConnection.h"

#include <QAtomicInteger>
#include <QRegularExpression>
#include <QSqlError>

namespace {

const QString Driver = QStringLiteral("QPSQL");

QString connectOptions(const ServerAddress& address)
{
    // QPSQL takes options separated by ';'. With ConnectTimeoutS at 5 this gives
    // "sslmode=<SslModeName's text>;connect_timeout=5".
    return QStringLiteral("sslmode=%1;connect_timeout=%2")
        .arg(SslModeName(address.sslMode()))
        .arg(ConnectTimeoutS);
}

bool saysAny(const QString& message, std::initializer_list<const char*> phrases)
{
    // Matching is case-sensitive and stops at the first phrase found; an empty phrase list gives
    // false.
    for (const char* phrase : phrases) {
        if (message.contains(QLatin1String(phrase)))
            return true;
    }
    return false;
}

// What a failed connection attempt means, from libpq's message (libpq gives it only as text).
ServerProblem problemOf(const ServerAddress& address, const QSqlError& error)
{
    const QString message = error.databaseText();
    const QString where = address.hostAndPort();
    // The checks run in this order and the first match wins, so the more specific password and TLS
    // texts are tested before the generic reachability phrases below.
    if (saysAny(message, {"password authentication failed"}))
        return {ServerFailure::WrongPassword,
                QCoreApplication::translate("ServerConnection", "The server refused the password of user %1.")
                    .arg(address.user())};
    if (saysAny(message, {"no password supplied"}))
        return {
            ServerFailure::NoPassword,
            QCoreApplication::translate(
                "ServerConnection", "The server at %1 asks for the password of user %2, and none was given.")
                .arg(where, address.user())};
    if (saysAny(message, {"does not support SSL, but SSL was required"}))
        return {ServerFailure::TlsRefused,
                QCoreApplication::translate(
                    "ServerConnection",
                    "The server at %1 does not offer TLS. Only on a trusted network may the "
                    "URL add ?sslmode=disable.")
                    .arg(where)};
    // A server refuses a connection without TLS just as it refuses one its pg_hba.conf has no line
    // for; without TLS asked for, the first is the likely reason.
    if (address.sslMode() == SslMode::Disable && saysAny(message, {"no pg_hba.conf entry"}) &&
        saysAny(message, {"no encryption", "SSL off"}))
        return {ServerFailure::TlsRequired,
                QCoreApplication::translate(
                    "ServerConnection", "The server at %1 takes connections of user %2 only with TLS: leave "
                                        "sslmode=disable out of the URL.")
                    .arg(where, address.user())};
    // The wanted database's name is put into the quoted phrase, so a message about some other
    // database does not match here.
    if (message.contains(QStringLiteral("database \"%1\" does not exist").arg(address.database())))
        return {ServerFailure::NoDatabase,
                QCoreApplication::translate("ServerConnection", "The server at %1 has no database %2.")
                    .arg(where, address.database())};
    // Only the host is shown, without the port, because it is the name lookup that failed.
    if (saysAny(message, {"could not translate host name"}))
        return {ServerFailure::Unreachable,
                QCoreApplication::translate("ServerConnection", "The server's name %1 is not known.")
                    .arg(address.host())};
    // A message that matches none of the checks above falls through to Other, with the server's
    // own words.
    if (saysAny(message, {"Is the server running", "timeout expired", "Connection refused",
                          "No route to host", "Network is unreachable", "Connection timed out"}))
        return {ServerFailure::Unreachable,
                QCoreApplication::translate("ServerConnection", "The server at %1 cannot be reached.")
                    .arg(where)};
    //: %1 the server's host and port, %2 the server's own words
    return {ServerFailure::Other,
            QCoreApplication::translate("ServerConnection", "The connection to the server at %1 failed: %2")
                .arg(where, ServerErrorText(error))};
}

} // namespace

ServerConnection::ServerConnection(QString name) : name_(std::move(name)) {}

ServerConnection::~ServerConnection()
{
    {
        // This handle sits in its own block so that it is destroyed before removeDatabase runs.
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(name_); // no QSqlDatabase of it is left
}

QSqlDatabase ServerConnection::database() const
{
    // With open set to false, fetching never tries to connect. A name that was never added gives
    // an invalid QSqlDatabase.
    return QSqlDatabase::database(name_, false);
}

std::optional<ServerProblem> ServerConnection::open(const ServerAddress& address,
                                                    const PasswordSource& askPassword)
{
    if (!QSqlDatabase::isDriverAvailable(Driver))
        return ServerProblem{ServerFailure::NoDriver,
                             tr("Qt's PostgreSQL driver is missing (Debian package libqt6sql6-psql).")};
    // Reusing the registered name lets a later call reconnect on the same name instead of adding a
    // second connection under it.
    QSqlDatabase db = QSqlDatabase::contains(name_) ? database() : QSqlDatabase::addDatabase(Driver, name_);
    // Closing first makes the settings below take effect on the next open().
    db.close();
    db.setHostName(address.host());
    db.setPort(address.port());
    db.setDatabaseName(address.database());
    db.setUserName(address.user());
    // Clearing any password from an earlier call means the first attempt carries none, so libpq
    // looks in its password file.
    db.setPassword({});
    db.setConnectOptions(connectOptions(address));
    if (db.open())
        return std::nullopt;

    ServerProblem problem = problemOf(address, db.lastError());
    // Only a missing password leads to a prompt. A WrongPassword or any other failure is returned
    // without asking.
    if (problem.failure != ServerFailure::NoPassword || !askPassword)
        return problem;
    const std::optional<QString> password = askPassword(address);
    // When the user gives no password, the first attempt's NoPassword problem is returned.
    if (!password)
        return problem;
    db.setPassword(*password);
    const bool opened = db.open();
    db.setPassword({}); // kept no longer than needed
    if (opened)
        return std::nullopt;
    // A refused password on this second attempt comes back as WrongPassword.
    return problemOf(address, db.lastError());
}

QString ServerErrorText(const QSqlError& error)
{
    // What the technician knows already: "connection to server at "HOST", port PORT failed: ", the
    // severity, and the SQLSTATE that QPSQL appends as "(42501)".
    static const QRegularExpression noise(QStringLiteral(
        R"(connection to server at "[^"]*"(, port \d+)? failed: |\b(FATAL|ERROR|PANIC):  |\([0-9A-Z]{5}\)\s*$)"));
    // Example: 'connection to server at "h", port 5432 failed: FATAL:  database "x" does not
    // exist' becomes 'database "x" does not exist'.
    QString words = error.databaseText();
    words.remove(noise);
    // simplified() folds libpq's multi-line text onto one line and trims it.
    words = words.simplified();
    // If stripping leaves nothing, Qt's own combined text is used instead.
    return words.isEmpty() ? error.text() : words;
}

QString UniqueConnectionName(const QString& prefix)
{
    // The counter is atomic so that threads asking at once still get distinct numbers.
    // Pre-increment makes the first name "prefix-1".
    static QAtomicInteger<quint64> made;
    return QStringLiteral("%1-%2").arg(prefix).arg(++made);
}
