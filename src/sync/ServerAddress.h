#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// How the connection to the server is secured (libpq's sslmode): Require encrypts without checking
// the server's certificate; VerifyCa and VerifyFull check it against ~/.postgresql/root.crt.
enum class SslMode { Disable, Allow, Prefer, Require, VerifyCa, VerifyFull };

// The word libpq and the URL use for mode, e.g. "verify-full".
QString SslModeName(SslMode mode);

// Where the shared records are: postgresql://USER@HOST[:PORT]/DATABASE[?sslmode=MODE]. An address
// never holds a password, so that it may be kept in the settings and shown: the password comes from
// ~/.pgpass or is asked for when connecting.
class ServerAddress
{
    Q_DECLARE_TR_FUNCTIONS(ServerAddress)

public:
    static constexpr int DefaultPort = 5432;

    // The address a URL (postgresql:// or postgres://) names, or nothing and why not in error. A URL
    // that holds a password is refused, and the message never repeats it.
    static std::optional<ServerAddress> parse(const QString& url, QString* error = nullptr);

    const QString& user() const { return user_; }
    const QString& host() const { return host_; }
    int port() const { return port_; }
    const QString& database() const { return database_; }
    SslMode sslMode() const { return sslMode_; }

    // The URL in one form: the port always, sslmode when it is not the default (require).
    QString text() const;
    // "host:port" for messages, "[::1]:5432" for an IPv6 address.
    QString hostAndPort() const;
    // The same server, user and TLS with the database every server has (postgres), to create the
    // records' database from.
    ServerAddress maintenance() const;

    friend bool operator==(const ServerAddress&, const ServerAddress&) = default;

private:
    ServerAddress() = default;

    QString user_;
    QString host_;
    int port_ = DefaultPort;
    QString database_;
    SslMode sslMode_ = SslMode::Require;
};
