#pragma once

#include <QByteArray>
#include <QString>

// What PostgreSQL stores of a password for SCRAM-SHA-256 logins ("SCRAM-SHA-256$4096:salt$stored:server"),
// made here so that the password itself never reaches the server, its logs or its statistics. Only
// for a password of printable ASCII, which PostgreSQL's SASLprep leaves as it is; salt: 16 random
// bytes.
QString ScramSha256Verifier(const QString& password, const QByteArray& salt, int iterations = 4096);
