// A window set up as the programs set theirs, for where the keyboard goes
// on a real X server when dialogs close (windowfocus_x11_test.cpp). "Venda"
// has the fields "codigo" (focused first) and "quantidade"; F1 opens the
// dialog "Menu" over it. Its "Suprimento" opens "Controle", where Enter in
// the field asks for a file in "Salvar PDF", opened over no window, as a
// receipt without a printer once asked; whatever the answer, "Controle" and
// "Menu" then close at once. Its "Buscar" gives "quantidade" the focus and
// closes the menu. F12 ends it, saying "codigo=<its text>
// quantidade=<its text>".
#include "shared/ui/desktop.h"
#include "shared/ui/forms.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <cstdio>

namespace {

void suprimento(QDialog &menu)
{
    QDialog controle(&menu);
    controle.setWindowTitle(QStringLiteral("Controle"));
    controle.resize(240, 60);
    QLineEdit *valor = shared::ui::edit(&controle, QRect(10, 10, 200, 24));
    QObject::connect(valor, &QLineEdit::returnPressed, &controle, [&controle] {
        QFileDialog::getSaveFileName(nullptr, QStringLiteral("Salvar PDF"), QString(), QString(), nullptr,
                                     QFileDialog::DontUseNativeDialog);
        controle.accept();
    });
    shared::ui::enterPressesNoDefaultButton(controle);
    controle.exec();
    menu.accept();
}

void openMenu(QWidget &venda, QLineEdit &quantidade)
{
    QDialog menu(&venda);
    menu.setWindowTitle(QStringLiteral("Menu"));
    menu.resize(200, 90);
    QPushButton *suprimentoButton = shared::ui::button(&menu, QStringLiteral("Suprimento"), QRect(10, 10, 120, 30));
    QPushButton *buscar = shared::ui::button(&menu, QStringLiteral("Buscar"), QRect(10, 50, 120, 30));
    QObject::connect(suprimentoButton, &QPushButton::clicked, &menu, [&menu] { suprimento(menu); });
    QObject::connect(buscar, &QPushButton::clicked, &menu, [&menu, &quantidade] {
        quantidade.setFocus();
        menu.accept();
    });
    suprimentoButton->setFocus();
    menu.exec();
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    shared::ui::setUpDesktop(app);

    QWidget venda;
    venda.setWindowTitle(QStringLiteral("Venda"));
    venda.resize(240, 80);
    QLineEdit *codigo = shared::ui::edit(&venda, QRect(10, 10, 200, 24));
    QLineEdit *quantidade = shared::ui::edit(&venda, QRect(10, 44, 200, 24));
    codigo->setFocus();
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), &venda);
    QObject::connect(f1, &QShortcut::activated, &venda, [&venda, quantidade] { openMenu(venda, *quantidade); });
    auto *f12 = new QShortcut(QKeySequence(Qt::Key_F12), &venda);
    QObject::connect(f12, &QShortcut::activated, &app, &QCoreApplication::quit);
    venda.show();
    const int status = QApplication::exec();
    std::puts(QStringLiteral("codigo=%1 quantidade=%2").arg(codigo->text(), quantidade->text()).toUtf8().constData());
    std::fflush(stdout);
    return status;
}
