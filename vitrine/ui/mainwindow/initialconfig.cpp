// The page " Configurações Iniciais ": a new shop's company settings,
// categories and catalogue, each as a run on the current store's database.
#include "vitrine/ui/mainwindow/mainwindow.h"

#include "platform/dialogs/dialogs.h"
#include "vitrine/core/catalog/catalogo.h"
#include "vitrine/core/catalog/configuracao.h"
#include "vitrine/core/catalog/shopdb.h"
#include "vitrine/core/program/state.h"
#include "vitrine/ui/mainwindow/pages/configpage.h"
#include "vitrine/ui/mainwindow/runconnections.h"
#include "vitrine/ui/widgets/pagecontrol.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace vitrine {

void TFormPrincipal::ligarConfig()
{
    ConfigPage *config = TabSheetConfig;
    config->aoMostrar = [this] { TabSheetConfigShow(); };
    connect(config->ButtonConfEnviaEmp, &QPushButton::clicked, this, &TFormPrincipal::ButtonConfEnviaEmpClick);
    connect(config->ButtonConfEnviaGrupo, &QPushButton::clicked, this, &TFormPrincipal::ButtonConfEnviaGrupoClick);
    connect(config->ButtonConfEnviaProd, &QPushButton::clicked, this, &TFormPrincipal::ButtonConfEnviaProdClick);
}

void TFormPrincipal::TabSheetConfigShow()
{
    if (!web_.conectado()) return;
    try {
        ShopDb shop(web_.FDConnection());
        const QString email = emailDaLoja(shop);
        if (!email.isEmpty()) TabSheetConfig->EditCadEmpresaEmail->setText(email);
    } catch (const std::exception &) {
        // Only a help for the operator: the page works without it.
    }
}

void TFormPrincipal::executarNaLoja(TrabalhoNaLoja trabalho, std::function<void()> aoFim)
{
    runJob([this, posicionada = local_.QRLoja(), trabalho = std::move(trabalho), aoFim = std::move(aoFim),
            database = vCaminhoBanco, modo = vParamModo](std::stop_token) {
        // The labels return to "0" however the work ends.
        const auto fim = qScopeGuard([this, &aoFim] {
            if (aoFim) runner_.post(aoFim);
        });
        ConexoesDoTrabalho conexoes(database);
        const Loja loja = lojaAtual(conexoes.local, posicionada).value_or(Loja{});
        const ConexaoMySql conexao = conexoes.web.Conexao_MySql(loja, modo);
        if (conexao.resultado == ConexaoMySql::Resultado::SemConexao) {
            runner_.onOwnerThread(
                [&] { dialogs::messageDlg(conexao.mensagem(), dialogs::DlgType::Error, dialogs::Button::Ok); });
            return;
        }
        ShopDb shop(conexoes.web.FDConnection());
        trabalho(conexoes.local, shop, loja);
    });
}

void TFormPrincipal::ButtonConfEnviaEmpClick()
{
    executarNaLoja([email = TabSheetConfig->EditCadEmpresaEmail->text()](TDMLocal &dm, ShopDb &shop, const Loja &loja) {
        enviarEmpresa(dm, shop, loja, email);
    });
}

void TFormPrincipal::ButtonConfEnviaGrupoClick()
{
    QLabel *rotulo = TabSheetConfig->LabelEnviaGrupo;
    executarNaLoja([this, rotulo, lojaZero = TabSheetConfig->CheckBoxEnviaStoreID->isChecked()](
                    TDMLocal &dm, ShopDb &shop, const Loja &) {
                    enviarGrupos(dm, shop, lojaZero,
                                 [&](const QString &texto) { runner_.post([rotulo, texto] { rotulo->setText(texto); }); });
                },
                [rotulo] { rotulo->setText(QStringLiteral("0")); });
}

void TFormPrincipal::ButtonConfEnviaProdClick()
{
    QLabel *rotulo = TabSheetConfig->LabelEnviaProd;
    executarNaLoja([this, rotulo, lojaZero = TabSheetConfig->CheckBoxEnviaProdStoreID->isChecked()](
                    TDMLocal &dm, ShopDb &shop, const Loja &) {
                    recarregarProdutos(dm, shop, lojaZero, [&](const QString &texto) {
                        runner_.post([rotulo, texto] { rotulo->setText(texto); });
                    });
                },
                [rotulo] { rotulo->setText(QStringLiteral("0")); });
}

}  // namespace vitrine
