/*
 * Hashes and checks the Setup access code. Hash draws a system-random salt, derives a
 * PBKDF2-SHA256 key and joins scheme, count, salt and key with '$'. parse splits such a setting
 * back and refuses any malformed part. Check compares the typed text with the delivered code when
 * no setting exists, else a key derived anew with the stored salt and count against the stored
 * key.
 */
#include "AccessCode.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace {

const QString Scheme = QStringLiteral("pbkdf2-sha256");
const QString DeliveredCode = QStringLiteral("7162");
constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;

struct StoredHash
{
    int iterations;
    QByteArray salt;
    QByteArray key;
};

QByteArray deriveKey(const QString& code, const QByteArray& salt, int iterations)
{
    // The code's UTF-8 bytes are the password; the key has KeyBytes bytes, the size parse demands
    // of a stored key.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, code.toUtf8(), salt, iterations,
                                              KeyBytes);
}

std::optional<QByteArray> base64(const QString& text)
{
    // Aborting on a stray character, instead of skipping it, makes a damaged part fail the whole
    // setting.
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

std::optional<StoredHash> parse(const QVariant& setting)
{
    // A setting of another type, such as a hand-written number or list, is malformed rather than
    // converted.
    if (setting.typeId() != QMetaType::QString)
        return std::nullopt;
    const QStringList parts = setting.toString().split(QLatin1Char('$'));
    // Exactly four parts: "pbkdf2-sha256$100000$abc" has three and fails, as does a '$' inside any
    // part.
    if (parts.size() != 4 || parts[0] != Scheme)
        return std::nullopt;
    bool numeric = false;
    const int iterations = parts[1].toInt(&numeric);
    const auto salt = base64(parts[2]);
    const auto key = base64(parts[3]);
    // Count 1 to MaxIterations, salt at least 8 bytes, key exactly KeyBytes; anything else makes
    // Check return Locked.
    if (!numeric || iterations < 1 || iterations > AccessCode::MaxIterations || !salt || salt->size() < 8 ||
        !key || key->size() != KeyBytes)
        return std::nullopt;
    return StoredHash{iterations, *salt, *key};
}

// Every byte of the longer text is visited whatever differs, so the time depends on the lengths only.
bool sameBytes(QByteArrayView a, QByteArrayView b)
{
    // Differing lengths alone mark a difference, so a prefix of the key never matches.
    unsigned difference = a.size() == b.size() ? 0u : 1u;
    const qsizetype length = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < length; ++i) {
        // Past the shorter text's end a zero byte is used, so the loop runs the longer length.
        const auto x = i < a.size() ? std::uint8_t(a[i]) : 0u;
        const auto y = i < b.size() ? std::uint8_t(b[i]) : 0u;
        difference |= x ^ y;
    }
    return difference == 0;
}

} // namespace

namespace AccessCode {

QString Hash(const QString& code, int iterations)
{
    // Four 32-bit words fill exactly the 16 salt bytes.
    std::array<quint32, SaltBytes / 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray salt(reinterpret_cast<const char*>(words.data()), SaltBytes);
    return QStringList{Scheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(deriveKey(code, salt, iterations).toBase64())}
        .join(QLatin1Char('$'));
}

bool SettingUsable(const QVariant& setting)
{
    return !setting.isValid() || parse(setting).has_value();
}

Verdict Check(const QString& typed, const QVariant& setting)
{
    if (!setting.isValid())
        return sameBytes(typed.toUtf8(), DeliveredCode.toUtf8()) ? Verdict::Accepted : Verdict::Wrong;
    const auto stored = parse(setting);
    // A present but malformed setting locks, rather than falling back to the delivered code like
    // an absent one.
    if (!stored)
        return Verdict::Locked;
    return sameBytes(deriveKey(typed, stored->salt, stored->iterations), stored->key) ? Verdict::Accepted
                                                                                      : Verdict::Wrong;
}

} // namespace AccessCode
