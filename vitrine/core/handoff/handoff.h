#pragma once
// The hand-off of a suite DAV to a PDV terminal, whose own program then
// issues the fiscal coupon: the seller (when the terminal lacks it), the
// header as an ORCAMENTO row and the items as ITENS_ORCAMENTO rows, all in
// one transaction of the terminal's database, so that a failure leaves
// nothing there and the DAV can be handed off again.

#include <QString>

namespace vitrine {

class TDMLocal;

// The whole number of key `campo` in section `titulo` of the INI file
// `caminhoArq`; 1 when the file does not exist or the number is 0. A
// missing key or a text that is no number throws text::ConversionError.
int buscaINI(const QString &caminhoArq, const QString &titulo, const QString &campo);

// What a hand-off did.
struct Entrega {
    enum class Resultado {
        Enviada,           // the terminal has the DAV
        DavNaoEncontrada,  // no MOV row of that number: nothing was tried
        SemConexao,        // the terminal's database could not be opened, or was lost on the way: nothing stays
        JaEnviada,         // the terminal has this DAV already
        Falhou,            // the cash register number, the seller or the header failed
        ItemFalhou,        // an item failed (`codigo` is its product code)
    };
    Resultado resultado = Resultado::Enviada;
    QString endereco{};  // SemConexao: the terminal's connection text
    QString codigo{};    // ItemFalhou: the item's CODP
    QString mensagem{};  // Falhou, ItemFalhou: the failure's message
};

// Hands DAV `vDAV` to the terminal of the first TERMINAL row, with seller
// `vCodFunc` (the seller row's code; the header always names seller 1).
// Needs the suite connection. The terminal's ORCAMENTO.CODIGO is its
// highest plus one, read in the hand-off's transaction; when the terminal
// took that code meanwhile the hand-off is made again, a bounded number of
// times. DB_FRENTE stays connected.
Entrega Enviar_NFCe(TDMLocal &dm, const QString &vDAV, const QString &vCodFunc);

}  // namespace vitrine
