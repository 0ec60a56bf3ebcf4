#include "ServerAddress.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <array>
#include <utility>

namespace {

// Parsing and printing both search this table, so a mode missing here neither parses nor gets a
// name.
const std::array<std::pair<SslMode, const char*>, 6> SslModes{{
    {SslMode::Disable, "disable"},
    {SslMode::Allow, "allow"},
    {SslMode::Prefer, "prefer"},
    {SslMode::Require, "require"},
    {SslMode::VerifyCa, "verify-ca"},
    {SslMode::VerifyFull, "verify-full"},
}};

// PostgreSQL cuts longer names of users and databases.
constexpr int MaxNameBytes = 63;

QString example()
{
    return QStringLiteral("postgresql://anna@server:5432/tessavar");
}

// A password in a settings file is there for anyone who can read it.
QString passwordRefusal()
{
    return QCoreApplication::translate("ServerAddress",
                                       "The URL holds a password: leave it out. The password comes from "
                                       "~/.pgpass, or it is asked for when connecting.");
}

std::optional<ServerAddress> refuse(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

std::optional<SslMode> sslModeNamed(const QString& name)
{
    for (const auto& [mode, text] : SslModes) {
        if (name == QLatin1String(text))
            return mode;
    }
    return std::nullopt;
}

// The names a URL gives besides the server's.
enum class UrlName { User, Database };

// What keeps name from being the user's or the database's name; nothing when it may be.
std::optional<QString> nameRefusal(UrlName which, const QString& name)
{
    const bool user = which == UrlName::User;
    if (name.isEmpty())
        return (user ? QCoreApplication::translate("ServerAddress",
                                                   "The URL names no user: write it as in %1.")
                     : QCoreApplication::translate("ServerAddress",
                                                   "The URL names no database: write it as in %1."))
            .arg(example());
    // Length counts UTF-8 bytes, not characters, so 32 two-byte characters (64 bytes) already
    // exceed the limit.
    if (name.toUtf8().size() > MaxNameBytes)
        return user ? QCoreApplication::translate("ServerAddress",
                                                  "The user's name in the URL is longer than %n bytes.",
                                                  nullptr, MaxNameBytes)
                    : QCoreApplication::translate("ServerAddress",
                                                  "The database's name in the URL is longer than %n bytes.",
                                                  nullptr, MaxNameBytes);
    if (name.contains(QChar(0)))
        return user ? QCoreApplication::translate("ServerAddress",
                                                  "The user's name in the URL holds a null character.")
                    : QCoreApplication::translate("ServerAddress",
                                                  "The database's name in the URL holds a null character.");
    return std::nullopt;
}

// The port written after the host in an authority ("anna@server:5432"), which may not be a port at
// all; nothing when none is written.
std::optional<QString> portText(const QString& authority)
{
    // Only the part after the last '@' is searched, so a ':' in the user info is not taken for the
    // port.
    const QString hostPart = authority.mid(authority.lastIndexOf(QLatin1Char('@')) + 1);
    const qsizetype colon = hostPart.lastIndexOf(QLatin1Char(':'));
    // For "[::1]:5432" the last ':' follows the ']' and gives "5432"; for "[::1]" the last ':' has
    // a ']' after it, so no port is written.
    if (colon < 0 || hostPart.indexOf(QLatin1Char(']'), colon) >= 0) // none, or inside [IPv6]
        return std::nullopt;
    return hostPart.mid(colon + 1);
}

} // namespace

QString SslModeName(SslMode mode)
{
    for (const auto& [each, text] : SslModes) {
        if (each == mode)
            return QLatin1String(text);
    }
    return {};
}

std::optional<ServerAddress> ServerAddress::parse(const QString& url, QString* error)
{
    const QString text = url.trimmed();
    const qsizetype schemeEnd = text.indexOf(QStringLiteral("://"));
    const QString scheme = text.left(schemeEnd).toLower();
    // The scheme is matched case-insensitively; a text without "://" is refused whatever it begins
    // with.
    if (schemeEnd < 0 || (scheme != QLatin1String("postgresql") && scheme != QLatin1String("postgres")))
        return refuse(error, tr("A server URL begins with postgresql://, as in %1.").arg(example()));

    // The user information is looked at first, so that no message that follows may show a password.
    const QString rest = text.mid(schemeEnd + 3);
    static const QRegularExpression authorityEnd(QStringLiteral("[/?#]"));
    // With no '/', '?' or '#', indexOf gives -1 and left keeps the whole rest as the authority.
    const QString authority = rest.left(rest.indexOf(authorityEnd));
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    // "user:secret@host" is refused here, before QUrl or any later message could show the part
    // after the colon.
    if (at >= 0 && authority.left(at).contains(QLatin1Char(':')))
        return refuse(error, passwordRefusal());

    ServerAddress address;
    if (const std::optional<QString> port = portText(authority)) {
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
        // Anything but one to five digits becomes 0, so "", "54x" and "99999" all fail the range
        // test below, while "5432" passes.
        address.port_ = digits.match(*port).hasMatch() ? port->toInt() : 0;
        if (address.port_ < 1 || address.port_ > 65535)
            return refuse(error, tr("The port in the URL is not a number from 1 to 65535."));
    }

    const QUrl parsed(text, QUrl::StrictMode);
    if (!parsed.isValid())
        return refuse(error, tr("The server URL is malformed: write it as in %1.").arg(example()));
    if (parsed.hasFragment())
        return refuse(error, tr("The URL has a part after #, which means nothing here."));

    // Fully decoded, so "%40" in the user name arrives as "@" before the length and null-character
    // checks.
    address.user_ = parsed.userName(QUrl::FullyDecoded);
    if (auto refusal = nameRefusal(UrlName::User, address.user_))
        return refuse(error, *refusal);
    // Non-ASCII host names are kept in their ASCII-compatible encoded form.
    address.host_ = parsed.host(QUrl::EncodeUnicode);
    if (address.host_.isEmpty())
        return refuse(error, tr("The URL names no server: write it as in %1.").arg(example()));
    const QString path = parsed.path(QUrl::FullyDecoded);
    // The path's leading '/' is dropped, so "/records" gives "records"; a missing path gives an
    // empty name, which is refused next.
    address.database_ = path.mid(1);
    if (auto refusal = nameRefusal(UrlName::Database, address.database_))
        return refuse(error, *refusal);
    if (address.database_.contains(QLatin1Char('/')))
        return refuse(error, tr("The URL's path is not one database's name."));

    bool sslModeGiven = false;
    const auto parameters = QUrlQuery(parsed).queryItems(QUrl::FullyDecoded);
    // A parameter named password gets the password message rather than the unknown-parameter one.
    for (const auto& [name, value] : parameters) {
        if (name == QLatin1String("password"))
            return refuse(error, passwordRefusal());
        if (name != QLatin1String("sslmode"))
            return refuse(error, tr("The URL's parameter %1 is not known here: only sslmode is.").arg(name));
        // exchange returns the earlier flag, so the first sslmode only sets it and a second one is
        // refused.
        if (std::exchange(sslModeGiven, true))
            return refuse(error, tr("The URL gives sslmode more than once."));
        const std::optional<SslMode> mode = sslModeNamed(value);
        if (!mode)
            return refuse(error, tr("The URL's sslmode %1 is none of disable, allow, prefer, require, "
                                    "verify-ca and verify-full.")
                                     .arg(value));
        address.sslMode_ = *mode;
    }
    return address;
}

QString ServerAddress::text() const
{
    // User and database are percent-encoded so that characters such as '@' or '/' in them do not
    // split the URL.
    QString url = QStringLiteral("postgresql://%1@%2/%3")
                      .arg(QString::fromLatin1(QUrl::toPercentEncoding(user_)), hostAndPort(),
                           QString::fromLatin1(QUrl::toPercentEncoding(database_)));
    // Require is the default and is left out; every other mode is written.
    if (sslMode_ != SslMode::Require)
        url += QStringLiteral("?sslmode=") + SslModeName(sslMode_);
    return url;
}

QString ServerAddress::hostAndPort() const
{
    // Any ':' in the host marks an IPv6 address, which needs brackets before the port: "::1" gives
    // "[::1]:5432".
    const QString host = host_.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(host_) : host_;
    return QStringLiteral("%1:%2").arg(host).arg(port_);
}

ServerAddress ServerAddress::maintenance() const
{
    ServerAddress address = *this;
    // Every other field is copied from this address.
    address.database_ = QStringLiteral("postgres");
    return address;
}
