#include "dav/core/devices/balanca.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/devices/devicesettings.h"
#include "dav/core/program/printing.h"
#include "platform/fb/query.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

namespace dav {

void Carregar_Balanca()
{
    const std::optional<StoredScale> stored = loadScaleSettings();
    if (!stored) return;
    vBalancaModelo = text::StrToInt(stored->model);
    vBalancaPorta = stored->port.trimmed();
    vBalancaBaudRate = stored->baudRate.trimmed().isEmpty() ? 9600 : text::StrToInt(stored->baudRate);
    vBalancaTimeOut = text::StrToInt(stored->timeout);
}

devices::ScaleSettings balancaSettings()
{
    devices::ScaleSettings settings;
    settings.model = vBalancaModelo;
    settings.port = vBalancaPorta;
    if (vBalancaBaudRate > 1) settings.baudRate = vBalancaBaudRate;
    settings.timeoutMs = vBalancaTimeOut;
    return settings;
}

ReferenceProduct referenceProduct(TDM_NEW &dm, const QString &codigo)
{
    const std::optional<int> key = text::tryStrToInt(codigo);
    if (!key) return {};
    const auto row = dm.read([&](fb::Transaction &tx) {
        return fb::queryOne(tx, traced(QStringLiteral("SELECT DESCRICAO, PVENDA FROM PRODUTO WHERE CODIGO = ?")),
                            {int64_t{*key}});
    });
    if (!row) return {};
    return {(*row)["DESCRICAO"].asString(), (*row)["PVENDA"].asCurrency()};
}

std::optional<QString> confirmedWeight(const QString &typed)
{
    const auto weight = text::tryStrToCurr(QString(typed).replace(u'.', u','));
    if (!weight || *weight <= text::Currency()) return std::nullopt;
    return weightText(*weight);
}

QString weightText(text::Currency weight)
{
    return text::FormatFloat(QStringLiteral("##0.000"), weight);
}

}  // namespace dav
