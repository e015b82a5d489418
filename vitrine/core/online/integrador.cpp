#include "vitrine/core/online/integrador.h"

#include "platform/clock/clock.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "shared/core/db/keys.h"
#include "vitrine/core/catalog/catalogo.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/datamodule/web.h"
#include "vitrine/core/online/linhas.h"
#include "vitrine/core/online/nfce.h"
#include "vitrine/core/online/view.h"
#include "vitrine/core/text/accents.h"

#include <QSqlQuery>

#include <array>
#include <vector>

namespace vitrine {

namespace {

QString mensagemDe(const std::exception &e) { return QString::fromUtf8(e.what()); }

std::vector<fb::Row> lerSuite(TDMLocal &dm, const QString &sql)
{
    return dm.inSuite(TransBusca(), [&](fb::Transaction &tx) { return fb::queryAll(tx, sql); });
}

// The columns from `primeira` on, each followed by `depois` (" = ?" or nothing).
QString colunasDe(const ColunasOnline &linha, int primeira, const QString &depois)
{
    QStringList partes;
    for (size_t i = static_cast<size_t>(primeira); i < linha.size(); ++i) partes << linha[i].first + depois;
    return partes.join(QStringLiteral(", "));
}

QVariantList valoresDe(const ColunasOnline &linha, int primeira)
{
    QVariantList valores;
    for (size_t i = static_cast<size_t>(primeira); i < linha.size(); ++i) valores << linha[i].second;
    return valores;
}

// The `produtos` row inserted whole, or every column but `id` updated.
void gravarProdutoOnline(OnlineDb &online, const ColunasOnline &linha, bool existe)
{
    if (existe) {
        QVariantList valores = valoresDe(linha, 1);
        valores << linha.front().second;
        online.run(QStringLiteral("UPDATE produtos SET ") + colunasDe(linha, 1, QStringLiteral(" = ?")) +
                       QStringLiteral(" WHERE id = ?"),
                   valores);
        return;
    }
    online.run(QStringLiteral("INSERT INTO produtos (") + colunasDe(linha, 0, {}) + QStringLiteral(") VALUES (") +
                   QStringList(static_cast<qsizetype>(linha.size()), QStringLiteral("?")).join(u',') + u')',
               valoresDe(linha, 0));
}

ProdutoSuite produtoDaLinha(const fb::Row &row)
{
    return {row.value("CODIGO").asInt64(),        row.value("CODIGOBARRA").asString(),
            row.value("DESCRICAO").asString(),    row.value("GRUPO").asInt64(),
            row.value("SITTRIBUTARIA").asString(), row.value("PVENDA").asCurrency(),
            row.value("NBM").asString(),          row.value("CEST").asString(),
            row.value("CFOP_DENTROUF").asString(), row.value("CFOP_FORAUF").asString()};
}

std::optional<QString> textoOpcional(const QVariant &valor)
{
    return valor.isNull() ? std::nullopt : std::optional<QString>(valor.toString());
}

std::vector<ProdutoOnline> produtosOnline(OnlineDb &online)
{
    QSqlQuery query = online.run(QStringLiteral(
        "SELECT p.id, p.nome, p.cst_csosn, p.cest, p.ncm, p.cfop_saida_estadual, p.cfop_saida_inter_estadual, "
        "e.quantidade FROM produtos p JOIN estoques e ON p.id = e.produto_id ORDER BY p.id, e.id"));
    std::vector<ProdutoOnline> produtos;
    while (query.next())
        produtos.push_back({query.value(0).toLongLong(), query.value(1).toString(), textoOpcional(query.value(2)),
                            textoOpcional(query.value(3)), textoOpcional(query.value(4)),
                            textoOpcional(query.value(5)), textoOpcional(query.value(6)),
                            decimalDe(query.value(7))});
    return produtos;
}

void inserirProdutoSuite(TDMLocal &dm, const ColunasSuite &linha)
{
    dm.inSuite(autoCommit(), [&](fb::Transaction &tx) { shared::insertRow(tx, QStringLiteral("PRODUTO"), linha); });
}

}  // namespace

OnlineDb ExecucaoOnline::online() const { return OnlineDb(web_.FDConnection()); }

void ExecucaoOnline::reconectar()
{
    if (!web_.conectado()) web_.Conexao_MySql(loja_, vParamModo_);
}

void ExecucaoOnline::passou(const QString &oque, const QString &porque)
{
    falhas_ << QStringLiteral("Loja %1, %2: %3").arg(loja_.cod_empresa).arg(oque, porque);
}

QString ResultadoOnline::mensagem() const
{
    switch (fim) {
    case Fim::LojaSemHost: return QStringLiteral("Empresa %1 não tem HOST configurado, VERIFIQUE!").arg(loja);
    case Fim::SemConexao: return {};
    case Fim::Concluido: break;
    }
    if (falhas.isEmpty()) return QStringLiteral("Concluido!");
    return QStringLiteral("Concluido!\r%1 registro(s) com erro, veja Vitrine.log").arg(falhas.size());
}

QString VerificarReg_GOLMONLINE(OnlineDb &online, const QString &Tabela, const QString &CampoBusca,
                                const QVariant &Codigo)
{
    static const std::array<shared::KeyColumn, 2> permitidas{
        shared::KeyColumn{QStringLiteral("id"), QStringLiteral("categorias")},
        shared::KeyColumn{QStringLiteral("id"), QStringLiteral("produtos")}};
    const shared::KeyColumn &nomes = shared::allowedKeyColumn(permitidas, CampoBusca, Tabela);
    QSqlQuery query = online.run(
        QStringLiteral("SELECT id, nome FROM %1 WHERE %2 = ?").arg(nomes.table, nomes.column), {Codigo});
    return query.next() ? QStringLiteral("A") : QStringLiteral("I");
}

void Integrador_Grupo(ExecucaoOnline &x)
{
    try {
        const std::vector<fb::Row> grupos =
            lerSuite(x.dm, QStringLiteral("SELECT CODIGO, DESCRICAO FROM GRUPO ORDER BY CODIGO"));
        x.view.maximo(Barra::Grupo, static_cast<int>(grupos.size()));
        const QDate hoje = wallclock::today();
        for (const fb::Row &grupo : grupos) {
            const int64_t codigo = grupo.value("CODIGO").asInt64();
            const QString descricao = grupo.value("DESCRICAO").asString();
            x.view.descricao(QStringLiteral("Grupo: %1-").arg(codigo) + descricao);
            try {
                OnlineDb online = x.online();
                const QString nome = TiraAcentos(descricao);
                const bool existe = VerificarReg_GOLMONLINE(online, QStringLiteral("categorias"), QStringLiteral("id"),
                                                            QVariant::fromValue(codigo)) == QLatin1String("A");
                if (existe)
                    online.run(QStringLiteral("UPDATE categorias SET nome = ?, created_at = ?, updated_at = ? "
                                              "WHERE id = ?"),
                               {nome, hoje, hoje, QVariant::fromValue(codigo)});
                else
                    online.run(QStringLiteral("INSERT INTO categorias (id, nome, created_at, updated_at) "
                                              "VALUES (?, ?, ?, ?)"),
                               {QVariant::fromValue(codigo), nome, hoje, hoje});
            } catch (const std::exception &e) {
                x.passou(QStringLiteral("grupo %1").arg(codigo), mensagemDe(e));
            }
            x.view.passo(Barra::Grupo);
            x.reconectar();
        }
    } catch (const std::exception &e) {
        x.view.erro(QStringLiteral("Erro: ") + mensagemDe(e));
    }
}

void Integrador_Produto(ExecucaoOnline &x)
{
    const std::vector<fb::Row> produtos = lerSuite(
        x.dm, QStringLiteral("SELECT CODIGO, CODIGOBARRA, DESCRICAO, GRUPO, SITTRIBUTARIA, ESTMEDIO, PVENDA, PCUSTO, "
                             "REF, NBM, CEST, CFOP_DENTROUF, CFOP_FORAUF, DESC_COMPLEM FROM PRODUTO ORDER BY CODIGO"));
    x.view.maximo(Barra::Produtos, static_cast<int>(produtos.size()));
    const QDate hoje = wallclock::today();
    for (const fb::Row &row : produtos) {
        const ProdutoSuite produto = produtoDaLinha(row);
        const QString rotulo = QStringLiteral("Produto: %1-").arg(produto.CODIGO) + produto.DESCRICAO;
        x.view.statusProduto(rotulo);
        x.view.descricao(rotulo);
        try {
            OnlineDb online = x.online();
            const bool existe = VerificarReg_GOLMONLINE(online, QStringLiteral("produtos"), QStringLiteral("id"),
                                                        QVariant::fromValue(produto.CODIGO)) == QLatin1String("A");
            gravarProdutoOnline(online, linhaProdutoOnline(produto, hoje), existe);
        } catch (const std::exception &e) {
            x.reconectar();
            x.view.memo(QString::number(produto.CODIGO) + u'-' + nomeOnline(produto.DESCRICAO));
            x.view.memo(mensagemDe(e));
            x.passou(QStringLiteral("produto %1").arg(produto.CODIGO), mensagemDe(e));
        }
        x.view.passo(Barra::Produtos);
    }
    x.view.statusProduto({});
}

void Integrador_Estoque(ExecucaoOnline &x)
{
    const std::vector<fb::Row> produtos =
        lerSuite(x.dm, QStringLiteral("SELECT CODIGO, DESCRICAO, ESTMEDIO FROM PRODUTO ORDER BY CODIGO"));
    x.view.maximo(Barra::Estoque, static_cast<int>(produtos.size()));
    const QDate hoje = wallclock::today();
    for (const fb::Row &row : produtos) {
        const int64_t codigo = row.value("CODIGO").asInt64();
        const QVariant quantidade = decimalParaMySql(row.value("ESTMEDIO").asCurrency());
        try {
            OnlineDb online = x.online();
            if (online.value(QStringLiteral("SELECT id FROM estoques WHERE produto_id = ?"),
                             {QVariant::fromValue(codigo)})
                    .isValid())
                online.run(QStringLiteral("UPDATE estoques SET quantidade = ?, valor_compra = 0, created_at = ?, "
                                          "updated_at = ? WHERE produto_id = ?"),
                           {quantidade, hoje, hoje, QVariant::fromValue(codigo)});
            else
                online.run(QStringLiteral("INSERT INTO estoques (produto_id, quantidade, valor_compra, created_at, "
                                          "updated_at) VALUES (?, ?, 0, ?, ?)"),
                           {QVariant::fromValue(codigo), quantidade, hoje, hoje});
        } catch (const std::exception &e) {
            x.passou(QStringLiteral("estoque do produto %1").arg(codigo), mensagemDe(e));
        }
        x.view.passo(Barra::Estoque);
        x.reconectar();
    }
}

void Importar_Produto(ExecucaoOnline &x)
{
    OnlineDb online = x.online();
    x.view.maximo(Barra::Produto, online.value(QStringLiteral("SELECT COUNT(*) FROM produtos")).toInt());
    for (const ProdutoOnline &produto : produtosOnline(online)) {
        x.view.status(QStringLiteral("CODIGO: %1").arg(produto.id));
        try {
            inserirProdutoSuite(x.dm, linhaProdutoSuite(produto));
        } catch (const std::exception &e) {
            x.view.status({});
            x.reconectar();
            x.view.memo(mensagemDe(e));
            // A product the suite has already is the import's everyday case, not a fault.
            const auto *fbError = dynamic_cast<const fb::Error *>(&e);
            if (!fbError || !shared::isKeyClash(*fbError))
                x.passou(QStringLiteral("produto importado %1").arg(produto.id), mensagemDe(e));
        }
        x.view.passo(Barra::Produto);
    }
    x.view.status({});
}

ResultadoOnline executarOnline(TDMLocal &dm, TDMWeb &web, const OpcoesOnline &opcoes, OnlineView &view)
{
    ResultadoOnline resultado;
    const std::vector<Loja> lojas = dm.lojasDe(opcoes.codigoLoja);
    if (!lojas.empty() && lojas.front().HOST.trimmed().isEmpty()) {
        resultado.fim = ResultadoOnline::Fim::LojaSemHost;
        resultado.loja = lojas.front().cod_empresa;
        return resultado;
    }
    for (const Loja &loja : lojas) {
        view.loja(QString::number(loja.cod_empresa) + u'-' + loja.nome);
        const ConexaoMySql conexao = web.Conexao_MySql(loja, opcoes.vParamModo);
        if (conexao.resultado == ConexaoMySql::Resultado::SemConexao) {
            view.erro(conexao.mensagem());
            resultado.fim = ResultadoOnline::Fim::SemConexao;
            return resultado;
        }
        ExecucaoOnline execucao(dm, web, loja, opcoes.vParamModo, view, resultado.falhas);
        if (opcoes.sondarVendas) execucao.online().run(QStringLiteral("SELECT id FROM venda_caixas LIMIT 1"));
        if (opcoes.exportar) {
            Integrador_Grupo(execucao);
            Integrador_Produto(execucao);
            Integrador_Estoque(execucao);
        }
        if (opcoes.importarProduto) Importar_Produto(execucao);
        if (opcoes.importarNFCe) Integrador_NFCe(execucao);
    }
    return resultado;
}

}  // namespace vitrine
