// golm-demo password   stores the database password, read from standard
//                      input, as the installation's secret ($GOLM_ROOT)
// golm-demo check      opens every company of the installation's company
//                      list in DAV's and in Acerto's data module at the same
//                      time, through its server, and says what it found
// scripts/demo runs both on its installation.
#include "acerto/core/datamodule/datamodule.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "platform/fb/query.h"
#include "platform/ini/secrets.h"
#include "platform/paths/paths.h"
#include "shared/core/multiempdb.h"

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

int storePassword()
{
    const QString password = QTextStream(stdin).readLine().trimmed();
    if (password.isEmpty()) {
        err() << "golm-demo: nenhuma senha na entrada padrão\n";
        return 2;
    }
    ini::writeSecret(QStringLiteral("Firebird"), QStringLiteral("Password"), password);
    return 0;
}

// Attachments to the database other than the asking one's, made through a
// server (an embedded engine has no protocol): DAV's two must be there.
int otherRemoteAttachments(acerto::TDM &acertoModule)
{
    return acertoModule.read([](fb::Transaction &tx) {
        return static_cast<int>(
            fb::queryValue(tx, QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS "
                                              "WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                                              "AND MON$SYSTEM_FLAG = 0 AND MON$REMOTE_PROTOCOL IS NOT NULL"))
                ->asInt64());
    });
}

// DAV as it starts from the company chooser, Acerto as DAV's F5 starts it:
// with the connection DAV ended up with.
bool openTogether(const shared::Empresa &empresa)
{
    QString lastStatus;
    dav::DataModuleHooks hooks;
    hooks.chooseCompany = [&] { return std::optional<QString>(empresa.conexao()); };
    hooks.showStatus = [&](const QString &text) {
        if (!text.isEmpty()) lastStatus = text;
    };
    hooks.wait = [](int) {};
    dav::vParamBanco.clear();
    dav::TDM_NEW davModule(hooks);
    if (!davModule.Conectar()) {
        err() << empresa.fantasia << ": DAV não abriu " << empresa.conexao() << " (" << lastStatus << ")\n";
        return false;
    }
    acerto::TDM acertoModule;
    acertoModule.connectTo(dav::vConexao);

    const QString davName = davModule.empresa(QStringLiteral("NOMEFANTASIA")).value()["NOMEFANTASIA"].asString();
    const QString acertoName = acertoModule.empresa(QStringLiteral("NOMEFANTASIA")).value()["NOMEFANTASIA"].asString();
    const int others = otherRemoteAttachments(acertoModule);
    if (davName != empresa.fantasia || acertoName != empresa.fantasia || others < 2) {
        err() << empresa.fantasia << ": DAV leu \"" << davName << "\", Acerto leu \"" << acertoName << "\", "
              << others << " outras conexões pelo servidor\n";
        return false;
    }
    out() << empresa.fantasia << ": DAV e Acerto abertos juntos em " << dav::vConexao << '\n';
    return true;
}

int check()
{
    const std::vector<shared::Empresa> empresas = shared::MultiEmpDb(paths::multiempDb()).empresas();
    if (empresas.empty()) {
        err() << "golm-demo: a lista de empresas está vazia\n";
        return 1;
    }
    bool allOpen = true;
    for (const shared::Empresa &empresa : empresas) allOpen = openTogether(empresa) && allOpen;
    return allOpen ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString command = args.value(1);
    try {
        if (command == QLatin1String("password")) return storePassword();
        if (command == QLatin1String("check")) return check();
    } catch (const std::exception &e) {
        err() << "golm-demo " << command << ": " << e.what() << '\n';
        return 1;
    }
    err() << "uso: golm-demo password|check\n";
    return 2;
}
