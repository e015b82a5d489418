#include "escriba/core/pdvimport/textimport.h"

#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/program/errors.h"
#include "escriba/core/program/state.h"
#include "platform/fb/query.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"
#include "platform/text/codepage.h"
#include "platform/text/conversionerror.h"
#include "platform/text/datetimeformat.h"
#include "platform/text/numberparse.h"
#include "shared/core/db/suitedb.h"
#include "shared/core/db/transaction.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace escriba {

namespace {

const QString kPdv = QStringLiteral("PDV");

// The rows are committed one by one, as the readers of other stations may
// be waiting for them.
template <class Work>
auto committed(fb::Database &db, Work &&work)
{
    return shared::inTransaction(db, fb::TxOptions::readCommitted(), std::forward<Work>(work));
}

// A line of an export; positions are 1-based, as in the published layout.
class Line {
public:
    explicit Line(QString text) : text_(std::move(text)) {}

    QString at(int position, int length) const { return text_.mid(position - 1, length); }

    QDate date(int position) const
    {
        const QString digits = at(position, 8);
        const QDate day = QDate::fromString(digits, QStringLiteral("yyyyMMdd"));
        if (!day.isValid()) throw text::ConversionError(QStringLiteral("'%1' is not a valid date").arg(digits));
        return day;
    }

    int64_t number(int position, int length) const
    {
        const QString digits = at(position, length).trimmed();
        bool ok = false;
        const int64_t value = digits.toLongLong(&ok);
        if (!ok) throw text::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(digits));
        return value;
    }

    // Digits with `decimals` implied decimals: 12345 with two is 123,45.
    text::Currency amount(int position, int length, int decimals) const
    {
        const QString digits = at(position, length);
        return text::StrToCurr(digits.left(digits.size() - decimals) + u',' + digits.right(decimals));
    }

private:
    QString text_;
};

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível abrir o arquivo %1").arg(path).toStdString());
    QStringList lines = text::fromWin1252(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
    }
    return lines;
}

// The order number of a new reduction: the current one with three digits,
// or the line's own while the current one is "000"; it becomes the current
// one. One that is no number stays as it is.
QString orderNumber(QString &ordem, const Line &line)
{
    const QString current = ordem.trimmed();
    if (current == QLatin1String("000")) {
        ordem = line.at(32, 3);
    } else {
        bool ok = false;
        const int64_t number = current.toLongLong(&ok);
        ordem = ok ? QString::number(number).rightJustified(3, u'0') : current;
    }
    return ordem;
}

class Importer {
public:
    Importer(fb::Database &db, QString &ordem, const ImportView &view) : db_(db), ordem_(ordem), view_(view) {}

    void read(const QString &path)
    {
        view_.progress(QStringLiteral("Conectando Banco de Dados"));
        for (const QString &text : linesOf(path)) {
            const Line line(text);
            if (text.startsWith(QLatin1String("60M")))
                master(line);
            else if (text.startsWith(QLatin1String("60D")))
                daily(line);
            else if (text.startsWith(QLatin1String("60I")))
                item(line);
            else if (text.startsWith(QLatin1String("60R")))
                monthly(line);
            else if (text.startsWith(QLatin1String("60A")))
                analytic(line);
            else if (text.startsWith(QLatin1String("75")))
                product(line);
            view_.pump();
        }
    }

private:
    // A row written, committed, unless the look-up finds one already.
    void addUnlessFound(const QString &lookup, const std::vector<fb::Value> &key, const QString &insert,
                        const std::vector<fb::Value> &row)
    {
        committed(db_, [&](fb::Transaction &tx) {
            if (!fb::queryOne(tx, lookup, key)) fb::execute(tx, insert, row);
        });
    }

    QString dayOf(const Line &line)
    {
        lastDay_ = text::DateToStr(line.date(4));
        return lastDay_;
    }

    // The printer of the line's serial, registered as a new terminal
    // "PDV1" with its configuration when the database does not know it. The
    // two rows are one transaction: a stop between them would leave a
    // printer that every later import takes as known, without its
    // configuration for good.
    void registerPrinter()
    {
        committed(db_, [this](fb::Transaction &tx) {
            if (const auto found = fb::queryValue(
                    tx, QStringLiteral("SELECT FIRST 1 COD_TERMINAL FROM TERMINALF WHERE NSERIEECF = ?"), {serie_})) {
                terminal_ = found->asInt64();
                return;
            }
            terminal_ = fb::queryValue(tx, QStringLiteral("SELECT COALESCE(MAX(COD_TERMINAL), 0) + 1 FROM TERMINALF"))
                            ->asInt64();
            fb::execute(tx,
                        QStringLiteral("INSERT INTO TERMINALF (COD_TERMINAL, COD_EMPRESA, NSERIEECF, NOME_TERMINAL) "
                                       "VALUES (?, 1, ?, 'PDV1')"),
                        {terminal_, serie_});
            if (fb::queryOne(tx, QStringLiteral("SELECT FIRST 1 1 FROM CONFIMP WHERE NSERIEECF = ?"), {serie_})) return;
            view_.progress(QStringLiteral("Exportando :CONFIGURAÇÃO IMPRESSORA"));
            fb::execute(
                tx,
                QStringLiteral("INSERT INTO CONFIMP (REGISTRO, COD_TERMINAL, COD_EMPRESA, MODELODOCF, NSERIEMAQ, "
                               "NSERIEECF) VALUES (?, ?, 1, '2D', ?, ?)"),
                {terminal_, terminal_, serie_, serie_});
        });
    }

    void master(const Line &line)
    {
        serie_ = line.at(12, 20).trimmed();
        terminal_ = 0;
        registerPrinter();
        const QDate day = line.date(4);
        const QString dia = dayOf(line);
        committed(db_, [&](fb::Transaction &tx) {
            if (fb::queryOne(tx, QStringLiteral("SELECT FIRST 1 1 FROM RESUMOD WHERE DATA_MOV = ? AND NSERIEECF = ?"),
                             {day, serie_}))
                return;
            view_.progress(QStringLiteral("Exportando Mestre :") + dia);
            const QString cro = orderNumber(ordem_, line);
            bool ok = false;
            const int64_t croMov = cro.toLongLong(&ok);
            if (!ok) throw text::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(cro));
            fb::execute(tx,
                        QStringLiteral("INSERT INTO RESUMOD (COD_TERMINAL, NSERIEECF, COD_EMPRESA, DATA_MOV, CRO_MOV, "
                                       "MODELODOCF, SEQINI, SEQFIN, NREDUCOES, CRO, VLVENDAB, VLTOTGERAL) "
                                       "VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, CAST(? AS NUMERIC(18,2)), "
                                       "CAST(? AS NUMERIC(18,2)))"),
                        {terminal_, serie_, day, croMov, line.at(35, 2), line.number(37, 6), line.number(43, 6),
                         line.number(49, 6), line.at(55, 3), line.amount(58, 16, 2), line.amount(74, 16, 2)});
        });
    }

    // 60D and 60I lines are looked up under their own line's serial, the
    // one they are stored under, not the last 60M's: a line that comes
    // before its 60M is then found again when the file is imported again.
    void daily(const Line &line)
    {
        const QDate day = line.date(4);
        view_.progress(QStringLiteral("Exportando TIPO 60D :") + dayOf(line) + u'-' + line.at(32, 14));
        addUnlessFound(QStringLiteral("SELECT FIRST 1 1 FROM TIPO60D WHERE DATAEMISSAO = ? AND NSERIEECF = ? "
                                      "AND CODIGOPRODUTO = ?"),
                       {day, line.at(12, 20), line.at(32, 14)},
                       QStringLiteral("INSERT INTO TIPO60D (DATAEMISSAO, NSERIEECF, CODIGOPRODUTO, QUANTIDADE, VALOR, "
                                      "BCI, SIT_TRIB_ALIQ, VALORICMS) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {day, line.at(12, 20), line.at(32, 14), line.at(46, 13), line.at(59, 16), line.at(75, 16),
                        line.at(91, 4), line.at(95, 13)});
    }

    void item(const Line &line)
    {
        const QDate day = line.date(4);
        view_.progress(QStringLiteral("Exportando TIPO 60I :") + dayOf(line) + u'-' + line.at(43, 15));
        addUnlessFound(QStringLiteral("SELECT FIRST 1 1 FROM TIPO60I WHERE DATAEMISSAO = ? AND NSERIEECFO = ? "
                                      "AND NUMEROORDEM = ? AND NUMEROITEM = ?"),
                       {day, line.at(12, 20), line.at(34, 6), line.at(40, 3)},
                       QStringLiteral("INSERT INTO TIPO60I (DATAEMISSAO, NSERIEECFO, MODELO, NUMEROORDEM, NUMEROITEM, "
                                      "CODIGOPRODUTO, QUANTIDADE, VALOR, BCI, SIT_TRIB_ALIQ, VALORICMS) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {day, line.at(12, 20), line.at(32, 2), line.at(34, 6), line.at(40, 3), line.at(43, 14),
                        line.at(57, 13), line.at(70, 13), line.at(83, 12), line.at(95, 4), line.at(99, 12)});
    }

    void monthly(const Line &line)
    {
        const QString mesAno = line.at(4, 6).trimmed();
        const QString produto = line.at(10, 14).trimmed();
        view_.progress(QStringLiteral("Exportando TIPO 60R :") + mesAno + u'-' + produto);
        addUnlessFound(QStringLiteral("SELECT FIRST 1 1 FROM TIPO60R WHERE MES_ANO = ? AND CODIGOPRODUTO = ?"),
                       {mesAno, produto},
                       QStringLiteral("INSERT INTO TIPO60R (MES_ANO, CODIGOPRODUTO, QUANTIDADE, VALOR, BCI, "
                                      "SIT_TRIB_ALIQ) VALUES (?, ?, ?, ?, ?, ?)"),
                       {mesAno, produto, line.at(24, 13), line.at(37, 16), line.at(53, 16), line.at(69, 4)});
    }

    void product(const Line &line)
    {
        const QDate first = line.date(3);
        view_.progress(QStringLiteral("Exportando TIPO 75 :") + lastDay_ + QStringLiteral(" -") + line.at(19, 14));
        addUnlessFound(QStringLiteral("SELECT FIRST 1 1 FROM TIPO75 WHERE DATAINICIAL = ? AND CODIGOPRODUTO = ?"),
                       {first, line.at(19, 14)},
                       QStringLiteral("INSERT INTO TIPO75 (DATAINICIAL, DATAFINAL, CODIGOPRODUTO, NCM, DESCRICAO, "
                                      "UNIDADE_MEDIDA, ALIQ_IPI, ALIQ_ICMS, REDUZCAOBCI, BC_ICMS_ST) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {first, line.date(11), line.at(19, 14), line.at(33, 8), line.at(41, 53), line.at(94, 6),
                        line.at(100, 5), line.at(105, 4), line.at(109, 5), line.at(114, 13)});
    }

    // A situation's total of the day's reduction: substitution, exempt,
    // not taxed, cancelled and discounts in their own slots; a rate in the
    // first free one of the ten rate slots, unless it has one already.
    void analytic(const Line &line)
    {
        const QDate day = line.date(4);
        const QString dia = dayOf(line);
        view_.progress(QStringLiteral("Exportando Mestre :") + dia);
        const QString code = line.at(32, 4).trimmed();
        const text::Currency value = line.amount(36, 12, 2);
        committed(db_, [&](fb::Transaction &tx) {
            const std::optional<fb::Row> reducao = fb::queryOne(
                tx, QStringLiteral("SELECT * FROM RESUMOD WHERE DATA_MOV = ? AND NSERIEECF = ?"), {day, serie_});
            if (!reducao)
                throw std::runtime_error(QStringLiteral("Redução Z de %1 da impressora %2 não encontrada para o 60A")
                                             .arg(dia, serie_)
                                             .toStdString());
            const int slot = slotFor(*reducao, code);
            if (slot == 0) return;
            if (slot < 0) {
                logError(QStringLiteral("60A %1 de %2 da impressora %3: sem posição livre na redução")
                             .arg(code, dia, serie_));
                return;
            }
            const QString situacao = slot > 10 ? line.at(32, 4) : code;
            fb::execute(tx,
                        QStringLiteral("UPDATE RESUMOD SET T%1 = ?, V%1 = CAST(? AS NUMERIC(18,2)) "
                                       "WHERE DATA_MOV = ? AND NSERIEECF = ?")
                            .arg(slot),
                        {situacao, value, day, serie_});
        });
    }

    // The slot of a 60A code: 11 to 15 for "F", "I", "N", "CANC" and
    // "DESC"; for a rate, 0 when a rate slot holds it already, the first
    // empty one of 1 to 10, or -1 when all ten are taken.
    static int slotFor(const fb::Row &reducao, const QString &code)
    {
        static const QStringList kOwnSlots{QStringLiteral("F"), QStringLiteral("I"), QStringLiteral("N"),
                                           QStringLiteral("CANC"), QStringLiteral("DESC")};
        if (const qsizetype own = kOwnSlots.indexOf(code); own >= 0) return int(own) + 11;
        for (int n = 1; n <= 10; ++n) {
            if (reducao[QStringLiteral("T%1").arg(n)].asString().trimmed() == code) return 0;
        }
        for (int n = 1; n <= 10; ++n) {
            if (reducao[QStringLiteral("V%1").arg(n)].isNull()) return n;
        }
        return -1;
    }

    fb::Database &db_;
    QString &ordem_;
    const ImportView &view_;
    QString serie_;
    int64_t terminal_ = 0;
    QString lastDay_;
};

}  // namespace

PdvSettings readPdvSettings()
{
    ini::IniFile conf(paths::confIni());
    const auto withDefault = [&conf](const char *key, const char *def) {
        const QString name = QLatin1String(key);
        if (!conf.valueExists(kPdv, name)) conf.writeString(kPdv, name, QLatin1String(def));
        return conf.readString(kPdv, name);
    };
    PdvSettings settings;
    settings.localEnvioArq = conf.readOrWriteDefault(kPdv, QStringLiteral("Local_Envio_arq"), QStringLiteral("0"));
    settings.alimentarSintegra = withDefault("Alimentar_Sintegra", "SIM");
    settings.terminal = withDefault("TERMINAL", "0");
    settings.nEcf = withDefault("N_ECF", "0");
    return settings;
}

QStringList textFiles(const QString &folder, bool processed)
{
    return QDir(folder).entryList({processed ? QStringLiteral("*.TX_") : QStringLiteral("*.TXT")}, QDir::Files,
                                  QDir::Name | QDir::IgnoreCase);
}

bool markProcessed(const QString &path)
{
    QString renamed = path;
    renamed.back() = u'_';
    return QFile::rename(path, renamed);
}

void Gravar_GDB(fb::Database &sintegra, const QString &path, QString &ordem, const ImportView &view)
{
    Importer(sintegra, ordem, view).read(path);
}

void Gravar_ESTOQUE_GOLM(fb::Database &suite, const QString &path, const ImportView &view)
{
    for (const QString &text : linesOf(path)) {
        view.pump();
        if (!text.startsWith(QLatin1String("74"))) continue;
        const Line line(text);
        const int64_t codigo = line.number(11, 14);
        committed(suite, [&](fb::Transaction &tx) {
            if (fb::queryOne(tx, QStringLiteral("SELECT FIRST 1 1 FROM ESTOQUE_INI WHERE CODIGO = ?"), {codigo}))
                return;
            fb::execute(tx,
                        QStringLiteral("INSERT INTO ESTOQUE_INI (NREG, GRUPO, DATA_INV, CODIGO, ESTOQUE, CODIGOBARRA) "
                                       "VALUES (GEN_ID(ESTOQUE_INI_NREG_GEN, 1), '1', ?, ?, ?, ?)"),
                        {QDate(2009, 12, 31), codigo, line.amount(25, 13, 3), line.at(11, 14)});
        });
    }
}

TextImport::TextImport(TDtm04 &dm) : dm_(dm) {}

TextImport::~TextImport() = default;

TextImport::Opening TextImport::open()
{
    db_.reset();
    const std::optional<fb::Row> empresa = dm_.TQEmpresa();
    const QString caminho = empresa ? empresa->value("CAMINHO_SINTEGRA").asString() : QString();
    if (caminho.isEmpty()) return Opening::NoPath;
    try {
        db_ = std::make_unique<fb::Database>(fb::Database::attach(shared::suiteConnectParams(caminho)));
    } catch (const std::exception &) {
        return Opening::Failed;
    }
    return Opening::Opened;
}

void TextImport::importFile(const QString &path, const QString &nEcf, const ImportView &view)
{
    if (!numeroOrdemEcf) numeroOrdemEcf = nEcf;
    Gravar_GDB(*db_, path, *numeroOrdemEcf, view);
}

void TextImport::importStock(const QString &path, const ImportView &view)
{
    Gravar_ESTOQUE_GOLM(dm_.suite(), path, view);
}

}  // namespace escriba
