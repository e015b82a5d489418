// RelCupom and its header Cabecalho: the half-sheet coupon, 32 rows at
// 17 cpi: the customer beside the company, the full-width item table and
// the footer with the amount to pay, the discount or surcharge, the down
// payment and the remainder.

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/printing/layout.h"
#include "dav/core/printing/pageparts.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/texts.h"
#include "platform/print/textpage.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "shared/core/utils.h"

namespace dav {

namespace {

using print::Style;

const QString kRule = QString(135, QLatin1Char('-'));

class HalfSheetCoupon : DavPage {
public:
    explicit HalfSheetCoupon(LayoutContext &c)
        : DavPage(c),
          nome_(companyName(c.dm, c.dav.empresa)),
          copyDescription_(c.dm.Verificar_ConfTela(QStringLiteral("T_DAV_COPY_DESC")) == kSim)
    {
    }

    void RelCupom()
    {
        countItems(dav_);
        PrintState &s = printState;
        const text::Currency surcharge = empresa_.usarIndiceFinanceiro == kSim
                                             ? percentOf(s.vSubTotal, dav_.indice.value_or(text::Currency()))
                                             : text::Currency();
        s.vDeuPorConta = mov_.deuPoConta;
        s.vDesconto = mov_.desconto;
        text::Currency restante;
        s.vRotuloAcrescDesc.clear();
        if (mov_.acrecDescont == QLatin1String("D")) {
            s.vRotuloAcrescDesc = kRotuloDesconto;
            restante = s.vSubTotal - mov_.deuPoConta - mov_.desconto;
        } else if (mov_.acrecDescont == QLatin1String("A") || mov_.acrecDescont.isEmpty()) {
            s.vRotuloAcrescDesc = kRotuloAcrescimo;
            restante = s.vSubTotal - mov_.deuPoConta + mov_.desconto + surcharge;
        }

        page_.TitulodoRelatorio.clear();
        page_.TamanhoQteLinhas = 32;
        page_.UsaGerenciadorImpr = true;
        page_.OpcoesPreview.Preview = false;
        setPrinterKind(page_, empresa_.tipoDeImpressora, KindNames::UpperCase);
        page_.FonteTamanhoPadrao = print::Pitch::S17cpp;
        page_.Abrir();
        Cabecalho();

        text::Currency itemTotal;
        for (const DavItem &item : dav_.itens) {
            ++row();
            const text::Currency value = item.valorUnit * item.qtdeMov;
            const bool aboveStock = item.qtdeMov > dav_.produto(item).estMedio.rounded(2);
            const QString description = copyDescription_ ? item.descricao.left(43) : item.descricao;
            page_.Imp(row(), 2, zeroPadded(item.codP, 5));
            page_.Imp(row(), 11, description + (aboveStock ? QStringLiteral("..") : QString()));
            page_.Imp(row(), 66, formatted(text::kQuantityPattern, item.qtdeMov, 10));
            page_.Imp(row(), 86, rightAligned(text::moneyText(item.valorUnit), 10));
            page_.Imp(row(), 109, rightAligned(text::moneyText(value), 12));
            itemTotal += value.rounded(2);
        }
        page_.Imp(++row(), 2, kRule);
        ++row();
        page_.Imp(row(), 80, QStringLiteral("TOTAL....: "));
        page_.Imp(row(), 109, rightAligned(text::moneyText(itemTotal), 12));
        ++row();
        page_.Imp(row(), 2, QStringLiteral("Vr a Pagar: ") + rightAligned(text::moneyText(s.vSubTotal), 10));
        page_.Imp(row(), 35, s.vRotuloAcrescDesc + rightAligned(text::moneyText(s.vDesconto), 10));
        page_.Imp(row(), 75, QStringLiteral("Deu por Conta: ") + rightAligned(text::moneyText(s.vDeuPorConta), 10));
        page_.Imp(row(), 110, QStringLiteral("Restante: ") + rightAligned(text::moneyText(restante), 10));
        row() += 3;
        page_.Imp(row(), 48, QString(45, QLatin1Char('_')));
        page_.Fechar();
    }

private:

    void Cabecalho()
    {
        const DavCustomer &c = dav_.customerOrEmpty();
        const DavLocality &local = dav_.local;
        page_.Imp(1, 2, QStringLiteral("."));
        page_.Imp(2, 2, QString(51, QLatin1Char('-')));
        // Every half sheet carries it, whatever its operation.
        page_.ImpF(2, 54, QStringLiteral("ORCAMENTO"), Style::negrito);
        page_.Imp(2, 80, QString(51, QLatin1Char('-')));
        page_.ImpF(3, 1, shared::CentralizaTexto(nome_, 80, QLatin1Char(' ')), {});
        page_.Imp(5, 2,
                  QStringLiteral("Cliente(a)...: ") + QString::number(mov_.codC) + QStringLiteral(" - ") + c.nome);
        page_.Imp(5, 85, QStringLiteral("|  "));
        page_.Imp(5, 120, QStringLiteral("Número.:") + zeroPadded(mov_.numero, 7));
        page_.Imp(5, 86,
                  QStringLiteral(" Data da Compra: ") + text::DateToStr(mov_.dataMov) + QLatin1Char(' ') +
                      text::TimeToStr(mov_.hora));
        page_.Imp(6, 2, QStringLiteral("CPF/CNPJ.....: ") + c.cpf);
        page_.Imp(6, 85, QStringLiteral("| ") + empresa_.endereco + QStringLiteral(", ") + empresa_.endNumero);
        page_.Imp(6, 120, QStringLiteral("  Vend.: ") + QString::number(mov_.codFunc));
        page_.Imp(7, 2, QStringLiteral("Telefone.....: ") + c.telefone);
        page_.Imp(7, 85, QStringLiteral("| ") + empresa_.telefone1);
        page_.Imp(8, 2, QStringLiteral("Endereco.....: ") + c.endereco);
        page_.Imp(8, 85, QStringLiteral("| ") + companyPlace(empresa_));
        page_.Imp(9, 2, QStringLiteral("Bairro.......: ") + local.localidade);
        page_.Imp(9, 40, QStringLiteral("Cidade:") + local.cidade);
        page_.Imp(9, 60, QStringLiteral("UF:") + local.estado);
        page_.Imp(9, 85, QStringLiteral("| "));
        page_.ImpF(10, 2, QStringLiteral("Obs.........: ") + mov_.obs, Style::negrito);
        page_.Imp(10, 85, QStringLiteral("| "));
        page_.ImpF(11, 1, QStringLiteral("          NAO E DOCUMENTO FISCAL"), Style::negrito | Style::expandido);
        page_.ImpF(12, 1, QStringLiteral("NAO E VALIDO COMO GARANTIA DE MERCADORIA"),
                   Style::negrito | Style::expandido);
        row() = 12;
        if (isReturn(mov_.condPgtp)) {
            page_.Imp(13, 2, QStringLiteral("                                     D  E   V   O   L   U   C   A   O"));
            row() = 14;
        }
        page_.Imp(
            ++row(), 2,
            QStringLiteral("CODIGO   DESCRICAO DO PRODUTO                                         QTDE            "
                           "V.UNIT                V.Total     "));
        page_.Imp(++row(), 2, kRule);
    }

    const QString nome_;
    const bool copyDescription_;  // T_DAV_COPY_DESC: descriptions cut at 43 characters
};

bool RelCupom(LayoutContext &c)
{
    HalfSheetCoupon(c).RelCupom();
    return false;
}

const LayoutRegistration registration(PrintLayout::RelCupom, RelCupom);

}  // namespace

}  // namespace dav
