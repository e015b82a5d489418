#include "push/core/transport/envelope.h"

#include <nlohmann/json.hpp>

namespace push {

QString Envelope::text(const QStringList &blankKeys) const
{
    nlohmann::ordered_json dados = nlohmann::ordered_json::array();
    for (const Item &item : items_) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto &[key, value] : item.members())
            object[key.toStdString()] = blankKeys.contains(key) ? std::string() : value.toStdString();
        dados.push_back(std::move(object));
    }
    nlohmann::ordered_json envelope;
    envelope["Dados"] = std::move(dados);
    return QString::fromStdString(envelope.dump());
}

}  // namespace push
