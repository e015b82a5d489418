#pragma once
// Saving a DAV: the copy of the sale the save writes, its number, and the
// write unit that turns the copy into the DAV's rows (header, payments and
// cash-book rows, items with their stock, the coupon's use and the remote
// release) in one transaction on the main attachment. The unit reads only
// the copy: it changes nothing on screen or in the process-wide state, so
// it can be tried again as a whole, and a failure leaves the sale as it was.

#include "dav/core/orderpads/orderpads.h"
#include "dav/core/program/payment.h"
#include "dav/core/sale/receivableswriter.h"
#include "dav/core/sale/textgrid.h"
#include "platform/fb/retry.h"
#include "platform/text/currency.h"
#include "shared/core/db/davnumbers.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace dav {

class TDM_NEW;

// The sale as the screen and the process-wide values held it when the save
// started. Texts are the fields' texts as typed, with the defaults the save
// gives empty ones already applied (copySale's callers apply them).
struct SaleToSave {
    QString modelo;  // vModeloDAV: "PEDIDO" or "PDV"
    // The item grid of the layout: the order grid (code in column 0) or the
    // PDV grid (item number in column 0, code in column 1).
    TextGrid itens{0, 9};

    // --- Closing tab --------------------------------------------------------
    QString operacao;          // EditOperacao: "V", "3", "T", "O", "R", "C"
    QString condPgtp;          // LabelOperacao's caption; "VENDA" when it was empty
    QString codVendedor;       // EditCodVendedor
    QString nomeVendedor;      // EditNomeVendedor
    QString codCaixa;          // EditCodCaixa, may be empty
    QString cliNome;           // EditCliNome
    QString acresDesc;         // EditAcresDesc: "D", "A" or other
    QString acrescDescValor;   // EditAcrescDescValor; "0" when it was empty
    QString acresDescPorcent;  // EditAcresDescPorcent; "0" when it was empty
    QString comissao;          // EditComissao, may be empty
    QString formaPagto;        // EditFormaPagto
    QString entregar;          // EditEntregar
    QString nLote;             // EditNLote
    QString obs1, obs2;        // EditObs1, EditObs2
    QString cupomDesc;         // EDCupomDesc
    QString codProfiss;        // EDCodProfiss
    // --- Instalment tab ---------------------------------------------------------
    QString contRecQuantPag;  // EditContRecQuantPag
    QString envContrec;       // ComboBox1: "SIM" / "NAO"

    // --- Form fields and process-wide values ---------------------------------
    QString codigoCliente = QStringLiteral("0");  // CODIGO_CLIENTE, "0" when it was empty
    QString colunaDesconto;                       // COLUNA_DESCONTO
    bool reaberta = false;   // vDAVAberto "Aberto": a DAV taken over from the open-DAV search
    QString statusAssumido;  // its MOV.STATUS as it was taken over
    int ndavFVenda = 0;      // vNDAVFVenda
    QString vOperacao;       // "Orçamento" saves the DAV open
    QString fechaDavCaixa;   // vFechaDAVCaixa
    QString versao;          // vVersao
    text::Currency valorRecebido, valorTroco;
    QString ipMaquina, nomeMaquina;
    QString codUsuLiberacao = QStringLiteral("0"), nomeUsuLiberacao = QStringLiteral("0");
    int idLiberacao = 0;  // vIdLiberacao: the LIBERACAO_DAV row of a remote release
    std::vector<PaymentRow> pagamentos;  // vFormasPagto's rows
    QString codLocal = QStringLiteral("0"), codSetor = QStringLiteral("0");
    QDateTime agora;  // the moment of the save: today, the time of day

    // The instalment and cheque tabs as the receivables and cheques writers
    // read them; the save fills in the DAV's number, status, operation,
    // customer and seller.
    VendaParcelada parcelada;
    // The order pad recalled into the sale, closed with it when the company
    // takes its pads from the order-taking program.
    bool fechaComanda = false;
    RecalledOrderPad comanda;
};

// "ABERTO" or "FECHADO": the status the DAV is saved with (vStatusDAV).
QString statusFor(const SaleToSave &venda);
// Whether the operation has a header statement: "V", "3", "T", "O", "R", "C".
bool isKnownOperation(const QString &operacao);
// Whether the item rows move stock: a closed sale, return or transfer.
bool movesStock(const SaleToSave &venda, const QString &status);

// A refusal of the save with a text for the seller, such as a reopened DAV
// that another station changed meanwhile.
class SaveRefused : public std::runtime_error {
public:
    explicit SaveRefused(const QString &text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString &text() const { return text_; }

private:
    QString text_;
};

// Where the save is: the marker of the step under way (the position an
// ERROS row records) and the status text the window shows.
struct SaveProgress {
    std::function<void(const QString &texto)> status;  // may be empty
    QString posicao;

    void at(const QString &marker) { posicao = marker; }
    void show(const QString &texto) const
    {
        if (status) status(texto);
    }
};

// The numbers one save needs, drawn together before its transaction and
// kept across its tries.
struct SaveNumbers {
    int numero = 0;                // the DAV's number
    shared::NumberBlock codlanc;   // MOVPROD.CODLANC, one per item
    shared::NumberBlock forpgto;   // FORPGTO.NREG, one per payment written
    shared::NumberBlock parcelas;  // PARCELAS.NREG, one per instalment written
    shared::NumberBlock cheques;   // CHEQUE_PRE.CODIGO, one per cheque written
};
// Draws them in one short transaction of their own, committed at once: a
// new DAV's number from NUM_DAV, never at or below the highest MOV.NUMERO
// (a reopened DAV keeps `numeroAssumido`), the keys from their counters
// and generators, and CONTREC's generator raised to its table when the
// sale writes receivables. Throws when a counter gives no number.
SaveNumbers numerarVenda(TDM_NEW &dm, const SaleToSave &venda, int numeroAssumido);

// Writes DAV `numeros.numero` from `venda` in one read-committed
// transaction on the main attachment, with the sale's receivables, cheques
// and order pad, and commits it; answers the status it was saved with. The
// unit is tried again whole after an update conflict or a lock time-out,
// with the same numbers, as `retry` allows (by default for about two
// seconds, each try waiting a bounded time for a row another station holds). A failure rolls everything back
// and propagates, with progress.posicao at the failing step: fb::Error
// (isUpdateConflict() once the tries are spent), SaveRefused, or the
// conversion error of a field that is not a number.
QString gravarVenda(TDM_NEW &dm, const SaleToSave &venda, const SaveNumbers &numeros, SaveProgress &progress,
                    const fb::RetryPolicy &retry = fb::RetryPolicy::wholeUnit());

// The save as Fechamento runs it: the number, then the write unit. Answers
// the number and status once committed. On a failure nothing is written:
// vPosicao takes the failing step's marker, "Erro" and the failure's text
// are shown, the failure goes to TratarErro, and nullopt is the answer.
struct SavedDav {
    int numero = 0;
    QString status;
};
std::optional<SavedDav> salvarVenda(TDM_NEW &dm, const SaleToSave &venda, int numeroAssumido, SaveProgress &progress,
                                    const fb::RetryPolicy &retry = fb::RetryPolicy::wholeUnit());
// The text shown when the tries are spent on rows another station holds.
extern const QString kOutraEstacaoGravando;

// What the database steps after the commit could not do, each failure's
// message, for the form to report; the DAV stands whatever they say.
struct AfterCommit {
    std::optional<QString> lastNumber;    // NUM_DAV's VAL_RETORNO (logged)
    std::optional<QString> davGenerator;  // MOV_NUMERO_GEN (to TratarErro)
    QStringList generators;               // the other generators (logged)
    std::optional<QString> lastPurchase;  // the customer's DATACOMPRA (a warning)
};
// After the commit, in one short transaction of its own: NUM_DAV's
// VAL_RETORNO := the DAV's number (the number a reprint offers) and
// NUM_VERIF := number - 2 (a failure ignored); MOV_NUMERO_GEN (not for a
// reopened DAV) and the generators of FORPGTO, MOVPROD, CONTREC and
// PARCELAS raised to their tables' highest keys; the customer's last
// purchase stamped today. Each step that fails leaves no change and is
// answered; a failure of the whole transaction throws.
AfterCommit recordSavedDav(TDM_NEW &dm, const SavedDav &dav, bool reaberta, const QString &codCliente);

// The money the operator `codFunc` took in on `dia`: the payments of the
// closed, not cancelled DAVs saved by the operator that day, plus the
// supplies and less the withdrawals.
text::Currency cashTakenToday(fb::Database &db, const QString &codFunc, const QDate &dia);
// Whether the logged-in operator (vCodFunc) took in more than the company's
// limit vLimiteSaque today; false with no limit (0 or less) and on any failure.
bool cashLimitExceeded(TDM_NEW &dm);

// Conf.ini [DAV]: COMP_IMP_GRAFICO ("NAO" when missing or empty) read into
// vCompImpGrafico, and NDAV := numero, the last DAV of this workstation.
void recordLastDavInConf(int numero);
// Both attachments again, to the database in use (vConexao) with the
// installation's credentials. Throws on a failure; the old attachments
// then stay.
void reconnectAfterSale(TDM_NEW &dm);

}  // namespace dav
