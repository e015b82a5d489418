#include "dav/core/cashdesk/suprisang.h"

#include "dav/core/cashdesk/caixa.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/texts.h"
#include "platform/dialogs/dialogs.h"
#include "platform/fb/query.h"
#include "platform/ini/inifile.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

#include <QRegularExpression>

namespace dav {

const QString kHistoricoAbertura = QStringLiteral("ABERTURA DE CAIXA");
const text::Currency kMaxCashAmount = text::Currency::fromScaled(999999999999, 2);

std::optional<CashMode> cashModeOf(const QString &tipoSupriSang)
{
    if (tipoSupriSang == QLatin1String("AB")) return CashMode::Abertura;
    if (tipoSupriSang == QLatin1String("SU")) return CashMode::Suprimento;
    if (tipoSupriSang == QLatin1String("SA")) return CashMode::Sangria;
    if (tipoSupriSang == QLatin1String("NSERIE")) return CashMode::NumeroSerie;
    return std::nullopt;
}

CashDeskKeys seedCashDeskKeys()
{
    CashDeskKeys keys;
    keys.nCaixa = ini::IniFile(controleIni())
                      .readOrWriteDefault(cashDeskSection(vCNPJEmpresa), QStringLiteral("NCAIXA"), QStringLiteral("0"));
    keys.visualizarImp = visualizarImp(vCNPJEmpresa);
    return keys;
}

bool registerNumberRequired(TDM_NEW &dm)
{
    return dm.VerParamConfTela(QStringLiteral("T_FECH_DAV_CAIXA")) != QLatin1String("NAO");
}

bool registerNumberMissing(bool required, const QString &nCaixa)
{
    return required && nCaixa == QLatin1String("0");
}

void recordOpening(const QDateTime &moment)
{
    ini::IniFile file(controleIni());
    const QString section = registerSection(vCNPJEmpresa, vCodFunc);
    file.writeString(section, QStringLiteral("DATA_ABERTURA"), text::DateToStr(moment.date()));
    file.writeString(section, QStringLiteral("HORA_ABERTURA"), text::TimeToStr(moment.time()));
}

QString movementKind(CashMode mode)
{
    return mode == CashMode::Sangria ? QStringLiteral("SANGRIA") : QStringLiteral("SUPRIMENTO");
}

int insertCashMovement(TDM_NEW &dm, const CashMovement &movement)
{
    const QString sql = QStringLiteral(
        "INSERT INTO SUPRI_SANG (ID, DATA, HORA, CODFUNC, CODCAIXA, TIPO_SUPRI_SANG, VALOR, HISTORICO) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    return dm.insertWithNextId(QStringLiteral("ID"), QStringLiteral("SUPRI_SANG"), [&](int id) {
        inTransaction(dm.IBDatabaseGolm(), TxKind::General, [&](fb::Transaction &tx) {
            fb::execute(tx, traced(sql),
                        {int64_t{id}, movement.data, movement.hora, int64_t{movement.codFunc},
                         int64_t{movement.codCaixa}, movement.tipo, movement.valor, movement.historico});
        });
    });
}

void recordCashMovement(TDM_NEW &dm, CashMode mode, const CashMovement &movement, const QDateTime &stamped)
{
    insertCashMovement(dm, movement);
    if (mode == CashMode::Abertura) recordOpening(stamped);
}

std::optional<text::Currency> cashAmount(CashMode mode, const QString &typed)
{
    // Digits grouped by three with dots, or not grouped at all, then at most
    // two decimals besides trailing zeros: the amount's conversion rounds to
    // four, which would turn 1,00001 into 1,00 unseen.
    static const QRegularExpression kAmount(
        QStringLiteral("^(?:[0-9]{1,3}(?:\\.[0-9]{3})+|[0-9]*)(?:,[0-9]{0,2}0*)?$"));
    const QString text = typed.trimmed();
    if (!kAmount.match(text).hasMatch()) return std::nullopt;
    const std::optional<text::Currency> amount = text::tryStrToCurr(QString(text).remove(u'.'));
    if (!amount || *amount < text::Currency() || *amount > kMaxCashAmount)
        return std::nullopt;
    if (amount->isZero() && mode == CashMode::Suprimento) return std::nullopt;
    return amount;
}

bool confirmWithdrawal(text::Currency amount)
{
    const QString shown = text::FormatFloat(QStringLiteral("###0.00"), amount);
    if (amount > text::Currency::fromUnits(10000) &&
        dialogs::messageBox(QStringLiteral("confima o valor de ") + shown + QStringLiteral(" na sangria?"), kAviso,
                            dialogs::Icon::Information, dialogs::Button::Yes | dialogs::Button::No) !=
            dialogs::Button::Yes)
        return false;
    if (amount > text::Currency::fromUnits(1000000000)) {
        dialogs::messageBox(QStringLiteral("Valor acima ") + shown + QStringLiteral(" não permitido"), kAviso,
                            dialogs::Icon::Warning);
        return false;
    }
    if (amount.isZero()) {
        dialogs::messageBox(QStringLiteral("Sangria zerado não permitido"), kAviso, dialogs::Icon::Warning);
        return false;
    }
    return true;
}

}  // namespace dav
