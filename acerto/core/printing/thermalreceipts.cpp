#include "acerto/core/printing/thermalreceipts.h"

#include "acerto/core/printing/printer.h"
#include "acerto/core/printing/receiptparts.h"
#include "platform/text/datetimeformat.h"

namespace acerto {

namespace {

const QString kTraco48(48, QLatin1Char('-'));

// Company, date, customer and employee: the head both receipts open with,
// up to the dashes before the notes.
print::PosLines cabecalho(const ReciboAcerto &r, bool comCnpj)
{
    const EmpresaRecibo &e = r.empresa;
    print::PosLines linhas{centrado(QStringLiteral("RECIBO"), 40), centrado(e.nomeFantasia, 40)};
    if (comCnpj) linhas << centrado(e.cpfCgc, 40);
    linhas << centrado(e.endereco, 40) << centrado(lugarDaEmpresa(e) + QStringLiteral(", ") + e.telefone1, 40)
           << kTraco48 << QStringLiteral("Data...: ") + text::DateToStr(r.hoje)
           << QStringLiteral("Cliente: ") + r.cliente.codigo + QLatin1Char('-') + r.cliente.nome.left(40)
           << QStringLiteral("CPF....: ") + r.cliente.cpf << QStringLiteral("End....: ") + r.cliente.endereco
           << QStringLiteral("Func...: ") + r.codFunc + QStringLiteral(" - ") + r.nomeFunc;
    return linhas;
}

print::PosLines pagamentos(const ReciboAcerto &r)
{
    print::PosLines linhas;
    for (const LinhaPagamento &p : linhasPagamento(r.pagamentos))
        linhas << p.rotulo + QLatin1Char(':') + valorEm10(p.valor);
    return linhas;
}

// The footer both receipts close with, from the company's text on.
print::PosLines rodape(const ReciboAcerto &r)
{
    return {centrado(r.empresa.davObsRodape, 50), QString(), kAbreGaveta, kCorteTotal};
}

}  // namespace

print::PosLines linhasQuitarTermica(const ReciboAcerto &r)
{
    print::PosLines linhas = cabecalho(r, true);
    linhas << QString(46, QLatin1Char('-')) << QStringLiteral("NDoc   DataVenc ");
    for (const NotaRecibo &nota : r.notas)
        linhas << notaEmSeisDigitos(nota.nnota) + QLatin1Char(' ') + nota.datavenc +
                      valorEm10(QStringLiteral("##,##0.00"), nota.valor);
    linhas << QString();
    linhas << pagamentos(r);
    linhas << QString() << QStringLiteral("Total das Notas....:") + valorEm10(r.totalNotas)
           << QStringLiteral("Desconto...........:") + valorEm10(r.desconto)
           << QStringLiteral("Acréscimo..........:") + valorEm10(r.acrescimo)
           << QStringLiteral("Valor Recebido.....:") + valorEm10(r.recebido) << QString()
           << QStringLiteral("Obs:") + r.obs << QString();
    return linhas + rodape(r);
}

print::PosLines linhasDeuPorContaTermica(const ReciboAcerto &r)
{
    print::PosLines linhas = cabecalho(r, false);
    linhas << kTraco48 << QStringLiteral("NDoc           DataVenc         Valor");
    for (const NotaRecibo &nota : r.notas)
        linhas << notaEmSeisDigitos(nota.nnota) + QString(8, QLatin1Char(' ')) + nota.datavenc +
                      QString(3, QLatin1Char(' ')) + valorEm10(QStringLiteral("###,###,##0.00"), nota.valor);
    linhas << QString() << QString();
    linhas << pagamentos(r);
    linhas << QString() << QString() << QStringLiteral("Total das Notas....:") + valorEm10(r.totalNotas)
           << QStringLiteral("Valor Recebido.....:") + valorEm10(r.recebido)
           << QStringLiteral("Restante de Acerto.:") + valorEm10(r.restante) << kTraco48;
    linhas << clausulaPromissoria(r);
    linhas << QString() << QString() << centrado(QString(39, QLatin1Char('_')), 40)
           << centrado(QStringLiteral("Assinatura do cliente Responsável"), 40) << QString()
           << centrado(r.cliente.nome.left(60), 40) << QString() << QStringLiteral("OBS:") + r.obs << QString();
    return linhas + rodape(r);
}

}  // namespace acerto
