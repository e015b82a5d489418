// The main window's keys, seen before the focused control: Esc, F1, F5,
// F6, Ctrl+Q/D/F (the settlement form in its mode), Ctrl+T and Ctrl+L;
// Enter in the fields, the pick list and the grid; the mouse on the grid;
// the help box and the window's buttons.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/ui/dialogs/dialogfactories.h"
#include "acerto/ui/mainwindow/handlers.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "acerto/ui/widgets/contasgrid.h"
#include "platform/dialogs/dialogs.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

namespace acerto {

namespace {

const QString kAtencao = QStringLiteral("Atenção");

int cuponsSelecionados(const TFormPrincipal &w)
{
    return text::StrToIntDef(w.EditCuponsSel->text(), 0);
}

void codigoInvalido(const TFormPrincipal &w)
{
    dialogs::messageBox(QStringLiteral("Código de cliente inválido ") + w.EditCliCod->text() +
                            QStringLiteral(", VERIFIQUE!"),
                        kAtencao, dialogs::Icon::Warning);
}

void AbrirAcerto(TFormPrincipal &w, const std::optional<QString> &ATALHO)
{
    // Until the settlement form is installed there is nothing to open.
    if (dialogFactories().FormAcerto) dialogFactories().FormAcerto(w, ATALHO);
}

void MostrarAjuda()
{
    dialogs::messageBox(QStringLiteral("ENTER  --- Marcar e desmarcar as notas\r"
                                       "SETA > --- Marcar as notas\r"
                                       "SETA < --- Desmarcar as notas\r"
                                       "ESC      --- Fazer o Acerto\r"
                                       "\r"
                                       "Obs.: USE O ENTER para pular de campo!\r"
                                       "\r"
                                       "ATALHOS:\r"
                                       "\r"
                                       "Ctrl + Q = Quitar\r"
                                       "Ctrl + D = Dar por conta\r"
                                       "Ctrl + F  = Financiar\r"
                                       "Ctrl + L = Desmarcar todas as contas\r"),
                        QStringLiteral("::: AJUDA :::"), dialogs::Icon::Information);
}

void Esc(TFormPrincipal &w)
{
    const QString codigo = w.EditCliCod->text().trimmed();
    if (!codigo.isEmpty() && !text::tryStrToInt(codigo)) {
        codigoInvalido(w);
    } else if (cuponsSelecionados(w) > 0) {
        AbrirAcerto(w, std::nullopt);
    }
}

void BitBtn1Click(TFormPrincipal &w)
{
    if (!text::tryStrToInt(w.EditCliCod->text())) {
        codigoInvalido(w);
    } else if (cuponsSelecionados(w) <= 0) {
        dialogs::messageBox(QStringLiteral("Nenhuma nota selecionada, VERIFIQUE!"), kAtencao, dialogs::Icon::Warning);
    } else {
        AbrirAcerto(w, std::nullopt);
    }
}

bool ctrlSo(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// The key preview: installed on every control of the window.
class KeyPreview : public QObject {
public:
    explicit KeyPreview(TFormPrincipal &w) : QObject(&w), w_(w) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: return tecla(watched, static_cast<QKeyEvent *>(event));
        case QEvent::FocusOut: {
            // Only a move to another control of the window leaves the field.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (watched == w_.EditCliCod && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                EditCliCodExit(w_);
            return false;
        }
        case QEvent::MouseButtonPress: return pressao(watched, static_cast<QMouseEvent *>(event));
        case QEvent::MouseButtonDblClick:
            // The double click and its second press each toggle the row,
            // which leaves it as the first press did.
            return watched == w_.StringGridContasCli->viewport();
        default: return false;
        }
    }

private:
    bool tecla(QObject *watched, QKeyEvent *event)
    {
        if (teclaDaJanela(w_, event->key(), event->modifiers())) {
            if (event->key() == Qt::Key_Escape && watched == w_.EditCliCod) EditCliCodExit(w_);
            return true;
        }
        if (!shared::ui::isEnter(event)) return false;
        if (watched == w_.EditCliCod) {
            BuscarCliente(w_);
        } else if (watched == w_.DBGridClientes) {
            EscolherCliente(w_);
        } else if (watched == w_.StringGridContasCli) {
            EnterNaGrade(w_);
        } else if (watched == w_.MaskEditCliData) {
            MaskEditCliDataEnter(w_);
        } else if (watched == w_.EditTaxaMensal) {
            EditTaxaMensalEnter(w_);
        } else {
            return false;
        }
        return true;
    }

    bool pressao(QObject *watched, QMouseEvent *event)
    {
        if (watched == w_.ImageHelp) {
            MostrarAjuda();
        } else if (watched == w_.ImageProcura) {
            w_.EditCliCod->setFocus();
        } else if (watched == w_.StringGridContasCli->viewport()) {
            const int linha = event->button() == Qt::LeftButton
                                  ? w_.StringGridContasCli->rowAt(event->position().toPoint().y())
                                  : -1;
            w_.StringGridContasCli->setFocus();
            PressionarGrade(w_, linha);
        } else {
            return false;
        }
        return true;
    }

    TFormPrincipal &w_;
};

// Every control of the window itself; the viewer and the pop-up menu are
// windows of their own.
void instalarEmTodos(QObject *filtro, QWidget *janela)
{
    for (QWidget *control : janela->findChildren<QWidget *>()) {
        if (control->window() == janela) control->installEventFilter(filtro);
    }
}

}  // namespace

bool teclaDaJanela(TFormPrincipal &w, int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier) {
        switch (key) {
        case Qt::Key_Escape: Esc(w); return true;
        case Qt::Key_F1: MostrarAjuda(); return true;
        case Qt::Key_F5: LimparPesquisa(w); return true;
        case Qt::Key_F6: F6(w); return true;
        default: return false;
        }
    }
    if (!ctrlSo(modifiers)) return false;
    switch (key) {
    case Qt::Key_Q:
    case Qt::Key_D:
    case Qt::Key_F:
        if (cuponsSelecionados(w) > 0) AbrirAcerto(w, QString(QChar(key)));
        return true;
    case Qt::Key_T: MarcarTodas(w); return true;
    case Qt::Key_L: DesmarcarTodas(w); return true;
    default: return false;
    }
}

void ligarControles(TFormPrincipal &w)
{
    ligarBusca(w);
    ligarContas(w);
    ligarVisualizador(w);
    QObject::connect(w.BitBtn1, &QPushButton::clicked, &w, [&w] { BitBtn1Click(w); });
    QObject::connect(w.BitBtnSair, &QPushButton::clicked, &w, [&w] { w.Encerrar(0); });
    instalarEmTodos(new KeyPreview(w), &w);
}

}  // namespace acerto
