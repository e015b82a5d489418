// The hand-off of a DAV to a PDV terminal, from the hidden "Enviar NFC-e".
#include "vitrine/ui/mainwindow/mainwindow.h"

#include "platform/dialogs/dialogs.h"
#include "vitrine/core/handoff/handoff.h"
#include "vitrine/core/program/state.h"
#include "vitrine/ui/mainwindow/runconnections.h"

#include <memory>

namespace vitrine {

void TFormPrincipal::Button1Click()
{
    const std::optional<QString> dav =
        dialogs::inputQuery(QStringLiteral("Enviar DAV"), QStringLiteral("Informe a DAV"), ultimaDav_);
    // Cancelling hands nothing off.
    if (!dav) return;
    ultimaDav_ = *dav;
    Enviar_NFCe(*dav, QStringLiteral("1"));
}

void TFormPrincipal::Enviar_NFCe(const QString &vDAV, const QString &vCodFunc)
{
    const auto entrega = std::make_shared<Entrega>();
    runJob(
        [database = vCaminhoBanco, vDAV, vCodFunc, entrega](std::stop_token) {
            ConexoesDoTrabalho c(database);
            *entrega = vitrine::Enviar_NFCe(c.local, vDAV, vCodFunc);
        },
        [entrega] { mostrarEntrega(*entrega); });
}

void TFormPrincipal::mostrarEntrega(const Entrega &entrega)
{
    using dialogs::Button;
    using dialogs::DlgType;
    switch (entrega.resultado) {
    case Entrega::Resultado::Enviada: return;
    case Entrega::Resultado::DavNaoEncontrada:
        dialogs::messageDlg(QStringLiteral("DAV não encontrada, VERIFIQUE!"), DlgType::Warning, Button::Ok);
        return;
    case Entrega::Resultado::SemConexao:
        dialogs::showMessage(QStringLiteral("Erro conexão, VERIFIQUE A REDE!\n") + entrega.endereco);
        return;
    case Entrega::Resultado::JaEnviada:
        dialogs::messageDlg(QStringLiteral("Dav já enviada, VERIFIQUE!"), DlgType::Warning, Button::Ok);
        return;
    case Entrega::Resultado::Falhou:
        dialogs::messageDlg(QStringLiteral("Erro: ") + entrega.mensagem, DlgType::Error, Button::Ok);
        return;
    case Entrega::Resultado::ItemFalhou:
        dialogs::messageDlg(QStringLiteral("Erro Código: ") + entrega.codigo + u'\n' + entrega.mensagem,
                            DlgType::Error, Button::Ok);
        return;
    }
}

}  // namespace vitrine
