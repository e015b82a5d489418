#pragma once
// The rules of the main window's configuration load that need no widgets:
// the company settings it reads from EMPRESA and the process-wide values
// they become, the version row, the supervisor password migration and the
// cash desk number of Conf.ini. The window applies the results to itself.

#include "platform/text/currency.h"

#include <QDate>
#include <QString>

#include <optional>

namespace dav {

class TDM_NEW;

// "ITENS" for "NAVEG. ITENS" or an empty value, "CAB" for any other text.
QString layoutDavFor(const QString &layoutDav);
// "v " and the version digits with a dot after each of the first three:
// "2205" gives "v 2.2.0.5".
QString versaoFromDigits(const QString &digits);

// The layout of supermarkets: the "PDV" layout, or CONFTELA DAV_SUPERMEC "SIM".
bool isSupermarket(TDM_NEW &dm);

// The EMPRESA columns of the load's first read. An empty EMPRESA reads as
// empty texts, zeros and a null date.
struct CompanyFirstRead {
    QString usarMarkup;
    int diasPrazo = 0;
    QString trabDescDav;
    int qtdeDiasBloqueio = 0;
    QString usarControleAbertura;
    QString usarIndiceFinanceiro;
    QDate dataAtualiza;
    text::Currency percDescDav;
    QString modeloEtiqueta;
    QString davModeloVisual;
    QString layoutDav;
};
CompanyFirstRead readCompanyFirst(TDM_NEW &dm);
// vUsarMarkup, vDiasPrazo, vTrabDescDav, vQtdeDiasBloqueio,
// vUsarIndiceFinanceiro, vPercDescDAV, vModeloEtiqueta, vModeloDAV, vLayoutDAV.
void applyCompanyFirst(const CompanyFirstRead &company);
// The warning that stops the program when the company locks the opening to
// its own date and the computer's date differs; nullopt otherwise.
std::optional<QString> dateLockWarning(const CompanyFirstRead &company, const QDate &today);

// The EMPRESA columns the rest of the load and the start read.
struct CompanySettings {
    QString nomeFantasia;
    QString cpfCgc;
    QString formacaoPreco;
    text::Currency limiteDimCaixa;
    QString digitarSenhaFunc;
    QString tipoComissao;
    QString tipoCupom;
};
CompanySettings readCompanySettings(TDM_NEW &dm);
// vFormacaoPreco, vLimiteSaque, vDigitarSenhaFunc, and vNomeFantasia unless
// the company name comes from MULTIEMP (`multiEmpresa`).
void applyCompanySettings(const CompanySettings &company, bool multiEmpresa);

// TAB_AUXILIAR VERSAO_DAV against the running version's digits, compared
// as texts. A newer version is stored.
enum class VersionRow { Same, Newer, Older };
VersionRow checkVersionRow(TDM_NEW &dm, const QString &digits);

// Copies PWSUPER.LiberaCLienteBloq into SEN_SO_BLOQCLI of every row when the
// first row has none. Any failure is ignored.
void migrateSupervisorPasswords(TDM_NEW &dm);

// Conf.ini ["CAIXA_" + cnpj] NCAIXA, empty when missing.
QString confNumeroCaixa(const QString &cnpj);

}  // namespace dav
