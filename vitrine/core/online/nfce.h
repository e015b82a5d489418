#pragma once
// The online system's NFC-e cash sales copied into the PDV database of the
// first terminal (VENDAS, ITENS_VENDA, and PRODUTO for a product it lacks),
// each marked "S" in `observacao` once it is there. A sale is written in
// one transaction of the terminal's database, its mark in one of the online
// system's on the sale row locked and still unmarked, committed after the
// terminal's: a failing sale leaves nothing and is tried again next run,
// and two stations import each sale once.

#include <QString>

#include <cstdint>

namespace fb {
class Transaction;
}

namespace vitrine {

class ExecucaoOnline;
class OnlineDb;
class OnlineView;

// The sale import of the current store.
void Integrador_NFCe(ExecucaoOnline &execucao);

// The items of online sale `id_venda` written under `COD_VEN` in the
// terminal's transaction `tx`, each product registered first; `nfcnumero`
// is only shown. Any failure throws.
void Importar_Itens(OnlineDb &online, fb::Transaction &tx, int64_t id_venda, int64_t COD_VEN,
                    const QString &nfcnumero, OnlineView &view);

// The terminal's PRODUTO row of product `codigo`, inserted when it is
// missing. A failure throws FalhaCadastro, unless the terminal took that key
// meanwhile (fb::Error, and the sale is written again).
void Cadastrar_Produto(fb::Transaction &tx, int64_t codigo, const QString &descricao, const QString &ncm);

struct FalhaCadastro {
    QString mensagem;
};

}  // namespace vitrine
