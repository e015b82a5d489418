#include "vitrine/core/online/linhas.h"

#include "shared/core/utils.h"
#include "vitrine/core/online/onlinedb.h"
#include "vitrine/core/text/accents.h"

namespace vitrine {

namespace {

const QString kIcms = QStringLiteral("ICMS");
// The suite's description column holds 60 characters.
constexpr int kDescricao = 60;

fb::Value textoOuNulo(const std::optional<QString> &texto) { return texto ? fb::Value(*texto) : fb::Value(); }

// The suite's tax columns for the online CSOSN: SITTRIBUTARIA, CST, ALIQ,
// ALIQ_ECF and SEQUENCIA; the codes it does not know leave them NULL.
struct Tributacao {
    fb::Value sitTributaria, cst, aliq, aliqEcf, sequencia;
};

Tributacao tributacaoDe(const std::optional<QString> &csosn)
{
    const QString codigo = csosn.value_or(QString()).trimmed();
    if (codigo == QLatin1String("500"))
        return {"SUBTRIBUTARIA", "060", text::Currency{}, "0", {}};
    if (codigo == QLatin1String("102"))
        return {"ICMS", "000", text::Currency::fromUnits(18), "18", "01"};
    return {};
}

}  // namespace

QString nomeOnline(const QString &descricao)
{
    QString nome = shared::TrocaCaractere(descricao, QStringLiteral("/"), QStringLiteral("-"));
    nome = shared::TrocaCaractere(nome, QStringLiteral("("), QStringLiteral(" "));
    return shared::TrocaCaractere(nome, QStringLiteral(")"), QStringLiteral(" "));
}

ColunasOnline linhaProdutoOnline(const ProdutoSuite &p, const QDate &hoje)
{
    const bool icms = p.SITTRIBUTARIA.trimmed() == kIcms;
    const bool cfopProprio = !p.CFOP_DENTROUF.trimmed().isEmpty();
    const QString branco = QStringLiteral(" ");
    return {
        {QStringLiteral("id"), QVariant::fromValue(p.CODIGO)},
        {QStringLiteral("nome"), nomeOnline(p.DESCRICAO)},
        {QStringLiteral("cor"), branco},
        {QStringLiteral("valor_livre"), 0},
        {QStringLiteral("clistserv"), branco},
        {QStringLiteral("codigo_anp"), branco},
        {QStringLiteral("descricao_anp"), branco},
        {QStringLiteral("categoria_id"), QVariant::fromValue(p.GRUPO)},
        {QStringLiteral("valor_venda"), decimalParaMySql(p.PVENDA)},
        {QStringLiteral("ncm"), p.NBM},
        {QStringLiteral("codbarras"),
         p.CODIGOBARRA.trimmed().isEmpty() ? QStringLiteral("SEM GTIN") : p.CODIGOBARRA},
        {QStringLiteral("cest"), p.CEST},
        {QStringLiteral("imagem"), branco},
        {QStringLiteral("ESTOQUE_MINIMO"), 0},
        {QStringLiteral("REFERENCIA"), branco},
        {QStringLiteral("cst_csosn"), icms ? QStringLiteral("102") : QStringLiteral("500")},
        {QStringLiteral("cst_pis"), QStringLiteral("49")},
        {QStringLiteral("cst_cofins"), QStringLiteral("49")},
        {QStringLiteral("cst_ipi"), QStringLiteral("99")},
        {QStringLiteral("unidade_compra"), QStringLiteral("UNID")},
        {QStringLiteral("conversao_unitaria"), 1},
        {QStringLiteral("unidade_venda"), QStringLiteral("UNID")},
        {QStringLiteral("perc_icms"), icms ? 18 : 0},
        {QStringLiteral("perc_pis"), 0},
        {QStringLiteral("cfop_saida_estadual"),
         cfopProprio ? p.CFOP_DENTROUF : (icms ? QStringLiteral("5102") : QStringLiteral("5405"))},
        {QStringLiteral("cfop_saida_inter_estadual"),
         cfopProprio ? p.CFOP_FORAUF : (icms ? QStringLiteral("6102") : QStringLiteral("6403"))},
        {QStringLiteral("alerta_vencimento"), 0},
        {QStringLiteral("gerenciar_estoque"), 0},
        {QStringLiteral("created_at"), hoje},
        {QStringLiteral("updated_at"), hoje},
    };
}

ColunasSuite linhaProdutoSuite(const ProdutoOnline &p)
{
    const Tributacao tributacao = tributacaoDe(p.CST_CSOSN);
    return {
        {QStringLiteral("NUMERO"), p.id},
        {QStringLiteral("CODIGO"), p.id},
        {QStringLiteral("DESCRICAO"), TiraAcentos(p.NOME).left(kDescricao)},
        {QStringLiteral("REF"), "UND"},
        {QStringLiteral("PCUSTO"), text::Currency{}},
        {QStringLiteral("PVENDA"), text::Currency{}},
        {QStringLiteral("CODFOR"), int64_t{1}},
        {QStringLiteral("SEQUENCIA"), tributacao.sequencia},
        {QStringLiteral("CODIGOBARRA"), shared::FormataNumeroZeros(13, 0, text::Currency::fromUnits(p.id))},
        {QStringLiteral("SITTRIBUTARIA"), tributacao.sitTributaria},
        {QStringLiteral("ALIQ"), tributacao.aliq},
        {QStringLiteral("ALIQ_ECF"), tributacao.aliqEcf},
        {QStringLiteral("CSOSN"), textoOuNulo(p.CST_CSOSN)},
        {QStringLiteral("SUBGRUPO"), fb::Value()},
        {QStringLiteral("CST"), tributacao.cst},
        {QStringLiteral("ESTMEDIO"), p.quantidade},
        {QStringLiteral("NBM"), textoOuNulo(p.NCM)},
        {QStringLiteral("CFOP_DENTROUF"), textoOuNulo(p.CFOP_SAIDA_ESTADUAL)},
        {QStringLiteral("CFOP_FORAUF"), textoOuNulo(p.CFOP_SAIDA_INTER_ESTADUAL)},
        {QStringLiteral("CEST"), textoOuNulo(p.CEST)},
    };
}

}  // namespace vitrine
