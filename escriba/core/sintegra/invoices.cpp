// Register 50: the totals of each note of the period per CFOP and ICMS
// rate, the received notes first, then the company's own.
#include "escriba/core/sintegra/invoices.h"

#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/sintegra/generation.h"
#include "escriba/core/sintegra/registers.h"
#include "escriba/core/sintegra/zerofill.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"

#include <QHash>

#include <algorithm>

namespace escriba {

QString ndocField(int64_t ndoc) { return StrZero(ndoc, 9).right(6); }

QString cfopField(const QString &cfop) { return StrZero(text::StrToInt(cfop.trimmed()), 4); }

namespace {

// Received notes of any kind and state; the company's own goods notes that
// the tax authority answered.
QString notesOf(Pass pass)
{
    return pass == Pass::Received
               ? QStringLiteral("N.PROPRIO_TERCEIRO = 'T' AND N.DATAENTREGA BETWEEN ? AND ?")
               : QStringLiteral("N.PROPRIO_TERCEIRO = 'P' AND (N.PROD_SERVICO IS NULL OR N.PROD_SERVICO = 'P') "
                                "AND N.SITUACAO_NFE IN ('Autorizada', 'Cancelada', 'Inutilizada', 'Denegada') "
                                "AND N.DATAENTREGA BETWEEN ? AND ?");
}

// An item's share of its note's total; an amount left empty counts 0.
QString itemTotal(Pass pass)
{
    const QString common = QStringLiteral(
        "COALESCE(I.VALORTOTAL, 0) - COALESCE(I.DESCONTO_VALOR, 0) + COALESCE(I.IPI_IT, 0) "
        "+ COALESCE(I.RATEIO_OUTDESP, 0) + COALESCE(I.RATEIO_SEGURO, 0) + COALESCE(I.VIPIDEVOL, 0)");
    if (pass == Pass::Own)
        return common + QStringLiteral(" + COALESCE(I.FRETE_IT, 0) + COALESCE(I.VALOR_ICMSUB, 0)");
    return common + QStringLiteral(
                        " + COALESCE(I.VFCPST, 0)"
                        " - CASE WHEN N.DESC_DESONERACAO = 'True' THEN COALESCE(I.VICMSDESON, 0) ELSE 0 END"
                        " + CASE WHEN N.DIG_FRETE_NF = 'S' THEN COALESCE(I.FRETE_IT, 0) ELSE 0 END"
                        " + CASE WHEN N.DIG_VRICMS_SUB_NF = 'S' THEN COALESCE(I.VALOR_ICMSUB, 0) ELSE 0 END");
}

// The amounts of one note's items of one CFOP and rate.
struct Group {
    QString cfop;
    text::Currency icms;
    text::Currency total;
    text::Currency bcicms;
    text::Currency vicms;
    text::Currency isento;
    bool products = false;  // an item of a product code above 0
};

using Totals = QHash<int64_t, QList<Group>>;

// Busca_Totais_NF for every note of a pass at once: its groups by CFOP and
// rate, each note apart (two notes of one number and party keep their own
// totals), keyed by the note.
Totals Busca_Totais_NF(Generation &g, Pass pass)
{
    const QString sql = QStringLiteral(
                            "SELECT N.NLANC, I.CFOP, I.ICMS, SUM(%1) AS TOTAL, SUM(COALESCE(I.BCI_IT, 0)) AS BCICMS, "
                            "SUM(COALESCE(I.VRICMS_IT, 0)) AS VICMS, SUM(COALESCE(I.RATEIO_ISENTO, 0)) AS VL_ISENTO, "
                            "MAX(CASE WHEN I.CODP > 0 THEN 1 ELSE 0 END) AS PRODUTOS "
                            "FROM LANCNF1 N JOIN LANCNF2 I ON I.NLANC = N.NLANC WHERE %2 "
                            "GROUP BY N.NLANC, I.CFOP, I.ICMS ORDER BY N.NLANC, I.CFOP, I.ICMS")
                            .arg(itemTotal(pass), notesOf(pass));
    g.view.traceQuery(sql);
    Totals totals;
    for (const fb::Row &r : g.dm.inSuite([&](fb::Transaction &tx) { return fb::queryAll(tx, sql, {g.inicio, g.fim}); }))
        totals[r["NLANC"].asInt64()] << Group{r["CFOP"].asString(),      r["ICMS"].asCurrency(),
                                              r["TOTAL"].asCurrency(),   r["BCICMS"].asCurrency(),
                                              r["VICMS"].asCurrency(),   r["VL_ISENTO"].asCurrency(),
                                              r["PRODUTOS"].asInt64() == 1};
    return totals;
}

// The situation of a note that is not cancelled.
QString situacao(const QString &situacaoNfe)
{
    if (situacaoNfe == QLatin1String("Denegada")) return QStringLiteral("2");
    if (situacaoNfe == QLatin1String("Inutilizada")) return QStringLiteral("4");
    return QStringLiteral("N");
}

void writeGroup(Generation &g, const fb::Row &note, const Group &group)
{
    const QString cpfCgc = g.company("CPF_CGC");
    const QString situacaoNfe = note["SITUACAO_NFE"].asString().trimmed();
    const bool cancelled = note["CANCELADO"].asString().trimmed() == QLatin1String("CANCELADO") ||
                           situacaoNfe == QLatin1String("Cancelada");
    const bool own = note["PROPRIO_TERCEIRO"].asString() == QLatin1String("P");
    const bool answered = !own || situacaoNfe == QLatin1String("Autorizada");
    // A state registration of blanks is none only on the company's own CNPJ.
    const QString inscricao = note["INSCEST_DESTIN"].asString();
    const bool noInscricao =
        note["CNPJ_EMPRESA"].asString() == cpfCgc ? inscricao.trimmed().isEmpty() : inscricao.isEmpty();
    const QString modelo = note["MODELO"].asString();

    RecordBuffer &l = g.linha;
    l.MontaLinha(1, QStringLiteral("50"));
    l.MontaLinha(3, cnpjField(note["CNPJ_DESTIN"].asString()));
    l.MontaLinha(17, noInscricao ? QStringLiteral("ISENTO") : inscricaoField(inscricao));
    l.MontaLinha(31, yyyymmdd(note["DATAENTREGA"].asDate()));
    l.MontaLinha(39, note["UF_DESTIN"].asString());
    l.MontaLinha(41, modelo.trimmed() == QLatin1String("1") ? QStringLiteral("01") : modelo);
    l.MontaLinha(43, note["SERIE"].asString());
    l.MontaLinha(46, ndocField(note["NDOC"].asInt64()));
    l.MontaLinha(52, cfopField(group.cfop));
    l.MontaLinha(56, note["PROPRIO_TERCEIRO"].asString());
    const bool amounts = !cancelled && answered;
    const text::Currency zero;
    const text::Currency outras = std::max(group.total - group.bcicms - group.isento, zero);
    l.MontaLinha(57, TZero(13, amounts ? group.total : zero));
    l.MontaLinha(70, TZero(13, amounts ? group.bcicms : zero));
    l.MontaLinha(83, TZero(13, amounts ? group.vicms : zero));
    l.MontaLinha(96, TZero(13, amounts ? group.isento : zero));
    l.MontaLinha(109, TZero(13, amounts ? outras : zero));
    l.MontaLinha(122, cancelled || answered ? TZero(4, group.icms) : QStringLiteral("0000"));
    l.MontaLinha(126, cancelled ? QStringLiteral("S") : situacao(situacaoNfe));
    g.writeLine();
}

void writeNote(Generation &g, const fb::Row &note, const QList<Group> &groups)
{
    const QString ndoc = note["NDOC"].asString();
    const QString number = StrZero(note["NDOC"].asInt64(), 9);
    g.view.itemLabel(QStringLiteral("Nota Fiscal: ") + number);
    if (ndoc.isEmpty())
        throw GenerationStop{QStringLiteral("Nota Fiscal não foi informado o número da nota [ CNPJ: ") +
                                 note["NOME_DESTIN"].asString() + QStringLiteral(" ], VERIFIQUE!"),
                             StopFocus::None, StopBox::Warning};
    if (std::none_of(groups.begin(), groups.end(), [](const Group &group) { return group.products; })) return;
    if (note["MODELO"].asString().trimmed().isEmpty())
        throw GenerationStop{QStringLiteral("Nota Fiscal N.[ ") + ndoc + QStringLiteral(" ] sem modelo, VERIFIQUE!"),
                             StopFocus::None, StopBox::Warning};
    for (const Group &group : groups) {
        if (group.cfop.trimmed().isEmpty())
            throw GenerationStop{
                QStringLiteral("Nota Fiscal N.[ ") + ndoc + QStringLiteral(" ] sem CFOP no item, VERIFIQUE!"),
                StopFocus::None, StopBox::Warning};
        g.view.rowStatus(QStringLiteral("SINTEGRA TIPO 50 NOTA..:  ") + number);
        g.counters.add(50);
        writeGroup(g, note, group);
    }
}

void writePass(Generation &g, Pass pass)
{
    const QString sql =
        QStringLiteral("SELECT N.* FROM LANCNF1 N WHERE %1 ORDER BY N.NDOC, N.NLANC").arg(notesOf(pass));
    const std::vector<fb::Row> notes =
        g.dm.inSuite([&](fb::Transaction &tx) { return fb::queryAll(tx, sql, {g.inicio, g.fim}); });
    g.view.progressStart(int64_t(notes.size()));
    g.view.stepLabel(QStringLiteral("Tipo 50"));
    if (notes.empty()) return;
    const Totals totals = Busca_Totais_NF(g, pass);
    for (const fb::Row &note : notes) {
        g.view.rowDone();
        writeNote(g, note, totals.value(note["NLANC"].asInt64()));
    }
}

}  // namespace

void zeroVfcpst(Generation &g) { zeroWhereNull(g.dm, "VFCPST"); }

void writeRegister50(Generation &g)
{
    g.tag = QStringLiteral("TIPO50");
    // The received notes are read apart: when the database cannot read
    // them, the file goes on with the company's own.
    try {
        writePass(g, Pass::Received);
    } catch (const fb::Error &e) {
        if (!isReadFailure(e)) throw;
        g.stepFailed(QStringLiteral("Erro LancNf1: ") + QString::fromUtf8(e.what()));
    }
    writePass(g, Pass::Own);
}

}  // namespace escriba
