#include "acerto/core/printing/booklet.h"

#include "platform/print/textpage.h"
#include "platform/text/numberparse.h"

namespace acerto {

namespace {

using print::Style;
using print::Styles;

constexpr int kLinhasDaFolha = 18;
constexpr int kUltimaBase = 58;
constexpr int kLayoutB = 2;

const Styles kNormal;
const Styles kNegrito = Style::negrito;

QString sublinhado(int n)
{
    return QString(n, QLatin1Char('_'));
}

// One leaf, its rows counted from 1 at its top.
class Folha {
public:
    Folha(print::TextPage &page, int topo, const Carne &carne, int i)
        : page_(page),
          deslocamento_(topo - 1),
          carne_(carne),
          i_(i),
          parcela_(carne.parcelas.at(static_cast<std::size_t>(i - 1)))
    {
    }

    void layoutA(const EmpresaRecibo &e)
    {
        box(1, 1, 18, 99);
        box(12, 38, 17, 98);
        linhaH(5, 1);
        linhaH(8, 2);
        linhaH(11, 2);
        page_.LinhaV(38, linha(5), linha(11), 1);
        for (int coluna = 43; coluna <= 98; coluna += 5) page_.LinhaV(coluna, linha(5), linha(11), 2);

        const QString valor = parcela_.valorTexto;
        imp(2, 10, QStringLiteral("V A L O R"), Style::negrito | Style::expandido);
        imp(2, 38, QStringLiteral("Código "));
        imp(2, 45, cliente(), kNegrito);
        imp(4, 38, QStringLiteral("Valor da   ") + QString::number(i_) + QStringLiteral("°  Parcela de ") + valor,
            kNegrito);
        imp(4, 83, QStringLiteral("FINANCIADO"), kNegrito);
        imp(5, 2, QStringLiteral("R$"), kNegrito);
        imp(5, 4, sublinhado(33));
        imp(5, 15, valor.trimmed());
        static const char *const meses[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                            "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
        for (int mes = 1; mes <= 12; ++mes) imp(7, colunaDoMes(mes), QLatin1String(meses[mes - 1]));
        imp(8, 2, sublinhado(31));
        imp(8, 15, QString::number(i_) + QStringLiteral("°"));
        imp(8, 28, QStringLiteral("Parcela"), kNegrito);
        imp(9, 2, QString(35, QLatin1Char('=')), kNegrito);
        const QString &vencimento = parcela_.vencimentoTexto;
        const int mes = vencimento.mid(3, 2).toInt();
        if (mes >= 1 && mes <= 12) imp(10, colunaDoMes(mes), vencimento.left(2));
        imp(10, 14, QStringLiteral("Recebi em"), kNegrito);
        imp(12, 8, QStringLiteral("______/______/_______"));
        imp(13, 39,
            QStringLiteral("     OBS: Pague suas parcelas no(a) ") + e.nomeFantasia.left(20) + QStringLiteral(", à"));
        imp(14, 39,
            QStringLiteral("     ") + e.endereco + QStringLiteral(", ") + e.endNumero + QStringLiteral(" - Fone: ") +
                e.telefone1);
        imp(15, 39, QString(24, QLatin1Char(' ')) + e.cidade + QStringLiteral(" - ") + e.estado);
        imp(15, 2, sublinhado(35));
        imp(16, 39, QStringLiteral(" O atraso no pagamento acarretará cobrança de juros legais"), Style::italico);
        imp(16, 10, QStringLiteral("   Assinatura"));
    }

    void layoutB()
    {
        box(1, 1, 18, 99);
        box(12, 38, 17, 97);
        const QString valor = parcela_.valorTexto.trimmed();
        const QString &vencimento = parcela_.vencimentoTexto;
        const QString prestacao = QString::number(i_) + QLatin1Char('/') + carne_.nParcelas.trimmed();

        imp(2, 3, QStringLiteral("Nome:"), kNegrito);
        imp(2, 7, QLatin1Char(':') + sublinhado(23));
        imp(2, 38, QStringLiteral("Cod./Nome:") + sublinhado(51), kNegrito);
        imp(2, 49, cliente());
        imp(3, 3, sublinhado(28));
        imp(3, 38, QStringLiteral("Fatura:"), kNegrito);
        imp(3, 46, sublinhado(11));
        imp(3, 49, carne_.fatura);
        imp(3, 56, QStringLiteral("Produto:"), kNegrito);
        imp(3, 64, sublinhado(35));
        imp(4, 3, sublinhado(28));
        imp(4, 38, sublinhado(61));
        imp(5, 3, QStringLiteral("Vendedor:"), kNegrito);
        imp(5, 13, sublinhado(18));
        imp(5, 38, QStringLiteral("Nº Parcelas:"), kNegrito);
        imp(5, 50, sublinhado(10));
        imp(5, 53, prestacao);
        imp(5, 60, QStringLiteral("Valor da Parcela:"), kNegrito);
        imp(5, 78, sublinhado(21));
        imp(5, 80, valor);
        imp(6, 3, QStringLiteral("Vencimento:"), kNegrito);
        imp(6, 14, vencimento);
        imp(6, 38, QStringLiteral("Data Vencimento:"), kNegrito);
        imp(6, 54, vencimento);
        imp(6, 71, QStringLiteral("Recebi em:"), kNegrito);
        imp(6, 81, QStringLiteral("_____/_____/_____"));
        imp(7, 3, QStringLiteral("Valor:"), kNegrito);
        imp(7, 10, sublinhado(21));
        imp(7, 15, valor);
        imp(7, 38, QStringLiteral("Juros:"), kNegrito);
        imp(7, 44, sublinhado(22));
        imp(7, 67, QStringLiteral("Desconto:"), kNegrito);
        imp(7, 77, sublinhado(22));
        imp(8, 3, QStringLiteral("Juros:"), kNegrito);
        imp(8, 10, sublinhado(21));
        imp(8, 38, QStringLiteral("Total pago:"), kNegrito);
        imp(8, 49, sublinhado(45));
        imp(9, 3, QStringLiteral("Desc. Antecipação:"), kNegrito);
        imp(9, 22, sublinhado(9));
        imp(10, 3, QStringLiteral("Total:") + sublinhado(22), kNegrito);
        imp(11, 3, QStringLiteral("N da Prestação:"), kNegrito);
        imp(11, 19, sublinhado(12));
        imp(11, 23, prestacao);
        imp(12, 3, QStringLiteral("Recebi em:"), kNegrito);
        imp(12, 14, QStringLiteral("_____/_____/_____"));
        imp(13, 39, QStringLiteral("             Seu crédito só depende de você."));
        imp(14, 3, sublinhado(28));
        imp(14, 39, QStringLiteral("         Seja um cliente especial sendo pontual."));
        imp(15, 3, QStringLiteral("          Assinatura        "));
        imp(15, 39, QStringLiteral(" Estamos filiados ao Serviço de Proteção ao Crédito (SPC)."));
        imp(16, 39, QStringLiteral("         ATRASO  NO  PAGAMENTO  ACARRETARÁ  JUROS"), kNegrito);
    }

private:
    int linha(int daFolha) const { return deslocamento_ + daFolha; }
    static int colunaDoMes(int mes) { return 39 + 5 * (mes - 1); }
    QString cliente() const { return carne_.codCli + QStringLiteral(" - ") + carne_.nomeCli; }

    void imp(int l, int coluna, const QString &texto, Styles estilos = kNormal)
    {
        page_.ImpF(linha(l), coluna, texto, estilos);
    }
    void box(int topo, int esquerda, int base, int direita) { page_.Box(linha(topo), esquerda, linha(base), direita); }
    // The month grid's horizontal lines, columns 38 to 98.
    void linhaH(int l, int tipo) { page_.LinhaH(linha(l), 38, 98, tipo); }

    print::TextPage &page_;
    int deslocamento_;
    const Carne &carne_;
    int i_;
    const ParcelaAcerto &parcela_;
};

}  // namespace

void imprimirCarne(const Carne &carne, const std::function<EmpresaRecibo()> &empresa)
{
    const int n = text::StrToInt(carne.nParcelas);
    print::TextPage page;
    page.TitulodoRelatorio = QStringLiteral("CARNÊS");
    page.TamanhoQteColunas = 99;
    page.FonteTamanhoPadrao = print::Pitch::S12cpp;
    page.UsaGerenciadorImpr = true;
    page.OpcoesPreview.Preview = true;
    page.OpcoesPreview.Zoom = 97;
    page.Abrir();
    int k = 0;
    for (int i = 1; i <= n && i <= static_cast<int>(carne.parcelas.size()); ++i) {
        if (5 + kLinhasDaFolha * k > kUltimaBase) {
            page.Novapagina();
            k = 0;
        }
        Folha folha(page, 1 + kLinhasDaFolha * k, carne, i);
        if (carne.tipoCarne == kLayoutB)
            folha.layoutB();
        else
            folha.layoutA(empresa());
        ++k;
    }
    page.Fechar();
}

}  // namespace acerto
