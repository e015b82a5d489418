// The "Sincronizar OC4" page: the shop web API's send as a run, its log in
// Memo5 and the status window.
#include "vitrine/ui/mainwindow/mainwindow.h"

#include "platform/dialogs/dialogs.h"
#include "vitrine/core/catalog/apisync.h"
#include "vitrine/core/catalog/catalogo.h"
#include "vitrine/core/program/state.h"
#include "vitrine/ui/mainwindow/pages/sincoc4page.h"
#include "vitrine/ui/mainwindow/runconnections.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vitrine {

namespace {

// The send's view on the window: each call queued to the window's thread,
// a box waited for.
class SincronismoNaJanela : public SincronismoView {
public:
    explicit SincronismoNaJanela(TFormPrincipal &janela) : janela_(janela), pagina_(*janela.TabSheetSincOC4) {}

    void log(const QString &linha) override
    {
        janela_.runner().post([m = pagina_.Memo5, linha] { m->appendPlainText(linha); });
    }
    void status(const QString &texto) override
    {
        janela_.runner().post([j = &janela_, texto] { j->Status(texto); });
    }
    void reiniciar(int maximo) override
    {
        janela_.runner().post([p = &pagina_, maximo] { p->reiniciar(maximo); });
    }
    void passo(int posicao) override
    {
        janela_.runner().post([p = &pagina_, posicao] { p->passo(posicao); });
    }
    void mostrar(const QString &texto) override
    {
        janela_.runner().onOwnerThread([&] { dialogs::showMessage(texto); });
    }
    void mostrarErro(const QString &texto) override
    {
        janela_.runner().onOwnerThread(
            [&] { dialogs::messageDlg(texto, dialogs::DlgType::Error, dialogs::Button::Ok); });
    }

private:
    TFormPrincipal &janela_;
    SincOC4Page &pagina_;
};

}  // namespace

void TFormPrincipal::ligarSincOC4()
{
    SincOC4Page *pagina = TabSheetSincOC4;
    connect(pagina->Button2, &QPushButton::clicked, this, &TFormPrincipal::Button2Click);
    connect(pagina->RadioButton1, &QRadioButton::clicked, this, &TFormPrincipal::RadioButton1Click);
    connect(pagina->RadioButton2, &QRadioButton::clicked, this, &TFormPrincipal::RadioButton2Click);
}

void TFormPrincipal::RadioButton1Click() { TabSheetSincOC4->CheckBox4->setChecked(true); }

void TFormPrincipal::RadioButton2Click() { TabSheetSincOC4->CheckBox4->setChecked(true); }

void TFormPrincipal::Button2Click()
{
    const ApiLojaSettings api = apiLojaSettings();
    if (const QString falta = faltaNaApi(api); !falta.isEmpty()) {
        dialogs::messageDlg(falta, dialogs::DlgType::Warning, dialogs::Button::Ok);
        return;
    }
    runJob([this, api, opcoes = TabSheetSincOC4->opcoes(), posicionada = local_.QRLoja(),
            database = vCaminhoBanco](std::stop_token) {
        ConexoesDoTrabalho conexoes(database);
        const std::optional<Loja> loja = lojaAtual(conexoes.local, posicionada);
        SincronismoNaJanela tela(*this);
        SincronismoApi(conexoes.local, api, loja, opcoes, tela).Button2Click();
    });
}

}  // namespace vitrine
