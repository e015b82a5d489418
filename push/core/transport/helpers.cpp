#include "push/core/transport/helpers.h"

#include <QCryptographicHash>
#include <QList>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace push {

QString Md5Hex(const QString &texto)
{
    QByteArray ascii;
    for (const char32_t c : texto.toUcs4()) ascii += c < 128 ? static_cast<char>(c) : '?';
    return QString::fromLatin1(QCryptographicHash::hash(ascii, QCryptographicHash::Md5).toHex().toUpper());
}

QString LerCampoDados(const QString &json, const QString &campo)
{
    const nlohmann::json parsed = nlohmann::json::parse(json.toStdString(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return {};
    const auto dados = parsed.find("dados");
    if (dados == parsed.end()) return {};
    if (!dados->is_array()) throw std::runtime_error("dados is not an array");
    if (dados->empty()) return {};
    const nlohmann::json &first = dados->front();
    if (!first.is_object()) throw std::runtime_error("dados holds no object");
    const auto member = first.find(campo.toStdString());
    if (member == first.end() || member->is_null()) return {};
    return QString::fromStdString(member->is_string() ? member->get<std::string>() : member->dump());
}

QString LerCampoJson(const QString &json, const QString &campo)
{
    try {
        return LerCampoDados(json, campo);
    } catch (const std::exception &) {
        return {};
    }
}

QString LerValorJson(const QString &json, const QString &campo)
{
    const nlohmann::json parsed = nlohmann::json::parse(json.toStdString(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return {};
    const auto member = parsed.find(campo.toStdString());
    return member == parsed.end() ? QString() : QString::fromStdString(member->dump());
}

}  // namespace push
