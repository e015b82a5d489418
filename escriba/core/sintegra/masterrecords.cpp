// Registers 10, 11 and 90: the establishment, its complementary data and
// the totals of the file.
#include "escriba/core/sintegra/generation.h"
#include "escriba/core/sintegra/registers.h"
#include "shared/core/utils.h"

namespace escriba {

namespace {

using shared::SoNumeros;

// The house number's digits as a whole number of five digits, 1 when it
// has none (a number "S/N" reads as 0, which the record cannot carry).
QString numeroDoEndereco(const QString &endNumero)
{
    QString digits = SoNumeros(endNumero);
    while (digits.startsWith(u'0')) digits.remove(0, 1);
    return (digits.isEmpty() ? QStringLiteral("1") : digits).rightJustified(5, u'0');
}

}  // namespace

void writeRegister10(Generation &g)
{
    g.view.stepLabel(QStringLiteral("Tipo 10"));
    g.tag = QStringLiteral("TIPO10");
    g.counters.add(10);
    RecordBuffer &l = g.linha;
    l.MontaLinha(1, QStringLiteral("10"));
    l.MontaLinha(3, cnpjField(g.company("CPF_CGC")));
    l.MontaLinha(17, inscricaoField(g.company("IE")));
    l.MontaLinha(31, g.company("NOME").left(35));
    l.MontaLinha(66, g.company("CIDADE").left(30));
    l.MontaLinha(96, g.company("ESTADO").left(2));
    l.MontaLinha(98, SoNumeros(g.company("TELEFONE1")).left(10));
    l.MontaLinha(108, yyyymmdd(g.inicio));
    l.MontaLinha(116, yyyymmdd(g.fim));
    // The convention's version and the nature of the operations: all.
    l.MontaLinha(124, QStringLiteral("3"));
    l.MontaLinha(125, QStringLiteral("3"));
    l.MontaLinha(126, g.input.retificacao ? QStringLiteral("2") : QStringLiteral("1"));
    g.writeLine();
}

void writeRegister11(Generation &g)
{
    g.view.stepLabel(QStringLiteral("Tipo 11"));
    g.tag = QStringLiteral("TIPO11");
    static const struct {
        const char *column;
        const char *warning;
    } required[] = {
        {"CEP", "Campo CEP no cadastro da empresa não pode estar em branco, VERIFIQUE"},
        {"CONTATO", "Campo contato no cadastro da empresa não pode estar em branco, VERIFIQUE"},
        {"TELEFONE1", "Campo telefone no cadastro da empresa não pode estar em branco, VERIFIQUE"},
    };
    for (const auto &field : required) {
        if (g.company(field.column).isEmpty()) g.view.warning(QString::fromUtf8(field.warning));
    }
    g.counters.add(11);
    RecordBuffer &l = g.linha;
    l.MontaLinha(1, QStringLiteral("11"));
    l.MontaLinha(3, g.company("ENDERECO").left(34).leftJustified(34));
    l.MontaLinha(37, numeroDoEndereco(g.company("ENDNUMERO")));
    l.MontaLinha(42, Space(22));
    l.MontaLinha(64, g.company("BAIRRO").left(15));
    l.MontaLinha(79, SoNumeros(g.company("CEP")));
    l.MontaLinha(87, g.company("CONTATO").left(28));
    // A numeric field: the telephone's digits right-aligned behind zeros.
    l.MontaLinha(115, shared::PreencheCopiaEsquerda(SoNumeros(g.company("TELEFONE1")), 12, u'0'));
    g.writeLine();
}

void writeRegister90(Generation &g)
{
    g.tag = QStringLiteral("TIPO90");
    g.linha.limpaLinha();
    g.counters.add(90);
    QString list;
    for (const int type : {50, 51, 53, 54, 55, 60, 61, 70, 74, 75}) {
        if (const int64_t lines = g.counters.count(type); lines != 0) list += StrZero(type, 2) + StrZero(lines, 8);
    }
    RecordBuffer &l = g.linha;
    l.MontaLinha(1, QStringLiteral("90"));
    l.MontaLinha(3, cnpjField(g.company("CPF_CGC")));
    l.MontaLinha(17, inscricaoField(g.company("IE")));
    l.MontaLinha(31, list + QStringLiteral("99") + StrZero(g.counters.total(), 8));
    // The file has one register 90.
    l.MontaLinha(126, QStringLiteral("1"));
    g.writeLine();
}

}  // namespace escriba
