#pragma once
// The main window started on a private copy of the suite database holding
// one company (interest 0,2 % a day), on a clock standing at 20/03/2024
// 10:00, with the settlement form and the modal viewer replaced by
// recorders.

#include "acerto/ui/dialogs/dialogfactories.h"
#include "acerto/ui/mainwindow/mainwindow.h"
#include "acerto/ui/widgets/contasgrid.h"
#include "tests/acerto/support/acertotest.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

inline const QDate kHoje(2024, 3, 20);
inline const QString kNomeFantasia = QStringLiteral("EMPÓRIO DO TESTE");

// A receivable to insert; what is not given takes a plain sale's values.
struct Conta {
    int codcli = 2;
    const char *valor = "100.00";
    QDate vencimento = kHoje;
    QString nnota = QStringLiteral("501");
    QString titulo = QStringLiteral("501/1");
    QString historico = QStringLiteral("VENDA A PRAZO");
    QString prevbaixa;

    Conta &cliente(int c) { codcli = c; return *this; }
    Conta &de(const char *v) { valor = v; return *this; }
    Conta &vence(const QDate &d) { vencimento = d; return *this; }
    Conta &nota(const QString &n) { nnota = n; return *this; }
    Conta &comTitulo(const QString &t) { titulo = t; return *this; }
    Conta &comHistorico(const QString &h) { historico = h; return *this; }
    Conta &baixada() { prevbaixa = QStringLiteral("BAIXA"); return *this; }
};

class AcertoWindowTest : public AcertoTest {
protected:
    AcertoWindowTest();
    ~AcertoWindowTest() override;

    // A customer; `convenio` its agreement.
    void addCliente(int codigo, const QString &nome, const char *limite, std::optional<int> convenio = {});
    // Inserts the receivable and answers its CONTLANC.
    int addConta(const Conta &conta);

    // Creates the window on the test's database, shows it and runs its
    // connection timer.
    acerto::TFormPrincipal &start(std::optional<QString> conexao = std::nullopt);
    // Types `text` into the customer field and presses Enter.
    void buscar(const QString &text);
    void key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The receivables grid's cell.
    QString cell(int column, int row) const;
    acerto::ContasGrid &grade() const { return *window->StringGridContasCli; }

    // The settlement form's openings: the mode given, or none.
    std::vector<std::optional<QString>> acertos;
    // How often the viewer was shown.
    int visualizacoes = 0;

    std::unique_ptr<acerto::TFormPrincipal> window;

private:
    acerto::DialogFactories previousFactories_;
};
