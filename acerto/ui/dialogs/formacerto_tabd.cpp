// Tab D of the settlement form (part payment): the amount received, the
// rest and its due date, and the split and cheques of the amount; also the
// opening of the split and of the cheque instalments for every tab.
#include "acerto/core/datamodule/datamodule.h"
#include "acerto/core/program/state.h"
#include "acerto/core/settlement/amounts.h"
#include "acerto/ui/dialogs/dialogfactories.h"
#include "acerto/ui/dialogs/formacerto.h"
#include "acerto/ui/dialogs/formacerto_keys.h"
#include "acerto/ui/dialogs/formaspagto.h"
#include "acerto/ui/dialogs/parccheque.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "platform/clock/clock.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"
#include "shared/ui/forms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace acerto {

using shared::ui::isEnter;
using shared::ui::typesDecimalComma;
using text::Currency;

namespace {

const QString kDataVazia = QStringLiteral("  /  /    ");

}  // namespace

bool TFormAcerto::teclaD(QObject *watched, QKeyEvent *event)
{
    if (watched == EditDVlrRecebido) {
        if (isEnter(event)) {
            EditDVlrRecebidoTecla();
            return true;
        }
        return typesDecimalComma(event, EditDVlrRecebido);
    }
    if (!isEnter(event)) return false;
    if (watched == ComboBoxDRestCJuros) {
        ComboBoxDRestCJurosTecla();
    } else if (watched == MaskEditDDataRest) {
        EditDObs->setFocus();
    } else if (watched == EditDObs) {
        if (BitBtnConfirmar->isEnabled()) BitBtnConfirmar->setFocus();
    } else {
        return false;
    }
    return true;
}

void TFormAcerto::EditDVlrRecebidoEnter()
{
    vLinhasPagto = 0;
    BitBtnConfirmar->setEnabled(false);
}

void TFormAcerto::mostrarRecebidoD()
{
    if (const std::optional<Currency> recebido = text::tryParseNumber(EditDVlrRecebido->text()))
        EditDVlrRecebido->setText(text::FormatFloat(QStringLiteral("##,##0.00"), *recebido));
}

void TFormAcerto::EditDVlrRecebidoTecla()
{
    if (EditDVlrRecebido->text().trimmed().isEmpty()) return;
    mostrarRecebidoD();
    if (recebidoDConfirmado_) {
        ComboBoxDRestCJuros->setFocus();
        return;
    }
    ImageDFormasPagtoClick();
    abrirCheques();
}

std::optional<TFormAcerto::ValoresD> TFormAcerto::valoresD()
{
    const std::optional<Currency> recebido = text::tryParseNumber(EditDVlrRecebido->text());
    const std::optional<Currency> totalNotas = text::tryParseNumber(EditDTotalNotas->text());
    const std::optional<Currency> totalComJuros = text::tryParseNumber(EditDTotalCJuros->text());
    if (!recebido || !totalNotas || !totalComJuros) {
        valoresInvalidos(QStringLiteral("'%1' is not a valid floating point value").arg(EditDVlrRecebido->text()));
        return std::nullopt;
    }
    return ValoresD{*recebido, *totalNotas, *totalComJuros};
}

void TFormAcerto::mostrarRestoD(const ValoresD &valores)
{
    EditDVlrRest->setText(text::FormatFloat(QStringLiteral("###,##0.00"),
                                            RestanteD(valores.totalNotas, valores.totalComJuros,
                                                      ComboBoxDRestCJuros->currentText(), valores.recebido)));
}

void TFormAcerto::EditDVlrRecebidoExit()
{
    if (EditDVlrRecebido->text().trimmed().isEmpty()) return;
    if (!BuscaFuncionario(EditOpcoes->text(), EditDCodFunc->text())) return;
    BitBtnConfirmar->setEnabled(false);
    const std::optional<ValoresD> valores = valoresD();
    if (!valores) return;
    if (valores->recebido > valores->totalNotas) EditDVlrRest->setText(QStringLiteral("0,00"));
    BitBtnConfirmar->setEnabled(true);
    ComboBoxDRestCJuros->setCurrentText(Verificar_ConfTela(QStringLiteral("AC_REST_JURO")));
    MaskEditDDataRest->setText(text::DateToStr(wallclock::today()));
    if (valores->totalNotas > Currency()) mostrarRestoD(*valores);
}

void TFormAcerto::ComboBoxDRestCJurosTecla()
{
    if (ComboBoxDRestCJuros->currentIndex() < 0) ComboBoxDRestCJuros->setCurrentText(QStringLiteral("NAO"));
    const std::optional<ValoresD> valores = valoresD();
    if (!valores) return;
    mostrarRestoD(*valores);
    MaskEditDDataRest->setFocus();
}

void TFormAcerto::MaskEditDDataRestEnter()
{
    if (MaskEditDDataRest->displayText() == kDataVazia)
        MaskEditDDataRest->setText(text::DateToStr(wallclock::today()));
}

void TFormAcerto::caminhoCredito()
{
    EditDVlrRecebidoExit();
    mostrarRecebidoD();
    if (!recebidoDConfirmado_) {
        ImageDFormasPagtoClick();
        abrirCheques();
    }
    focar(ComboBoxDRestCJuros);
}

void TFormAcerto::ImageDFormasPagtoClick()
{
    if (EditDCodFunc->text().isEmpty()) return;
    if (!BuscaFuncionario(EditOpcoes->text(), EditDCodFunc->text())) {
        focar(EditDCodFunc);
        return;
    }
    abrirSplit(QStringLiteral("Valor recebido:"), EditDVlrRecebido->text(), QStringLiteral("D"),
               text::tryParseNumber(EditDTotalNotas->text()).value_or(Currency()));
}

// --- The split and the cheques of every tab ----------------------------------------------

bool TFormAcerto::abrirSplit(const QString &rotulo, const QString &valor, const QString &tipo, Currency valorNotas)
{
    TFormFormasPagto &split = *FormFormasPagto;
    split.LabelVlrRecebido->setText(rotulo);
    split.EditVlrRecebido->setText(valor);
    split.TIPO = tipo;
    split.VALOR_NOTAS = valorNotas;
    // A remembered PIX charge belongs to the customer it was made for.
    if (principal_.EditCliCod->text() != clientePix_) {
        ultimaPix_.reset();
        clientePix_ = principal_.EditCliCod->text();
    }
    dialogFactories().exibirModal(split);
    if (split.confirmado()) {
        recebidoDConfirmado_ = true;
        EditDVlrRecebido->setStyleSheet(QStringLiteral("color: blue"));
    }
    return split.confirmado();
}

void TFormAcerto::abrirCheques()
{
    if (vValorCheque > Currency()) dialogFactories().exibirModal(*FrParcCheque);
}

}  // namespace acerto
