// Register 74, the inventory of the day the form names, and the check of
// its total in a written file.
#include "escriba/core/sintegra/inventory.h"

#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/sintegra/generation.h"
#include "escriba/core/sintegra/period.h"
#include "escriba/core/sintegra/registers.h"
#include "platform/fb/query.h"
#include "platform/fb/statement.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"

#include <QFile>

namespace escriba {

namespace {

const QString kInventario = QStringLiteral("SELECT DT_IMPRESSAO FROM MANUT_INV WHERE DATA_CAB = ?");
const QString kQuantosItens = QStringLiteral(
    "SELECT COUNT(CODIGO) FROM ESTOQUE_INI WHERE DATA_INV = ? AND ESTOQUE > 0 AND PCUSTO > 0");
// Products with a tax situation that are not deactivated, by description.
const QString kItens = QStringLiteral(
    "SELECT DISTINCT I.CODIGO, I.ESTOQUE, I.PCUSTO, P.DESCRICAO, P.REF, P.ALIQ_ECF, P.IPI, P.NBM "
    "FROM ESTOQUE_INI I INNER JOIN PRODUTO P ON P.CODIGO = I.CODIGO "
    "WHERE I.PCUSTO > 0 AND I.ESTOQUE > 0 AND I.DATA_INV = ? AND P.SITTRIBUTARIA IS NOT NULL "
    "AND (P.DESATIVA = 'NAO' OR P.DESATIVA IS NULL) ORDER BY P.DESCRICAO, I.CODIGO");

// The day the inventory of `dataCab` was printed; null when there is no
// such inventory or it was never printed.
QDate printDay(TDtm04 &dm, const QDate &dataCab)
{
    return dm.inSuite([&](fb::Transaction &tx) {
        const std::optional<fb::Value> printed = fb::queryValue(tx, kInventario, {dataCab});
        return printed ? printed->asDate() : QDate();
    });
}

// The item's value: cost and quantity each as shown with two decimals,
// multiplied, and the product as shown.
text::Currency itemValue(text::Currency custo, text::Currency estoque)
{
    return roundedAsShown(roundedAsShown(custo) * roundedAsShown(estoque));
}

void writeItem(Generation &g, const fb::Statement &item, const QString &dataInventario)
{
    const int64_t codigo = item["CODIGO"].asInt64();
    // A whole number written with 14 digits.
    const QString code = StrZero(codigo, 14);
    g.view.rowDone();
    g.view.itemLabel(QString::number(codigo));
    g.counters.add(74);
    RecordBuffer &l = g.linha;
    l.MontaLinha(1, QStringLiteral("74"));
    l.MontaLinha(3, dataInventario);
    l.MontaLinha(11, code);
    l.MontaLinha(25, TZero3dec(13, item["ESTOQUE"].asCurrency()));
    l.MontaLinha(38, TZero(13, itemValue(item["PCUSTO"].asCurrency(), item["ESTOQUE"].asCurrency())));
    // Goods of the informant in its own possession.
    l.MontaLinha(51, QStringLiteral("1"));
    l.MontaLinha(52, QStringLiteral("00000000000000"));
    l.MontaLinha(66, Space(14));
    l.MontaLinha(80, g.company("ESTADO"));
    l.MontaLinha(82, Space(45));
    g.writeLine();

    // The product's own description, which the row carries: looking it up
    // again by the code would read the same row.
    const QString aliqEcf = item["ALIQ_ECF"].asString();
    g.scratch.add({code, item["DESCRICAO"].asString().trimmed(), item["REF"].asString(),
                   aliqEcf.isEmpty() ? QStringLiteral("0") : aliqEcf, item["IPI"].asCurrency(), item["NBM"].asString()});
}

}  // namespace

void writeRegister74(Generation &g)
{
    const QDate dataCab = text::StrToDate(g.input.dataInventario);
    const QDate impressao = printDay(g.dm, dataCab);
    if (impressao.isNull()) throw GenerationStop{QStringLiteral("Inventário não encontrado,  VERIFIQUE!")};

    g.dm.inSuite([&](fb::Transaction &tx) {
        g.view.progressStart(fb::queryValue(tx, kQuantosItens, {impressao})->asInt64());
        g.view.stepLabel(QStringLiteral("Processando Registro tipo 74"));
        g.tag = QStringLiteral("TIPO74");
        const QString dataInventario = yyyymmdd(dataCab);
        fb::Statement items(tx, kItens);
        items.execute(tx, {impressao});
        while (items.fetch()) writeItem(g, items, dataInventario);
    });
}

QString Tipo74Total::message() const
{
    if (!found) return QStringLiteral("Arquivo não encontrado: ") + path;
    return QStringLiteral("Processamento Concluído!\r\nTotal de registros Tipo 74: ") + QString::number(count) +
           QStringLiteral("\r\nSoma Total: R$ ") + text::moneyText(sum);
}

Tipo74Total AnalisarTipo74Sintegra(const QString &path)
{
    Tipo74Total total;
    total.path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return total;
    total.found = true;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (!line.startsWith("74")) continue;
        ++total.count;
        bool wholeOk = false, centsOk = false;
        const qint64 whole = line.mid(37, 11).toLongLong(&wholeOk);
        const qint64 cents = line.mid(48, 2).toLongLong(&centsOk);
        total.sum += text::Currency::fromUnits(wholeOk ? whole : 0) +
                     text::Currency::fromRaw((centsOk ? cents : 0) * (text::Currency::kScale / 100));
    }
    return total;
}

Tipo74Total AnalisarTipo74Sintegra(TDtm04 &dm, const QString &dataInicial)
{
    return AnalisarTipo74Sintegra(sintegraFilePath(dataInicial, dm.TQEmpresa()));
}

}  // namespace escriba
