// The Recebe page: the order list, the chosen order with its items and the
// import of web-shop orders as DAVs. The buttons send the restaurant mode
// to its own routines (restaurantsales.cpp).
#include "vitrine/ui/mainwindow/mainwindow.h"

#include "platform/dialogs/dialogs.h"
#include "shared/ui/stringgrid.h"
#include "vitrine/core/orders/origens.h"
#include "vitrine/core/orders/shop.h"
#include "vitrine/core/program/exceptionlog.h"
#include "vitrine/core/program/settings.h"
#include "vitrine/core/program/state.h"
#include "vitrine/ui/mainwindow/pages/recebepage.h"
#include "vitrine/ui/mainwindow/runconnections.h"
#include "vitrine/ui/widgets/tabelamodel.h"

#include <QLabel>
#include <QProgressBar>
#include <QTableView>

namespace vitrine {

namespace {

bool emModoLoja() { return vModo == QLatin1String("LOJA"); }

// The box of a shop order's step that failed.
QString falhaDoPedido(const Importacao &importacao)
{
    switch (importacao.etapa) {
    case Etapa::Cliente:
        return QStringLiteral("Impossível continuar... Aconteceu um erro no CADASTRO do Cliente! ") +
               importacao.mensagem;
    case Etapa::Cabecalho: return QStringLiteral("Erro ao criar a DAV! ") + importacao.mensagem;
    case Etapa::Item:
    case Etapa::Produto:
        return QStringLiteral("Impossível continuar...Aconteceu um erro Na hora Inserir um do(s) Produto(s) da DAV!");
    case Etapa::Fechamento: break;
    }
    return QStringLiteral("Impossível continuar...Commit nos itens das DAV´s...Rolback!");
}

const EspecieDeOrigem kPedido{QStringLiteral("Pedido"),
                              QStringLiteral("Pedido %1 gravado na DAV %2, mas não marcado no site, VERIFIQUE!"),
                              falhaDoPedido};

}  // namespace

void TFormPrincipal::BTVerificarClick()
{
    Status(QStringLiteral("Verificando pedido aguarde..."));
    if (emModoLoja())
        VerifPedido_Ecommerce();
    else
        VerifPedido_Rest();
}

void TFormPrincipal::StringGrid1Click(int row)
{
    const shared::TextGrid &cells = TabSheetRecebe->StringGrid1->cells();
    vLojaSel = cells.cell(0, row).left(1);
    vPedidoSel = cells.cell(1, row);
    TabSheetRecebe->LBLoja->setText(vLojaSel);
    TabSheetRecebe->LBPedido->setText(vPedidoSel);
}

void TFormPrincipal::RBAguardado_PgtoClick() { TabSheetRecebe->StringGrid1->cells().clearCells(1); }

void TFormPrincipal::Pgto_ConfirmadoClick() { TabSheetRecebe->StringGrid1->cells().clearCells(1); }

void TFormPrincipal::BTCarregarPedidoClick()
{
    Status(QStringLiteral("Carregando pedido aguarde..."));
    if (emModoLoja())
        BuscarPedEcommerce();
    else
        BuscarPedRest();
}

void TFormPrincipal::TSReceberPedShow() { setTabVisivel(TabSheetRecebe->TSSelecionarPedido, false); }

void TFormPrincipal::mostrarLoja(int codigo, const QString &nome)
{
    lojaAtual_ = codigo;
    TabSheetRecebe->LabelLoja->setText(QStringLiteral("Loja:") + nome);
}

void TFormPrincipal::acrescentarPedidos(const std::vector<QStringList> &linhas)
{
    const int primeira = TabSheetRecebe->acrescentarLinhas(linhas);
    // The listing's first row is the chosen one until the user clicks another.
    if (primeira == 1) StringGrid1Click(primeira);
}

void TFormPrincipal::passoDoProgresso()
{
    QProgressBar *bar = TabSheetRecebe->ProgressBarRecebe;
    bar->setValue(bar->value() + 1);
}

void TFormPrincipal::VerifPedido_Ecommerce()
{
    vLojaSel = vPedidoSel = QStringLiteral("0");
    TabSheetRecebe->reiniciarLista();
    runJob([this, database = vCaminhoBanco, modo = vParamModo,
            estado = TabSheetRecebe->estadoEscolhido()](std::stop_token stop) {
        ConexoesDoTrabalho c(database);
        for (const Loja &loja : c.local.lojasComHost()) {
            if (stop.stop_requested()) return;
            runner_.post([this, loja] { mostrarLoja(loja.cod_empresa, loja.nome); });
            // A store that cannot be reached ends the listing.
            if (!Conexao_MySql(c.web, loja, modo)) return;
            runner_.post([this, linhas = pedidosDaLoja(c.web, estado)] { acrescentarPedidos(linhas); });
        }
    });
}

void TFormPrincipal::BuscarPedEcommerce()
{
    RecebePage *recebe = TabSheetRecebe;
    recebe->DBGridPedido->show();
    if (vLojaSel == QLatin1String("0") || vLojaSel.isEmpty()) {
        Status({});
        dialogs::messageDlg(QStringLiteral("Favor selecionar um pedido!"), dialogs::DlgType::Warning,
                            dialogs::Button::Yes);
        return;
    }
    setTabVisivel(recebe->TSReceberPed, false);
    Status({});
    // A prefix that starts with no store code names no store (-1), not the
    // first one (0), which could hold another order of that number.
    bool codigo = false;
    const int codigoLoja = vLojaSel.toInt(&codigo);
    runJob([this, database = vCaminhoBanco, modo = vParamModo, estado = recebe->estadoEscolhido(),
            codigoLoja = codigo ? codigoLoja : -1, pedido = vPedidoSel](std::stop_token) {
        ConexoesDoTrabalho c(database);
        const Loja loja = c.loja(codigoLoja);
        runner_.post([this, loja, codigoLoja] { mostrarLoja(codigoLoja, loja.nome); });
        Conexao_MySql(c.web, loja, modo);
        runner_.post([this, tabela = pedidoDaLoja(c.web, pedido, estado)] {
            TabSheetRecebe->ModeloPedido->setTabela(tabela);
            setTabVisivel(TabSheetRecebe->TSSelecionarPedido, true);
            setPaginaAtual(TabSheetRecebe->TSSelecionarPedido);
        });
        runner_.post([this, itens = itensDoPedido(c.web, pedido), pedido] {
            TabSheetRecebe->ModeloItens->setTabela(itens);
            TabSheetRecebe->LabelPedSelec->setText(QStringLiteral("Pedido: ") + pedido);
        });
    });
}

void TFormPrincipal::DBGridPedidoCellClick()
{
    const QTableView *grid = TabSheetRecebe->DBGridPedido;
    const int row = std::max(grid->currentIndex().row(), 0);
    if (TabSheetRecebe->ModeloPedido->celula(row, 0).isEmpty()) return;
    recarregarItens();
}

void TFormPrincipal::recarregarItens()
{
    runJob([this, database = vCaminhoBanco, modo = vParamModo, codigoLoja = lojaAtual_,
            pedido = vPedidoSel](std::stop_token) {
        ConexoesDoTrabalho c(database);
        Conexao_MySql(c.web, c.loja(codigoLoja), modo);
        runner_.post([this, itens = itensDoPedido(c.web, pedido), pedido] {
            TabSheetRecebe->ModeloItens->setTabela(itens);
            TabSheetRecebe->LabelPedSelec->setText(QStringLiteral("Pedido: ") + pedido);
        });
    });
}

void TFormPrincipal::ButtonImpPedClick()
{
    RecebePage *recebe = TabSheetRecebe;
    Status(QStringLiteral("Importando aguarde..."));
    recebe->ProgressBarRecebe->setValue(0);
    if (recebe->LabelPedSelec->text() == QLatin1String("Pedido: 0")) {
        dialogs::showMessage(QStringLiteral("Selecione um Pedido abaixo para importar para DAV"));
        Status({});
        return;
    }
    if (emModoLoja()) {
        const int row = std::max(recebe->DBGridPedido->currentIndex().row(), 0);
        const QString pedido = recebe->ModeloPedido->celula(row, 1);
        // An empty order grid (the order had left its state when loaded)
        // names no order; an empty number would import every one.
        if (pedido.isEmpty()) {
            dialogs::showMessage(QStringLiteral("Nenhum Pedido para importar!"));
            Status({});
        } else {
            Import_Pedido(pedido);
        }
    } else {
        Import_Pedido_Rest(vPedidoSel);
    }
    // The order is on its way: the next import needs another one loaded.
    recebe->LabelPedSelec->setText(QStringLiteral("Pedido: 0"));
}

void TFormPrincipal::ButtonImpAllClick()
{
    TabSheetRecebe->ProgressBarRecebe->setValue(0);
    if (emModoLoja())
        Import_Pedido(QStringLiteral("0"));
    else
        Import_Pedido_Rest(QStringLiteral("0"));
}

void TFormPrincipal::SpeedButton2Click() { verificarLoja(2); }

void TFormPrincipal::SpeedButton3Click() { verificarLoja(3); }

void TFormPrincipal::verificarLoja(int codigo)
{
    DesconectaLocal();
    ConectaLocal();
    local_.posicionarLoja(codigo);
    lojaAtual_ = codigo;
    Conexao_MySql();
}

void TFormPrincipal::Import_Pedido(const QString &Pedido)
{
    runImport([this, database = vCaminhoBanco, modo = vParamModo, estado = TabSheetRecebe->estadoEscolhido(),
               codigoLoja = lojaAtual_, Pedido](std::stop_token stop, ResumoImportacao &resumo) {
        ConexoesDoTrabalho c(database);
        if (!tabelaDeOrigens(c.local)) return;
        const Loja loja = c.loja(codigoLoja);
        Conexao_MySql(c.web, loja, modo);
        const int importado = estadoImportado(c.web);
        if (estadoLido(importado)) {
            avisar(QStringLiteral("O estado \"Importado para o Golm\" da loja tem o código %1, o de pedidos a "
                                  "importar: nenhum pedido importado, VERIFIQUE!")
                       .arg(importado));
            return;
        }
        if (!c.web.conectado()) Conexao_MySql(c.web, loja, modo);
        const QStringList pedidos = pedidosParaImportar(c.web, Pedido, estado);
        if (pedidos.isEmpty()) {
            avisar(QStringLiteral("Nenhum Pedido para importar!"));
            return;
        }
        runner_.post([this, total = pedidos.size()] { TabSheetRecebe->ProgressBarRecebe->setMaximum(total); });
        // An order refused waits in the shop; the run goes on with the next.
        for (const QString &id : pedidos) {
            if (stop.stop_requested()) return;
            std::optional<PedidoLoja> lido;
            try {
                lido = lerPedido(c.web, id);
            } catch (const ValorInvalido &e) {
                const QString aviso =
                    QStringLiteral("Pedido %1 com valor inválido: \"%2\", VERIFIQUE!").arg(id, e.valor);
                runner_.onOwnerThread([&] { logException(windowTitle(), aviso); });
                resumo.recusas << aviso;
                continue;
            }
            const PedidoLoja &pedido = *lido;
            if (const QString recusa = pedido.recusa(); !recusa.isEmpty()) {
                resumo.recusas << recusa;
                continue;
            }
            if (!pedido.clienteLoja && !clienteNaSuite(c.local, pedido))
                avisar(QStringLiteral("ERRO. Cliente do Pedido não cadastrado no Site!"));
            const Importacao importacao =
                importarPedido(c.local, c.web, loja.cod_empresa, pedido, estado, importado);
            if (!concluirImportacao(id, kPedido, loja.cod_empresa, importacao, resumo)) return;
        }
    });
}

bool TFormPrincipal::tabelaDeOrigens(TDMLocal &local)
{
    const QString falha = atualizarEcommerceDav(local.IBDatabase());
    if (falha.isEmpty()) return true;
    avisar(QStringLiteral("Nenhum pedido importado: ") + falha + QStringLiteral(", VERIFIQUE!"));
    return false;
}

bool TFormPrincipal::concluirImportacao(const QString &pedido, const EspecieDeOrigem &especie, int loja,
                                        const Importacao &importacao, ResumoImportacao &resumo)
{
    const QString quem = especie.nome + u' ' + pedido;
    switch (importacao.resultado) {
    case Importacao::Resultado::Gravada:
        Seta_NPedido(pedido);
        resumo.importados << QStringLiteral("%1 (DAV %2)").arg(quem).arg(importacao.numero);
        [[fallthrough]];
    case Importacao::Resultado::JaImportada:
        runner_.post([this] { passoDoProgresso(); });
        return true;
    case Importacao::Resultado::NaoMarcada:
        avisar(especie.naoMarcada.arg(pedido).arg(importacao.numero));
        return false;
    case Importacao::Resultado::Indistinta:
    case Importacao::Resultado::Alterada:
    case Importacao::Resultado::ItensAlterados:
    case Importacao::Resultado::MudouNaLeitura:
        resumo.recusas << recusaDaOrigem(quem, loja, importacao);
        return true;
    case Importacao::Resultado::Falhou: break;
    }
    avisar(especie.falha(importacao));
    // The box names the step; the log keeps the database's own words.
    if (importacao.etapa == Etapa::Fechamento)
        runner_.onOwnerThread([&] { logException(windowTitle(), importacao.mensagem); });
    return false;
}

}  // namespace vitrine
