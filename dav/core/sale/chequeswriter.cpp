// The post-dated cheques of a saved DAV, written in the save's transaction.
#include "dav/core/sale/chequeswriter.h"

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/program/operator.h"
#include "dav/core/sale/receivablesrows.h"
#include "platform/clock/clock.h"
#include "platform/fb/error.h"
#include "platform/fb/query.h"
#include "platform/fb/retry.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/generators.h"
#include "shared/core/db/keys.h"

#include <utility>

namespace dav {

namespace {

const QString kInsertCheque = QStringLiteral(
    "INSERT INTO CHEQUE_PRE (CODIGO, CODCLI, CLIENTE, NCHEQUE, DATARECEBI, VALOR, DATAVENC, DAV, ORIGEM, OBS) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString kInsertParcelaCheque = QStringLiteral(
    "INSERT INTO PARCELAS_CHEQUE (ID, NDOC, DATAVENC, VALOR, ORIGEM, DATALANC) VALUES (?, ?, ?, ?, ?, ?)");
const QString kMaiorIdParcelaCheque = QStringLiteral("SELECT MAX(ID) FROM PARCELAS_CHEQUE");
const QString kGravandoCheque = QStringLiteral("Aguarde, gravando dados CHEQUE PRE");

constexpr int kTentativasDeChave = 5;
constexpr int kMaxCliente = 50;
constexpr int kMaxNumeroCheque = 20;

// Inserts with a key from `draw`; when another station's row holds that key
// a fresh one is drawn, a few times, and then the clash goes up as an update
// conflict. A failed insert leaves the transaction as it was.
template <class Draw, class Insert>
void insertWithFreshKey(Draw &&draw, Insert &&insert)
{
    for (int attempt = 1;; ++attempt) {
        const int64_t key = draw();
        try {
            insert(key);
            return;
        } catch (const fb::Error &e) {
            if (!shared::isKeyClash(e)) throw;
            if (attempt >= kTentativasDeChave)
                throw fb::Error(fb::ErrorKind::UpdateConflict, e.message(), e.sqlCode(), e.sqlState(), e.gdsCode());
        }
        fb::detail::backOff(attempt);
    }
}

// The cheque rows written: the dated ones of a closed sale, in grid order.
std::vector<int> linhasGravadas(const VendaParcelada &venda)
{
    std::vector<int> linhas;
    if (venda.operacao != QLatin1String("V") || venda.statusDav != QLatin1String("FECHADO")) return linhas;
    for (int i = 0; i < static_cast<int>(venda.cheques.size()); ++i)
        if (!venda.cheques[i].data.isEmpty()) linhas.push_back(i);
    return linhas;
}

fb::Value numeroDoCheque(const QString &numero)
{
    const QString typed = numero.trimmed();
    if (typed.isEmpty()) return {};
    return typed.left(kMaxNumeroCheque);
}

}  // namespace

int chequesAGravar(const VendaParcelada &venda) { return static_cast<int>(linhasGravadas(venda).size()); }

void EnviaControleCheque(fb::Transaction &tx, TDM_NEW &dm, const VendaParcelada &venda)
{
    const std::vector<int> linhas = linhasGravadas(venda);
    if (linhas.empty()) return;
    vPosicao = QStringLiteral("POS3483");
    const int codcli = codigoDoCliente(venda.codCliente);
    const QDate hoje = wallclock::today();
    const shared::GeneratorTable &chequePre = shared::generatorTable(QStringLiteral("CHEQUE_PRE"));
    for (int k = 0; k < static_cast<int>(linhas.size()); ++k) {
        const int i = linhas[k];
        const LinhaCheque &cheque = venda.cheques[i];
        const fb::Value vencimento = dataDaLinha(cheque.data);
        const text::Currency valor = text::parseNumberOrZero(cheque.valor);
        const QString obs = QString::number(venda.numDav) + QLatin1Char('/') + QString::number(i + 1);
        dm.Status(kGravandoCheque);
        bool sorteado = true;
        insertWithFreshKey([&] { return std::exchange(sorteado, false) ? venda.codigosCheque[k]
                                                                       : shared::drawKeys(tx, chequePre, 1); },
                           [&](int64_t codigo) {
                               fb::execute(tx, kInsertCheque,
                                           {codigo, codcli, venda.nomeCliente.left(kMaxCliente),
                                            numeroDoCheque(cheque.numero), hoje, valor, vencimento, venda.numDav,
                                            QStringLiteral("DAV"), obs});
                           });
        vPosicao = QStringLiteral("POS3522");
        dm.Status(kGravandoCheque);
        insertWithFreshKey([&] { return fb::queryValue(tx, kMaiorIdParcelaCheque)->asInt64() + 1; },
                           [&](int64_t id) {
                               fb::execute(tx, kInsertParcelaCheque,
                                           {id, venda.numDav, vencimento, valor, QStringLiteral("DAV"), hoje});
                           });
    }
}

}  // namespace dav
