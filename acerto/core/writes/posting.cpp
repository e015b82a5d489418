#include "acerto/core/writes/posting.h"

#include "acerto/core/settlement/settlement.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/keys.h"

namespace acerto {

using text::Currency;

namespace {

constexpr int kAttempts = 10;

bool payInFull(const Settlement &a) { return a.modo == ModoAcerto::Quitar; }

// An empty discount or addition of tab Q counts as 0; mode D has none.
Currency discountOf(const Settlement &a) { return payInFull(a) ? a.desconto.value_or(Currency()) : Currency(); }
Currency additionOf(const Settlement &a) { return payInFull(a) ? a.acrescimo.value_or(Currency()) : Currency(); }

}  // namespace

bool postsToCashDesk(const Settlement &acerto)
{
    return acerto.irCaixa && acerto.modo != ModoAcerto::Financiar;
}

void insertCashBookRow(fb::Transaction &tx, const Settlement &a, int64_t nreg, const QDate &hoje)
{
    fb::execute(tx,
                QStringLiteral("INSERT INTO LANCFUNC (NREG, CODCLI, NOMECLI, DATALANC, DATAVENC, ORIGEM, "
                               "NTITULO, CPLANOCONTA, CODFUNC, NOMEFUNC, VALORNOTA, VALOR, DESCONTO, "
                               "ACRESCIMO, HISTORICO) "
                               "VALUES (?, ?, ?, ?, ?, 'CONTAS A RECEBER', '', '', ?, ?, ?, ?, ?, ?, ?)"),
                {
                    nreg,
                    int64_t{text::StrToInt(a.codCli)},
                    a.nomeCli.left(45),
                    hoje,
                    hoje,
                    int64_t{text::StrToInt(a.codFunc)},
                    a.nomeFunc.left(45),
                    a.totalNotas,
                    a.vlrRecebido.value_or(Currency()),
                    discountOf(a),
                    additionOf(a),
                    payInFull(a) ? QStringLiteral("AC. DEBITO-QUITADO") : QStringLiteral("AC. DEBITO-DEU POR CONTA"),
                });
}

void insertDayMovementRow(fb::Transaction &tx, const Settlement &a)
{
    // Mode D posts no adjustment: those columns receive no value.
    const std::vector<fb::Value> valores{
        int64_t{text::StrToInt(a.codCli)},
        a.nomeCli.left(45),
        a.dataBaixa,
        int64_t{text::StrToInt(a.codFunc)},
        a.nomeFunc,
        a.vlrRecebido.value_or(Currency()),
        payInFull(a) ? fb::Value(discountOf(a)) : fb::Value(),
        payInFull(a) ? fb::Value(additionOf(a)) : fb::Value(),
    };
    const QString sql = QStringLiteral(
        "INSERT INTO MOVDIAFU (NREG, CODCLI, NOMECLI, DATALANC, CODFUNC, NOMEFUNC, VALOR, DESCONTO, ACRECIMO, "
        "ORIGEM, COMISSAO, CONDPGTO, DATAVENC, ENTRADA, HISTORICO, IMPORTADO, N_NBR, NNOTA, NREG_ACRESCIMO, "
        "NREG_DESCONTO, NREG_VENDA, NTITULO, OBS1, OBS2) "
        "VALUES ((SELECT COALESCE(MAX(NREG), 0) + 1 FROM MOVDIAFU), ?, ?, ?, ?, ?, ?, ?, ?, 'ACERTO DEBITO', "
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    // A failed statement is undone alone: the transaction goes on and the
    // next try reads the key the other station committed.
    for (int attempt = 1;; ++attempt) {
        try {
            fb::execute(tx, sql, valores);
            return;
        } catch (const fb::Error &e) {
            if (!shared::isKeyClash(e) || attempt >= kAttempts) throw;
        }
        fb::detail::backOff(attempt);
    }
}

}  // namespace acerto
