#pragma once
// The company chooser of a multi-company install: the list of multiemp.db,
// whose chosen row becomes the suite database connection, and a tab locked
// by an access code where the list is maintained.

#include "shared/core/accesscode.h"
#include "shared/core/multiempdb.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QToolButton;

namespace shared {

class TFrMultEmp : public QDialog {
    Q_OBJECT
public:
    // Asks for a database file: the parent, the dialog's title and the
    // folder it opens in; the chosen path, or empty when cancelled.
    using FileLocator = std::function<QString(QWidget *parent, const QString &title, const QString &folder)>;

    explicit TFrMultEmp(QWidget *parent = nullptr);
    ~TFrMultEmp() override;

    // The setting whose code unlocks "Configurar".
    static AccessCode codigoAcesso();

    // Reads the list from multiemp.db; on failure shows why and answers
    // false, and the program ends.
    bool carregar();
    // The chosen company's connection string, once the dialog was accepted.
    const QString &conexao() const { return conexao_; }
    void setFileLocator(FileLocator locator) { locator_ = std::move(locator); }

    QTabWidget *pageControl;
    QWidget *tsConexao;
    QWidget *tsConfigurar;
    QTableWidget *gridEmpresas;
    QPushButton *btnConfigurar;
    QPushButton *btnCancelar;
    QPushButton *btnConectar;
    QLabel *lblAguarde;
    QLabel *lblConectando;
    QLabel *lblSenha;
    QLineEdit *edtSenha;
    QPushButton *btnIncluir;
    QPushButton *btnAltera;
    QPushButton *btnExcluir;
    QPushButton *btnVoltar;
    QWidget *pnlEmpresa;
    QLineEdit *edtRazaoSocial;
    QLineEdit *edtIp;
    QLineEdit *edtCaminhoGolm;
    QToolButton *btnLocalizarGolm;
    QLineEdit *edtIpNfce;
    QLineEdit *edtCaminhoNfce;
    QPushButton *btnOk;
    QPushButton *btnCancelarEdicao;

public slots:
    // Leaving the list (Esc, "Cancelar") is only possible from "Conexão".
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Modo { Nenhum, Incluir, Alterar };

    void buildConexao();
    void buildConfigurar();
    void conectar();
    void configurar();
    void desbloquear();
    void incluir();
    void altera();
    void confirmar();
    void cancelarEdicao();
    void excluir();
    void localizarGolm();
    void mostrarConexao();
    std::vector<QPushButton *> botoesLista() const;
    std::vector<QPushButton *> botoesEdicao() const;
    void estadoLista();
    void estadoEdicao();
    bool recarregar();
    const Empresa *selecionada() const;

    std::unique_ptr<MultiEmpDb> db_;
    std::vector<Empresa> empresas_;
    Modo modo_ = Modo::Nenhum;
    qint64 idAlterado_ = 0;
    QString conexao_;
    FileLocator locator_;
};

// Shows the chooser modally over multiemp.db: the chosen company's
// connection string ("golm_ip:golm_db"), or nullopt when the list cannot be
// read or the user leaves it; the program then ends (exit code 0).
std::optional<QString> EscolherEmpresa(QWidget *parent = nullptr);

}  // namespace shared
