#include "dav/core/sale/closingdiscount.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/pricing/pricing.h"
#include "dav/core/sale/itemgrid.h"
#include "platform/fb/query.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

namespace dav {

using text::Currency;
using text::parseNumberOrZero;

namespace {

// The 0,05 points a discount may pass the cap by in the field handlers and the footer.
const Currency kTolerancia = Currency::fromRaw(500);

// Where each layout's grid keeps what the index re-pricing reads.
struct IndexColumns {
    int codigo;
    int quantidade;
    int preco;
    int total;
    int base;
};
constexpr IndexColumns kPedido{ColCodigo, ColQtde, ColVrUnit, ColVrTotal, ColBase};
constexpr IndexColumns kPdv{1, 3, 4, 5, 8};
constexpr int kPdvLB = 6;

}  // namespace

Direcao direcaoDe(const QString &acresDesc)
{
    if (acresDesc == QLatin1String("A")) return Direcao::Acrescimo;
    if (acresDesc == QLatin1String("D")) return Direcao::Desconto;
    return Direcao::Nenhuma;
}

Currency valorAPagar(Currency total, Currency acresDesc, Direcao direcao)
{
    switch (direcao) {
    case Direcao::Acrescimo: return total + acresDesc;
    case Direcao::Desconto: return total - acresDesc;
    case Direcao::Nenhuma: break;
    }
    return total;
}

PercentualDoValor percentualDoValor(Currency total, Currency valor)
{
    const PercentRatio percentual = total > Currency() ? PercentRatio{valor, total} : PercentRatio{};
    return {percentual, percentual.text6(), text::FormatFloat(QStringLiteral("####0.000"), valor)};
}

ValorDoPercentual valorDoPercentual(Currency total, Currency percentual)
{
    // percent x total / 100, rounded once to the fourth decimal.
    const Currency valor = Currency::fromRaw(text::divRoundHalfEven(text::Int128(percentual.raw()) * total.raw(),
                                                                    text::Int128(100) * Currency::kScale));
    const QString seis = QStringLiteral("####0.000000");
    return {valor, text::FormatFloat(seis, valor), text::FormatFloat(seis, percentual)};
}

bool acimaDoTeto(Currency percentual, Currency teto, bool comTolerancia)
{
    return (comTolerancia ? percentual - kTolerancia : percentual) > teto;
}

QString mensagemTeto(Currency teto)
{
    return QStringLiteral("O desconto não pode ser maior que ") + text::CurrToStr(teto) + u'%';
}

RecusaAcresDesc recusaAcresDesc(Direcao direcao, Currency percentual, Currency valor, Currency teto,
                                bool comTolerancia)
{
    if (percentual.isNegative() || valor.isNegative()) return RecusaAcresDesc::Negativo;
    if (direcao == Direcao::Desconto && acimaDoTeto(percentual, teto, comTolerancia))
        return RecusaAcresDesc::AcimaDoTeto;
    return RecusaAcresDesc::Nenhuma;
}

RodapeRecalculado recalcularRodape(const Rodape &r)
{
    const RecusaAcresDesc recusa =
        recusaAcresDesc(r.direcao, parseNumberOrZero(r.percentTexto), parseNumberOrZero(r.valorTexto), r.teto, true);
    if (recusa == RecusaAcresDesc::Negativo || (recusa == RecusaAcresDesc::AcimaDoTeto && !r.liberado))
        return {true, {}, {}, {}, {}};
    RodapeRecalculado out{false, r.percentTexto, r.valorTexto, {}, {}};
    if (!r.percentTexto.isEmpty()) {
        const Currency valor = r.calculado.isPositive()
                                   ? r.calculado.of(r.total)
                                   : valorDoPercentual(r.total, parseNumberOrZero(r.percentTexto)).valor;
        out.valorTexto = money2(valor);
    }
    if (!r.percentTexto.trimmed().isEmpty())
        out.percentTexto = text::FormatFloat(QStringLiteral("####0.0000"), parseNumberOrZero(r.percentTexto));
    if (r.direcao == Direcao::Desconto && out.valorTexto.isEmpty()) out.valorTexto = QStringLiteral("0");
    out.acresDescTexto = out.valorTexto;
    out.aPagar = valorAPagar(r.total, parseNumberOrZero(out.acresDescTexto), r.direcao);
    return out;
}

std::optional<QString> recusaLiberacaoDesconto(TDM_NEW &dm, const QString &digitada)
{
    if (dm.switchOn(QStringLiteral("T_LIBER_CLI_SUPERVI"))) {
        const auto senha = dm.read([](fb::Transaction &tx) {
            return fb::queryValue(tx, traced(QStringLiteral("SELECT FIRST 1 SENHADESCDAV FROM PWSUPER")));
        });
        const QString guardada = senha ? senha->asString() : QString();
        // An empty stored password releases nothing.
        if (guardada.isEmpty() || guardada != digitada.trimmed())
            return QStringLiteral("Senha não Confere, verifique com o gerente!");
        return std::nullopt;
    }
    // Firebird ignores trailing blanks when it compares: the stored password
    // must still equal what was typed.
    const auto usuario = dm.read([&](fb::Transaction &tx) {
        return fb::queryOne(tx,
                            traced(QStringLiteral("SELECT FIRST 1 SENHA, TIPO FROM CONSPW "
                                                  "WHERE SENHA = CAST(? AS VARCHAR(255)) ORDER BY CODFUNC")),
                            {digitada.trimmed()});
    });
    if (!usuario || (*usuario)["SENHA"].asString() != digitada) return QStringLiteral("Senha não Confere!");
    if ((*usuario)["TIPO"].asString() != QLatin1String("M")) return QStringLiteral("Senha sem permissão, VERIFIQUE!");
    return std::nullopt;
}

void reprecificarPorIndice(TextGrid &grid, const QString &modelo, bool usarIndice, Currency fator)
{
    const bool pedido = modelo == QLatin1String("PEDIDO");
    const IndexColumns c = pedido ? kPedido : kPdv;
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (grid.cell(c.codigo, row).isEmpty()) continue;
        if (pedido && grid.cell(c.base, row).isEmpty()) grid.setCell(c.base, row, grid.cell(c.preco, row));
        const QString base = grid.cell(c.base, row);
        if (!base.isEmpty()) {
            const Currency preco = usarIndice ? parseNumberOrZero(base) * fator : parseNumberOrZero(base);
            grid.setCell(c.preco, row, money2(preco));
        }
        grid.setCell(c.total, row,
                     money2(rowTotal(parseNumberOrZero(grid.cell(c.quantidade, row)),
                                     parseNumberOrZero(grid.cell(c.preco, row)))));
    }
}

void aplicarRespeitarPromocao(TDM_NEW &dm, TextGrid &pdv, bool respeitar)
{
    for (int row = 0; row < pdv.rowCount(); ++row) {
        const QString codigo = pdv.cell(kPdv.codigo, row);
        if (codigo.isEmpty()) continue;
        if (pdv.cell(kPdvLB, row) != QLatin1String("LB")) {
            const QString quantidade = pdv.cell(kPdv.quantidade, row);
            pdv.setCell(kPdv.preco, row,
                        respeitar ? money2(BuscarPV(dm, codigo, quantidade)) : Buscar_PVENDA(dm, codigo));
        }
        pdv.setCell(kPdv.total, row,
                    money2(rowTotal(parseNumberOrZero(pdv.cell(kPdv.quantidade, row)),
                                    parseNumberOrZero(pdv.cell(kPdv.preco, row)))));
    }
}

}  // namespace dav
