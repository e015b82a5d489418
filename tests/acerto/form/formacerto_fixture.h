#pragma once
// The settlement form over the main window of a test database: customer 2
// with open receivables, employee 12 ("JOAO", password "123", a discount
// limit of 10 %), the payment methods Dinheiro, Cheque, Cartao and PIX, a
// supervisor row, and scripted writes that record what they are handed. The
// split and the cheque instalments run as the test scripts them; every other
// modal form is only counted.

#include "acerto/core/settlement/settlement.h"
#include "acerto/ui/dialogs/formacerto.h"
#include "acerto/ui/dialogs/formacerto/confirmationpanel.h"
#include "acerto/ui/dialogs/formacerto/partpaymenttab.h"
#include "acerto/ui/dialogs/formacerto/payinfulltab.h"
#include "acerto/ui/dialogs/formacerto/refinancingtab.h"
#include "acerto/ui/dialogs/formacerto/releasepanel.h"
#include "acerto/ui/dialogs/formacerto/resultpanel.h"
#include "acerto/ui/dialogs/formaspagto.h"
#include "acerto/ui/dialogs/parccheque.h"
#include "tests/acerto/support/acertowindow.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;

// Records each call and answers as the test says.
class EscritasRoteiro : public acerto::SettlementWrites {
public:
    QStringList chamadas;
    std::vector<acerto::Settlement> acertos;
    acerto::RespostaAcerto resposta{true, 42};

    void SetarGeradorContrec() override { chamadas << QStringLiteral("SetarGeradorContrec"); }
    void SetarGeradorNotasPg() override { chamadas << QStringLiteral("SetarGeradorNotasPg"); }
    void Verificador_de_Campos() override { chamadas << QStringLiteral("Verificador_de_Campos"); }
    acerto::RespostaAcerto ConfirmaQuitar(const acerto::Settlement &a) override { return gravar("ConfirmaQuitar", a); }
    acerto::RespostaAcerto ConfirmaDeuPorConta(const acerto::Settlement &a) override
    {
        return gravar("ConfirmaDeuPorConta", a);
    }
    acerto::RespostaAcerto ConfirmaFinanciamento(const acerto::Settlement &a) override
    {
        return gravar("ConfirmaFinanciamento", a);
    }
    // The calls that write a settlement.
    QStringList escritas() const;

private:
    acerto::RespostaAcerto gravar(const char *nome, const acerto::Settlement &a)
    {
        chamadas << QString::fromLatin1(nome);
        acertos.push_back(a);
        return resposta;
    }
};

class FormAcertoTest : public AcertoWindowTest {
protected:
    FormAcertoTest();
    ~FormAcertoTest() override;

    // The main window lists customer 2's receivables (by default one of
    // 100,00 due today) and marks them all; the form is then shown in `modo`.
    void abrir(const QString &modo, const std::vector<Conta> &contas = {Conta()});
    // The form closed and shown again in `modo`.
    void reabrir(const QString &modo);
    void addFuncionario(int codigo, const QString &nome, const QString &senha, const char *descFuncion);

    // Handles what is pending: deferred focus moves, queued closes.
    static void pump();
    void digitar(QLineEdit *campo, const QString &texto);
    void enter(QWidget *alvo);
    QWidget *foco() const;
    // The texts of the dialogs shown since the last call.
    QStringList mensagens();

    // Tab Q up to the received amount: employee 12, no percentage.
    void tabQAteRecebido();
    // In the split: a row of `forma` with `valor` (empty: what is left).
    static void lancar(acerto::TFormFormasPagto &split, const QString &forma, const QString &valor = {});

    // What the split and the cheque instalments do when they open; by default
    // the split pays everything in "Dinheiro" and the cheques are closed.
    std::function<void(acerto::TFormFormasPagto &)> noSplit;
    std::function<void(acerto::TFrParcCheque &)> noCheque;
    int splits = 0;
    int chequesAbertos = 0;

    std::unique_ptr<acerto::TFormAcerto> form;
    EscritasRoteiro *escritas = nullptr;

private:
    void modal(QDialog &dialog);
    qsizetype vistas_ = 0;
};
