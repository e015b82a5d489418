#include "tests/dav/support/suprisang_fixture.h"

#include "dav/core/cashdesk/caixa.h"
#include "dav/core/products/serialnumbers.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/printing.h"


SupriSangTest::SupriSangTest() : DavTest(QDateTime(QDate(2026, 3, 13), QTime(10, 20, 30)))
{
    dav::QNserie.close();
    dav::vCNPJEmpresa = kCnpj;
    dav::vCodFunc = QStringLiteral("7");
    dav::vNomeFunc = QStringLiteral("MARIA");
    dav::vImpMemo = QStringLiteral("S");
    setCompany({{QStringLiteral("NOMEFANTASIA"), QStringLiteral("LOJA CENTRAL")},
                {QStringLiteral("ENDERECO"), QStringLiteral("RUA DAS FLORES, 10")},
                {QStringLiteral("TELEFONE1"), QStringLiteral("(11) 5555-0101")}});
    setConf(QStringLiteral("PosPrinter"), QStringLiteral("Porta"), root.filePath(kReceiptFile));
}

SupriSangTest::~SupriSangTest()
{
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

std::vector<fb::Row> SupriSangTest::supriSangRows()
{
    return rows(QStringLiteral("SELECT * FROM SUPRI_SANG ORDER BY ID"));
}

QString SupriSangTest::deskSection()
{
    return dav::cashDeskSection(kCnpj);
}

QString SupriSangTest::operatorSection()
{
    return dav::registerSection(kCnpj, QStringLiteral("7"));
}
