// Register 54: one record per item of the period's goods notes, the
// received notes first, then the company's own; each product code also
// goes into the scratch table for register 75.
#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/sintegra/generation.h"
#include "escriba/core/sintegra/invoices.h"
#include "escriba/core/sintegra/registers.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/conftela.h"
#include "shared/core/texts.h"
#include "shared/core/utils.h"

#include <QHash>

namespace escriba {

namespace {

// The items of the received goods notes that stand, and of the company's
// own authorised ones (their products only), with the product each names.
QString itemsOf(Pass pass)
{
    const QString notes =
        pass == Pass::Received
            ? QStringLiteral("N.PROPRIO_TERCEIRO = 'T'")
            : QStringLiteral("N.PROPRIO_TERCEIRO = 'P' AND N.SITUACAO_NFE = 'Autorizada' "
                             "AND (I.TIPO_PROD = 'P' OR I.TIPO_PROD IS NULL)");
    return QStringLiteral(
               "SELECT N.NDOC, N.CNPJ_DESTIN, N.DATAENTREGA, N.MODELO, N.SERIE, N.PROPRIO_TERCEIRO, N.SITUACAO_NFE, "
               "N.DESC_DESONERACAO, I.CODP, I.CFOP, I.CST, I.CST_DEST, I.TIPO_PROD, I.QTDE, I.VALORTOTAL, "
               "I.DESCONTO_VALOR, I.RATEIO_OUTDESP, I.VALOR_ICMSUB, I.IPI_IT, I.FRETE_IT, I.VICMSDESON, I.BCI_IT, "
               "I.BASE_ICMSUB, I.ICMS, I.DESCRICAO AS ITEM_DESCRICAO, I.REFCX, P.CODIGOBARRA, "
               "P.DESCRICAO AS PRODUTO_DESCRICAO, P.REF, P.ALIQ_ECF, P.IPI, P.NBM "
               "FROM LANCNF1 N JOIN LANCNF2 I ON I.NLANC = N.NLANC LEFT JOIN PRODUTO P ON P.CODIGO = I.CODP "
               "WHERE %1 AND (N.PROD_SERVICO IS NULL OR N.PROD_SERVICO = 'P') AND N.DATAENTREGA BETWEEN ? AND ? "
               "AND N.CANCELADO IS NULL AND I.CODP <> 9999999 "
               "ORDER BY N.NDOC, N.CNPJ_DESTIN, I.ICMS, N.NLANC, I.RDB$DB_KEY")
        .arg(notes);
}

bool isModelo(const QString &modelo)
{
    return !modelo.trimmed().isEmpty() && modelo != QLatin1String("NULL");
}

struct ModeloSerie {
    QString modelo;
    QString serie;
};

// The model and series of the period's notes that have one, the first
// note by its key answering for a number, party and day: an item of a note
// without a model takes them from there.
class Modelos {
public:
    explicit Modelos(Generation &g)
    {
        const std::vector<fb::Row> notes = g.dm.inSuite([&](fb::Transaction &tx) {
            return fb::queryAll(tx,
                                QStringLiteral("SELECT NDOC, CNPJ_DESTIN, DATAENTREGA, MODELO, SERIE FROM LANCNF1 "
                                               "WHERE DATAENTREGA BETWEEN ? AND ? ORDER BY NLANC"),
                                {g.inicio, g.fim});
        });
        for (const fb::Row &note : notes) {
            if (isModelo(note["MODELO"].asString()) && !first_.contains(keyOf(note)))
                first_.insert(keyOf(note), {note["MODELO"].asString(), note["SERIE"].asString()});
        }
    }

    ModeloSerie of(const fb::Row &item) const
    {
        if (isModelo(item["MODELO"].asString())) return {item["MODELO"].asString(), item["SERIE"].asString()};
        return first_.value(keyOf(item));
    }

private:
    static QString keyOf(const fb::Row &row)
    {
        return row["NDOC"].asString() + u'|' + withoutTrailingBlanks(row["CNPJ_DESTIN"].asString()) + u'|' +
               row["DATAENTREGA"].asDate().toString(Qt::ISODate);
    }

    QHash<QString, ModeloSerie> first_;
};

// Columns 32-34: the item's tax situation; empty (after telling why) when
// it has none that the record can carry.
QString cstOf(Generation &g, const fb::Row &item, bool cstDestNf)
{
    const QString ndoc = item["NDOC"].asString();
    const bool own = item["PROPRIO_TERCEIRO"].asString() == QLatin1String("P");
    if (cstDestNf && !own) {
        const QString cstDest = item["CST_DEST"].asString();
        if (cstDest.trimmed().isEmpty())
            g.view.information(QStringLiteral("CST adquirinte não informado na NF: ") + ndoc);
        return cstDest;
    }
    const QString cst = item["CST"].asString();
    if (cst.trimmed().isEmpty()) return QStringLiteral("000");
    if (const std::optional<int> number = text::tryStrToInt(cst)) return StrZero(*number, 3);
    const QString na = cstDestNf ? QStringLiteral(" inválido na NF n ") : QStringLiteral(" inválido na NF num.: ");
    g.view.warning(QStringLiteral("CST ") + cst + na + ndoc);
    return {};
}

bool isProduct(const fb::Row &item)
{
    const QString tipo = item["TIPO_PROD"].asString().trimmed();
    return tipo.isEmpty() || tipo == QLatin1String("P");
}

// Columns 38-51, after the product's digits: those of its barcode, else
// of its code. A barcode without digits stops the generation.
QString productCodeOf(const fb::Row &item)
{
    const QString codp = item["CODP"].asString();
    const QString barcode = item["CODIGOBARRA"].asString();
    const QString digits = barcode.trimmed().isEmpty() ? shared::SoNumeros(codp) : shared::SoNumeros(barcode);
    if (digits.isEmpty() && !barcode.trimmed().isEmpty())
        throw GenerationStop{QStringLiteral("Campo Código de Barra no produto ") + codp +
                                 QStringLiteral(" contém caracter inválido, VERIFIQUE!"),
                             StopFocus::None, StopBox::Warning};
    return isProduct(item) ? codeOfDigits(digits) : StrZero(1, 14);
}

void addProduct(Generation &g, const fb::Row &item, const QString &code)
{
    if (isProduct(item)) {
        g.scratch.add({code, item["PRODUTO_DESCRICAO"].asString(), item["REF"].asString(),
                       item["ALIQ_ECF"].asString(), item["IPI"].asCurrency(), item["NBM"].asString()});
    } else {
        g.scratch.add({code, item["ITEM_DESCRICAO"].asString().trimmed(), item["REFCX"].asString().trimmed(),
                       QStringLiteral("0"), {}});
    }
}

// The item's value: the goods with what adds to them, less the discount
// and, when the note deducts it, the exempted ICMS.
text::Currency itemValue(const fb::Row &item)
{
    text::Currency value = item["VALORTOTAL"].asCurrency() - item["DESCONTO_VALOR"].asCurrency() +
                           item["RATEIO_OUTDESP"].asCurrency() + item["VALOR_ICMSUB"].asCurrency() +
                           item["IPI_IT"].asCurrency() + item["FRETE_IT"].asCurrency();
    if (item["DESC_DESONERACAO"].asString() == QLatin1String("True")) value -= item["VICMSDESON"].asCurrency();
    return value;
}

class ItemRecords {
public:
    explicit ItemRecords(Generation &g)
        : g_(g), modelos_(g),
          cstDestNf_(g.dm.inSuite([](fb::Transaction &tx) {
              return shared::confTelaStatus(tx, QStringLiteral("CST_DEST_NF"));
          }) == shared::kSim)
    {
    }

    void writePass(Pass pass)
    {
        const std::vector<fb::Row> items = g_.dm.inSuite(
            [&](fb::Transaction &tx) { return fb::queryAll(tx, itemsOf(pass), {g_.inicio, g_.fim}); });
        if (items.empty()) return;
        g_.view.progressStart(int64_t(items.size()));
        g_.view.stepLabel(QStringLiteral("Tipo 54"));
        item_ = 1;
        lastNdoc_ = 0;
        for (const fb::Row &item : items) write(item);
    }

private:
    void write(const fb::Row &item)
    {
        const int64_t ndoc = item["NDOC"].asInt64();
        const QString cnpj = item["CNPJ_DESTIN"].asString().trimmed();
        if (ndoc != lastNdoc_) {
            item_ = 1;
            lastNdoc_ = ndoc;
        }
        if (cnpj != lastCnpj_) item_ = 1;
        lastCnpj_ = cnpj;
        g_.view.rowDone();
        g_.view.itemLabel(QStringLiteral("Nota Fiscal: ") + QString::number(ndoc));
        const ModeloSerie modelo = modelos_.of(item);
        g_.view.rowStatus(QStringLiteral("SINTEGRA TIPO 54 NOTA..:  ") + StrZero(ndoc, 9));
        const QString cst = cstOf(g_, item, cstDestNf_);
        const QString code = productCodeOf(item);
        addProduct(g_, item, code);
        g_.counters.add(54);

        const text::Currency desconto = item["DESCONTO_VALOR"].asCurrency();
        const bool cancelada = item["SITUACAO_NFE"].asString().trimmed() == QLatin1String("Cancelada");
        RecordBuffer &l = g_.linha;
        l.MontaLinha(1, QStringLiteral("54"));
        l.MontaLinha(3, cnpjField(item["CNPJ_DESTIN"].asString()));
        l.MontaLinha(17, StrZero(text::StrToInt(modelo.modelo), 2));
        l.MontaLinha(19, modelo.serie);
        l.MontaLinha(22, ndocField(ndoc));
        l.MontaLinha(28, cfopField(item["CFOP"].asString()));
        l.MontaLinha(32, cst);
        l.MontaLinha(35, StrZero(item_, 3));
        l.MontaLinha(38, code);
        l.MontaLinha(52, TZero3dec(11, item["QTDE"].asCurrency()));
        l.MontaLinha(63, TZero(12, itemValue(item)));
        l.MontaLinha(75, TZero(12, std::max(desconto, text::Currency())));
        l.MontaLinha(87, TZero(12, item["BCI_IT"].asCurrency()));
        l.MontaLinha(99, TZero(12, item["BASE_ICMSUB"].asCurrency()));
        l.MontaLinha(111, TZero(12, item["IPI_IT"].asCurrency()));
        const bool semAliquota = item["ICMS"].isNull() || cancelada;
        l.MontaLinha(123, semAliquota ? QStringLiteral("0000") : TZero(4, item["ICMS"].asCurrency()));
        g_.writeLine();
        ++item_;
    }

    Generation &g_;
    const Modelos modelos_;
    const bool cstDestNf_;
    int64_t item_ = 1;
    int64_t lastNdoc_ = 0;
    QString lastCnpj_;
};

}  // namespace

void writeRegister54(Generation &g)
{
    g.tag = QStringLiteral("TIPO54");
    ItemRecords records(g);
    records.writePass(Pass::Received);
    records.writePass(Pass::Own);
}

}  // namespace escriba
