#include "vitrine/core/catalog/apijson.h"

#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "shared/core/utils.h"
#include "vitrine/core/catalog/picture.h"

#include <nlohmann/json.hpp>

namespace vitrine {

namespace {

using Objeto = nlohmann::ordered_json;

const QString kAspas = QStringLiteral("\"");
const QString kFimParagrafo = QStringLiteral("&lt;/p&gt;");

QString dataHora(const QDateTime &agora) { return text::FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), agora); }

// A number as the machine writes it ("12,5"); none for a null.
QString comoTexto(const std::optional<text::Currency> &valor) { return valor ? text::CurrToStr(*valor) : QString(); }

// A price as the shop reads it: the decimal comma as a point.
QString preco(const std::optional<text::Currency> &valor)
{
    return comoTexto(valor).replace(u',', u'.').trimmed();
}

void membro(Objeto &objeto, const char *nome, const QString &valor) { objeto[nome] = valor.toStdString(); }

QByteArray compacto(const Objeto &objeto) { return QByteArray::fromStdString(objeto.dump()); }

}  // namespace

QString limparNome(const QString &texto)
{
    QString nome = shared::TrocaCaractere(texto, kAspas, {}).trimmed();
    nome = shared::TrocaCaractere(nome, QStringLiteral("*"), {});
    nome = shared::TrocaCaractere(nome, kAspas, {});
    return shared::TrocaCaractere(nome, QStringLiteral("\\"), QStringLiteral("-")).trimmed();
}

QString limparDescricao(const QString &texto)
{
    QString descricao = shared::TrocaCaractere(texto, kAspas, {}).trimmed();
    descricao = shared::TrocaCaractere(descricao, kAspas, {});
    descricao = shared::TrocaCaractere(descricao, QStringLiteral("'"), {});
    descricao = shared::TrocaCaractere(descricao, QStringLiteral("*"), {});
    descricao = shared::TrocaCaractere(descricao, QStringLiteral("\\"), QStringLiteral("-"));
    descricao.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    descricao.replace(u'\r', u'\n');
    descricao.replace(QLatin1String("\n"), kFimParagrafo);
    return descricao.trimmed();
}

QByteArray categoriaJson(const CategoriaApi &categoria, const QDateTime &agora)
{
    Objeto objeto;
    membro(objeto, "category_id", categoria.codigo);
    membro(objeto, "name", limparNome(categoria.descricao));
    membro(objeto, "sort_order", categoria.codigo);
    membro(objeto, "date_modified", dataHora(agora));
    membro(objeto, "date_added", dataHora(agora));
    membro(objeto, "status", categoria.enviaEcommerce == QLatin1String("SIM") ? QStringLiteral("1") : QStringLiteral("0"));
    return compacto(objeto);
}

bool ProdutoApi::ativo() const
{
    return enviaEcommerce == QLatin1String("SIM") && desativa != QLatin1String("SIM");
}

QByteArray produtoJson(const ProdutoApi &produto, const OpcoesProdutoJson &opcoes, const QDateTime &agora)
{
    const QString nome = limparNome(produto.descricao);
    const QString complemento = limparDescricao(produto.descComplem);
    const QString imagem = produto.imgEcommerce.trimmed();
    const QString um = QStringLiteral("1");
    Objeto objeto;
    membro(objeto, "model", produto.codigo);
    membro(objeto, "name", nome);
    membro(objeto, "description",
           QStringLiteral("&lt;p&gt;") + (complemento.trimmed().isEmpty() ? nome : complemento) + kFimParagrafo);
    membro(objeto, "quantity", comoTexto(produto.est1));
    membro(objeto, "stock_status_id",
           produto.est1.value_or(text::Currency()).roundToUnits() < 1 ? QStringLiteral("5") : QStringLiteral("7"));
    membro(objeto, "image",
           opcoes.enviarImagem && !imagem.isEmpty() ? QStringLiteral("catalog/produtos/") + nomeDoArquivo(imagem)
                                                    : QStringLiteral("no_image.png"));
    membro(objeto, "manufacturer_id",
           shared::TrocaCaractere(opcoes.subgrupos ? produto.subgrupo : produto.grupo, kAspas, {}).trimmed());
    membro(objeto, "shipping", um);
    membro(objeto, "price", preco(produto.pvenda));
    membro(objeto, "price_promo", preco(produto.precoPromocao));
    membro(objeto, "date_available", text::FormatDateTime(QStringLiteral("yyyy-mm-dd"), agora));
    for (const char *sempreUm : {"weight_class_id", "length_class_id", "subtract", "minimum", "sort_order"})
        membro(objeto, sempreUm, um);
    membro(objeto, "date_modified", dataHora(agora));
    membro(objeto, "date_added", dataHora(agora));
    membro(objeto, "status", produto.ativo() ? um : QStringLiteral("0"));
    return compacto(objeto);
}

QByteArray arrayJson(const QList<QByteArray> &objetos) { return '[' + objetos.join(',') + ']'; }

}  // namespace vitrine
