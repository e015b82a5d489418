#include "acerto/core/printing/pagereceipts.h"

#include "acerto/core/printing/receiptparts.h"
#include "platform/print/textpage.h"
#include "platform/text/datetimeformat.h"

namespace acerto {

namespace {

const QString kTraco39(39, QLatin1Char('-'));
// Rows that hold only a no-break space still count as printed rows, so the
// paper feeds past them.
const QString kEspacoRigido(1, QChar(0x00A0));
constexpr int kColunaValor = 20;
constexpr int kLinhaDeQuebra = 63;

// A receipt's job and its running row. A row written with a break test
// starts a new page when the next row would be 63; the rows then go on from
// the top of that page.
class PaginaRecibo {
public:
    explicit PaginaRecibo(const QString &titulo)
    {
        page_.TitulodoRelatorio = titulo;
        page_.TamanhoQteColunas = 80;
        page_.TamanhoQteLinhas = 66;
        page_.UsaGerenciadorImpr = true;
        page_.OpcoesPreview.Preview = true;
        page_.NumerodeCopias = 1;
        page_.Abrir();
    }

    bool setup() { return page_.Setup(); }

    // Writes at the current row without moving on.
    void imp(int coluna, const QString &texto) { page_.Imp(linha_, coluna, texto); }
    // A label line: the label, and the amount at column 20.
    void impValor(const QString &rotulo, text::Currency valor)
    {
        imp(1, rotulo);
        imp(kColunaValor, valorEm10(valor));
    }
    // Moves to the next row.
    void proxima(bool testaQuebra = false)
    {
        ++linha_;
        if (testaQuebra && linha_ == kLinhaDeQuebra) {
            page_.Novapagina();
            linha_ = 1;
        }
    }
    // Writes `texto` at column 1 and moves on.
    void linha(const QString &texto, bool testaQuebra = false)
    {
        imp(1, texto);
        proxima(testaQuebra);
    }

    // Ends the job at the row written last and prints it.
    void fechar()
    {
        page_.TamanhoQteLinhas = linha_ - 1;
        page_.Fechar();
    }

private:
    print::TextPage page_;
    int linha_ = 2;
};

// Rows 2 and 3, the same on both receipts.
void topo(PaginaRecibo &p)
{
    p.linha(QStringLiteral("."));
    p.imp(20, QStringLiteral("RECIBO"));
    p.proxima();
}

// The column titles and one row per settled note, each row tested for the
// page break.
void notas(PaginaRecibo &p, const ReciboAcerto &r)
{
    p.imp(1, QStringLiteral("NDoc"));
    p.imp(9, QStringLiteral("Data Venc."));
    p.imp(25, QStringLiteral("Valor"));
    p.proxima(true);
    for (const NotaRecibo &n : r.notas) {
        p.imp(1, n.nnota);
        p.imp(9, n.datavenc);
        p.imp(kColunaValor, valorEm10(n.valor));
        p.proxima(true);
    }
}

void pagamentos(PaginaRecibo &p, const ReciboAcerto &r)
{
    for (const LinhaPagamento &pagamento : linhasPagamento(r.pagamentos)) {
        p.impValor(pagamento.rotulo, pagamento.valor);
        p.proxima();
    }
}

}  // namespace

bool imprimirQuitarPagina(const ReciboAcerto &r)
{
    PaginaRecibo p(QStringLiteral("Notas de Acerto"));
    if (!p.setup()) return false;
    const EmpresaRecibo &e = r.empresa;
    topo(p);
    p.linha(e.nomeFantasia);
    p.linha(e.cpfCgc);
    p.proxima();
    p.linha(e.endereco);
    p.linha(lugarDaEmpresa(e));
    p.linha(e.telefone1);
    p.linha(kTraco39);
    p.linha(QStringLiteral("Cliente:") + r.cliente.codigo + QLatin1Char('-') + r.cliente.nome.left(40));
    p.linha(QStringLiteral("CPF....:") + r.cliente.cpf);
    p.linha(QStringLiteral("End....:") + r.cliente.endereco);
    p.linha(QStringLiteral("Func...: ") + r.codFunc + QStringLiteral(" - ") + r.nomeFunc);
    pagamentos(p, r);
    p.proxima();
    notas(p, r);
    p.proxima();
    for (const auto &[rotulo, valor] : {std::pair{QStringLiteral("Total das Notas....:"), r.totalNotas},
                                        std::pair{QStringLiteral("Desconto...........:"), r.desconto},
                                        std::pair{QStringLiteral("Acréscimo..........:"), r.acrescimo},
                                        std::pair{QStringLiteral("Valor Recebido.....:"), r.recebido}}) {
        p.impValor(rotulo, valor);
        p.proxima();
    }
    p.linha(kTraco39);
    p.linha(QStringLiteral("-"));
    p.proxima();
    p.linha(QStringLiteral("Obs:") + kEspacoRigido + r.obs);
    p.linha(kEspacoRigido);
    p.fechar();
    return true;
}

bool imprimirDeuPorContaPagina(const ReciboAcerto &r)
{
    PaginaRecibo p(QStringLiteral("Acerto - Deu Por Conta"));
    if (!p.setup()) return false;
    const EmpresaRecibo &e = r.empresa;
    topo(p);
    for (const QString &texto : {e.nomeFantasia, e.cpfCgc, e.endereco, lugarDaEmpresa(e), e.telefone1, kTraco39})
        p.linha(texto);
    p.linha(QStringLiteral("Data...: ") + text::DateToStr(r.hoje));
    p.linha(QStringLiteral("Cliente: ") + r.cliente.codigo + QStringLiteral(" - ") + r.cliente.nome.left(25));
    p.linha(QStringLiteral("CPF....: ") + r.cliente.cpf);
    p.linha(QStringLiteral("End....: ") + r.cliente.endereco);
    p.linha(QStringLiteral("Func...: ") + r.codFunc + QStringLiteral(" - ") + r.nomeFunc);
    p.linha(kTraco39, true);
    notas(p, r);
    p.proxima();
    pagamentos(p, r);
    p.proxima(true);
    p.proxima(true);
    for (const auto &[rotulo, valor] : {std::pair{QStringLiteral("Total das Notas....:"), r.totalNotas},
                                        std::pair{QStringLiteral("Valor Recebido.....:"), r.recebido},
                                        std::pair{QStringLiteral("Restante de Acerto.:"), r.restante}}) {
        p.impValor(rotulo, valor);
        p.proxima(true);
    }
    p.proxima(true);
    for (const QString &texto : clausulaPromissoria(r)) p.linha(texto, true);
    p.proxima(true);
    p.linha(centrado(e.davObsRodape, 50), true);
    p.proxima(true);
    p.linha(QString(39, QLatin1Char('_')), true);
    p.linha(QStringLiteral("  Assinatura do cliente Responsável"), true);
    p.imp(2, r.cliente.nome.left(60));
    p.proxima(true);
    p.linha(QStringLiteral("OBS:") + r.obs, true);
    p.proxima(true);
    p.proxima(true);
    for (const QString &texto : {kTraco39, QStringLiteral("-"), QStringLiteral("-"), kEspacoRigido, kEspacoRigido})
        p.linha(texto);
    p.fechar();
    return true;
}

}  // namespace acerto
