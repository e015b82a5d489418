#include "acerto/core/writes/posting.h"

#include "acerto/core/settlement/settlement.h"
#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/keys.h"

namespace acerto {

using text::Currency;

namespace {

constexpr int kAttempts = 10;

bool quitar(const Settlement &a) { return a.modo == ModoAcerto::Quitar; }

// Tab Q's adjustment, an empty field counting as 0; mode D posts none.
Currency descontoDe(const Settlement &a) { return quitar(a) ? a.desconto.value_or(Currency()) : Currency(); }
Currency acrescimoDe(const Settlement &a) { return quitar(a) ? a.acrescimo.value_or(Currency()) : Currency(); }

}  // namespace

bool postaNoCaixa(const Settlement &acerto) { return acerto.modo != ModoAcerto::Financiar && acerto.irCaixa; }

void lancarLancFunc(fb::Transaction &tx, const Settlement &a, int64_t nreg)
{
    const QDate hoje = wallclock::today();
    fb::execute(tx,
                QStringLiteral("INSERT INTO LANCFUNC (NREG, CODCLI, NOMECLI, DATALANC, DATAVENC, ORIGEM, "
                               "NTITULO, CPLANOCONTA, CODFUNC, NOMEFUNC, VALORNOTA, VALOR, DESCONTO, "
                               "ACRESCIMO, HISTORICO) "
                               "VALUES (?, ?, ?, ?, ?, 'CONTAS A RECEBER', '', '', ?, ?, ?, ?, ?, ?, ?)"),
                {nreg, int64_t{text::StrToInt(a.codCli)}, a.nomeCli.left(45), hoje, hoje,
                 int64_t{text::StrToInt(a.codFunc)}, a.nomeFunc.left(45), a.totalNotas,
                 a.vlrRecebido.value_or(Currency()), descontoDe(a), acrescimoDe(a),
                 quitar(a) ? QStringLiteral("AC. DEBITO-QUITADO") : QStringLiteral("AC. DEBITO-DEU POR CONTA")});
}

void lancarMovDiaFu(fb::Transaction &tx, const Settlement &a)
{
    // Mode D posts no adjustment: those columns receive no value.
    const std::vector<fb::Value> valores{
        int64_t{text::StrToInt(a.codCli)},
        a.nomeCli.left(45),
        a.dataBaixa,
        int64_t{text::StrToInt(a.codFunc)},
        a.nomeFunc,
        a.vlrRecebido.value_or(Currency()),
        quitar(a) ? fb::Value(descontoDe(a)) : fb::Value(),
        quitar(a) ? fb::Value(acrescimoDe(a)) : fb::Value(),
    };
    // The key is the highest plus one, taken in the insert itself; another
    // station's row with that key makes it try again with the next one (a
    // failed statement leaves the transaction as it was).
    const QString sql = QStringLiteral(
        "INSERT INTO MOVDIAFU (NREG, CODCLI, NOMECLI, DATALANC, CODFUNC, NOMEFUNC, VALOR, DESCONTO, ACRECIMO, "
        "ORIGEM, COMISSAO, CONDPGTO, DATAVENC, ENTRADA, HISTORICO, IMPORTADO, N_NBR, NNOTA, NREG_ACRESCIMO, "
        "NREG_DESCONTO, NREG_VENDA, NTITULO, OBS1, OBS2) "
        "VALUES ((SELECT COALESCE(MAX(NREG), 0) + 1 FROM MOVDIAFU), ?, ?, ?, ?, ?, ?, ?, ?, 'ACERTO DEBITO', "
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    for (int attempt = 1;; ++attempt) {
        try {
            fb::execute(tx, sql, valores);
            return;
        } catch (const fb::Error &e) {
            if (e.isUpdateConflict() || !shared::isKeyClash(e) || attempt >= kAttempts) throw;
        }
        fb::detail::backOff(attempt);
    }
}

}  // namespace acerto
