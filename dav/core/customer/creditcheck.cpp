// The credit checks of a term sale, the 90-day purchase look-up and the
// last-purchase stamp.
#include "dav/core/customer/creditcheck.h"

#include "dav/core/customer/findings.h"
#include "dav/core/datamodule/datamodule.h"
#include "dav/core/datamodule/tracedsql.h"
#include "dav/core/program/connection.h"
#include "dav/core/program/operator.h"
#include "dav/core/program/texts.h"
#include "platform/clock/clock.h"
#include "platform/fb/query.h"
#include "platform/text/numberparse.h"

#include <algorithm>

namespace dav {

namespace {

constexpr int kDiasSemCompra = 90;

bool incompleto(const Cliente &c)
{
    const QString cpf = c.cpf.trimmed();
    return c.endereco.trimmed().isEmpty() || cpf.isEmpty() || cpf == QLatin1String("00000000000");
}

// The box of the 90-day check, one line per carriage return.
QString aviso90Dias(const Cliente &c, const QDate &hoje)
{
    const QStringList linhas{
        QString(),
        QStringLiteral("     Cliente não compra a mais de 90 dias,  VERIFICAR CADASTRO!       "),
        QStringLiteral("                  Pesquisado de: ") + textoData(hoje.addDays(-kDiasSemCompra)) +
            QStringLiteral(" até  ") + textoData(hoje) + QStringLiteral("  "),
        QStringLiteral("     ======================================            "),
        QStringLiteral("                                     Dados do Cliente                      "),
        QStringLiteral("     Codigo.........: ") + QString::number(c.codigo),
        QStringLiteral("     Raz Social/Nome: ") + c.nome.trimmed(),
        QStringLiteral("     Nome Fantasia..: ") + c.razSocial.trimmed(),
        QStringLiteral("     Cpf............: ") + c.cpf.trimmed(),
        QStringLiteral("     End............: ") + c.endereco,
        QStringLiteral("     Bairro.........: ") + c.bairro,
        QStringLiteral("     Cidade.........: ") + c.cidade,
        QStringLiteral("     Estado.........: ") + c.estado,
        QStringLiteral("     Cep............: ") + c.cep,
        QStringLiteral("     Tel............: ") + c.telefone,
    };
    return linhas.join(QLatin1Char('\r'));
}

int toleranciaDias(TDM_NEW &dm)
{
    const auto empresa = dm.empresa(QStringLiteral("QTDEDIASBLOQUEIO"));
    return empresa ? static_cast<int>((*empresa)["QTDEDIASBLOQUEIO"].asInt64()) : 0;
}

}  // namespace

CreditCheck verificarCliente(TDM_NEW &dm, const QString &codigoCliente, text::Currency somaPrazo)
{
    CreditCheck r;
    const int codigo = text::StrToInt(codigoCliente);
    const QDate hoje = wallclock::today();
    const int tolerancia = toleranciaDias(dm);
    const std::vector<Cliente> encontrado =
        buscarClientes(dm, {BuscaCliente::Tipo::Codigo, codigoCliente, FiltroAtivo::ForaSim});
    if (!encontrado.empty()) r.cliente = encontrado.front();
    const Cliente &c = r.cliente;
    if (c.bloquear == QLatin1String("VIP")) return r;

    const QString detalhamento = dm.VerParamConfTela(QStringLiteral("DETAL_DAV_SIT"));
    const bool detalhe = detalhamento == kSim;
    bool achou = false;
    auto achado = [&](const QStringList &detalhes) {
        achou = true;
        if (detalhe) r.linhas << detalhes;
    };

    if (dm.switchOn(QStringLiteral("TRAVARCLIBLOQ")) &&
        (c.bloquear == QLatin1String("BLOQUEADO") || c.bloquear == QLatin1String("SPC")))
        achado({QStringLiteral("- Cliente Bloqueado ou no SPC !"), kSeparador});

    if (dm.switchOn(QStringLiteral("BLOQ_CAD_INCOP")) && incompleto(c))
        achado({QStringLiteral("- Cadastro do cliente incompleto !"), kSeparador});

    if (dm.switchOn(QStringLiteral("VERIF_CLI_CHEQUE"))) {
        const std::vector<ChequePendente> cheques = chequesPendentes(dm, codigo);
        // The cheques are listed whether or not one fell due; their separator
        // is written even without the details.
        if (detalhe) r.linhas << linhasCheques(cheques);
        else if (!cheques.empty()) r.linhas << kSeparador;
        if (std::any_of(cheques.begin(), cheques.end(), [&](const ChequePendente &ch) { return ch.vencimento < hoje; }))
            achou = true;
    }

    if (dm.switchOn(QStringLiteral("VERIF_CLI_LIMITE"))) {
        vPosicao = QStringLiteral("POS8043");
        const text::Currency limite = c.limiteCompra.value_or(text::Currency());
        if (limite > text::Currency()) {
            const text::Currency total = somaPrazo + somaContrec(dm, codigo);
            const text::Currency excedido = total - limite;
            if (excedido > text::Currency())
                achado({linhaLimite(limite, QStringLiteral(" Total Notas + compra: "), total, excedido), kSeparador});
        }
    }

    if (dm.switchOn(QStringLiteral("VERIF_CLI_NOTAS")) && !codigoCliente.isEmpty()) {
        vPosicao = QStringLiteral("POS8083");
        for (const ContaAberta &conta : contasAbertas(dm, codigo)) {
            if (conta.valor > text::Currency() && tolerancia < conta.vencimento.daysTo(hoje)) r.bloqueado = true;
        }
        if (r.bloqueado) achado({QStringLiteral("- Cliente com Notas vencidas !"), kSeparador});
    }

    if (dm.switchOn(QStringLiteral("BLOQ_90D")) && BuscarCompra90DIAS(dm, codigoCliente) && !c.dataCompra.isNull()) {
        achou = true;
        r.aviso90Dias = aviso90Dias(c, hoje);
        if (!dm.switchOn(QStringLiteral("DAV_SUPERMEC")) && vModeloDAV != QLatin1String("PDV"))
            r.linhas << QStringLiteral("- Não compra a mais de 90 dias, verificar Cadastro !");
    }

    if (achou) {
        r.restricao = true;
        if (detalhamento.isEmpty() || detalhamento == QLatin1String("NAO"))
            r.linhas << QStringLiteral("- INFORME A GERENCIA!");
    }
    return r;
}

bool BuscarCompra90DIAS(TDM_NEW &dm, const QString &codcli)
{
    const QDate hoje = wallclock::today();
    const auto compra = dm.read([&](fb::Transaction &tx) {
        return fb::queryValue(tx,
                              traced(QStringLiteral("SELECT FIRST 1 DATAMOV FROM MOV WHERE CODC = ? "
                                                    "AND DATAMOV BETWEEN ? AND ? ORDER BY DATAMOV DESC")),
                              {int64_t{text::StrToInt(codcli)}, hoje.addDays(-kDiasSemCompra), hoje});
    });
    return !compra.has_value();
}

void AtualizarDataCompra_Cliente(fb::Transaction &tx, const QString &codcli, const QString &)
{
    vPosicao = QStringLiteral("POS4621");
    if (codcli.trimmed().isEmpty()) return;
    fb::execute(tx, traced(QStringLiteral("UPDATE CLIENTES SET DATACOMPRA = ? WHERE CODIGO = ?")),
                {wallclock::today(), int64_t{text::StrToInt(codcli)}});
}

}  // namespace dav
