// Button9Click and the marks of a first synchronisation.
#include "caravela/core/export/export.h"

#include "caravela/core/api/settings.h"
#include "caravela/core/datamodule/datamodule.h"
#include "caravela/core/export/serverids.h"
#include "caravela/core/export/sql.h"
#include "caravela/core/export/stamps.h"
#include "caravela/core/program/state.h"
#include "caravela/core/program/trace.h"
#include "platform/text/datetimeformat.h"

#include <utility>

namespace caravela {

Exportacao::Exportacao(TDM &dm, const ExportOptions &opcoes, ExportView &view)
    : dm_(dm), opcoes_(opcoes), view_(view)
{
}

std::optional<std::pair<QString, QString>> Exportacao::iniciarPasso(const QString &linha, const QString &marca,
                                                                    const Carimbo &proprio, const Carimbo &ultimo)
{
    view_.mostrarAba();
    trace(linha);
    logIfEnabled(marca);
    const auto lido = lerCarimbo(dm_, proprio);
    const auto ultimaAlteracao = lerCarimbo(dm_, ultimo);
    if (!lido || !ultimaAlteracao) return std::nullopt;
    return std::pair(*lido, *ultimaAlteracao);
}

void Exportacao::status(const QString &texto)
{
    if (!vSilencioso) dm_.Status(texto);
}

std::vector<AvisoExportacao> Exportacao::Button9Click()
{
    trace(QStringLiteral(" - Executando Envios:"));
    logIfEnabled(QStringLiteral(" ** Executando Envios - Posição codigo 2743 **"));
    // Without the service's addresses no company can be registered there:
    // said on the trace, not in a box at every tick.
    const ApiSettings servico = lerApiSettings();
    if (servico.phpBase.isEmpty() || servico.restBase.isEmpty()) {
        traceExcept(QStringLiteral("serviço de força de vendas não configurado (Conf.ini [Caravela])"));
        return {};
    }
    if (opcoes_.primeiraSinc) {
        gravarCarimbo(dm_, kCarimboProduto, QStringLiteral("01.01.2025 00:00:00"));
        BTAtualizarDataClick(dm_);
    }
    view_.limparMemos();
    status(QStringLiteral("Analisando alterações..."));
    bool empresaCadastrada = false;
    try {
        empresaCadastrada = BuscarIdEmpresa(dm_);
    } catch (const ServicoInacessivel &e) {
        return semServico(e);
    } catch (const std::exception &e) {
        traceExcept(QString::fromUtf8(e.what()));
    }
    if (!empresaCadastrada) {
        dm_.Status({});
        return {AvisoExportacao::EmpresaNaoCadastrada};
    }
    if (logHabilitado()) {
        traceUndated(QStringLiteral("Posição codigo 2037 **"));
        TDM::doSaveLog(QStringLiteral(" ** Posição codigo 2037 **"));
    }
    std::vector<AvisoExportacao> avisos;
    try {
        idTipoPv_ = BuscarIdFormaPagto(vIdEmpresa);
    } catch (const ServicoInacessivel &e) {
        return semServico(e);
    } catch (const std::exception &e) {
        traceExcept(QString::fromUtf8(e.what()));
        dm_.Status({});
        return avisos;
    }
    servicoInacessivelAvisado = false;
    if (idTipoPv_.isEmpty() && !std::exchange(tipoPvAvisado, true))
        avisos.push_back(AvisoExportacao::EmpresaNaoEncontrada);
    if (opcoes_.clientes) At_CLIENTES();
    if (opcoes_.produtos) At_PRODUTOS();
    dm_.Status({});
    trace(QStringLiteral(" - Finalizou Envios..."));
    logIfEnabled(QStringLiteral(" ** Finalizou Envios - Posição codigo 2097 **"));
    view_.concluir(opcoes_.modoSuporte);
    return avisos;
}

std::vector<AvisoExportacao> Exportacao::semServico(const ServicoInacessivel &falha)
{
    const QString erro = QString::fromUtf8(falha.what());
    traceExcept(erro);
    dm_.Status({});
    if (std::exchange(servicoInacessivelAvisado, true)) return {};
    return {{AvisoExportacao::ServicoInacessivel, erro}};
}

void BTAtualizarDataClick(TDM &dm)
{
    const QDateTime agora = agoraAoSegundo();
    gravar(dm, QStringLiteral("UPDATE TAB_AUXILIAR SET VAL_RETORNO = ? WHERE TITULO = 'FV_DTSIC_CLIENTE'"),
           {text::DateToStr(agora.date()).replace(u'/', u'.') + u' ' + text::TimeToStr(agora.time())});
    for (const char *marca : {"UPDATE CLIENTES SET DATAALT = ?", "UPDATE PRODUTO SET DATAATUALIZACAO = ?"}) {
        try {
            gravar(dm, QString::fromLatin1(marca), {agora});
        } catch (const std::exception &) {
            // Rows left unmarked are marked by the next click.
        }
    }
}

}  // namespace caravela
