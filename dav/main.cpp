// The sales counter. Until its main window exists it connects to the suite
// database named on the command line or in Conf.ini and reports the result.
#include "platform/dialogs/dialogs.h"
#include "platform/fb/credentials.h"
#include "platform/fb/database.h"
#include "platform/fb/error.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("DAV"));

    QString conexao = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (conexao.isEmpty())
        conexao = ini::IniFile(paths::confIni()).readString(QStringLiteral("DADOS"), QStringLiteral("Caminho_Dados"));

    try {
        const fb::Credentials who = fb::defaultCredentials();
        fb::Database db = fb::Database::attach({conexao, who.user, who.password});
        dialogs::messageDlg(QStringLiteral("Conectado ao banco:\n\n") + conexao, dialogs::DlgType::Information,
                            dialogs::Button::Ok);
        return 0;
    } catch (const std::exception &) {
        dialogs::messageDlg(QStringLiteral("Não foi possível conectar no Banco!, VERIFIQUE!\n\n") + conexao,
                            dialogs::DlgType::Warning, dialogs::Button::Ok);
        return 1;
    }
}
