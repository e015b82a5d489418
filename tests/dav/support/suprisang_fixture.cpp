#include "tests/dav/support/suprisang_fixture.h"

#include "dav/core/cashdesk/suprisang.h"
#include "dav/core/products/serialnumbers.h"
#include "dav/core/program/state.h"
#include "platform/fb/query.h"
#include "platform/fb/transaction.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"

const QString SupriSangTest::kCnpj = QStringLiteral("12.345.678/0001-90");
const QString SupriSangTest::kReceiptFile = QStringLiteral("recibo.out");

SupriSangTest::SupriSangTest() : clock(QDateTime(QDate(2026, 3, 13), QTime(10, 20, 30)))
{
    dav::resetState();
    dav::QNserie.close();
    dm.attach(database.params());
    dav::vCNPJEmpresa = kCnpj;
    dav::vCodFunc = QStringLiteral("7");
    dav::vNomeFunc = QStringLiteral("MARIA");
    dav::vImpMemo = QStringLiteral("S");
    exec(QStringLiteral("INSERT INTO EMPRESA (CODIGO, NOMEFANTASIA, ENDERECO, TELEFONE1) "
                        "VALUES (1, 'LOJA CENTRAL', 'RUA DAS FLORES, 10', '(11) 5555-0101')"));
    ini::IniFile(paths::confIni()).writeString(QStringLiteral("PosPrinter"), QStringLiteral("Porta"),
                                               root.filePath(kReceiptFile));
}

SupriSangTest::~SupriSangTest()
{
    dav::resetState();
    dav::QNserie.close();
}

std::unique_ptr<dav::TFrSupri_Sang> SupriSangTest::open(const QString &mode)
{
    dav::vTipoSupriSang = mode;
    const int escPosEpson = 1;
    auto dialog = std::make_unique<dav::TFrSupri_Sang>(
        dm, dav::ReceiptPrinterAccess{[] { return escPosEpson; }, [this] { ++paperCuts; }});
    dialog->show();
    return dialog;
}

void SupriSangTest::exec(const QString &sql, const std::vector<fb::Value> &params)
{
    fb::Database db = database.attach();
    fb::Transaction tx(db);
    fb::execute(tx, sql, params);
    tx.commit();
}

std::vector<fb::Row> SupriSangTest::supriSangRows()
{
    fb::Database db = database.attach();
    fb::Transaction tx(db);
    return fb::queryAll(tx, QStringLiteral("SELECT * FROM SUPRI_SANG ORDER BY ID"));
}

QString SupriSangTest::controle(const QString &section, const QString &key) const
{
    return ini::IniFile(root.filePath(QStringLiteral("CONTROLE.INI"))).readString(section, key);
}

void SupriSangTest::setControle(const QString &section, const QString &key, const QString &value)
{
    ini::IniFile(root.filePath(QStringLiteral("CONTROLE.INI"))).writeString(section, key, value);
}

QString SupriSangTest::deskSection()
{
    return QStringLiteral("CAIXA_") + kCnpj;
}

QString SupriSangTest::operatorSection()
{
    return deskSection() + QStringLiteral("_7");
}
