#pragma once
// The settlement prints on Friday 13/03/2026 at 10:20: one company whose
// receipt printer is a file under the install root (Conf.ini model 1,
// ESC/POS Epson), customer 5 and employee 7, with page jobs captured.
// Settlement 41 is a full settlement of two notes paid in cash; a test adds
// the rows of its own settlements with addQuitacao/addNota.

#include "acerto/core/settlement/settlement.h"
#include "platform/print/pagecapture.h"
#include "tests/acerto/support/acertotest.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

inline const QString kGolden = QStringLiteral(GOLDEN_DIR);

// CONTREC_QUIT's payment columns of one settlement.
struct Pagos {
    const char *dinheiro = "0";
    const char *cartao = "0";
    const char *cheque = "0";
    const char *boleto = "0";
};

// One receipt session of the ESC/POS model on the wire: reset and code page
// 850 first, the drawer pulse and the full cut last, no tag left as text.
void expectEscPosJob(const QByteArray &bytes);

class PrintTest : public AcertoTest {
protected:
    static inline const QString kReceiptFile = QStringLiteral("recibo.out");

    PrintTest();

    void addQuitacao(int numero, const Pagos &pagos, const QString &obs);
    void addNota(int numero, int contlanc, const QString &nnota, const QDate &vencimento, const char *valor);

    // Settlements as the form hands them over.
    acerto::Settlement quitacao() const;  // Q of 41: 200,00, discount 10,00, received 190,00
    // D of 150,00 on 400,00 (430,00 with interest), rest 250,00 due 10/05/2026.
    acerto::Settlement deuPorConta(const QString &restComJuros) const;
    // F of 1.234,56 into 1.300,00 in 2 (650,00 on 12/04 and 12/05/2026).
    acerto::Settlement financiamento() const;

    // The bytes the receipt printer's file received.
    QByteArray printed() const { return root.readFile(kReceiptFile); }
    // The texts the dialogs showed.
    QStringList shown() const { return dialogs->shownTexts(); }
    // MSN of the ERROS rows, in order.
    QStringList errorMessages();

    // The captured page jobs, described as their golden files hold them,
    // with the receipt printer's bytes (the drawer after a page) last.
    QStringList pageJobs(bool withRuns = false) const;

    print::PageCapture capture;

private:
    print::ScopedPageOutput output_{capture};
};
