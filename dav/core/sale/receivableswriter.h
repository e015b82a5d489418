#pragma once
// The writers of a sale's term and cheque parts, inside the save of the DAV:
// the instalments (PARCELAS) with their receivables (CONTREC) here, the
// post-dated cheques in chequeswriter.h. They read one plain value, a copy
// of the screen that the save takes before it writes anything, and write
// through the save's open transaction; every failure throws, so that the
// save rolls back whole and the sale stays on screen.

#include "platform/text/currency.h"
#include "shared/core/db/davnumbers.h"

#include <QDate>
#include <QString>

#include <vector>

namespace fb {
class Transaction;
}

namespace dav {

class TDM_NEW;

// One row of StringGridContaRec as the seller left it.
struct LinhaParcela {
    QString dias;   // "DIAS"
    QString data;   // "DATA", dd/mm/yyyy
    QString valor;  // "VALOR", decimal comma
};

// One row of StringGridCheque as the seller left it.
struct LinhaCheque {
    QString numero;  // "Número", as typed
    QString data;    // "Data", dd/mm/yyyy
    QString valor;   // "Valor", decimal comma
};

// What the two writers read of the sale. The save fills `numDav`,
// `statusDav` and the keys when it has decided them; the rest is the main
// window's copy of the screen as the seller left it.
struct VendaParcelada {
    int numDav = 0;            // n, the DAV being saved (vNumDAV)
    QString statusDav;         // "ABERTO" or "FECHADO" as the save stores it (vStatusDAV)
    QString operacao;          // EditOperacao: "V", "3", "T", "C", ...
    QString codCliente;        // CODIGO_CLIENTE, a whole number ("0" for none)
    QString nomeCliente;       // EditCliNome
    QString codVendedor;       // EditCodVendedor, a whole number
    QString nomeVendedor;      // EditNomeVendedor
    text::Currency somaPrazo;  // vSomaPrazo: the term part (negative for a return)

    // The instalment tab was shown for this sale: its dated rows are the
    // instalments. Otherwise the term part is one instalment due in 30 days.
    bool abaParcelas = false;
    std::vector<LinhaParcela> parcelas;  // StringGridContaRec rows 1.., in order
    bool perguntaEnvio = false;          // ComboBox1 is shown (CONFTELA ENV_REC_PERG)
    QString envio;                       // ComboBox1's text, "NAO" or "SIM"
    bool supermercado = false;           // CONFTELA DAV_SUPERMEC "SIM" or layout "PDV"
    bool envContrec = false;             // CONFTELA T_DAV_ENV_CONTREC "SIM"

    std::vector<LinhaCheque> cheques;  // StringGridCheque rows 1.., in order

    // Drawn with the DAV's other numbers before the save's transaction.
    shared::NumberBlock nregParcelas;   // PARCELAS.NREG, from NUM_PARCELAS
    shared::NumberBlock codigosCheque;  // CHEQUE_PRE.CODIGO, from cheque_pre_codigo_gen
};

// Where the writers' keys for the sale come from, to be drawn with the DAV's
// other numbers, in this order: NUM_PARCELAS for its instalments
// (`nregParcelas`), cheque_pre_codigo_gen for its cheques (`codigosCheque`),
// and, when it writes receivables, CONTREC's generator raised to its
// table's highest key (the database numbers them from it).
std::vector<shared::NumberSource> fontesDasChaves(const VendaParcelada &venda);

// EnviaContasReceber: for "V", "3" and "T" (unless the seller answered
// "NAO" to ComboBox1 outside supermarket mode) one PARCELAS row per dated
// instalment, CONF "_", each turned into a CONTREC row (CONF "<") when the
// DAV is "FECHADO" and ComboBox1 reads "SIM", or is hidden and
// T_DAV_ENV_CONTREC is on; with no instalment tab, the term part as one
// instalment in 30 days, turned into a receivable the same way. A
// receivable the DAV already has (VerificaContrec) is not written again.
// "C" records each valued row with CONF "<" and no receivable; other
// operations write nothing. NREG is taken in order from `nregParcelas`.
void EnviaContasReceber(fb::Transaction &tx, TDM_NEW &dm, const VendaParcelada &venda);

// Whether CONTREC holds the receivable of DAV `numero` for customer `codcli`
// due `datavenc` of `valor`. A failed look-up is logged and answers false.
bool VerificaContrec(fb::Transaction &tx, TDM_NEW &dm, int numero, int codcli, const QDate &datavenc,
                     text::Currency valor);

}  // namespace dav
