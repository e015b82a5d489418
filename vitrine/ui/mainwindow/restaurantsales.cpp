// The Recebe page in the restaurant mode: the sales not yet imported, the
// chosen sale with its items, and its import as a closed DAV handed to the
// PDV terminal.
#include "vitrine/ui/mainwindow/mainwindow.h"

#include "platform/dialogs/dialogs.h"
#include "shared/ui/stringgrid.h"
#include "vitrine/core/handoff/handoff.h"
#include "vitrine/core/orders/restaurant.h"
#include "vitrine/core/program/state.h"
#include "vitrine/ui/mainwindow/pages/recebepage.h"
#include "vitrine/ui/mainwindow/runconnections.h"
#include "vitrine/ui/widgets/tabelamodel.h"

#include <QLabel>
#include <QProgressBar>
#include <QTableView>

namespace vitrine {

namespace {

// The box of a sale's step that failed.
QString falhaDaVenda(const Importacao &importacao)
{
    switch (importacao.etapa) {
    case Etapa::Cliente: return QStringLiteral("Erro no CADASTRO do Cliente! ") + importacao.mensagem;
    case Etapa::Cabecalho: return QStringLiteral("Erro no CADASTRO DAV! ") + importacao.mensagem;
    case Etapa::Item: return QStringLiteral("Erro inserir produto na DAV!");
    case Etapa::Produto: return QStringLiteral("Erro no CADASTRO do PRODUTO! ") + importacao.mensagem;
    case Etapa::Fechamento: break;
    }
    return QStringLiteral("Erro commit nos itens das DAV´s...Rolback!");
}

const EspecieDeOrigem kVenda{QStringLiteral("Venda"),
                             QStringLiteral("Venda %1 gravada na DAV %2, mas não marcada no site, VERIFIQUE!"),
                             falhaDaVenda};

// Each listed sale keeps its store in the list's first column.
std::vector<QStringList> comLoja(int codigo, std::vector<QStringList> vendas)
{
    for (QStringList &venda : vendas) venda.prepend(QString::number(codigo));
    return vendas;
}

}  // namespace

void TFormPrincipal::VerifPedido_Rest()
{
    Status(QStringLiteral("Atualizando aguarde..."));
    vLojaSel = vPedidoSel = QStringLiteral("0");
    TabSheetRecebe->reiniciarLista();
    runJob(
        [this, database = vCaminhoBanco, modo = vParamModo](std::stop_token stop) {
            ConexoesDoTrabalho c(database);
            for (const Loja &loja : c.local.lojasComHost()) {
                if (stop.stop_requested()) return;
                runner_.post([this, loja] { mostrarLoja(loja.cod_empresa, loja.nome); });
                Conexao_MySql(c.web, loja, modo);
                runner_.post([this, linhas = comLoja(loja.cod_empresa, vendasDaLoja(c.web))] {
                    acrescentarPedidos(linhas);
                });
            }
        },
        [this] { TabSheetRecebe->StringGrid1->setCurrentCell(1, 0); });
}

void TFormPrincipal::BuscarPedRest()
{
    runJob([this, database = vCaminhoBanco, modo = vParamModo, codigoLoja = vLojaSel.toInt(),
            pedido = vPedidoSel](std::stop_token) {
        ConexoesDoTrabalho c(database);
        // The sale's own store; before any listing, the first store with a host.
        const Loja loja = c.loja(codigoLoja);
        runner_.post([this, loja] { mostrarLoja(loja.cod_empresa, loja.nome); });
        Conexao_MySql(c.web, loja, modo);
        const Tabela venda = vendaDaLoja(c.web, pedido);
        runner_.post([this, venda] {
            TabSheetRecebe->ModeloPedidoRest->setTabela(venda);
            TabSheetRecebe->ModeloItens->setTabela({});
            setPaginaAtual(TabSheetRecebe->TSSelecionarPedido);
        });
        if (venda.linhas.empty() || venda.linhas.front().value(0).isEmpty()) return;
        runner_.post([this, itens = itensDaVenda(c.web, pedido), pedido] {
            TabSheetRecebe->ModeloItens->setTabela(itens);
            TabSheetRecebe->DBGridItemPedido->show();
            TabSheetRecebe->LabelPedSelec->setText(QStringLiteral("Pedido: ") + pedido);
            setTabVisivel(TabSheetRecebe->TSReceberPed, false);
            Status({});
        });
    });
}

void TFormPrincipal::Import_Pedido_Rest(const QString &)
{
    runImport(
        [this, database = vCaminhoBanco, modo = vParamModo, codigoLoja = lojaAtual_,
         pedido = vPedidoSel](std::stop_token, ResumoImportacao &resumo) {
            ConexoesDoTrabalho c(database);
            if (!tabelaDeOrigens(c.local)) return;
            const Loja loja = c.loja(codigoLoja);
            Conexao_MySql(c.web, loja, modo);
            const std::optional<VendaRestaurante> venda = lerVenda(c.web, pedido);
            if (venda) {
                if (const QString recusa = venda->recusa(); !recusa.isEmpty()) {
                    resumo.recusas << recusa;
                    return;
                }
                // The one sale loaded is the count of the import's progress.
                runner_.post([this] { TabSheetRecebe->ProgressBarRecebe->setMaximum(1); });
                if (!venda->clienteLoja && !clienteNaSuite(c.local, *venda))
                    avisar(QStringLiteral("ERRO. Cliente do Pedido não cadastrado no Site!"));
                const Importacao importacao = importarVenda(c.local, c.web, loja.cod_empresa, *venda);
                for (const QString &aviso : importacao.avisos) avisar(aviso);
                if (!concluirImportacao(venda->id, kVenda, loja.cod_empresa, importacao, resumo) ||
                    importacao.recusada())
                    return;
                if (importacao.resultado == Importacao::Resultado::Gravada) {
                    const Entrega entrega = vitrine::Enviar_NFCe(c.local, QString::number(importacao.numero),
                                                                 QStringLiteral("1"));
                    runner_.onOwnerThread([&] { mostrarEntrega(entrega); });
                }
            }
            statusDoTrabalho({});
            avisar(QStringLiteral("Concluído"));
        },
        [this] {
            setPaginaAtual(TabSheetRecebe->TSReceberPed);
            VerifPedido_Rest();
        });
}

}  // namespace vitrine
