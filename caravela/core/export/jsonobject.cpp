#include "caravela/core/export/jsonobject.h"

#include <nlohmann/json.hpp>

namespace caravela {

QString jsonString(const QString &valor)
{
    return QString::fromStdString(nlohmann::json(valor.toStdString()).dump());
}

JsonObject &JsonObject::texto(const char *nome, const QString &valor)
{
    return literal(nome, jsonString(valor));
}

JsonObject &JsonObject::literal(const char *nome, const QString &json)
{
    if (!members_.isEmpty()) members_ += u',';
    members_ += u'"' + QLatin1String(nome) + QStringLiteral("\":") + json;
    return *this;
}

QString JsonObject::toString() const
{
    return u'{' + members_ + u'}';
}

QString jsonArray(const QStringList &objetos)
{
    return u'[' + objetos.join(u',') + u']';
}

}  // namespace caravela
