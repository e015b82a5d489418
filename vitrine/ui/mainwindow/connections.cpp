// The connection routines every feature calls, the status window and the
// CONFTELA switches.
#include "vitrine/ui/mainwindow/mainwindow.h"

#include "platform/dialogs/dialogs.h"
#include "shared/core/db/suitedb.h"
#include "shared/ui/status.h"
#include "vitrine/core/datamodule/local.h"
#include "vitrine/core/datamodule/web.h"
#include "vitrine/core/program/state.h"
#include "vitrine/ui/mainwindow/pages/nfcepage.h"

#include <QLabel>

namespace vitrine {

void TFormPrincipal::ConectaLocal()
{
    const QString database = shared::suiteDatabaseName(vCaminhoBanco);
    TSNFCe_NF->Label37->setText(database);
    StatusBar1[3]->setText(database);
    local_.conectar(database);
    try {
        const std::optional<Empresa> empresa = local_.empresa();
        const QString nome = empresa ? empresa->NOMEFANTASIA : QString();
        setWindowTitle(QStringLiteral("E-commerce ") + vVersao + QStringLiteral(" - ") + nome +
                       QStringLiteral(" - ") + (empresa ? empresa->cidade : QString()));
        StatusBar1[0]->setText(nome);
    } catch (const std::exception &) {
        // The caption and the company's name are only shown; the work goes on without them.
    }
}

void TFormPrincipal::DesconectaLocal() { local_.desconectar(); }

bool TFormPrincipal::Conexao_MySql() { return Conexao_MySql(web_, local_.QRLoja().value_or(Loja{}), vParamModo); }

bool TFormPrincipal::Conexao_MySql(TDMWeb &web, const Loja &loja, const QString &modo)
{
    const ConexaoMySql conexao = web.Conexao_MySql(loja, modo);
    if (conexao.resultado == ConexaoMySql::Resultado::SemConexao)
        runner_.onOwnerThread(
            [&] { dialogs::messageDlg(conexao.mensagem(), dialogs::DlgType::Error, dialogs::Button::Ok); });
    return conexao.ok();
}

bool TFormPrincipal::Conecta() { return Conexao_MySql(); }

bool TFormPrincipal::Reconecta() { return web_.conectado() || Conexao_MySql(); }

void TFormPrincipal::Status(const QString &Texto) { shared::Status(Texto); }

QString TFormPrincipal::Verificar_ConfTela(const QString &Sigla) { return local_.Verificar_ConfTela(Sigla); }

void TFormPrincipal::FormClose()
{
    DesconectaLocal();
    web_.desconectar();
}

}  // namespace vitrine
