#include "shared/core/utils.h"

#include "platform/text/datetimeformat.h"
#include "platform/text/numberformat.h"
#include "platform/text/numberparse.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace shared {

namespace {

using namespace std::chrono_literals;

constexpr std::array<const char *, 12> kMeses = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                                 "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

constexpr std::array<const char *, 10> kCentenas = {"",           "CENTO",      "DUZENTOS",  "TREZENTOS",
                                                    "QUATROCENTOS", "QUINHENTOS", "SEISCENTOS", "SETECENTOS",
                                                    "OITOCENTOS", "NOVECENTOS"};
constexpr std::array<const char *, 10> kDezenasDez = {"",        "ONZE",      "DOZE",      "TREZE",   "QUATORZE",
                                                      "QUINZE",  "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE"};
constexpr std::array<const char *, 10> kDezenas = {"",          "DEZ",      "VINTE",   "TRINTA",  "QUARENTA",
                                                   "CINQUENTA", "SESSENTA", "SETENTA", "OITENTA", "NOVENTA"};
// "TREIS" is how the printed amounts have always read.
constexpr std::array<const char *, 10> kUnidades = {"",      "UM",   "DOIS", "TREIS", "QUATRO",
                                                    "CINCO", "SEIS", "SETE", "OITO",  "NOVE"};

// The scale word of each three-digit group of ValorPorExtenso, from the
// units group (last in the text) up; singular for a group of value 1.
struct Escala {
    const char *singular;
    const char *plural;
};
constexpr std::array<Escala, 5> kEscalas = {{{"   ", "   "},
                                             {"MIL,", "MIL,"},
                                             {"MILHAO,", "MILHÕES,"},
                                             {"BILHAO,", "BILHÕES,"},
                                             {"TRILHÃO,", "TRILHOES,"}}};

QString word(const char *utf8) { return QString::fromUtf8(utf8); }

// Delphi's Trim: every character up to the blank goes, control characters too.
QString delphiTrim(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s[begin].unicode() <= u' ') ++begin;
    while (end > begin && s[end - 1].unicode() <= u' ') --end;
    return s.mid(begin, end - begin);
}

QString fixedPattern(int decimais)
{
    return decimais > 0 ? QStringLiteral("0.") + QString(decimais, u'0') : QStringLiteral("0");
}

QString padWithZeros(int largura, const QString &formatted)
{
    if (largura <= 0) return {};
    // The pattern has no grouping, so the one comma is the decimal separator.
    const QString neutral = delphiTrim(QString(formatted).replace(u',', u'.'));
    return (QString(largura, u'0') + neutral).right(largura);
}

int digitAt(const QString &texto, qsizetype i) { return texto[i].unicode() - u'0'; }

// A date-time as a floating-point day count since 30/12/1899 (Delphi's),
// so differences round exactly as they always did.
double delphiDays(const QDate &date, const QTime &time)
{
    static const QDate epoch(1899, 12, 30);
    if (!date.isValid()) return 0.0;
    return static_cast<double>(epoch.daysTo(date)) + (time.isValid() ? time.msecsSinceStartOfDay() : 0) / 86400000.0;
}

// Weights from the last base digit to the first, starting at `first`;
// with `wrap`, back to 2 after 9 (CNPJ).
int checkDigit(const QString &base, int first, bool wrap, int extra)
{
    int sum = extra;
    int weight = first;
    for (qsizetype i = base.size() - 1; i >= 0; --i) {
        sum += digitAt(base, i) * weight;
        weight = (wrap && weight == 9) ? 2 : weight + 1;
    }
    const int r = 11 - sum % 11;
    return r < 10 ? r : 0;
}

std::optional<QString> versionAfterMarker(std::string_view rest)
{
    QString joined;
    for (int part = 0; part < 4; ++part) {
        size_t n = 0;
        while (n < rest.size() && n < 5 && rest[n] >= '0' && rest[n] <= '9') ++n;
        if (n == 0) return std::nullopt;
        const char terminator = part < 3 ? '.' : '\0';
        if (n >= rest.size() || rest[n] != terminator) return std::nullopt;
        joined += QString::number(QByteArrayView(rest.data(), static_cast<qsizetype>(n)).toInt());
        rest.remove_prefix(n + 1);
    }
    return joined;
}

}  // namespace

QString DataPorExtenso(const QDate &data)
{
    const QString curta = text::DateToStr(data);
    // A null date writes an empty text, whose month does not convert.
    const int mes = text::StrToInt(curta.mid(3, 2));
    return curta.mid(0, 2) + QStringLiteral(" de ") + word(kMeses[mes - 1]) + QStringLiteral(" de ") + curta.mid(6, 4);
}

bool TemMaiuscula(const QString &texto)
{
    return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

QString CentenaPorExtenso(const QString &grupo)
{
    if (grupo.size() != 3 || !std::all_of(grupo.begin(), grupo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        throw std::invalid_argument("CentenaPorExtenso takes three digits");
    }
    const int c = digitAt(grupo, 0);
    const int d = digitAt(grupo, 1);
    const int u = digitAt(grupo, 2);
    if (c + d + u == 0) return QStringLiteral(" ");

    QString w;
    if (c == 1 && d == 0 && u == 0) {
        w = QStringLiteral("CEM");
    } else {
        if (c > 0) w = word(kCentenas[c]) + (d + u > 0 ? QStringLiteral(" E ") : QStringLiteral(" "));
        if (d == 1 && u > 0) {
            w += u' ' + word(kDezenasDez[u]);
        } else {
            if (d > 0) w += u' ' + word(kDezenas[d]) + (u > 0 ? QStringLiteral(" E ") : QStringLiteral(" "));
            w += u > 0 ? u' ' + word(kUnidades[u]) : QStringLiteral(" ");
        }
    }
    return w + u' ';
}

QString ValorPorExtenso(text::Currency valor)
{
    QString result = QStringLiteral(" ");
    if (valor <= text::Currency()) return result;

    // Spelled from the amount rounded to cents as it is shown, so 0,995
    // reads UM REAL and not its truncated reais with no centavos.
    const QString s = FormataNumeroZeros(18, 2, valor);
    const int centavos = s.mid(16, 2).toInt();
    if (centavos > 0) {
        result = CentenaPorExtenso(QLatin1Char('0') + s.mid(16, 2)) +
                 (centavos == 1 ? QStringLiteral("CENTAVO") : QStringLiteral("CENTAVOS"));
    }
    const int64_t inteiro = s.left(15).toLongLong();
    if (inteiro > 0) {
        result = (inteiro == 1 ? QStringLiteral("REAL") : QStringLiteral(" REAIS")) +
                 (centavos > 0 ? QStringLiteral(" E") : QString()) + result;
    }
    for (size_t g = 0; g < kEscalas.size(); ++g) {
        const QString grupo = s.mid(12 - 3 * static_cast<qsizetype>(g), 3);
        const int valorGrupo = grupo.toInt();
        if (valorGrupo == 0) continue;
        const char *escala = valorGrupo == 1 ? kEscalas[g].singular : kEscalas[g].plural;
        result = CentenaPorExtenso(grupo) + word(escala) + u' ' + result;
    }
    return RemoveEspacosDuplos(result);
}

QString RemoveEspacosDuplos(QString texto)
{
    qsizetype out = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u' ' && out > 0 && texto[out - 1] == u' ') continue;
        texto[out++] = texto[i];
    }
    texto.truncate(out);
    return texto;
}

QString FormataNumeroZeros(int largura, int decimais, text::Currency valor)
{
    return padWithZeros(largura, text::FormatFloat(fixedPattern(decimais), valor));
}

QString FormataNumeroZeros(int largura, int decimais, double valor)
{
    return padWithZeros(largura, text::FormatFloat(fixedPattern(decimais), valor));
}

QString RepeteTexto(const QString &texto, int vezes) { return vezes > 0 ? texto.repeated(vezes) : QString(); }

QString GeraEspacos(int quantidade) { return quantidade > 0 ? QString(quantidade, u' ') : QString(); }

QString PreencheCopiaEsquerda(const QString &texto, int largura, QChar caractere)
{
    if (largura <= 0) return {};
    return (QString(largura, caractere) + texto).right(largura);
}

QString CentralizaTexto(const QString &texto, int largura, QChar caractere)
{
    if (largura <= 0) return {};
    const qsizetype k = (largura - texto.size()) / 2;
    const QString montado = QString(std::max<qsizetype>(k, 0), caractere) + texto +
                            QString(std::max<qsizetype>(k + 2, 0), caractere);
    return montado.left(largura);
}

QString CopiaEsquerda(const QString &texto, int quantidade)
{
    return quantidade > 0 ? texto.left(quantidade) : QString();
}

QString CopiaDireita(const QString &texto, int quantidade)
{
    return quantidade > 0 ? texto.right(quantidade) : QString();
}

QString DiferencaDatas(const QDateTime &data1, const QDateTime &data2)
{
    return text::FloatToStr(delphiDays(data2.date(), data2.time()) - delphiDays(data1.date(), data1.time()));
}

// Not through QDateTime: a day that starts at 01:00 (summer time) would
// give a fraction.
QString DiferencaDatas(const QDate &data1, const QDate &data2)
{
    return text::FloatToStr(delphiDays(data2, QTime()) - delphiDays(data1, QTime()));
}

bool ValidaCpfCnpj(const QString &texto)
{
    const QString t = SoNumeros(texto);
    if (t.size() != 11 && t.size() != 14) return false;
    const bool cnpj = t.size() == 14;
    const QString base = t.left(t.size() - 2);
    const int primeiro = checkDigit(base, 2, cnpj, 0);
    const int segundo = checkDigit(base, 3, cnpj, 2 * primeiro);
    return primeiro == digitAt(t, t.size() - 2) && segundo == digitAt(t, t.size() - 1);
}

QString SoNumeros(const QString &texto)
{
    QString out;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9') out += c;
    return out;
}

QString LimpaValorMoeda(QString texto)
{
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        for (QChar c : {QChar(u'.'), QChar(u'R'), QChar(u'$')}) {
            if (i < texto.size() && texto[i] == c) texto.remove(i, 1);
        }
    }
    return delphiTrim(texto);
}

QString TrocaCaractere(QString texto, const QString &procurado, const QString &novo)
{
    if (procurado.size() != 1) return texto;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i < texto.size() && texto[i] == procurado[0]) {
            texto.remove(i, 1);
            texto.insert(i, novo);
        }
    }
    return texto;
}

QString VersaoArquivo(const QString &nomeArquivo)
{
    static const QString kSemVersao = QStringLiteral("1000");
    QFile file(nomeArquivo);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return kSemVersao;
    const uchar *mapped = file.map(0, file.size());
    if (!mapped) return kSemVersao;
    const std::string_view bytes(reinterpret_cast<const char *>(mapped), static_cast<size_t>(file.size()));
    // Put together here so this routine's own text is not one more marker
    // in every program that links it.
    const std::string marker = std::string("GOLMVERSION") + '=';
    for (size_t at = bytes.find(marker); at != std::string_view::npos; at = bytes.find(marker, at + 1)) {
        if (auto version = versionAfterMarker(bytes.substr(at + marker.size()))) return *version;
    }
    return kSemVersao;
}

QString versaoPontuada(const QString &digitos)
{
    QString dotted = digitos;
    for (int position = 3; position >= 1; --position) {
        if (position < dotted.size()) dotted.insert(position, QLatin1Char('.'));
    }
    return dotted;
}

QString versaoComPontos(const QString &digitos) { return QStringLiteral("v ") + versaoPontuada(digitos); }

std::optional<QString> avisoDataSistema(const QString &usarControleAbertura, const QDate &dataAtualiza,
                                        const QDate &hoje)
{
    if (usarControleAbertura != QLatin1String("SIM") || dataAtualiza == hoje) return std::nullopt;
    return QStringLiteral("Data do computador não confere com a data do sistema, VERIFIQUE!\n"
                          "Data do computador: ") +
           text::DateToStr(hoje) + QStringLiteral("\nData do Sistema.....: ") + text::DateToStr(dataAtualiza);
}

http::Settings GetInforSettings()
{
    http::Settings s;
    s.connectTimeout = 2000ms;
    s.readTimeout = 2000ms;
    s.maxRedirects = 35;
    s.userAgent = QByteArrayLiteral("Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 Firefox/12.0");
    s.tlsMin = http::TlsVersion::Tls1_2;
    s.tlsMax = http::TlsVersion::Tls1_2;
    s.cipherList = QByteArrayLiteral("ALL:!EXPORT:!LOW:!aNULL:!eNULL:!SSLv2");
    s.cookies = true;
    s.headers = {{QByteArrayLiteral("Accept"), QByteArrayLiteral("text/html, */*")},
                 {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/x-www-form-urlencoded")}};
    return s;
}

QString GetInfor(const QString &url, const http::Settings &settings)
{
    try {
        http::Client client(settings);
        const http::Response answer = client.get(url);
        if (answer.completed() && (answer.status == 100 || answer.status == 200)) return answer.text();
    } catch (const std::exception &) {
        // Any failure answers empty, as the callers expect.
    }
    return {};
}

}  // namespace shared
