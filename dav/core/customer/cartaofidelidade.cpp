#include "dav/core/customer/cartaofidelidade.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/datamodule/typedtext.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"

#include <QStringList>

namespace dav {

namespace {

const QString kDado = QStringLiteral("-1");
const QString kNaoDado = QStringLiteral("0");

// MARCAR1_1 .. MARCAR1_10, MARCAR2_1 .. MARCAR2_10, in stamp order.
const QStringList &colunasCarimbos()
{
    static const QStringList colunas = [] {
        QStringList nomes;
        for (int cartao = 1; cartao <= 2; ++cartao) {
            for (int n = 1; n <= kCarimbos / 2; ++n) nomes << QStringLiteral("MARCAR%1_%2").arg(cartao).arg(n);
        }
        return nomes;
    }();
    return colunas;
}

std::vector<fb::Value> valores(const CarimbosCartao &carimbos)
{
    std::vector<fb::Value> v;
    for (const bool dado : carimbos) v.emplace_back(dado ? kDado : kNaoDado);
    return v;
}

}  // namespace

std::vector<ClienteCartao> buscarClientesCartao(TDM_NEW &dm, const QString &busca)
{
    const bool porCodigo = !busca.isEmpty() && busca.front().isDigit();
    const QString sql = QStringLiteral(
                            "SELECT CODIGO, NOME, TELEFONE, ENDERECO, CPF FROM CLIENTES "
                            "WHERE (DESATIVAR IS NULL OR DESATIVAR <> 'SIM') AND %1")
                            .arg(porCodigo ? QStringLiteral("CODIGO = ?")
                                           : QStringLiteral("NOME STARTING WITH %1 ORDER BY NOME, CODIGO")
                                                 .arg(kTypedText));
    const fb::Value param = porCodigo ? fb::Value(int64_t{text::StrToInt(busca)}) : fb::Value(busca);
    return dm.read([&](fb::Transaction &tx) {
        std::vector<ClienteCartao> clientes;
        for (const fb::Row &r : fb::queryAll(tx, traced(sql), {param})) {
            clientes.push_back({static_cast<int>(r["CODIGO"].asInt64()), r["NOME"].asString(), r["TELEFONE"].asString(),
                                r["ENDERECO"].asString(), r["CPF"].asString()});
        }
        return clientes;
    });
}

CarimbosCartao lerCartao(TDM_NEW &dm, int codCli)
{
    const QString sql = QStringLiteral("SELECT FIRST 1 %1 FROM CARTAO_FIDELIDADE WHERE COD_CLI = ? ORDER BY ID")
                            .arg(colunasCarimbos().join(QStringLiteral(", ")));
    const auto row = inTransaction(dm.SQLConnectionGolm(), TxKind::Read, [&](fb::Transaction &tx) {
        return fb::queryOne(tx, traced(sql), {int64_t{codCli}});
    });
    CarimbosCartao carimbos{};
    if (!row) return carimbos;
    for (int i = 0; i < kCarimbos; ++i) carimbos[i] = (*row)[colunasCarimbos()[i]].asString() == kDado;
    return carimbos;
}

TitulosCartao lerTitulosCartao(TDM_NEW &dm)
{
    const auto empresa = dm.empresa(QStringLiteral("DESC_CARTAO_FIDEL1, DESC_CARTAO_FIDEL2"));
    if (!empresa) return {};
    return {(*empresa)["DESC_CARTAO_FIDEL1"].asString(), (*empresa)["DESC_CARTAO_FIDEL2"].asString()};
}

void gravarCartao(TDM_NEW &dm, int codCli, const TitulosCartao &titulos, const CarimbosCartao &carimbos)
{
    fb::Database &db = dm.SQLConnectionGolm();
    const bool existe = inTransaction(db, TxKind::Read, [&](fb::Transaction &tx) {
        return fb::queryValue(tx, traced(QStringLiteral("SELECT FIRST 1 ID FROM CARTAO_FIDELIDADE WHERE COD_CLI = ?")),
                              {int64_t{codCli}})
            .has_value();
    });
    const QStringList &colunas = colunasCarimbos();
    if (existe) {
        std::vector<fb::Value> params = valores(carimbos);
        params.emplace_back(int64_t{codCli});
        const QString sql = QStringLiteral("UPDATE CARTAO_FIDELIDADE SET %1 = ? WHERE COD_CLI = ?")
                                .arg(colunas.join(QStringLiteral(" = ?, ")));
        inTransaction(db, TxKind::General, [&](fb::Transaction &tx) { fb::execute(tx, traced(sql), params); });
        return;
    }
    const QString sql =
        QStringLiteral("INSERT INTO CARTAO_FIDELIDADE (ID, COD_CLI, DESCRICAO1, DESCRICAO2, %1) VALUES (?, ?, ?, ?%2)")
            .arg(colunas.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(kCarimbos));
    dm.insertWithNextId(QStringLiteral("ID"), QStringLiteral("CARTAO_FIDELIDADE"), [&](int id) {
        std::vector<fb::Value> params{int64_t{id}, int64_t{codCli}, titulos.titulo1, titulos.titulo2};
        for (fb::Value &v : valores(carimbos)) params.push_back(std::move(v));
        inTransaction(db, TxKind::General, [&](fb::Transaction &tx) { fb::execute(tx, traced(sql), params); });
    });
}

}  // namespace dav
