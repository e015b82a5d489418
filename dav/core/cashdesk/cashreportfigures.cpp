#include "dav/core/cashdesk/cashreportfigures.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/texts.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"

namespace dav {

using text::Currency;

namespace {

const QString kVenda = QStringLiteral("VENDA");
const QString kDevolucao = QStringLiteral("DEVOLUÇÃO");

// The closed, not cancelled DAVs of the reports.
const QString kDavFechada = QStringLiteral(" AND m.CANCELA IS NULL AND (m.STATUS = 'FECHADO' OR m.STATUS IS NULL)");

QString columnName(OperatorColumn column)
{
    return column == OperatorColumn::CodCaixa ? QStringLiteral("m.COD_CAIXA") : QStringLiteral("m.CODFUNC");
}

fb::Value integerCode(const QString &codFunc)
{
    return int64_t{text::StrToInt(codFunc)};
}

Currency sumOf(TDM_NEW &dm, const QString &sql, const std::vector<fb::Value> &params)
{
    return dm.read([&](fb::Transaction &tx) {
        const std::optional<fb::Value> sum = fb::queryValue(tx, traced(sql), params);
        return sum ? sum->asCurrency() : Currency();
    });
}

// The DAV filter of the per-condition sums: the operator column by
// T_FECH_DAV_CAIXA, whose absence reads "NAO" in all of them.
QString fechamentoPorCaixa(TDM_NEW &dm)
{
    const QString setting = dm.VerParamConfTela(QStringLiteral("T_FECH_DAV_CAIXA"));
    return setting.isEmpty() ? QStringLiteral("NAO") : setting;
}

// Sales fall to the cash desk unless the setting is "NAO"; returns and the
// general sum only when it is "SIM".
OperatorColumn salesColumn(TDM_NEW &dm)
{
    return fechamentoPorCaixa(dm) == QLatin1String("NAO") ? OperatorColumn::CodFunc : OperatorColumn::CodCaixa;
}

OperatorColumn returnsColumn(TDM_NEW &dm)
{
    return fechamentoPorCaixa(dm) == kSim ? OperatorColumn::CodCaixa : OperatorColumn::CodFunc;
}

const QString kCondicaoMov = QStringLiteral(
    "SELECT SUM(f.VALOR) FROM FORPGTO f "
    "JOIN FORM_CODICAO c ON c.ID = f.ID_CONDPGTO "
    "JOIN MOV m ON m.NUMERO = f.DAV "
    "WHERE f.DATA = ? AND c.ID = ? AND m.CANCELA IS NULL");

const QString kCondicaoQuit = QStringLiteral(
    "SELECT SUM(f.VALOR) FROM FORPGTO f "
    "JOIN FORM_CODICAO c ON c.ID = f.ID_CONDPGTO "
    "JOIN CONTREC_QUIT m ON m.NREG = f.NLANC_CONTREC "
    "WHERE f.DATA = ? AND f.ID_CONDPGTO = ? AND m.CODFUNC = ?");

// Sales or returns of one condition: by origin, or the deliveries.
Currency davConditionSum(TDM_NEW &dm, int id, const QDate &dia, const QString &func, const QString &origem,
                         const QString &condpgtp, OperatorColumn column)
{
    const QString byOperator = QStringLiteral(" AND ") + columnName(column) + QStringLiteral(" = ?");
    const QString status = QStringLiteral(" AND (m.STATUS = 'FECHADO' OR m.STATUS IS NULL)");
    if (origem == QLatin1String("ENTREGA")) {
        // The deliveries of the day: every kind of DAV for sales, returns only for returns.
        QString sql = kCondicaoMov + QStringLiteral(" AND (f.ORIGEM = 'DAV' OR f.ORIGEM IS NULL)") + status +
                      QStringLiteral(" AND m.ENTREGAR = 'S'");
        std::vector<fb::Value> params{dia, int64_t{id}};
        if (condpgtp == kDevolucao) {
            sql += QStringLiteral(" AND m.CONDPGTP = ?");
            params.emplace_back(condpgtp);
        }
        params.push_back(integerCode(func));
        return sumOf(dm, sql + byOperator, params);
    }
    return sumOf(dm,
                 kCondicaoMov + QStringLiteral(" AND (f.ORIGEM = ? OR f.ORIGEM IS NULL) AND m.CONDPGTP = ?") +
                     status + byOperator,
                 {dia, int64_t{id}, origem, condpgtp, integerCode(func)});
}

}  // namespace

Currency CashFigures::totalLiquido() const
{
    return S - W + (metodos.C + metodos.DC) + (metodos.Q + metodos.DQ) + (metodos.P + metodos.DP) + metodos.K;
}

Currency CashFigures::saldoDinheiro() const
{
    return S - W + (metodos.C + metodos.DC) + recebimentos.RC;
}

SupplyTotals supplyTotals(TDM_NEW &dm, const QDate &dia, const ReportOperator &who)
{
    QString sql = QStringLiteral("SELECT TIPO_SUPRI_SANG, SUM(VALOR) AS VALOR FROM SUPRI_SANG WHERE DATA = ?");
    std::vector<fb::Value> params{dia};
    if (who.codFunc) {
        sql += QStringLiteral(" AND CODFUNC = ?");
        params.push_back(integerCode(*who.codFunc));
    }
    sql += QStringLiteral(" GROUP BY TIPO_SUPRI_SANG");
    const auto rows = dm.read([&](fb::Transaction &tx) { return fb::queryAll(tx, traced(sql), params); });
    SupplyTotals totals;
    for (const fb::Row &row : rows) {
        const QString tipo = row["TIPO_SUPRI_SANG"].asString();
        if (tipo == QLatin1String("SUPRIMENTO")) totals.S = row["VALOR"].asCurrency();
        if (tipo == QLatin1String("SANGRIA")) totals.W = row["VALOR"].asCurrency();
    }
    return totals;
}

std::vector<CashMovementLine> cashMovementLines(TDM_NEW &dm, const QDate &dia, const ReportOperator &who,
                                                const QString &tipo)
{
    QString sql = QStringLiteral("SELECT VALOR, HISTORICO FROM SUPRI_SANG WHERE DATA = ? AND TIPO_SUPRI_SANG = ?");
    std::vector<fb::Value> params{dia, tipo};
    if (who.codFunc) {
        sql += QStringLiteral(" AND CODFUNC = ?");
        params.push_back(integerCode(*who.codFunc));
    }
    sql += QStringLiteral(" ORDER BY ID");
    const auto rows = dm.read([&](fb::Transaction &tx) { return fb::queryAll(tx, traced(sql), params); });
    std::vector<CashMovementLine> lines;
    for (const fb::Row &row : rows) lines.push_back({row["VALOR"].asCurrency(), row["HISTORICO"].asString()});
    return lines;
}

MethodFigures methodFigures(TDM_NEW &dm, const QDate &dia, OperatorColumn column, const ReportOperator &who,
                            SaleScope scope)
{
    QString sql = QStringLiteral(
                      "SELECT m.CONDPGTP, f.DESCRICAO_CONTROLE, SUM(f.VALOR) AS VALOR FROM MOV m "
                      "JOIN FORPGTO f ON f.DAV = m.NUMERO "
                      "JOIN FUNCION u ON u.CODIGO = m.CODFUNC "
                      "WHERE m.DATAMOV = ?") +
                  kDavFechada;
    std::vector<fb::Value> params{dia};
    if (who.codFunc && column != OperatorColumn::Todos) {
        sql += QStringLiteral(" AND ") + columnName(column) + QStringLiteral(" = ?");
        params.push_back(integerCode(*who.codFunc));
    }
    if (scope == SaleScope::Balcao) sql += QStringLiteral(" AND (m.ENTREGAR = 'N' OR m.ENTREGAR IS NULL)");
    if (scope == SaleScope::Entrega) sql += QStringLiteral(" AND m.ENTREGAR = 'S'");
    sql += QStringLiteral(" GROUP BY m.CONDPGTP, f.DESCRICAO_CONTROLE");
    const auto rows = dm.read([&](fb::Transaction &tx) { return fb::queryAll(tx, traced(sql), params); });

    MethodFigures figures;
    for (const fb::Row &row : rows) {
        const QString condpgtp = row["CONDPGTP"].asString();
        const QString metodo = row["DESCRICAO_CONTROLE"].asString();
        const Currency valor = row["VALOR"].asCurrency();
        if (condpgtp == kVenda) {
            if (metodo == QLatin1String("Dinheiro")) figures.C += valor;
            if (metodo == QLatin1String("Cheque")) figures.Q += valor;
            if (metodo == QLatin1String("Prazo")) figures.P += valor;
            if (metodo == QLatin1String("Cartao")) figures.K += valor;
        } else if (condpgtp == kDevolucao) {
            if (metodo == QLatin1String("Dinheiro")) figures.DC += valor;
            if (metodo == QLatin1String("Cheque")) figures.DQ += valor;
            if (metodo == QLatin1String("Prazo")) figures.DP += valor;
        }
    }
    return figures;
}

ReceiptFigures receiptFigures(TDM_NEW &dm, const QDate &dia, const ReportOperator &who)
{
    QString sql = QStringLiteral(
        "SELECT SUM(DINHEIRO) AS RC, SUM(CARTAO) AS RK, SUM(CHEQUE) AS RQ, SUM(BOLETO) AS RB FROM CONTREC_QUIT "
        "WHERE DATABAIXA = ? AND (IR_CAIXA = 'S' OR IR_CAIXA IS NULL) AND (OPERACAO = 'Q' OR OPERACAO = 'D')");
    std::vector<fb::Value> params{dia};
    if (who.codFunc) {
        sql += QStringLiteral(" AND CODFUNC = ?");
        params.emplace_back(*who.codFunc);
    }
    const auto row = dm.read([&](fb::Transaction &tx) { return fb::queryOne(tx, traced(sql), params); });
    if (!row) return {};
    return {(*row)["RC"].asCurrency(), (*row)["RK"].asCurrency(), (*row)["RQ"].asCurrency(),
            (*row)["RB"].asCurrency()};
}

CashFigures cashFigures(TDM_NEW &dm, const QDate &dia, OperatorColumn column, const ReportOperator &who)
{
    const SupplyTotals supplies = supplyTotals(dm, dia, who);
    return {supplies.S, supplies.W, methodFigures(dm, dia, column, who), receiptFigures(dm, dia, who)};
}

OperatorColumn thermalOperatorColumn(TDM_NEW &dm)
{
    const bool byCashDesk = dm.VerParamConfTela(QStringLiteral("DAV_SUPERMEC")) != kSim &&
                            vModeloDAV != QLatin1String("PDV") &&
                            dm.VerParamConfTela(QStringLiteral("T_FECH_DAV_CAIXA")) == kSim;
    return byCashDesk ? OperatorColumn::CodCaixa : OperatorColumn::CodFunc;
}

std::vector<PaymentCondition> paymentConditions(TDM_NEW &dm)
{
    const auto rows = dm.read([](fb::Transaction &tx) {
        return fb::queryAll(tx, traced(QStringLiteral("SELECT ID, DESCRICAO FROM FORM_CODICAO ORDER BY ID")));
    });
    std::vector<PaymentCondition> conditions;
    for (const fb::Row &row : rows)
        conditions.push_back({static_cast<int>(row["ID"].asInt64()), row["DESCRICAO"].asString()});
    return conditions;
}

std::vector<ConditionSum> conditionSums(TDM_NEW &dm, const QDate &dia, const QString &codFunc)
{
    const QString sql = QStringLiteral(
                            "SELECT c.DESCRICAO, SUM(f.VALOR) AS VALOR FROM FORPGTO f "
                            "JOIN FORM_CODICAO c ON c.ID = f.ID_CONDPGTO "
                            "JOIN MOV m ON m.NUMERO = f.DAV "
                            "WHERE m.CODFUNC = ? AND m.DATAMOV = ?") +
                        kDavFechada + QStringLiteral(" GROUP BY c.DESCRICAO ORDER BY c.DESCRICAO");
    const auto rows = dm.read(
        [&](fb::Transaction &tx) { return fb::queryAll(tx, traced(sql), {integerCode(codFunc), dia}); });
    std::vector<ConditionSum> sums;
    for (const fb::Row &row : rows) sums.push_back({row["DESCRICAO"].asString(), row["VALOR"].asCurrency()});
    return sums;
}

Currency BuscarVenda_Condicao(TDM_NEW &dm, int id_condicao, const QDate &Data, const QString &func,
                              const QString &Origem)
{
    return davConditionSum(dm, id_condicao, Data, func, Origem, kVenda, salesColumn(dm));
}

Currency BuscarDevolucao_Condicao(TDM_NEW &dm, int id_condicao, const QDate &Data, const QString &func,
                                  const QString &Origem)
{
    return davConditionSum(dm, id_condicao, Data, func, Origem, kDevolucao, returnsColumn(dm));
}

Currency BuscarRECEBIMENTO_Condicao(TDM_NEW &dm, int id_condicao, const QDate &Data, const QString &func,
                                    const QString &ORIGEM)
{
    return sumOf(dm, kCondicaoQuit + QStringLiteral(" AND (f.ORIGEM = ? OR f.ORIGEM IS NULL)"),
                 {Data, int64_t{id_condicao}, func, ORIGEM});
}

Currency BuscarAcerto_Condicao(TDM_NEW &dm, int id_condicao, const QDate &Data, const QString &func)
{
    const Currency dav = sumOf(dm,
                               kCondicaoMov + QStringLiteral(" AND (f.ORIGEM = 'DAV' OR f.ORIGEM IS NULL) AND ") +
                                   columnName(returnsColumn(dm)) + QStringLiteral(" = ?"),
                               {Data, int64_t{id_condicao}, integerCode(func)});
    const Currency acerto =
        sumOf(dm, kCondicaoQuit + QStringLiteral(" AND f.ORIGEM = 'ACERTO'"), {Data, int64_t{id_condicao}, func});
    return dav + acerto;
}

}  // namespace dav
