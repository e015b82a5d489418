// Register 70: the transport documents booked in the period.
#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/sintegra/generation.h"
#include "escriba/core/sintegra/registers.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"

namespace escriba {

namespace {

// The carrier's identity and state come from TRANSP, the document from
// CONHE_TRANSP; in the order they were booked.
const QString kDocuments = QStringLiteral(
    "SELECT F.CPF_CGC, F.INSCEST, F.ESTADO, C.DATACONTABIL, C.MODELO, C.SERIE, C.SUBSERIE, C.NUMERO, C.CFOP, "
    "C.VR_TOTAL, C.BC_ICMS, C.VR_ICMS, C.ISENTA, C.OUTRAS, C.CIF_FOB, C.SITUACAO "
    "FROM CONHE_TRANSP C JOIN TRANSP F ON C.CODIGOEMIT = F.CODIGO "
    "WHERE C.DATACONTABIL >= ? AND C.DATACONTABIL <= ? ORDER BY C.DATACONTABIL, C.NUMERO");

}  // namespace

void writeRegister70(Generation &g)
{
    g.view.stepLabel(QStringLiteral("Processando Registro tipo 70"));
    const std::vector<fb::Row> documents =
        g.dm.inSuite([&g](fb::Transaction &tx) { return fb::queryAll(tx, kDocuments, {g.inicio, g.fim}); });
    g.view.progressStart(int64_t(documents.size()));
    g.tag = QStringLiteral("TIPO70");
    for (const fb::Row &d : documents) {
        g.view.rowDone();
        g.view.itemLabel(d["NUMERO"].asString());
        g.counters.add(70);
        RecordBuffer &l = g.linha;
        l.MontaLinha(1, QStringLiteral("70"));
        l.MontaLinha(3, cnpjField(d["CPF_CGC"].asString()));
        l.MontaLinha(17, inscricaoField(d["INSCEST"].asString()));
        l.MontaLinha(31, yyyymmdd(d["DATACONTABIL"].asDate()));
        l.MontaLinha(39, d["ESTADO"].asString().left(2));
        l.MontaLinha(41, StrZero(text::StrToInt(d["MODELO"].asString()), 2));
        l.MontaLinha(43, d["SERIE"].asString().left(1));
        l.MontaLinha(44, d["SUBSERIE"].asString().left(2));
        l.MontaLinha(46, StrZero(text::StrToInt(d["NUMERO"].asString()), 6));
        l.MontaLinha(52, d["CFOP"].asString().left(4));
        l.MontaLinha(56, TZero(13, d["VR_TOTAL"].asCurrency()));
        l.MontaLinha(69, TZero(14, d["BC_ICMS"].asCurrency()));
        l.MontaLinha(83, TZero(14, d["VR_ICMS"].asCurrency()));
        l.MontaLinha(97, TZero(14, d["ISENTA"].asCurrency()));
        l.MontaLinha(111, TZero(14, d["OUTRAS"].asCurrency()));
        l.MontaLinha(125, d["CIF_FOB"].asString().trimmed() == QLatin1String("CIF") ? QStringLiteral("1")
                                                                                    : QStringLiteral("2"));
        l.MontaLinha(126, d["SITUACAO"].asString().trimmed() == QLatin1String("CANCELADO") ? QStringLiteral("S")
                                                                                           : QStringLiteral("N"));
        g.writeLine();
    }
}

}  // namespace escriba
