// DAV1: the full-page DAV on a wide matrix or graphic page at 17 cpi: the
// header and its notices, the customer block (or an estimate's blank form),
// the item table that continues under a "/02" title, the totals beside the
// payment rows, observations, instalments and the delivery block.

#include "dav/core/datamodule/datamodule.h"
#include "dav/core/printing/layout.h"
#include "dav/core/printing/pageparts.h"
#include "dav/core/program/printing.h"
#include "dav/core/program/texts.h"
#include "platform/print/textpage.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"

#include <optional>

namespace dav {

namespace {

using print::Style;

const QString kRule = QString(135, QLatin1Char('-'));
const QString kNumberGap = QString(31, QLatin1Char(' ')) + QStringLiteral("N: ");
// Items the first page holds before the table continues under "/02".
constexpr int kFirstPageItems = 11;
constexpr int kItemsBeforeSecondTitle = 17;

struct Dav1Switches {
    bool nomeNoCabecalho = false;   // T_CAB_DAV_NOME
    bool condicaoImpressa = false;  // T_DAV_COND_IMP
    bool conjuge = false;           // DAV_IMP_CONJ
    bool dataOrcamento = false;     // DATAORC_DAV

    explicit Dav1Switches(TDM_NEW &dm)
        : nomeNoCabecalho(dm.Verificar_ConfTela(QStringLiteral("T_CAB_DAV_NOME")) == kSim),
          condicaoImpressa(dm.Verificar_ConfTela(QStringLiteral("T_DAV_COND_IMP")) == kSim),
          conjuge(dm.Verificar_ConfTela(QStringLiteral("DAV_IMP_CONJ")) == kSim),
          dataOrcamento(dm.Verificar_ConfTela(QStringLiteral("DATAORC_DAV")) == kSim)
    {
    }
};

// The payment kind's code in the customer line: empty for a DAV whose first
// payment is of another kind or that has none.
QString paymentKindCode(const LoadedDav &dav)
{
    if (dav.formasPagto.empty()) return {};
    const QString &kind = dav.formasPagto.front().descricaoControle;
    if (kind == QLatin1String("Dinheiro")) return QStringLiteral("1");
    if (kind == QLatin1String("Prazo")) return QStringLiteral("2");
    if (kind == QLatin1String("Cartao")) return QStringLiteral("4");
    return {};
}

// The surcharge or discount label of this DAV: empty for a value that is
// neither, rather than the label of whatever was printed before.
QString acrescDescLabel(const QString &acrecDescont)
{
    const QString value = acrecDescont.trimmed();
    if (value.isEmpty() || value == QLatin1String("A")) return kRotuloAcrescimo;
    if (value == QLatin1String("D")) return kRotuloDesconto;
    return {};
}

// The amount on the "VALOR TOTAL.: " row; nullopt for a surcharge/discount
// flag the table does not know.
std::optional<text::Currency> amountDue(const DavMov &mov)
{
    const PrintState &s = printState;
    const QString flag = mov.acrecDescont.trimmed();
    const bool cash = mov.condPgtp == QLatin1String("A VISTA");
    const bool card = mov.condPgtp == QLatin1String("CARTAO");
    if (flag == QLatin1String("D"))
        return s.vValorItens - s.vDesconto - (cash || card ? text::Currency() : s.vDeuPorConta);
    if (flag == QLatin1String("A")) return s.vValorItens + s.vDesconto - (cash ? text::Currency() : s.vDeuPorConta);
    if (flag.isEmpty()) return s.vValorItens - (cash ? text::Currency() : s.vDeuPorConta);
    return std::nullopt;
}

class FullPageDav : DavPage {
public:
    explicit FullPageDav(LayoutContext &c)
        : DavPage(c), switches_(c.dm)
    {
    }

    void print(int copies)
    {
        prepare(copies);
        header();
        customerBlock();
        items();
        totals();
        observations();
        instalments();
        if (mov_.entregar == QLatin1String("S")) delivery();
        page_.Fechar();
    }

private:
    QString number() const { return zeroPadded(mov_.numero, 7); }
    bool blankEstimateForm() const
    {
        return mov_.condPgtp == QLatin1String("ORCAMENTO") && empresa_.tipoCaixa.trimmed() == QLatin1String("VALDORIN");
    }
    bool atCost() const { return mov_.condPgtp == QLatin1String("TRANSF") && empresa_.davTransPcusto == kSim; }
    bool withDiscountColumn() const { return empresa_.impDescDav == kSim; }

    void prepare(int copies)
    {
        countItems(dav_);
        printState.vDesconto = mov_.desconto;
        printState.vDeuPorConta = mov_.deuPoConta;
        printState.vRotuloAcrescDesc = acrescDescLabel(mov_.acrecDescont);

        page_.TitulodoRelatorio = QStringLiteral("REL. DAV - N: ") + number();
        page_.TamanhoQteLinhas = vItemImpressao <= kFirstPageItems ? empresa_.qtdeLinhaCupomPrincipal : 65;
        page_.UsaGerenciadorImpr = true;
        setPrinterKind(page_, empresa_.tipoDeImpressora, KindNames::MixedCase);
        page_.FonteTamanhoPadrao = print::Pitch::S17cpp;
        page_.NumerodeCopias = copies;
        page_.Abrir();
        row() = 2;
        printState.vValorItens = {};
    }

    void header()
    {
        if (switches_.nomeNoCabecalho)
            page_.ImpF(2, 2, empresa_.nomeFantasia + QStringLiteral(" - Fone: ") + empresa_.telefone1,
                       Style::negrito | Style::expandido);
        if (switches_.condicaoImpressa) page_.ImpF(2, 70, mov_.condPgtp, Style::negrito);
        const QString suffix = vItemImpressao > kFirstPageItems ? QStringLiteral("/01") : QString();
        page_.ImpF(3, 2, QStringLiteral("DOCUMENTO AUXILIAR DE VENDA") + kNumberGap + number() + suffix,
                   Style::negrito);
        page_.ImpF(3, 90, QStringLiteral("PEDIDO"), Style::expandido);
        page_.Imp(4, 2, kRule);
        page_.ImpF(5, 1, QStringLiteral("          NAO E DOCUMENTO FISCAL"), Style::negrito);
        page_.ImpF(6, 1, QStringLiteral("NAO E VALIDO COMO RECIBO E COMO GARANTIA DE MERCADORIA "), Style::negrito);
    }

    void customerLine()
    {
        const QString start = QStringLiteral("Cliente(a).: ") + QString::number(mov_.codC) + QStringLiteral(" - ");
        const QString &nome = dav_.customerOrEmpty().nome;
        const QString &cond = mov_.condPgtp;
        const QString kind = paymentKindCode(dav_);
        QString line;
        if (cond == QLatin1String("VENDA") || cond == QLatin1String("A VISTA"))
            line = start + kind + QLatin1Char(' ') + nome.left(40);
        else if (cond == QLatin1String("A PRAZO") || cond == QLatin1String("CARTAO"))
            line = start + kind + QLatin1Char(' ') + nome;
        else if (isReturn(cond))
            line = start + QStringLiteral("3 ") + nome;
        else if (cond == QLatin1String("CONDIC."))
            line = start + QStringLiteral("8 ") + nome;
        else if (cond == QLatin1String("ORCAMENTO") && !blankEstimateForm())
            line = start + nome;
        else if (cond == QLatin1String("PREVENDA"))
            line = start + QStringLiteral("P ") + nome;
        else if (cond == QLatin1String("TRANSF"))
            line = start + QStringLiteral("6 ") + nome;
        else if (cond == QLatin1String("CHEQUE_PRE"))
            line = start + QStringLiteral("5 ") + nome;
        else if (cond == QLatin1String("ROMANEIO"))
            line = start + QStringLiteral("R ") + nome;
        if (blankEstimateForm())
            page_.ImpF(7, 2, QStringLiteral("Cliente(a).: _____ - ___________________________________________"),
                       Style::negrito);
        else if (!line.isEmpty())
            page_.Imp(7, 2, line);
    }

    QString seller() const { return QString::number(mov_.codFunc) + QLatin1Char('-') + dav_.funcionario.usuario; }

    void customerBlock()
    {
        customerLine();
        if (blankEstimateForm()) {
            page_.Imp(7, 62, QStringLiteral("CPF/CNPJ: ________________"));
            page_.Imp(7, 93, QStringLiteral("Telefone: ________________"));
            page_.Imp(7, 118, QStringLiteral("Vend.: ") + seller());
            page_.Imp(8, 2, QStringLiteral("Apelido/Fan:___________________________________________"));
            page_.Imp(9, 2, QStringLiteral("Endereco...: __ORCAMENTO________________________________"));
            page_.Imp(9, 58, QStringLiteral("Bairro..: ____________________"));
            page_.Imp(9, 91, QStringLiteral("Cidade..: ____________________"));
            page_.Imp(9, 118, QStringLiteral("UF...: ____"));
            page_.Imp(10, 118, QStringLiteral("CEP:_________________"));
            return;
        }
        const DavCustomer &c = dav_.customerOrEmpty();
        page_.Imp(7, 62, QStringLiteral("CPF/CNPJ: ") + c.cpf);
        page_.Imp(7, 93, QStringLiteral("Telefone: ") + c.telefone);
        page_.Imp(7, 118, dav_.funcionario.cargo.left(4) + QStringLiteral(".: ") + seller());
        page_.Imp(8, 2, QStringLiteral("Apelido/Fan: ") + (c.apelido.isEmpty() ? c.razSocial : c.apelido));
        if (mov_.codFLib != 0) page_.Imp(8, 118, QStringLiteral("Aut.: ") + dav_.funcionario.usuarioLiberacao);
        QString endereco = QStringLiteral("Endereco...: ") + c.endereco.trimmed();
        if (!c.numEnd.trimmed().isEmpty()) endereco += QStringLiteral(", N.") + c.numEnd;
        page_.Imp(9, 2, endereco);
        page_.Imp(9, 58, QStringLiteral("Bairro..: ") + c.bairro.trimmed());
        page_.Imp(9, 91, QStringLiteral("Cidade..: ") + c.cidade);
        page_.Imp(9, 118, QStringLiteral("UF...: ") + c.estado);
        page_.Imp(10, 118, QStringLiteral("CEP:") + c.cep);
        page_.Imp(
            10, 2,
            c.codLocal ? QStringLiteral("Localidade.: ") + dav_.local.localidade : QStringLiteral("Localidade.: '"));
        page_.Imp(10, 40, QStringLiteral("Matricula.: ") + c.matricula);
        page_.Imp(10, 80, QStringLiteral("Linha: ") + c.linha);
        if (switches_.conjuge) {
            page_.Imp(11, 2, QStringLiteral("Conjuge....: ") + c.conjuge);
            page_.Imp(11, 58, QStringLiteral("Ref.Resid: ") + c.refResid);
            blockEnd_ = 11;
        }
    }

    void columnHeader()
    {
        const bool discount = withDiscountColumn();
        page_.Imp(row(), 1, rightAligned(QStringLiteral("CODIGO"), 7));
        page_.Imp(row(), 9, rightAligned(QStringLiteral("DESCRICAO DO PRODUTO"), 22));
        page_.Imp(row(), 71, rightAligned(QStringLiteral("Ref"), 5));
        page_.Imp(row(), discount ? 79 : 88, rightAligned(QStringLiteral("QTDE"), 5));
        page_.Imp(row(), discount ? 93 : 106, rightAligned(QStringLiteral("V.UNIT"), 7));
        if (discount) page_.Imp(row(), 107, rightAligned(QStringLiteral("Desc Max."), 10));
        page_.Imp(row(), 127, rightAligned(QStringLiteral("V.Total"), 8));
    }

    // The cost a transfer at cost prices its items at.
    text::Currency cost(const DavProduct &product) const
    {
        return empresa_.davTransPcustoTipo == QLatin1String("PCUSTO") ? product.pcusto : product.custoContab;
    }

    void item(const DavItem &item)
    {
        const DavProduct &product = dav_.produto(item);
        const bool discount = withDiscountColumn();
        const QString stockMark = item.qtdeMov > product.estMedio ? QStringLiteral("..") : QString();
        page_.Imp(row(), 1, zeroPadded(item.codP, 8));
        page_.Imp(row(), 11, item.descricao.left(60) + stockMark);
        page_.Imp(row(), 72, product.ref);

        const QString quantity = QStringLiteral("#,##0.000");
        page_.Imp(row(), discount ? 74 : 83, formatted(quantity, item.qtdeMov, 10));
        text::Currency unit;
        text::Currency value = item.valorTotal;
        if (atCost()) {
            unit = cost(product);
            value = item.qtdeMov * unit;
        } else if (discount || item.qtdeMov.isZero()) {
            // A quantity of 0 has no average unit value: the stored one stands.
            unit = item.valorUnit;
        } else {
            unit = item.valorTotal / item.qtdeMov;
        }
        page_.Imp(row(), discount ? 90 : 103, formatted(quantity, unit, 10));
        if (discount && !atCost())
            page_.Imp(row(), 104, formatted(text::kMoneyPattern, item.descMax, 10) + QStringLiteral(" %"));
        page_.Imp(row(), 123, rightAligned(text::moneyText(value), 12));
        printState.vValorItens += value;
    }

    void secondTitle()
    {
        page_.ImpF(row(), 2,
                   QStringLiteral("DAV - DOCUMENTO AUXILIAR DE VENDA") + kNumberGap + number() + QStringLiteral("/02"),
                   Style::negrito);
    }

    void items()
    {
        row() = blockEnd_ + 2;
        columnHeader();
        page_.Imp(++row(), 2, kRule);
        ++row();
        int k = 0;
        for (const DavItem &i : dav_.itens) {
            item(i);
            ++k;
            ++row();
            if (k == kItemsBeforeSecondTitle + 1) {
                row() += 1;
                if (empresa_.qtdeLinhaCupomPrincipal == 33) row() += 2;
                if (empresa_.qtdeLinhaCupomPrincipal == 36) row() += 6;
                secondTitle();
                page_.Imp(++row(), 2, kRule);
                ++row();
            }
        }
        if (vItemImpressao > kFirstPageItems && vItemImpressao <= kItemsBeforeSecondTitle) {
            row() = 33;
            secondTitle();
            row() = 34;
        }
        page_.Imp(row(), 2, kRule);
    }

    bool paymentLeft() const { return payment_ < dav_.formasPagto.size(); }

    // The next payment row beside the totals; the first position is printed
    // even when the DAV has no payment row.
    void nextPayment(int at)
    {
        if (!paymentLeft() && payment_ > 0) return;
        const DavPayment p = paymentLeft() ? dav_.formasPagto[payment_] : DavPayment{};
        ++payment_;
        page_.ImpF(at, 50, p.descricaoControle, Style::negrito);
        page_.ImpF(at, 60, rightAligned(text::moneyText(p.valor), 12), Style::negrito);
    }

    void totals()
    {
        if (mov_.condPgtp == QLatin1String("CONDIC.")) {
            page_.ImpF(++row(), 2,
                       QStringLiteral("               A devolução de condicional deverá ser em 24hs, após o prazo a "
                                      "mesma será transformada em venda"),
                       Style::negrito);
            ++row();
        }
        const int t = ++row();
        const PrintState &s = printState;
        nextPayment(t);
        if (switches_.dataOrcamento)
            page_.Imp(t, 2,
                      QStringLiteral("Data Orcamento: ") + text::DateToStr(mov_.dataMov) + QStringLiteral(" - ") +
                          text::TimeToStr(mov_.hora) + QStringLiteral(" - "));
        if (mov_.condPgtp == QLatin1String("A PRAZO"))
            page_.Imp(t, 42,
                      QStringLiteral("Val. Orc.: ") +
                          (dav_.parcelas.empty() ? QString() : text::DateToStr(dav_.parcelas.front().data)));
        page_.Imp(t, 78, s.vRotuloAcrescDesc + formatted(text::kMoneyPattern, s.vDesconto, 10));
        page_.Imp(t, 107, QStringLiteral("TOTAL.......: "));
        page_.Imp(t, 123, rightAligned(text::moneyText(s.vValorItens), 12));

        nextPayment(t + 1);
        if (mov_.condPgtp != QLatin1String("A VISTA") && mov_.deuPoConta > text::Currency())
            page_.Imp(t + 1, 78,
                      QStringLiteral("ENTRADA....:") + formatted(text::kMoneyPattern, s.vDeuPorConta, 10));
        page_.Imp(t + 1, 107, QStringLiteral("VALOR TOTAL.: "));
        if (const auto due = amountDue(mov_)) page_.Imp(t + 1, 123, rightAligned(text::moneyText(*due), 12));

        nextPayment(t + 2);
        const bool fourth = paymentLeft();
        nextPayment(t + 3);
        row() = fourth ? t + 3 : t + 2;
    }

    void observations()
    {
        page_.Imp(row(), 2, QStringLiteral("OBS.: ") + mov_.obs);
        if (!mov_.obs1.trimmed().isEmpty()) page_.Imp(++row(), 2, QStringLiteral("      ") + mov_.obs1);
        page_.Imp(row(), 73, QStringLiteral("Ass:") + QString(56, QLatin1Char('_')));
    }

    void instalments()
    {
        page_.Imp(++row(), 2, QStringLiteral("CONDICAO:"));
        if (switches_.condicaoImpressa) page_.Imp(row(), 12, mov_.condPgtp);
        constexpr int dateColumns[] = {11, 35, 60, 86, 114};
        constexpr int valueColumns[] = {22, 48, 74, 102, 126};
        int i = 0;
        for (const DavInstalment &p : dav_.parcelas) {
            if (i == 5) {
                ++row();
                i = 0;
            }
            page_.Imp(row(), dateColumns[i], QLatin1Char('[') + text::DateToStr(p.data));
            page_.Imp(row(), valueColumns[i], formatted(text::kMoneyPattern, p.valor, 10) + QLatin1Char(']'));
            ++i;
        }
        page_.ImpF(++row(), 2, QStringLiteral("É VEDADA A AUTENTICACAO DESTE DOCUMENTO"), Style::negrito);
    }

    void delivery()
    {
        const auto line = [this](const QString &text, print::Styles styles) {
            row() += 2;
            page_.ImpF(row(), 2, text, styles);
        };
        const print::Styles plain;
        line(kRule, plain);
        line(QStringLiteral(
                 "            Liberado Por:__________________________________________________________________________ "
                 "Data:___/___/______"),
             Style::negrito);
        line(QStringLiteral("            Entregue Por: _____________________________________________________________  "
                            "Data de Entrega:___/___/______"),
             Style::negrito);
        line(kRule, plain);
        line(QStringLiteral("            DECLARO QUE RECEBI AS MERCADORIAS RELACIONADAS ACIMA, EM PERFEITO ESTADO"),
             Style::negrito);
        line(QStringLiteral("            Assinatura do Cliente ( receber):___________________________________________ "
                            "Documento:____________________"),
             Style::negrito);
        line(QStringLiteral(
                 "-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-x-xx-x-x-x-x-x-x-x--x--x-"
                 "x-x-x-x-x-x-x-x-x-xx-x-x-x-x-x-x-x--x--x-"),
             plain);
        line(QStringLiteral("DAV : ") + number(), plain);
        page_.Imp(row(), 25,
                  QStringLiteral("Data Emiss: ") + text::DateToStr(mov_.dataMov) + QLatin1Char(' ') +
                      text::TimeToStr(mov_.hora));
        page_.Imp(row(), 60, QStringLiteral("Vend.: ") + seller());
    }

    const Dav1Switches switches_;
    int blockEnd_ = 10;
    std::size_t payment_ = 0;
};

bool DAV1(LayoutContext &c)
{
    FullPageDav(c).print(c.copies);
    return true;
}

const LayoutRegistration registration(PrintLayout::DAV1, DAV1);

}  // namespace

}  // namespace dav
