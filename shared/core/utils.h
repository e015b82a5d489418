#pragma once
// The utility routines every program of the suite compiles in: text
// alignment and cutting, dates and amounts in Portuguese words, CPF/CNPJ
// check digits, an executable's version and one HTTPS request. They keep no
// state, touch no database and show nothing. Texts count UTF-16 code units,
// as the programs always have; results keep their blanks exactly,
// because callers cut and align by them.

#include "platform/http/httpclient.h"
#include "platform/text/currency.h"

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <type_traits>

namespace shared {

// "05 de Março de 2024": the day keeps its leading zero. Throws
// text::ConversionError for a null date.
QString DataPorExtenso(const QDate &data);

// Some character is an ASCII capital "A" to "Z".
bool TemMaiuscula(const QString &texto);

// The amount in upper-case words with REAIS and CENTAVOS, blanks collapsed
// but a leading blank kept: 1000 gives " UM MIL, REAIS ". Zero or less gives
// a single blank.
QString ValorPorExtenso(text::Currency valor);

// The words of a group of three digits ("115" -> "CENTO E  QUINZE "), with
// the double blanks that ValorPorExtenso collapses; "000" gives one blank.
// Throws std::invalid_argument for anything but three digits.
QString CentenaPorExtenso(const QString &grupo);

// Every run of blanks reduced to one blank.
QString RemoveEspacosDuplos(QString texto);

// Exactly `largura` characters: the value with `decimais` decimals and a
// "." separator, rounded half away from zero, zeros in front; a longer text
// loses its leading characters, a negative one keeps its "-" after the
// zeros. The double form is for quantities the database keeps in floating
// point, never for money.
QString FormataNumeroZeros(int largura, int decimais, text::Currency valor);
QString FormataNumeroZeros(int largura, int decimais, double valor);

QString RepeteTexto(const QString &texto, int vezes);
QString GeraEspacos(int quantidade);
// `texto` right-aligned in `largura` characters behind `caractere`; a longer
// text keeps its last `largura` characters.
QString PreencheCopiaEsquerda(const QString &texto, int largura, QChar caractere);
// `texto` centred in `largura` characters of `caractere`, an odd spare
// character going to the right; a longer text is cut on the right.
QString CentralizaTexto(const QString &texto, int largura, QChar caractere);
QString CopiaEsquerda(const QString &texto, int quantidade);
QString CopiaDireita(const QString &texto, int quantidade);

template <typename A, typename B>
std::common_type_t<std::decay_t<A>, std::decay_t<B>> Iif(bool condicao, const A &seVerdadeiro, const B &seFalso)
{
    using Result = std::common_type_t<std::decay_t<A>, std::decay_t<B>>;
    return condicao ? Result(seVerdadeiro) : Result(seFalso);
}

// The second date minus the first, in days, as the machine writes a number:
// "4", "-4", "0,5" (half a day). Callers convert it back.
QString DiferencaDatas(const QDateTime &data1, const QDateTime &data2);
QString DiferencaDatas(const QDate &data1, const QDate &data2);

// A CPF (11 digits) or CNPJ (14 digits) whose two check digits hold;
// punctuation is ignored.
bool ValidaCpfCnpj(const QString &texto);

// The digits "0" to "9" of the text, in order.
QString SoNumeros(const QString &texto);

// A money text without its ".", "R" and "$", trimmed: "R$ 1.234,56" gives
// "1234,56". Of two such characters in a row only the first goes.
QString LimpaValorMoeda(QString texto);

// Each occurrence of the one-character text `procurado` replaced by
// `novo`, scanning each position the text had on entry once: with an empty
// `novo` the character that moves into a cleared position is not examined.
QString TrocaCaractere(QString texto, const QString &procurado, const QString &novo);

// The four version numbers an executable carries (cmake's
// golm_embed_version), run together: 2.2.0.5 gives "2205". "1000" for a
// file that carries none or cannot be read.
QString VersaoArquivo(const QString &nomeArquivo);
// The digits of VersaoArquivo with a dot before the 2nd, 3rd and 4th
// ("1072" gives "1.0.7.2").
QString versaoPontuada(const QString &digitos);
// The version as DAV and Acerto show it: "v " and versaoPontuada
// ("v 1.0.7.2").
QString versaoComPontos(const QString &digitos);

// The warning with which DAV and Acerto refuse to start when the company
// keeps its opening date (EMPRESA.USAR_CONTROLE_ABERTURA "SIM") and the
// computer's date is not EMPRESA.DataAtualiza; nullopt when they may start.
std::optional<QString> avisoDataSistema(const QString &usarControleAbertura, const QDate &dataAtualiza,
                                        const QDate &hoje);

// The request settings of GetInfor: TLS 1.2 only, 2 s time-outs, up to 35
// redirects, a browser's user agent and form headers.
http::Settings GetInforSettings();
// The body of an HTTPS GET answered with status 100 or 200; empty for any
// other status or failure. Blocks for up to the time-outs: callers on the
// GUI thread run it on a worker.
QString GetInfor(const QString &url, const http::Settings &settings = GetInforSettings());

}  // namespace shared
