#include "shared/core/accesscode.h"

#include "platform/ini/secrets.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace shared {

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
// OWASP's recommendation for PBKDF2-HMAC-SHA256 (2023).
constexpr int kIterations = 600000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

QByteArray derive(const QString &code, const QByteArray &salt, int iterations)
{
    const QByteArray utf8 = code.toUtf8();
    QByteArray hash(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), static_cast<int>(utf8.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), kHashBytes, reinterpret_cast<unsigned char *>(hash.data())) != 1) {
        throw std::runtime_error("PBKDF2 não pôde calcular o resumo do código de acesso");
    }
    return hash;
}

// The codes whose programs take them typed in either case.
bool caseFolded(const QString &section, const QString &key)
{
    return section.compare(QLatin1String("Caravela"), Qt::CaseInsensitive) == 0 &&
           key.compare(QLatin1String("CodigoSuporte"), Qt::CaseInsensitive) == 0;
}

struct StoredHash {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

StoredHash parse(const QString &stored, const QString &where)
{
    const QStringList parts = stored.split(u'$');
    bool numeric = false;
    StoredHash h;
    if (parts.size() == 4 && parts[0] == kScheme) {
        h.iterations = parts[1].toInt(&numeric);
        h.salt = QByteArray::fromBase64(parts[2].toLatin1());
        h.hash = QByteArray::fromBase64(parts[3].toLatin1());
    }
    if (!numeric || h.iterations <= 0 || h.salt.isEmpty() || h.hash.size() != kHashBytes) {
        throw std::runtime_error(
            QStringLiteral("O código de acesso gravado em %1 não é válido; grave-o de novo.").arg(where).toStdString());
    }
    return h;
}

}  // namespace

AccessCode::AccessCode(QString section, QString key) : section_(std::move(section)), key_(std::move(key)) {}

bool AccessCode::isSet() const { return ini::readSecret(section_, key_).has_value(); }

bool AccessCode::matches(const QString &typed) const
{
    const auto stored = ini::readSecret(section_, key_);
    if (!stored) return false;
    const StoredHash h = parse(*stored, QStringLiteral("[%1] %2").arg(section_, key_));
    const QByteArray computed = derive(caseFolded(section_, key_) ? typed.toLower() : typed, h.salt, h.iterations);
    return CRYPTO_memcmp(computed.constData(), h.hash.constData(), kHashBytes) == 0;
}

void AccessCode::set(const QString &code) const
{
    if (code.isEmpty()) throw std::invalid_argument("O código de acesso não pode ser vazio");
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), kSaltBytes) != 1) {
        throw std::runtime_error("sem números aleatórios para o código de acesso");
    }
    const QByteArray hash = derive(caseFolded(section_, key_) ? code.toLower() : code, salt, kIterations);
    ini::writeSecret(section_, key_,
                     QStringList{kScheme, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
                                 QString::fromLatin1(hash.toBase64())}
                         .join(u'$'));
}

}  // namespace shared
