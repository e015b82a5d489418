// CupomIMP: the narrow coupon on a 7,5 cm or 10 cm roll: company header,
// the framed DAV and customer block, one row per item, the totals of the
// DAV's payment condition and, for a credit sale, the signature with a
// one-instalment promissory note or the first due date.

#include "dav/core/printing/layout.h"
#include "dav/core/printing/pageparts.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/texts.h"
#include "platform/print/textpage.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"

namespace dav {

namespace {

using print::Style;

const QString kTipo75 = QStringLiteral("3- Dos Estreito Larg. 7,5 cm");

class NarrowCoupon : DavPage {
public:
    explicit NarrowCoupon(LayoutContext &c)
        : DavPage(c),
          narrow_(c.dav.empresa.tipoCupom == kTipo75),
          nome_(companyName(c.dm, c.dav.empresa))
    {
    }

    void print()
    {
        countItems(dav_);
        row() = 1;
        printState.vDataVenc = mov_.dataMov;
        page_.TitulodoRelatorio = QStringLiteral("REL. N: ") + zeroPadded(mov_.numero, 7);
        page_.OpcoesPreview.Preview = false;
        page_.TamanhoQteLinhas = 1;
        page_.UsaGerenciadorImpr = true;
        if (narrow_) {
            page_.FonteTamanhoPadrao = print::Pitch::S12cpp;
            page_.TamanhoQteLPP = print::LinesPerInch::Seis;
        }
        page_.Abrir();
        setNetTotal(mov_);
        header();
        items();
        totals();
        if (mov_.condPgtp == QLatin1String("A PRAZO")) creditSale();
        footer();
        page_.Fechar();
    }

private:
    void compressed(int column, const QString &text) { page_.ImpF(row(), column, text, Style::comp17); }
    // "|" closing the frame's row at column 37.
    void frameEnd() { page_.Imp(row(), 37, QStringLiteral("|")); }

    void header()
    {
        ++row();
        page_.ImpC(row()++, 20, nome_);
        page_.ImpC(row()++, 20, empresa_.cpfCgc);
        compressed(1, empresa_.endereco);
        ++row();
        compressed(1, companyPlace(empresa_));
        ++row();
        compressed(1, QStringLiteral("Tel.: ") + empresa_.telefone1);
        ++row();
        compressed(
            1, QStringLiteral("Func...: ") + QString::number(mov_.codFunc) + QLatin1Char('-') + dav_.funcionario.nome);
        compressed(25, QStringLiteral("N.DAV: ") + QString::number(mov_.numero));
        ++row();
        page_.Imp(row(), 1, QString(36, QLatin1Char('-')));
        page_.Imp(row(), 1, QStringLiteral("+"));
        page_.Imp(row(), 37, QStringLiteral("+"));
        ++row();
        compressed(1, QStringLiteral("|Data: ") + text::DateToStr(mov_.dataMov));
        compressed(22, QStringLiteral("Hora: ") + text::TimeToStr(mov_.hora));
        ++row();
        const DavCustomer &c = dav_.customerOrEmpty();
        compressed(1, QStringLiteral("|Cliente: ") + QString::number(mov_.codC) + QStringLiteral(" - ") + mov_.nomeCli);
        frameEnd();
        ++row();
        compressed(1, QStringLiteral("|CPF....: ") + c.cpf);
        compressed(23, QStringLiteral("- ") + mov_.condPgtp);
        frameEnd();
        ++row();
        compressed(1, QStringLiteral("|End.....: ") + c.endereco);
        frameEnd();
        ++row();
        compressed(1, QStringLiteral("|Cidade..: ") + c.cidade);
        frameEnd();
        ++row();
        compressed(1, QStringLiteral("|OBS.....: ") + mov_.obs);
        frameEnd();
        ++row();
        if (isReturn(mov_.condPgtp)) banner(QStringLiteral("   D  E  V  O  L  U  C  A  O"));
        if (mov_.condPgtp == QLatin1String("CONDIC.")) banner(QStringLiteral("     C O N D I C I O N A L"));
        page_.Imp(row(), 1, QStringLiteral("+"));
        page_.Imp(row(), 37, QStringLiteral("+"));
        page_.Imp(row(), 1, QString(36, QLatin1Char('-')));
        ++row();
        compressed(1, narrow_ ? QStringLiteral("Cod.Descricao                     Qtde  VUnit VTotal")
                              : QStringLiteral("Cod.Descricao                              Qtde    VUnit  VTotal"));
        ++row();
    }

    void banner(const QString &text)
    {
        page_.Imp(row(), 1, QStringLiteral("|"));
        page_.ImpF(row(), 2, text, Style::negrito);
        frameEnd();
        ++row();
    }

    void items()
    {
        const int descriptionLength = narrow_ ? 25 : 30;
        for (const DavItem &item : dav_.itens) {
            const bool aboveStock = item.qtdeMov > dav_.produto(item).estMedio;
            compressed(1, QString::number(item.codP));
            compressed(7, item.descricao.left(descriptionLength) + (aboveStock ? QStringLiteral("*") : QString()));
            compressed(26, generalNumber(item.qtdeMov));
            compressed(27, rightAligned(text::moneyText(item.valorUnit), 7));
            // What was charged for the item, also for a quantity by weight.
            compressed(33, rightAligned(text::moneyText(item.valorTotal), 6));
            ++row();
        }
    }

    void amountRow(const QString &label, text::Currency value, print::Styles labelStyles = {})
    {
        page_.ImpF(row(), 1, label, labelStyles);
        page_.Imp(row(), 23, rightAligned(text::moneyText(value), 12));
    }

    void totals()
    {
        const PrintState &s = printState;
        ++row();
        page_.Imp(row(), 1, QStringLiteral("Qtde de Itens:"));
        page_.Imp(row(), 17, itemCountText());
        ++row();
        amountRow(QStringLiteral("   VALOR ..........:     "), s.vSubTotal);
        ++row();
        const QString &cond = mov_.condPgtp;
        const QString total = QStringLiteral("   TOTAL...........:     ");
        if (cond == QLatin1String("A VISTA")) {
            amountRow(QStringLiteral("   ") + s.vRotuloAcrescDesc, s.vDesconto);
            ++row();
            // The net total: the down payment a cash sale stores is 0.
            amountRow(total, s.vTotalLiquido, Style::normal);
        } else if (cond == QLatin1String("A PRAZO") || isReturn(cond) || cond == QLatin1String("ORCAMENTO")) {
            amountRow(QStringLiteral("   ") + s.vRotuloAcrescDesc, s.vDesconto);
            ++row();
            if (cond != QLatin1String("ORCAMENTO")) {
                amountRow(QStringLiteral("   DEU POR CONTA...:     "), s.vDeuPorConta);
                ++row();
            }
            amountRow(total, s.vTotalLiquido, Style::normal);
        }
        ++row();
        page_.Imp(row(), 1, QString(37, QLatin1Char('-')));
        ++row();
    }

    void creditSale()
    {
        const QString &parcelas = empresa_.imprimirCupomParcelas;
        if (parcelas == kSim && mov_.qtdePgto == 1) {
            printState.vDataVenc = printState.vDataVenc.addDays(mov_.dias);
            const QStringList note =
                promissoryNote(printState.vDataVenc, nome_, empresa_.cpfCgc, printState.vTotalLiquido);
            for (int i = 0; i < note.size(); ++i) {
                if (i > 0) ++row();
                compressed(1, note[i]);
            }
        } else if (parcelas == QLatin1String("NAO")) {
            page_.ImpF(row(), 13, QStringLiteral("1º Venc.: ") + text::DateToStr(mov_.dataMov.addDays(mov_.dias)),
                       Style::comp17);
        }
        row() += 2;
        page_.Imp(row(), 1, QString(37, QLatin1Char('-')));
        ++row();
        page_.Imp(row(), 1, QStringLiteral("    ASSINATURA DO RESPONSAVEL"));
        ++row();
    }

    void footer()
    {
        const print::Styles small = Style::negrito | Style::comp20;
        page_.ImpF(row(), 4, QStringLiteral("* NAO ACEITAMOS DEVOLUCAO APOS A DATA DA COMPRA *"), small);
        ++row();
        if (mov_.condPgtp == QLatin1String("A PRAZO"))
            page_.ImpF(row(), 4, QStringLiteral("APOS VENCIMENTO E COBRADO JUROS DE MORA *"), small);
        // The paper runs on past the footer before it is torn off.
        row() += 19;
        page_.Imp(row(), 1, QStringLiteral("-"));
    }

    const bool narrow_;  // the 7,5 cm roll; else the 10 cm one
    const QString nome_;
};

bool CupomIMP(LayoutContext &c)
{
    NarrowCoupon(c).print();
    return true;
}

const LayoutRegistration registration(PrintLayout::CupomIMP, CupomIMP);

}  // namespace

}  // namespace dav
