#include "caravela/core/export/objects.h"

#include "caravela/core/api/texts.h"
#include "caravela/core/export/jsonobject.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "platform/text/numberformat.h"

namespace caravela {

namespace {

const QString kSim = QStringLiteral("SIM");

std::optional<text::Currency> amountOrNull(const fb::Value &value)
{
    if (value.isNull()) return std::nullopt;
    return value.asCurrency();
}

QString conf(const ini::IniFile &file, const QString &key, const QString &padrao)
{
    return ouPadrao(file.readString(QStringLiteral("Caravela"), key), padrao);
}

// ENDERECO without the characters the server refuses in an address.
QString enderecoLimpo(const QString &endereco)
{
    QString limpo = endereco.trimmed();
    for (const QChar c : {u'"', u':', u'*', u'\\', u'-'}) limpo.remove(c);
    return ouPadrao(limpo.trimmed(), QStringLiteral("---"));
}

QString descricaoLimpa(const QString &descricao)
{
    QString limpa = descricao;
    limpa.remove(u'"').remove(u'*').replace(u'\\', u'-');
    return limpa.trimmed();
}

}  // namespace

ClienteExportado clienteDe(const fb::Row &row)
{
    const auto text = [&](const char *column) { return row[column].asString(); };
    return {text("CODIGO"),   text("NOME"),     text("APELIDO"),   text("CPF"),       text("RG"),
            text("EMAIL"),    text("ENDERECO"), text("BAIRRO"),    text("CIDADE"),    text("CEP"),
            text("ESTADO"),   text("NUM_END"),  text("TELEFONE"),  text("CELULAR"),   text("DESATIVAR"),
            text("NOMECONTATO"), text("OBS")};
}

ProdutoExportado produtoDe(const fb::Row &row)
{
    return {row["CODIGO"].asString(),     row["DESCRICAO"].asString(),  row["REF"].asString(),
            amountOrNull(row["EST1"]),     row["CODIGOBARRA"].asString(), row["FABRICANTE"].asString(),
            row["LOCAL"].asString(),       row["DESATIVA"].asString()};
}

PrecoExportado precoDe(const fb::Row &row)
{
    return {row["CODIGO"].asString(), row["PVENDA"].asCurrency(), row["DESC_FORCA_VENDA"].asCurrency()};
}

DominiosEmail lerDominiosEmail()
{
    const ini::IniFile file(paths::confIni());
    return {conf(file, QStringLiteral("DominioEmailEmpresarial"), QStringLiteral("empresa.invalid")),
            conf(file, QStringLiteral("DominioEmailCliente"), QStringLiteral("cliente.invalid"))};
}

QString ouPadrao(const QString &valor, const QString &padrao)
{
    return valor.trimmed().isEmpty() ? padrao : valor;
}

QString estoqueTexto(const std::optional<text::Currency> &est1)
{
    if (!est1) return QStringLiteral("0.00");
    return text::CurrToStr(*est1).replace(u',', u'.').trimmed();
}

QString valorTexto(text::Currency valor)
{
    return text::FormatFloat(text::kPlainDecimalPattern, valor).replace(u',', u'.');
}

QString objetoCliente(const ClienteExportado &c, const DominiosEmail &dominios, const MembrosProprios &proprios)
{
    JsonObject o;
    o.texto("codigo_cliente", c.codigo)
        .texto("nome_fantasia", proprios.nomeFantasia)
        .texto("razao_social", proprios.razaoSocial)
        .texto("cnpj", ouPadrao(c.cpf, QStringLiteral("00000000000")))
        .texto("IE", ouPadrao(c.rg, QStringLiteral("00000000")))
        .texto("segmento", QStringLiteral("OUTROS"));
    if (proprios.emailEmpresarial) o.texto("email_empresarial", *proprios.emailEmpresarial);
    return o.texto("endereco", proprios.endereco)
        .texto("bairro", ouPadrao(c.bairro, QStringLiteral("---")))
        .texto("cidade", ouPadrao(c.cidade, QStringLiteral("---")))
        .texto("cep", ouPadrao(c.cep, QStringLiteral("00000000")))
        .texto("uf", ouPadrao(c.estado, QStringLiteral("---")))
        .texto("numero", ouPadrao(c.numEnd, QStringLiteral("0")))
        .texto("telefone", ouPadrao(c.telefone, QStringLiteral("---")))
        .texto("whatsapp", ouPadrao(c.celular, QStringLiteral("000000000")))
        .texto("contador", proprios.contador)
        .texto("resp_empresa", ouPadrao(c.nomeContato, QStringLiteral("---")))
        .texto("email", ouPadrao(c.email, c.codigo + u'@' + dominios.cliente))
        .texto("observacao", ouPadrao(c.obs, QStringLiteral("---")))
        .literal("ativo", proprios.ativo ? QStringLiteral("true") : QStringLiteral("false"))
        .toString();
}

QString objetoCliente(const ClienteExportado &c, const DominiosEmail &dominios)
{
    const bool ativo = c.desativar != kSim;
    std::optional<QString> emailEmpresarial;
    if (!c.email.isEmpty()) emailEmpresarial = c.codigo + u'@' + dominios.empresarial;
    return objetoCliente(c, dominios,
                         {RemoveAcentos(c.nome), RemoveAcentos(ouPadrao(c.apelido, c.nome)), emailEmpresarial,
                          enderecoLimpo(c.endereco), ativo ? QStringLiteral("1") : QStringLiteral("0"), ativo});
}

QString objetoProduto(const ProdutoExportado &p)
{
    return JsonObject()
        .texto("codigo_produto", p.codigo)
        .texto("descricao", descricaoLimpa(p.descricao))
        .texto("referencia", SoLetras(p.ref).trimmed())
        .texto("marca", QString(p.fabricante).remove(u'"').trimmed())
        .texto("estoque", estoqueTexto(p.est1))
        .texto("codigobarra", p.codigoBarra)
        .texto("local", p.local.trimmed())
        .texto("ativo", p.desativa != kSim ? QStringLiteral("1") : QStringLiteral("0"))
        .toString();
}

QString objetoPreco(const PrecoExportado &p, const QString &idTipoPv)
{
    return JsonObject()
        .texto("codigo_produto", p.codigo)
        .literal("id_tipo_pv", idTipoPv)
        .literal("valor_nominal", valorTexto(p.pvenda))
        .literal("desc_valor", valorTexto(p.descForcaVenda))
        .toString();
}

}  // namespace caravela
