// What the main window reads when it is first shown.
#include "caravela/core/datamodule/datamodule.h"

#include "platform/fb/query.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/transaction.h"
#include "shared/core/utils.h"

namespace caravela {

namespace {

// The oldest suite the bridge works with, as VERSAO_GOLM's digits.
constexpr int kVersaoMinima = 9552;

}  // namespace

std::optional<QString> TDM::avisoVersaoGolm()
{
    try {
        const auto stored =
            shared::inTransaction(IBDatabaseGolm_, fb::TxOptions::readOnlyCommitted(), [](fb::Transaction &tx) {
                return fb::queryValue(
                    tx, QStringLiteral("SELECT FIRST 1 VAL_RETORNO FROM TAB_AUXILIAR WHERE TITULO = 'VERSAO_GOLM' "
                                       "ORDER BY NREG"));
            });
        if (!stored) return std::nullopt;
        const std::optional<int> versao = text::tryStrToInt(shared::SoNumeros(stored->asString()));
        if (!versao || *versao >= kVersaoMinima) return std::nullopt;
        return QStringLiteral("Atenção: GOLM desatualizado!\n\nVersão mínima requerida: %1\n\n"
                              "O GOLM CARAVELA pode não funcionar corretamente!")
            .arg(kVersaoMinima);
    } catch (const std::exception &) {
        // Only a warning: the bridge goes on whatever happens here.
        return std::nullopt;
    }
}

TDM::Empresa TDM::empresa()
{
    const auto row =
        shared::inTransaction(IBDatabaseGolm_, fb::TxOptions::readOnlyCommitted(), [](fb::Transaction &tx) {
            return fb::queryOne(tx, QStringLiteral("SELECT FIRST 1 FV_IDEMPRESA, NOME FROM EMPRESA ORDER BY CODIGO"));
        });
    if (!row) return {};
    return {row->value("FV_IDEMPRESA").asString(), row->value("NOME").asString()};
}

}  // namespace caravela
