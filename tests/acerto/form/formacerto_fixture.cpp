#include "tests/acerto/form/formacerto_fixture.h"

#include "acerto/ui/dialogs/dialogfactories.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

QStringList EscritasRoteiro::escritas() const
{
    QStringList gravadas;
    for (const QString &chamada : chamadas) {
        if (chamada.startsWith(QLatin1String("Confirma"))) gravadas << chamada;
    }
    return gravadas;
}

FormAcertoTest::FormAcertoTest()
{
    addCliente(2, QStringLiteral("ANA PAULA FERREIRA"), "5000");
    addFuncionario(12, QStringLiteral("JOAO"), QStringLiteral("123"), "10");
    const char *formas[][2] = {{"1", "Dinheiro"}, {"2", "Cheque"}, {"4", "Cartao"}, {"5", "PIX"}};
    for (const auto &forma : formas) {
        exec(QStringLiteral("INSERT INTO CONTROLE (ID, DESCRICAO, ATIVO) VALUES (?, ?, 'SIM')"),
             {int64_t{QString::fromLatin1(forma[0]).toInt()}, QString::fromLatin1(forma[1])});
    }
    auto roteiro = std::make_unique<EscritasRoteiro>();
    escritas = roteiro.get();
    acerto::instalarEscritasAcerto(std::move(roteiro));
    acerto::dialogFactories().showModal = [this](QDialog &dialog) { modal(dialog); };
    noSplit = [](acerto::TFormFormasPagto &split) {
        lancar(split, QStringLiteral("Dinheiro"));
        split.BitBtnConfirmar->click();
    };
    noCheque = [](acerto::TFrParcCheque &cheque) { cheque.BRRecCheque->click(); };
}

FormAcertoTest::~FormAcertoTest()
{
    form.reset();
    acerto::instalarEscritasAcerto(nullptr);
}

void FormAcertoTest::addFuncionario(int codigo, const QString &nome, const QString &senha, const char *descFuncion)
{
    exec(QStringLiteral("INSERT INTO CONSPW (CODFUNC, USUARIO, SENHA, NOMEFUNC, DESC_FUNCION) VALUES (?, ?, ?, ?, ?)"),
         {int64_t{codigo}, nome, senha, nome, descFuncion ? fb::Value(money(descFuncion)) : fb::Value()});
}

void FormAcertoTest::abrir(const QString &modo, const std::vector<Conta> &contas)
{
    for (const Conta &conta : contas) addConta(conta);
    start();
    buscar(QStringLiteral("2"));
    key(&grade(), Qt::Key_T, Qt::ControlModifier);
    form = std::make_unique<acerto::TFormAcerto>(dm, *window);
    form->ATALHO = modo;
    form->show();
    pump();
    mensagens();
}

void FormAcertoTest::pump()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void FormAcertoTest::digitar(QLineEdit *campo, const QString &texto)
{
    QTest::keyClicks(campo, texto);
    pump();
}

void FormAcertoTest::enter(QWidget *alvo)
{
    QTest::keyClick(alvo, Qt::Key_Return);
    pump();
}

QWidget *FormAcertoTest::foco() const
{
    return QApplication::focusWidget();
}

QStringList FormAcertoTest::mensagens()
{
    const QStringList todas = dialogs->shownTexts();
    const QStringList novas = todas.mid(vistas_);
    vistas_ = todas.size();
    return novas;
}

void FormAcertoTest::reabrir(const QString &modo)
{
    form->close();
    form->ATALHO = modo;
    form->show();
    pump();
    mensagens();
}

void FormAcertoTest::tabQAteRecebido()
{
    form->TabSheetQ->EditQCodFunc->clear();
    digitar(form->TabSheetQ->EditQCodFunc, QStringLiteral("12"));
    enter(form->TabSheetQ->EditQCodFunc);
    enter(form->TabSheetQ->EditQAcresDesc);
    enter(form->TabSheetQ->EditQPorcent);
    form->TabSheetQ->EditQVlrRecebido->clear();
}

void FormAcertoTest::lancar(acerto::TFormFormasPagto &split, const QString &forma, const QString &valor)
{
    const QList<QListWidgetItem *> itens = split.ListBoxFormasPagto->findItems(forma, Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1) << forma.toStdString();
    split.ListBoxFormasPagto->setCurrentItem(itens.first());
    split.ListBoxFormasPagto->setFocus();
    QTest::keyClick(split.ListBoxFormasPagto, Qt::Key_Return);
    pump();
    split.EditValor->clear();
    QTest::keyClicks(split.EditValor, valor);
    QTest::keyClick(split.EditValor, Qt::Key_Return);
    pump();
}

void FormAcertoTest::modal(QDialog &dialog)
{
    if (auto *split = qobject_cast<acerto::TFormFormasPagto *>(&dialog)) {
        ++splits;
        split->show();
        pump();
        if (noSplit) noSplit(*split);
        if (split->isVisible()) split->close();
    } else if (auto *cheque = qobject_cast<acerto::TFrParcCheque *>(&dialog)) {
        ++chequesAbertos;
        cheque->show();
        pump();
        if (noCheque) noCheque(*cheque);
        if (cheque->isVisible()) cheque->close();
    }
    pump();
    if (form) {
        form->activateWindow();
        pump();
    }
}
