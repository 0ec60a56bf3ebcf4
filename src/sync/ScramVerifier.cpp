/*
 * Computes a PostgreSQL SCRAM-SHA-256 verifier locally. It derives the salted password by iterated
 * HMAC, then the stored and server keys, and formats them with the iteration count and the base64
 * salt.
 */
#include "ScramVerifier.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace {

QByteArray hmac(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

// PBKDF2-HMAC-SHA-256 of one block, as RFC 5802 calls Hi().
QByteArray saltedPassword(const QByteArray& password, const QByteArray& salt, int iterations)
{
    // The first round hashes the salt followed by block number 1 as four big-endian bytes. Each
    // later round hashes the previous output and XORs it into the result, so an iterations value
    // below 2 yields the first round alone.
    QByteArray u = hmac(password, salt + QByteArray("\0\0\0\1", 4));
    QByteArray result = u;
    for (int i = 1; i < iterations; ++i) {
        u = hmac(password, u);
        for (qsizetype b = 0; b < result.size(); ++b)
            result[b] = char(result[b] ^ u[b]);
    }
    return result;
}

} // namespace

QString ScramSha256Verifier(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray salted = saltedPassword(password.toUtf8(), salt, iterations);
    const QByteArray storedKey =
        QCryptographicHash::hash(hmac(salted, "Client Key"), QCryptographicHash::Sha256);
    const QByteArray serverKey = hmac(salted, "Server Key");
    return QStringLiteral("SCRAM-SHA-256$%1:%2$%3:%4")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(storedKey.toBase64()),
             QString::fromLatin1(serverKey.toBase64()));
}
