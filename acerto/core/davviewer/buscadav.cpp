#include "acerto/core/davviewer/buscadav.h"

#include "acerto/core/datamodule/datamodule.h"
#include "platform/fb/query.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

#include <QStringList>

#include <vector>

namespace acerto {

namespace {

// A number column "as text": its shortest form, empty when null.
QString comoTexto(const fb::Value &value)
{
    return value.isNull() ? QString() : text::CurrToStr(value.asCurrency());
}

text::Currency valorDaDav(const QString &acrecDescont, text::Currency venda, text::Currency desconto)
{
    if (acrecDescont == QLatin1String("A")) return venda + desconto;
    if (acrecDescont == QLatin1String("D")) return venda - desconto;
    return venda;
}

CabecalhoDAV cabecalhoDe(const std::optional<fb::Row> &mov)
{
    const auto campo = [&](const char *name) { return mov ? (*mov)[name] : fb::Value(); };
    const QString acrecDescont = campo("ACRECDESCONT").asString();
    const text::Currency venda = campo("VALORVENDA").asCurrency();
    const text::Currency desconto = campo("DESCONTO").asCurrency();
    return {campo("NUMERO").asString(),
            campo("CODC").asString(),
            campo("NOMECLI").asString(),
            campo("CODFUNC").asString(),
            text::DateToStr(campo("DATAMOV").asDate()),
            text::TimeToStr(campo("HORA").asTime()),
            campo("OBS").asString(),
            campo("OBS1").asString(),
            QStringLiteral("  ") + acrecDescont,
            text::moneyText(desconto),
            text::moneyText(campo("DEUPOCONTA").asCurrency()),
            text::moneyText(venda),
            text::moneyText(valorDaDav(acrecDescont, venda, desconto))};
}

}  // namespace

void tituloItensDAV(shared::TextGrid &itens)
{
    static const QStringList titles{QStringLiteral("Código"),      QStringLiteral("Descrição"),
                                    QStringLiteral("Quantidade"),  QStringLiteral("Valor Unitário"),
                                    QStringLiteral("% Desc."),     QStringLiteral("Valor Total"),
                                    QStringLiteral("Cancelado")};
    for (int column = 0; column < titles.size(); ++column) itens.setCell(column, 0, titles[column]);
}

void BuscaDAV(TDM &dm, const QString &NDav, CabecalhoDAV &cabecalho, shared::TextGrid &itens)
{
    const fb::Value numero = int64_t{text::StrToInt(NDav)};
    cabecalho = cabecalhoDe(dm.read([&](fb::Transaction &tx) {
        return fb::queryOne(tx,
                            QStringLiteral("SELECT NUMERO, CODC, NOMECLI, CODFUNC, DATAMOV, HORA, ACRECDESCONT, "
                                           "DESCONTO, VALORVENDA, OBS, OBS1, DEUPOCONTA FROM MOV WHERE NUMERO = ?"),
                            {numero});
    }));
    const std::vector<fb::Row> produtos = dm.read([&](fb::Transaction &tx) {
        return fb::queryAll(tx,
                            QStringLiteral("SELECT CODP, DESCRICAO, QTDEMOV, VALORUNIT, PER_DESC, VALORTOTAL, "
                                           "CANCELADO FROM MOVPROD WHERE NUMERO = ? ORDER BY CODLANC"),
                            {numero});
    });
    itens.clearCells(1);
    if (produtos.empty()) return;
    itens.setRowCount(static_cast<int>(produtos.size()) + 1);
    for (int linha = 1; const fb::Row &produto : produtos) {
        const QStringList cells{produto["CODP"].asString(),
                                produto["DESCRICAO"].asString(),
                                comoTexto(produto["QTDEMOV"]),
                                text::moneyText(produto["VALORUNIT"].asCurrency()),
                                comoTexto(produto["PER_DESC"]),
                                text::moneyText(produto["VALORTOTAL"].asCurrency()),
                                produto["CANCELADO"].asString()};
        for (int column = 0; column < cells.size(); ++column) itens.setCell(column, linha, cells[column]);
        ++linha;
    }
}

}  // namespace acerto
