#include "acerto/core/printing/receiptdata.h"

#include "acerto/core/datamodule/datamodule.h"
#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberparse.h"

namespace acerto {

namespace {

QString textoData(const fb::Value &valor)
{
    return valor.isNull() ? QString() : text::DateToStr(valor.asDate());
}

PagamentosRecibo lerPagamentos(const fb::Row &quitacao)
{
    return {quitacao["DINHEIRO"].asCurrency(), quitacao["CARTAO"].asCurrency(), quitacao["CHEQUE"].asCurrency(),
            quitacao["BOLETO"].asCurrency()};
}

}  // namespace

EmpresaRecibo lerEmpresaRecibo(TDM &dm)
{
    const auto row = dm.empresa(QStringLiteral(
        "NOME, NOMEFANTASIA, CPF_CGC, ENDERECO, ENDNUMERO, BAIRRO, CIDADE, ESTADO, TELEFONE1, DAV_OBSRODAPE"));
    if (!row) return {};
    const fb::Row &e = *row;
    return {e["NOME"].asString(),      e["NOMEFANTASIA"].asString(), e["CPF_CGC"].asString(), e["ENDERECO"].asString(),
            e["ENDNUMERO"].asString(), e["BAIRRO"].asString(),       e["CIDADE"].asString(),  e["ESTADO"].asString(),
            e["TELEFONE1"].asString(), e["DAV_OBSRODAPE"].asString()};
}

ClienteRecibo lerClienteRecibo(TDM &dm, const QString &codigo)
{
    const int64_t chave = text::StrToInt(codigo);
    const auto row = dm.read([&](fb::Transaction &tx) {
        return fb::queryOne(tx, QStringLiteral("SELECT CODIGO, NOME, CPF, ENDERECO FROM CLIENTES WHERE CODIGO = ?"),
                            {chave});
    });
    if (!row) return {};
    return {(*row)["CODIGO"].asString(), (*row)["NOME"].asString(), (*row)["CPF"].asString(),
            (*row)["ENDERECO"].asString()};
}

ReciboAcerto lerReciboAcerto(TDM &dm, const Settlement &acerto, int numero)
{
    ReciboAcerto recibo;
    recibo.empresa = lerEmpresaRecibo(dm);
    recibo.cliente = lerClienteRecibo(dm, acerto.codCli);
    recibo.hoje = wallclock::today();
    recibo.codFunc = acerto.codFunc;
    recibo.nomeFunc = acerto.nomeFunc;
    dm.read([&](fb::Transaction &tx) {
        const auto quitacao = fb::queryOne(
            tx, QStringLiteral("SELECT DINHEIRO, CARTAO, CHEQUE, BOLETO, OBS FROM CONTREC_QUIT WHERE NREG = ?"),
            {int64_t{numero}});
        if (quitacao) {
            recibo.pagamentos = lerPagamentos(*quitacao);
            recibo.obs = (*quitacao)["OBS"].asString();
        }
        for (const fb::Row &nota :
             fb::queryAll(tx,
                          QStringLiteral(
                              "SELECT NNOTA, DATAVENC, VALOR FROM NOTAS_PG WHERE NLANC_CONTREC = ? ORDER BY CONTLANC"),
                          {int64_t{numero}}))
            recibo.notas.push_back({nota["NNOTA"].asString(), textoData(nota["DATAVENC"]), nota["VALOR"].asCurrency()});
    });

    const text::Currency zero;
    recibo.recebido = acerto.vlrRecebido.value_or(zero);
    if (acerto.modo == ModoAcerto::DeuPorConta) {
        recibo.totalNotas = acerto.restComJuros == QLatin1String("SIM") ? acerto.totalComJuros : acerto.totalNotas;
        recibo.restante = acerto.vlrRestante.value_or(zero);
        recibo.dataRestante = acerto.dataRestante.value_or(QDate());
    } else {
        recibo.totalNotas = acerto.totalNotas;
        recibo.desconto = acerto.desconto.value_or(zero);
        recibo.acrescimo = acerto.acrescimo.value_or(zero);
    }
    return recibo;
}

ReciboNegociacao lerReciboNegociacao(TDM &dm, const Settlement &acerto)
{
    ReciboNegociacao recibo;
    recibo.empresa = lerEmpresaRecibo(dm);
    recibo.cliente = lerClienteRecibo(dm, acerto.codCli);
    recibo.hoje = wallclock::today();
    const int64_t codFunc = text::StrToInt(acerto.codFunc);
    const auto func = dm.read([&](fb::Transaction &tx) {
        return fb::queryOne(tx, QStringLiteral("SELECT CODFUNC, NOMEFUNC FROM CONSPW WHERE CODFUNC = ?"), {codFunc});
    });
    if (func) {
        recibo.codFunc = (*func)["CODFUNC"].asString();
        recibo.nomeFunc = (*func)["NOMEFUNC"].asString();
    }
    recibo.nParcelas = acerto.nParcelas;
    recibo.divida = acerto.totalNotas;
    recibo.reajustado = acerto.vlrReajuste.value_or(text::Currency());
    recibo.parcelas = acerto.parcelas;
    return recibo;
}

}  // namespace acerto
