// A window set up as the programs set theirs, for Enter held on a real X
// server (heldenter_x11_test.cpp). "Gravar" asks for a file name in a dialog
// whose default button, "Salvar", takes Enter, as a receipt without a printer
// asks for its PDF. It says "dialogo" once the dialog has the keyboard, and
// ends when the dialog is accepted or "Gravar" is pressed again, saying
// "cliques=<times Gravar was pressed> enters=<presses of Enter that reached
// the dialog> nome=<the name the dialog was accepted with>".
#include "shared/ui/desktop.h"
#include "shared/ui/forms.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <cstdio>

namespace {

// Counts the presses of Enter that reach a window, before anything can
// swallow them.
class EnterCounter final : public QObject {
public:
    explicit EnterCounter(const QWidget &window) : window_(window) {}
    int count() const { return count_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_.windowHandle() && shared::ui::isEnter(event)) ++count_;
        return false;
    }

private:
    const QWidget &window_;
    int count_ = 0;
};

void say(const QByteArray &line)
{
    std::puts(line.constData());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    shared::ui::setUpDesktop(app);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Gravar PDF"));
    window.resize(220, 60);
    QPushButton *gravar = shared::ui::button(&window, QStringLiteral("Gravar"), QRect(10, 10, 90, 30));
    gravar->setFocus();

    int cliques = 0;
    int enters = 0;
    QString nome;
    QObject::connect(gravar, &QPushButton::clicked, [&] {
        if (++cliques > 1) {
            QCoreApplication::exit();
            return;
        }
        QDialog salvar(&window);
        salvar.setWindowTitle(QStringLiteral("Salvar PDF"));
        salvar.resize(220, 80);
        QLineEdit *campo = shared::ui::edit(&salvar, QRect(10, 10, 200, 24));
        QPushButton *salvarButton = shared::ui::button(&salvar, QStringLiteral("Salvar"), QRect(10, 40, 90, 30));
        salvarButton->setDefault(true);
        QObject::connect(salvarButton, &QPushButton::clicked, &salvar, &QDialog::accept);
        // Installed after the desktop's filter, so it sees the keys first.
        EnterCounter counter(salvar);
        app.installEventFilter(&counter);
        QObject::connect(&app, &QGuiApplication::focusWindowChanged, &salvar, [&](QWindow *focused) {
            if (focused && focused == salvar.windowHandle()) say("dialogo");
        });
        const bool accepted = salvar.exec() == QDialog::Accepted;
        enters = counter.count();
        if (accepted) {
            nome = campo->text();
            QCoreApplication::exit();
        }
    });
    window.show();
    const int status = QApplication::exec();
    say(QStringLiteral("cliques=%1 enters=%2 nome=%3").arg(cliques).arg(enters).arg(nome).toUtf8());
    return status;
}
