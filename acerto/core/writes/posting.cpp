#include "acerto/core/writes/posting.h"

#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/core/settlement/settlement.h"
#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/generators.h"
#include "shared/core/db/keys.h"
#include "shared/core/db/transaction.h"

#include <exception>

namespace acerto {

using text::Currency;

namespace {

constexpr int kAttempts = 10;

struct Lancamento {
    const Settlement &acerto;
    bool quitar;
    Currency recebido;
    Currency desconto;
    Currency acrescimo;
};

void lancarLancFunc(TDM &dm, const Lancamento &l)
{
    const Settlement &a = l.acerto;
    // The key comes from the generator, raised past the highest key first:
    // the sale program takes its cash-book keys from there too.
    const int64_t nreg = shared::drawKey(dm.IBDatabaseAcerto(), shared::generatorTable(QStringLiteral("LANCFUNC")));
    const QDate hoje = wallclock::today();
    const std::vector<fb::Value> valores{
        nreg,
        int64_t{text::StrToInt(a.codCli)},
        a.nomeCli.left(45),
        hoje,
        hoje,
        int64_t{text::StrToInt(a.codFunc)},
        a.nomeFunc.left(45),
        a.totalNotas,
        l.recebido,
        l.desconto,
        l.acrescimo,
        l.quitar ? QStringLiteral("AC. DEBITO-QUITADO") : QStringLiteral("AC. DEBITO-DEU POR CONTA"),
    };
    shared::inTransaction(dm.IBDatabaseAcerto(), fb::TxOptions::readCommitted(), [&](fb::Transaction &tx) {
        fb::execute(tx,
                    QStringLiteral("INSERT INTO LANCFUNC (NREG, CODCLI, NOMECLI, DATALANC, DATAVENC, ORIGEM, "
                                   "NTITULO, CPLANOCONTA, CODFUNC, NOMEFUNC, VALORNOTA, VALOR, DESCONTO, "
                                   "ACRESCIMO, HISTORICO) "
                                   "VALUES (?, ?, ?, ?, ?, 'CONTAS A RECEBER', '', '', ?, ?, ?, ?, ?, ?, ?)"),
                    valores);
    });
}

void lancarMovDiaFu(TDM &dm, const Lancamento &l)
{
    const Settlement &a = l.acerto;
    // Mode D posts no adjustment: those columns receive no value.
    const fb::Value desconto = l.quitar ? fb::Value(l.desconto) : fb::Value();
    const fb::Value acrescimo = l.quitar ? fb::Value(l.acrescimo) : fb::Value();
    const std::vector<fb::Value> valores{
        int64_t{text::StrToInt(a.codCli)}, a.nomeCli.left(45), a.dataBaixa, int64_t{text::StrToInt(a.codFunc)},
        a.nomeFunc,  l.recebido,           desconto,           acrescimo,
    };
    // The key is the highest plus one, taken in the insert itself; another
    // station's row with that key makes it try again with the next one.
    const QString sql = QStringLiteral(
        "INSERT INTO MOVDIAFU (NREG, CODCLI, NOMECLI, DATALANC, CODFUNC, NOMEFUNC, VALOR, DESCONTO, ACRECIMO, "
        "ORIGEM, COMISSAO, CONDPGTO, DATAVENC, ENTRADA, HISTORICO, IMPORTADO, N_NBR, NNOTA, NREG_ACRESCIMO, "
        "NREG_DESCONTO, NREG_VENDA, NTITULO, OBS1, OBS2) "
        "VALUES ((SELECT COALESCE(MAX(NREG), 0) + 1 FROM MOVDIAFU), ?, ?, ?, ?, ?, ?, ?, ?, 'ACERTO DEBITO', "
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    for (int attempt = 1;; ++attempt) {
        try {
            shared::inTransaction(dm.IBDatabaseAcerto(), fb::TxOptions::readCommitted(),
                                  [&](fb::Transaction &tx) { fb::execute(tx, sql, valores); });
            return;
        } catch (const fb::Error &e) {
            if (!shared::isKeyClash(e) || attempt >= kAttempts) throw;
        }
        fb::detail::backOff(attempt);
    }
}

// Runs one row's write; its failure becomes an error row and a false answer.
template <class Write>
bool lancar(TDM &dm, const QString &posicao, const QString &status, Write &&write)
{
    vPosicao = posicao;
    dm.Status(status);
    try {
        write();
        return true;
    } catch (const std::exception &e) {
        dm.GravarErros(QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace

bool EnviarPCaixa(TDM &dm, const Settlement &acerto)
{
    if (acerto.modo == ModoAcerto::Financiar) return true;
    const bool quitar = acerto.modo == ModoAcerto::Quitar;
    // An empty discount or addition of tab Q counts as 0; mode D has none.
    const Lancamento l{acerto, quitar, acerto.vlrRecebido.value_or(Currency()),
                       quitar ? acerto.desconto.value_or(Currency()) : Currency(),
                       quitar ? acerto.acrescimo.value_or(Currency()) : Currency()};
    const bool lancFunc = lancar(dm, QStringLiteral("pos2968"), QStringLiteral("Aguarde gravando dados LANCFUNC"),
                                 [&] { lancarLancFunc(dm, l); });
    const bool movDiaFu = lancar(dm, QStringLiteral("pos3028"), QStringLiteral("Aguarde gravando dados MOVDIAFU"),
                                 [&] { lancarMovDiaFu(dm, l); });
    return lancFunc && movDiaFu;
}

}  // namespace acerto
