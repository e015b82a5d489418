// golm-demo password   stores the database password, read from standard
//                      input, as the installation's secret ($GOLM_ROOT)
// golm-demo check      opens every company of the installation's company
//                      list in DAV's and in Acerto's data module at the same
//                      time, through its server, and in Escriba's with its
//                      SINTEGRA database, walks a day at each company's cash
//                      desk (cashierday.h), opens Caravela's data module on
//                      Conf.ini's database, and says what it found
// golm-demo sintegra <company database> <SINTEGRA database>
//                      names the SINTEGRA database in the company's settings
//                      (EMPRESA.CAMINHO_SINTEGRA), through the company's server
// golm-demo terminal <company database> <terminal database>
//                      names the database of the company's front-of-store
//                      terminal "CAIXA 01" (TERMINAL.ENDERECO), through the
//                      company's server
// golm-demo dados <company database>
//                      makes the company's connection the one of Conf.ini
//                      ([DADOS] Caminho_Dados), which a program started
//                      without a connection (Escriba) opens
// golm-demo caixa <company database>
//                      numbers the company's cash desk 1 (CONTROLE.INI and
//                      Conf.ini ["CAIXA_" + CNPJ] NCAIXA) unless it has a
//                      number: a register numbered 0 cannot be opened
// scripts/demo runs them on its installation.
#include "acerto/core/datamodule/datamodule.h"
#include "caravela/core/datamodule/datamodule.h"
#include "dav/core/cashdesk/caixa.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/connection.h"
#include "dav/core/startup/configuracao.h"
#include "escriba/core/datamodule/datamodule.h"
#include "platform/fb/query.h"
#include "platform/ini/inifile.h"
#include "platform/ini/secrets.h"
#include "platform/paths/paths.h"
#include "shared/core/db/suitedb.h"
#include "shared/core/db/transaction.h"
#include "shared/core/multiempdb.h"
#include "suitedb/cashierday.h"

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
    dav::vParamBanco.clear();
    dav::TDM_NEW davModule(demo::chooserHooks(empresa, lastStatus));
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

// Escriba as it starts with the company's connection: its SINTEGRA
// database must open too.
bool escribaOpens(const shared::Empresa &empresa)
{
    escriba::TDtm04 escribaModule;
    const escriba::ConnectionOutcome outcome = escribaModule.connect(empresa.conexao());
    if (outcome.suiteFailed || outcome.sintegraFailed || !escribaModule.DB_SINT.isAttached()) {
        err() << empresa.fantasia << ": o Escriba não abriu " << empresa.conexao() << " com o SINTEGRA em \""
              << escribaModule.sintegraName() << "\"\n";
        return false;
    }
    out() << empresa.fantasia << ": Escriba aberto com o SINTEGRA em " << escribaModule.sintegraName() << '\n';
    return true;
}

// Caravela as the demo starts it, without a parameter: on Conf.ini's database.
bool caravelaOpens()
{
    caravela::TDM caravelaModule;
    caravelaModule.connectTo({});
    const QString name = caravelaModule.empresa().NOME;
    if (name.isEmpty()) {
        err() << "Caravela: nenhuma empresa no banco de Conf.ini\n";
        return false;
    }
    out() << "Caravela: " << name << " aberta pelo Conf.ini\n";
    return true;
}

std::vector<shared::Empresa> empresas()
{
    std::vector<shared::Empresa> list = shared::MultiEmpDb(paths::multiempDb()).empresas();
    if (list.empty()) throw std::runtime_error("a lista de empresas está vazia");
    return list;
}

int check()
{
    bool allOpen = true;
    for (const shared::Empresa &empresa : empresas())
        allOpen = openTogether(empresa) && escribaOpens(empresa) && demo::walkCashierDay(empresa, out(), err()) && allOpen;
    allOpen = caravelaOpens() && allOpen;
    return allOpen ? 0 : 1;
}

// The company of the list whose database is `database`.
shared::Empresa empresaOf(const QString &database)
{
    for (const shared::Empresa &empresa : empresas()) {
        if (empresa.golm_db == database) return empresa;
    }
    throw std::runtime_error(QStringLiteral("nenhuma empresa da lista usa %1").arg(database).toStdString());
}

// Runs `sql` on the database of the company of `database` with the path
// `other` as its one parameter, named through the same server as the
// company's database.
int nameThroughServer(const QString &database, const QString &other, const QString &sql)
{
    const shared::Empresa empresa = empresaOf(database);
    const QString caminho = empresa.golm_ip.isEmpty() ? other : empresa.golm_ip + u':' + other;
    fb::Database db = fb::Database::attach(shared::suiteConnectParams(empresa.conexao()));
    shared::inTransaction(db, fb::TxOptions::readCommitted(),
                          [&](fb::Transaction &tx) { fb::execute(tx, sql, {caminho}); });
    return 0;
}

int nameSintegra(const QString &database, const QString &sintegra)
{
    return nameThroughServer(database, sintegra, QStringLiteral("UPDATE EMPRESA SET CAMINHO_SINTEGRA = ?"));
}

int nameTerminal(const QString &database, const QString &terminal)
{
    return nameThroughServer(database, terminal,
                             QStringLiteral("UPDATE OR INSERT INTO TERMINAL (CODIGO, TERMINAL, ENDERECO, DESATIVAR) "
                                            "VALUES (1, 'CAIXA 01', ?, 'NAO') MATCHING (CODIGO)"));
}

int nameDados(const QString &database)
{
    ini::IniFile(paths::confIni())
        .writeString(QStringLiteral("DADOS"), QStringLiteral("Caminho_Dados"), empresaOf(database).conexao());
    return 0;
}

// The cash dialogs refuse a register numbered 0, and nothing in the programs
// numbers one: the installation does. The number is the same in both files
// that keep it (the cash dialogs read CONTROLE.INI, the checkout's label
// Conf.ini), and one already given stays.
int numberCashDesk(const QString &database)
{
    dav::TDM_NEW davModule;
    davModule.attach(shared::suiteConnectParams(empresaOf(database).conexao()));
    const QString section = dav::cashDeskSection(dav::readCompanySettings(davModule).cpfCgc);
    const QString key = QStringLiteral("NCAIXA");
    for (const QString &file : {dav::controleIni(), paths::confIni()}) {
        ini::IniFile ini(file);
        const QString numero = ini.readString(section, key);
        if (numero.isEmpty() || numero == QLatin1String("0")) ini.writeString(section, key, QStringLiteral("1"));
    }
    return 0;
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
        if (command == QLatin1String("sintegra") && args.size() == 4) return nameSintegra(args[2], args[3]);
        if (command == QLatin1String("terminal") && args.size() == 4) return nameTerminal(args[2], args[3]);
        if (command == QLatin1String("dados") && args.size() == 3) return nameDados(args[2]);
        if (command == QLatin1String("caixa") && args.size() == 3) return numberCashDesk(args[2]);
    } catch (const std::exception &e) {
        err() << "golm-demo " << command << ": " << e.what() << '\n';
        return 1;
    }
    err() << "uso: golm-demo password|check|sintegra <banco da empresa> <banco SINTEGRA>|"
             "terminal <banco da empresa> <banco do caixa>|dados <banco da empresa>|caixa <banco da empresa>\n";
    return 2;
}
