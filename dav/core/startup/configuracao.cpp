#include "dav/core/startup/configuracao.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/texts.h"
#include "platform/fb/query.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "shared/core/utils.h"

namespace dav {

QString layoutDavFor(const QString &layoutDav)
{
    return layoutDav.isEmpty() || layoutDav == QLatin1String("NAVEG. ITENS") ? QStringLiteral("ITENS")
                                                                              : QStringLiteral("CAB");
}

QString versaoFromDigits(const QString &digits)
{
    return shared::versaoComPontos(digits);
}

bool isSupermarket(TDM_NEW &dm)
{
    return vModeloDAV == QLatin1String("PDV") || dm.switchOn(QStringLiteral("DAV_SUPERMEC"));
}

CompanyFirstRead readCompanyFirst(TDM_NEW &dm)
{
    const auto row = dm.empresa(QStringLiteral("USAR_MARKUP, DIAS_PRAZO, TRAB_DESC_DAV, QTDEDIASBLOQUEIO, "
                                                   "USAR_CONTROLE_ABERTURA, USARINDICEFINANCEIRO, DATAATUALIZA, "
                                                   "PERC_DESC_DAV, MODELO_ESTIQ_BALANCA, DAV_MODELO_VISUAL, LAYOUT_DAV"));
    CompanyFirstRead company;
    if (!row) return company;
    company.usarMarkup = (*row)["USAR_MARKUP"].asString();
    company.diasPrazo = static_cast<int>((*row)["DIAS_PRAZO"].asInt64());
    company.trabDescDav = (*row)["TRAB_DESC_DAV"].asString();
    company.qtdeDiasBloqueio = static_cast<int>((*row)["QTDEDIASBLOQUEIO"].asInt64());
    company.usarControleAbertura = (*row)["USAR_CONTROLE_ABERTURA"].asString();
    company.usarIndiceFinanceiro = (*row)["USARINDICEFINANCEIRO"].asString();
    company.dataAtualiza = (*row)["DATAATUALIZA"].asDate();
    company.percDescDav = (*row)["PERC_DESC_DAV"].asCurrency();
    company.modeloEtiqueta = (*row)["MODELO_ESTIQ_BALANCA"].asString();
    company.davModeloVisual = (*row)["DAV_MODELO_VISUAL"].asString();
    company.layoutDav = (*row)["LAYOUT_DAV"].asString();
    return company;
}

void applyCompanyFirst(const CompanyFirstRead &company)
{
    vUsarMarkup = company.usarMarkup;
    vDiasPrazo = company.diasPrazo;
    vTrabDescDav = company.trabDescDav;
    vQtdeDiasBloqueio = company.qtdeDiasBloqueio;
    vUsarIndiceFinanceiro = company.usarIndiceFinanceiro;
    vPercDescDAV = company.percDescDav;
    vModeloEtiqueta = company.modeloEtiqueta;
    vModeloDAV = modeloDavFor(company.davModeloVisual);
    vLayoutDAV = layoutDavFor(company.layoutDav);
}

std::optional<QString> dateLockWarning(const CompanyFirstRead &company, const QDate &today)
{
    return shared::avisoDataSistema(company.usarControleAbertura, company.dataAtualiza, today);
}

CompanySettings readCompanySettings(TDM_NEW &dm)
{
    const auto row = dm.empresa(QStringLiteral("NOMEFANTASIA, CPF_CGC, FORMACAOPRECO, LIMITE_DIM_CAIXA, "
                                                   "DIGITARSENHAFUNCTVENDA, TIPOCOMISSAO, TIPOCUPOM"));
    CompanySettings company;
    if (!row) return company;
    company.nomeFantasia = (*row)["NOMEFANTASIA"].asString();
    company.cpfCgc = (*row)["CPF_CGC"].asString();
    company.formacaoPreco = (*row)["FORMACAOPRECO"].asString();
    company.limiteDimCaixa = (*row)["LIMITE_DIM_CAIXA"].asCurrency();
    company.digitarSenhaFunc = (*row)["DIGITARSENHAFUNCTVENDA"].asString();
    company.tipoComissao = (*row)["TIPOCOMISSAO"].asString();
    company.tipoCupom = (*row)["TIPOCUPOM"].asString();
    return company;
}

void applyCompanySettings(const CompanySettings &company, bool multiEmpresa)
{
    if (!multiEmpresa) vNomeFantasia = company.nomeFantasia;
    vFormacaoPreco = company.formacaoPreco;
    vLimiteSaque = company.limiteDimCaixa;
    vDigitarSenhaFunc = company.digitarSenhaFunc;
}

VersionRow checkVersionRow(TDM_NEW &dm, const QString &digits)
{
    const QString titulo = QStringLiteral("VERSAO_DAV");
    const QString descricao = QStringLiteral("VERSAO DA DAV");
    const QString stored = dm.Verif_TabAuxiliar(titulo, descricao, digits, QStringLiteral("BUSCAR"));
    const int order = digits.compare(stored);
    if (order == 0) return VersionRow::Same;
    if (order < 0) return VersionRow::Older;
    dm.Verif_TabAuxiliar(titulo, descricao, digits, QStringLiteral("ADICIONAR"));
    return VersionRow::Newer;
}

void migrateSupervisorPasswords(TDM_NEW &dm)
{
    try {
        inTransaction(dm.IBDatabaseGolm(), TxKind::General, [](fb::Transaction &tx) {
            const auto first = fb::queryOne(
                tx, traced(QStringLiteral("SELECT FIRST 1 LIBERACLIENTEBLOQ, SEN_SO_BLOQCLI FROM PWSUPER")));
            if (first && (*first)["SEN_SO_BLOQCLI"].asString().isEmpty()) {
                fb::execute(tx, traced(QStringLiteral("UPDATE PWSUPER SET SEN_SO_BLOQCLI = ?")),
                            {(*first)["LIBERACLIENTEBLOQ"]});
            }
        });
    } catch (const std::exception &) {
        // An old PWSUPER without the column keeps working as it did.
    }
}

QString confNumeroCaixa(const QString &cnpj)
{
    return ini::IniFile(paths::confIni()).readString(QStringLiteral("CAIXA_") + cnpj, QStringLiteral("NCAIXA"));
}

}  // namespace dav
