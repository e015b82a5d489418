// The customer status screen's search and analysis.
#include "dav/core/customer/status.h"

#include "dav/core/customer/findings.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "platform/fb/query.h"
#include "platform/text/numberformat.h"

#include <exception>
#include <functional>

namespace dav {

const QStringList kColunasQuitadas{
    QStringLiteral("Cód."),       QStringLiteral("NOME"),        QStringLiteral("Nº Nota"),
    QStringLiteral("Data Lanç."), QStringLiteral("Data Venc."),  QStringLiteral("D. Atraso"),
    QStringLiteral("Valor"),      QStringLiteral("Juros"),       QStringLiteral("Valor+Juros"),
    QStringLiteral("Func"),       QStringLiteral("N.Titulo"),    QStringLiteral("Data Baixa"),
    QStringLiteral("Valor Inicial")};

namespace {

constexpr int kDiasSemCompra = 90;

// One block of the analysis: a failure inside it leaves its lines out and
// the analysis goes on.
void bloco(const std::function<void()> &trabalho)
{
    try {
        trabalho();
    } catch (const std::exception &) {
    }
}

bool temLimite(const Cliente &c) { return c.limiteCompra && !c.limiteCompra->isZero(); }

std::optional<text::Currency> valorOuNulo(const fb::Value &v)
{
    return v.isNull() ? std::nullopt : std::optional(v.asCurrency());
}

std::vector<QStringList> notasQuitadas(TDM_NEW &dm, int codigo)
{
    const auto rows = dm.read([&](fb::Transaction &tx) {
        return fb::queryAll(
            tx,
            traced(QStringLiteral("SELECT CODCLI, NOME, NNOTA, DATALANC, DATAVENC, QTDEDIAPG, VALOR, JUROS, "
                                  "VALOR_JUROS, CODFUNC, NTITULO, DATABAIXA, VALORINICIAL FROM NOTAS_PG "
                                  "WHERE CODCLI = ? ORDER BY DATAVENC DESC, CONTLANC DESC")),
            {int64_t{codigo}});
    });
    std::vector<QStringList> notas;
    for (const fb::Row &r : rows) {
        notas.push_back({r["CODCLI"].asString(), r["NOME"].asString(), r["NNOTA"].asString(),
                         textoData(r["DATALANC"].asDate()), textoData(r["DATAVENC"].asDate()),
                         r["QTDEDIAPG"].asString(), textoValor(valorOuNulo(r["VALOR"])),
                         textoValor(valorOuNulo(r["JUROS"])), textoValor(valorOuNulo(r["VALOR_JUROS"])),
                         r["CODFUNC"].asString(), r["NTITULO"].asString(), textoData(r["DATABAIXA"].asDate()),
                         textoValor(valorOuNulo(r["VALORINICIAL"]))});
    }
    return notas;
}

}  // namespace

std::optional<std::vector<Cliente>> buscarSituacao(TDM_NEW &dm, const QString &texto, bool porRazaoSocial)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == QLatin1String("AVISTA") || t == QLatin1String("99999")) return std::nullopt;
    BuscaCliente busca;
    busca.texto = t;
    if (t.front().isDigit()) busca.tipo = BuscaCliente::Tipo::Codigo;
    else busca.tipo = porRazaoSocial ? BuscaCliente::Tipo::RazaoIniciando : BuscaCliente::Tipo::NomeIniciando;
    return buscarClientes(dm, busca);
}

SituacaoCliente analisarSituacao(TDM_NEW &dm, int codigo, const QDate &hoje, int qtdeDiasBloqueio)
{
    SituacaoCliente s;
    std::optional<Cliente> lido;
    // The customer row, whatever its deactivation mark; read again by the
    // next block when a block could not read it.
    auto cliente = [&]() -> const Cliente * {
        if (!lido) {
            const std::vector<Cliente> encontrado = buscarClientes(
                dm, {BuscaCliente::Tipo::Codigo, QString::number(codigo), FiltroAtivo::Qualquer});
            if (encontrado.empty()) return nullptr;
            lido = encontrado.front();
        }
        return &*lido;
    };

    bloco([&] {
        const Cliente *c = cliente();
        if (c && (c->bloquear == QLatin1String("BLOQUEADO") || c->bloquear == QLatin1String("SPC")))
            s.superior << QStringLiteral("- Cliente Bloqueado ou no SPC !") << kSeparador;
    });
    bloco([&] {
        const bool verificar = dm.switchOn(QStringLiteral("BLOQ_CAD_INCOP"));
        const Cliente *c = cliente();
        if (!verificar || !c) return;
        const QString cpf = c->cpf.trimmed();
        if (c->endereco.trimmed().isEmpty() || cpf.isEmpty() || cpf == QLatin1String("00000000000"))
            s.superior << QStringLiteral("- Cadastro do cliente incompleto [ Endereço ou CPF] !") << kSeparador;
    });
    bloco([&] {
        const Cliente *c = cliente();
        if (c && c->desativar == QLatin1String("SIM")) s.superior << QStringLiteral("- Cliente Desativado !") << kSeparador;
    });
    s.superior << linhasCheques(chequesPendentes(dm, codigo));
    bloco([&] {
        const Cliente *c = cliente();
        if (!c || !temLimite(*c)) return;
        const text::Currency soma = somaContrec(dm, codigo);
        if (soma > *c->limiteCompra)
            s.inferior << linhaLimite(*c->limiteCompra, QStringLiteral("Total Notas: "), soma, soma - *c->limiteCompra)
                       << kSeparador;
    });
    bloco([&] {
        const std::vector<ContaAberta> contas = contasAbertas(dm, codigo);
        s.inferior << QStringLiteral("CONTAS A RECEBER") << QStringLiteral("DATAVENC              VALOR     Dias_Atraso");
        bool vencidas = false;
        for (const ContaAberta &conta : contas) {
            const qint64 atraso = conta.vencimento.daysTo(hoje);
            s.inferior << linhaDatada(conta.vencimento, conta.valor, QString::number(atraso));
            if (atraso > qtdeDiasBloqueio) vencidas = true;
        }
        if (vencidas) s.inferior << QStringLiteral("- Cliente com Notas vencidas !") << kSeparador;
    });
    bloco([&] {
        const bool verificar = dm.switchOn(QStringLiteral("BLOQ_90D"));
        const Cliente *c = cliente();
        if (verificar && c && codigo != 1 && c->desativar != QLatin1String("SIM") && !c->dataCompra.isNull() &&
            c->dataCompra <= hoje.addDays(-kDiasSemCompra))
            s.superior << QStringLiteral("- Não compra a mais de 90 dias, verificar Cadastro !");
    });
    s.quitadas = notasQuitadas(dm, codigo);
    return s;
}

}  // namespace dav
