#pragma once
// The settlement writes' fixture: the Acerto fixture on 15/05/2026 10:30,
// one customer's receivables written straight into CONTREC, settlements of
// each mode over them and the writes under test.

#include "acerto/core/settlement/settlement.h"
#include "acerto/core/writes/writes.h"
#include "tests/acerto/support/acertotest.h"

#include <QDate>

#include <vector>

struct Receivable {
    QDate vencimento;
    const char *valor;  // plain decimal, "40.00"
    QString nnota = QStringLiteral("NF1");
    int codFunc = 3;
};

class WritesTest : public AcertoTest {
public:
    static constexpr int kCliente = 77;
    static const QString kNomeCliente;

protected:
    WritesTest();

    static QDate hoje() { return {2026, 5, 15}; }

    // Inserts the customer's receivable and answers its CONTLANC.
    int addReceivable(const Receivable &r);
    // Three receivables of 40, 35 and 25 due on 10/05, 20/05 and 15/05.
    std::vector<int> threeReceivables();

    // Mode Q over the receivables: paid in full by `recebido` in one payment
    // of `forma`, the rest of the total given as a discount.
    acerto::Settlement quitar(const std::vector<int> &contlancs, const char *recebido,
                              const QString &forma = QStringLiteral("Dinheiro"));
    // Mode D: `recebido` now, the rest due on 15/06/2026.
    acerto::Settlement deuPorConta(const std::vector<int> &contlancs, const char *recebido);
    // Mode F: refinanced in `parcelas` equal monthly instalments from 14/06/2026.
    acerto::Settlement financiar(const std::vector<int> &contlancs, int parcelas);

    // The receivables still in CONTREC, by key.
    std::vector<int> openKeys();
    // Counts of every settlement table but CONTREC, its posting included.
    int64_t settlementRows();
    // The position marker of the last error row; empty when there is none.
    QString lastErrorMarker();

    acerto::GravacaoAcerto writes{dm};
};

// One payment row of the split.
acerto::PagamentoAcerto pagamento(const QString &forma, const char *valor, const QString &conta = {});
