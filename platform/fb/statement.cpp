#include "platform/fb/statement.h"

#include "platform/fb/client.h"
#include "platform/fb/database.h"
#include "platform/fb/error.h"
#include "platform/fb/transaction.h"
#include "platform/text/codepage.h"
#include "platform/text/currency.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace fb {

using namespace Firebird;
using detail::Slot;

namespace {

constexpr unsigned kBlobChunk = 32768;
// ISC_DATE counts days from 17 November 1858, Julian day 2400001.
constexpr qint64 kIscDateEpoch = 2400001;
// ISC_TIME counts ten-thousandths of a second.
constexpr unsigned kTimeUnitsPerMs = 10;

QString charsetName(unsigned id, const QString &connection)
{
    switch (id) {
    case 0: return QStringLiteral("NONE");
    case 1: return QStringLiteral("OCTETS");
    case 2: return QStringLiteral("ASCII");
    case 3:  // UNICODE_FSS
    case 4: return QStringLiteral("UTF8");
    case 11: return QStringLiteral("DOS850");
    case 21: return QStringLiteral("ISO-8859-1");
    case 45: return QStringLiteral("DOS860");
    case 53: return QStringLiteral("WIN1252");
    default: return connection;
    }
}

bool isText(unsigned type) { return type == SQL_TEXT || type == SQL_VARYING; }

template <class T>
T load(const unsigned char *p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T>
void store(unsigned char *p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

template <class I>
void releaseIf(I *&p)
{
    if (p) std::exchange(p, nullptr)->release();
}

template <class I>
struct Released {
    I *p;
    ~Released() { releaseIf(p); }
};

Slot describe(IMessageMetadata *meta, unsigned i, const QString &connection)
{
    auto *st = detail::status();
    Slot s;
    s.type = meta->getType(st, i);
    s.subType = meta->getSubType(st, i);
    s.scale = meta->getScale(st, i);
    s.length = meta->getLength(st, i);
    s.offset = meta->getOffset(st, i);
    s.nullOffset = meta->getNullOffset(st, i);
    const unsigned charset = meta->getCharSet(st, i);
    detail::check(st, connection);
    s.charset = charsetName(charset, connection);
    return s;
}

[[noreturn]] void refuse(size_t param, const Value &value, const Slot &slot)
{
    throwUsage(QStringLiteral("parameter %1: cannot bind a %2 value to SQL type %3")
                   .arg(param + 1)
                   .arg(QLatin1String(value.kindName()))
                   .arg(slot.type));
}

// Writes `scaled` (already in units of the column's scale) into an integer slot.
void storeInteger(unsigned char *buffer, const Slot &slot, text::Int128 scaled, size_t param)
{
    auto fits = [scaled](auto lo, auto hi) { return scaled >= lo && scaled <= hi; };
    unsigned char *p = buffer + slot.offset;
    bool ok = true;
    switch (slot.type) {
    case SQL_SHORT:
        if ((ok = fits(INT16_MIN, INT16_MAX))) store(p, static_cast<int16_t>(scaled));
        break;
    case SQL_LONG:
        if ((ok = fits(INT32_MIN, INT32_MAX))) store(p, static_cast<int32_t>(scaled));
        break;
    case SQL_INT64:
        if ((ok = fits(INT64_MIN, INT64_MAX))) store(p, static_cast<int64_t>(scaled));
        break;
    }
    if (!ok) throwUsage(QStringLiteral("parameter %1: value out of range for its column").arg(param + 1));
}

bool isInteger(unsigned type) { return type == SQL_SHORT || type == SQL_LONG || type == SQL_INT64; }

[[noreturn]] void tooLong(size_t param, size_t size, const Slot &slot)
{
    // The server takes no text longer than the parameter's described type,
    // even for LIKE: such a parameter needs a CAST to a wider type in the SQL.
    throwUsage(QStringLiteral("parameter %1: %2 bytes of text do not fit its %3 bytes").arg(param + 1).arg(size).arg(slot.length));
}

void storeVarying(unsigned char *buffer, const Slot &slot, const char *bytes, size_t size, size_t param)
{
    if (size > slot.length) tooLong(param, size, slot);
    unsigned char *p = buffer + slot.offset;
    store(p, static_cast<uint16_t>(size));
    std::memcpy(p + sizeof(uint16_t), bytes, size);
}

void storeText(unsigned char *buffer, const Slot &slot, const QString &text, size_t param)
{
    if (detail::isAscii(text)) {
        const auto size = static_cast<size_t>(text.size());
        if (size > slot.length) tooLong(param, size, slot);
        unsigned char *p = buffer + slot.offset;
        store(p, static_cast<uint16_t>(size));
        std::transform(text.cbegin(), text.cend(), p + sizeof(uint16_t),
                       [](QChar c) { return static_cast<unsigned char>(c.unicode()); });
        return;
    }
    const QByteArray bytes = text::toCodePage(text, slot.charset);
    storeVarying(buffer, slot, bytes.constData(), static_cast<size_t>(bytes.size()), param);
}

// Cancels a blob left open by a failed read or write.
class OpenBlob {
public:
    explicit OpenBlob(IBlob *blob) : blob_(blob) {}
    ~OpenBlob()
    {
        if (!blob_) return;
        auto *st = detail::status();
        blob_->cancel(st);
        if (st->getState() & IStatus::STATE_ERRORS) blob_->release();
    }
    OpenBlob(const OpenBlob &) = delete;
    OpenBlob &operator=(const OpenBlob &) = delete;

    IBlob *operator->() const { return blob_; }
    void close(const QString &charset)
    {
        auto *st = detail::status();
        blob_->close(st);
        detail::check(st, charset);
        blob_ = nullptr;
    }

private:
    IBlob *blob_;
};

ISC_QUAD writeBlob(const Database &db, ITransaction *tx, const char *bytes, size_t size)
{
    auto *st = detail::status();
    ISC_QUAD id{};
    OpenBlob blob(db.handle()->createBlob(st, tx, &id, 0, nullptr));
    detail::check(st, db.charset());
    for (size_t done = 0; done < size;) {
        const auto chunk = static_cast<unsigned>(std::min<size_t>(size - done, kBlobChunk));
        blob->putSegment(st, chunk, bytes + done);
        detail::check(st, db.charset());
        done += chunk;
    }
    blob.close(db.charset());
    return id;
}

QByteArray readBlob(const Database &db, ITransaction *tx, ISC_QUAD id)
{
    auto *st = detail::status();
    OpenBlob blob(db.handle()->openBlob(st, tx, &id, 0, nullptr));
    detail::check(st, db.charset());
    QByteArray bytes;
    char chunk[kBlobChunk];
    for (;;) {
        unsigned length = 0;
        const int result = blob->getSegment(st, sizeof chunk, chunk, &length);
        detail::check(st, db.charset());
        if (result == IStatus::RESULT_NO_DATA) break;
        bytes.append(chunk, length);
    }
    blob.close(db.charset());
    return bytes;
}

ISC_DATE toIscDate(const QDate &d) { return static_cast<ISC_DATE>(d.toJulianDay() - kIscDateEpoch); }
ISC_TIME toIscTime(const QTime &t) { return static_cast<ISC_TIME>(t.msecsSinceStartOfDay()) * kTimeUnitsPerMs; }
QDate fromIscDate(ISC_DATE d) { return QDate::fromJulianDay(d + kIscDateEpoch); }
QTime fromIscTime(ISC_TIME t) { return QTime::fromMSecsSinceStartOfDay(static_cast<int>(t / kTimeUnitsPerMs)); }

bool isNullTemporal(const Value &v)
{
    if (auto *d = std::get_if<QDate>(&v)) return d->isNull();
    if (auto *t = std::get_if<QTime>(&v)) return t->isNull();
    if (auto *dt = std::get_if<QDateTime>(&v)) return dt->isNull();
    return false;
}

}  // namespace

Statement::Statement(Database &db, const QString &sql) : db_(&db)
{
    Transaction tx(db, TxOptions::readOnlyCommitted());
    prepare(tx, sql);
    tx.commit();
}

Statement::Statement(Transaction &tx, const QString &sql) : db_(&tx.database())
{
    prepare(tx, sql);
}

Statement::~Statement() { releaseAll(); }

Statement::Statement(Statement &&o) noexcept
    : db_(o.db_),
      stmt_(std::exchange(o.stmt_, nullptr)),
      type_(o.type_),
      hasCursor_(o.hasCursor_),
      described_(std::exchange(o.described_, nullptr)),
      inMeta_(std::exchange(o.inMeta_, nullptr)),
      params_(std::move(o.params_)),
      inBuffer_(std::move(o.inBuffer_)),
      outMeta_(std::exchange(o.outMeta_, nullptr)),
      columns_(std::move(o.columns_)),
      names_(std::move(o.names_)),
      outBuffer_(std::move(o.outBuffer_)),
      cursor_(std::exchange(o.cursor_, nullptr)),
      rowTx_(std::exchange(o.rowTx_, nullptr)),
      pendingRow_(std::exchange(o.pendingRow_, false)),
      hasRow_(std::exchange(o.hasRow_, false))
{
}

void Statement::releaseAll()
{
    releaseCursor();
    releaseIf(described_);
    releaseIf(inMeta_);
    releaseIf(outMeta_);
    if (stmt_) {
        auto *st = detail::status();
        stmt_->free(st);
        // free() releases the interface only when it succeeds.
        if (st->getState() & IStatus::STATE_ERRORS) stmt_->release();
        stmt_ = nullptr;
    }
}

void Statement::prepare(Transaction &tx, const QString &sql)
{
    const QString &cs = db_->charset();
    auto *st = detail::status();
    const QByteArray text = detail::encode(sql, cs);
    stmt_ = db_->handle()->prepare(st, tx.handle(), static_cast<unsigned>(text.size()), text.constData(),
                                   SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
    detail::check(st, db_->handle(), cs);
    try {
        type_ = stmt_->getType(st);
        hasCursor_ = stmt_->getFlags(st) & IStatement::FLAG_HAS_CURSOR;
        detail::check(st, cs);
        if (type_ == isc_info_sql_stmt_start_trans || type_ == isc_info_sql_stmt_commit
            || type_ == isc_info_sql_stmt_rollback)
            throwUsage(QStringLiteral("transactions are started and ended through fb::Transaction: ") + sql);

        described_ = stmt_->getInputMetadata(st);
        detail::check(st, cs);
        const unsigned inCount = described_->getCount(st);
        detail::check(st, cs);
        params_.resize(inCount);
        layoutInput();

        outMeta_ = stmt_->getOutputMetadata(st);
        detail::check(st, cs);
        const unsigned outCount = outMeta_->getCount(st);
        detail::check(st, cs);
        QStringList names;
        for (unsigned i = 0; i < outCount; ++i) {
            columns_.push_back(describe(outMeta_, i, cs));
            const char *alias = outMeta_->getAlias(st, i);
            const char *field = outMeta_->getField(st, i);
            detail::check(st, cs);
            const char *name = alias && *alias ? alias : field;
            names.push_back(detail::decode(name, static_cast<qsizetype>(std::strlen(name)), cs));
        }
        names_ = std::make_shared<const QStringList>(std::move(names));
        outBuffer_.assign(outMeta_->getMessageLength(st), 0);
        detail::check(st, cs);
    } catch (...) {
        releaseAll();
        throw;
    }
}

// Sends CHAR parameters as VARCHAR of the same length: one way to write
// text, and no padding to compute.
void Statement::layoutInput()
{
    const QString &cs = db_->charset();
    auto *st = detail::status();
    Released<IMetadataBuilder> builder{described_->getBuilder(st)};
    detail::check(st, cs);
    for (unsigned i = 0; i < params_.size(); ++i) {
        if (described_->getType(st, i) != SQL_TEXT) continue;
        const unsigned charset = described_->getCharSet(st, i);
        const unsigned length = described_->getLength(st, i);
        builder.p->setType(st, i, SQL_VARYING);
        builder.p->setCharSet(st, i, charset);
        builder.p->setLength(st, i, length);
        detail::check(st, cs);
    }
    IMessageMetadata *meta = builder.p->getMetadata(st);
    detail::check(st, cs);
    releaseIf(inMeta_);
    inMeta_ = meta;
    for (unsigned i = 0; i < params_.size(); ++i) params_[i] = describe(inMeta_, i, cs);
    inBuffer_.assign(inMeta_->getMessageLength(st), 0);
    detail::check(st, cs);
}

void Statement::bind(size_t param, const Value &value, ITransaction *tx)
{
    const Slot &slot = params_[param];
    unsigned char *buffer = inBuffer_.data();
    unsigned char *p = buffer + slot.offset;
    const bool isNull = value.isNull() || isNullTemporal(value);
    store<int16_t>(buffer + slot.nullOffset, isNull ? -1 : 0);
    if (isNull || slot.type == SQL_NULL) return;

    auto put = [p](auto v) { store(p, v); };
    if (auto *i = std::get_if<int64_t>(&value)) {
        if (isInteger(slot.type)) {
            return storeInteger(buffer, slot, static_cast<text::Int128>(*i) * text::pow10(-slot.scale), param);
        }
        if (slot.type == SQL_DOUBLE) return put(static_cast<double>(*i));
        if (slot.type == SQL_FLOAT) return put(static_cast<float>(*i));
        if (slot.type == SQL_BOOLEAN && (*i == 0 || *i == 1)) return put(static_cast<FB_BOOLEAN>(*i));
        if (isText(slot.type)) return storeText(buffer, slot, QString::number(*i), param);
    } else if (auto *c = std::get_if<text::Currency>(&value)) {
        if (isInteger(slot.type)) {
            int64_t scaled = 0;
            try {
                scaled = c->toScaled(-slot.scale);
            } catch (const std::overflow_error &) {
                throwUsage(QStringLiteral("parameter %1: value out of range for its column").arg(param + 1));
            }
            return storeInteger(buffer, slot, scaled, param);
        }
    } else if (auto *s = std::get_if<QString>(&value)) {
        if (isText(slot.type)) return storeText(buffer, slot, *s, param);
        if (slot.type == SQL_BLOB) {
            const QByteArray bytes = text::toCodePage(*s, slot.charset);
            return put(writeBlob(*db_, tx, bytes.constData(), static_cast<size_t>(bytes.size())));
        }
    } else if (auto *b = std::get_if<QByteArray>(&value)) {
        if (isText(slot.type)) return storeVarying(buffer, slot, b->constData(), static_cast<size_t>(b->size()), param);
        if (slot.type == SQL_BLOB) return put(writeBlob(*db_, tx, b->constData(), static_cast<size_t>(b->size())));
    } else if (auto *d = std::get_if<QDate>(&value)) {
        if (slot.type == SQL_TYPE_DATE) return put(toIscDate(*d));
        if (slot.type == SQL_TIMESTAMP) return put(ISC_TIMESTAMP{toIscDate(*d), 0});
    } else if (auto *t = std::get_if<QTime>(&value)) {
        if (slot.type == SQL_TYPE_TIME) return put(toIscTime(*t));
    } else if (auto *dt = std::get_if<QDateTime>(&value)) {
        if (slot.type == SQL_TIMESTAMP) return put(ISC_TIMESTAMP{toIscDate(dt->date()), toIscTime(dt->time())});
        if (slot.type == SQL_TYPE_DATE) return put(toIscDate(dt->date()));
    } else if (auto *f = std::get_if<double>(&value)) {
        if (slot.type == SQL_DOUBLE) return put(*f);
        if (slot.type == SQL_FLOAT) return put(static_cast<float>(*f));
    }
    refuse(param, value, slot);
}

void Statement::execute(Transaction &tx, std::initializer_list<Value> params)
{
    execute(tx, std::span<const Value>(params.begin(), params.size()));
}

void Statement::execute(Transaction &tx, std::span<const Value> params)
{
    if (&tx.database() != db_) throwUsage(QStringLiteral("the transaction belongs to another attachment"));
    if (params.size() != params_.size())
        throwUsage(QStringLiteral("statement takes %1 parameters, %2 given").arg(params_.size()).arg(params.size()));
    releaseCursor();
    hasRow_ = pendingRow_ = false;
    ITransaction *t = tx.handle();
    // Kept statements would hold the tables being changed in use, and
    // would go on with what they were prepared against.
    if (isDdl()) tx.noteDdl();
    for (size_t i = 0; i < params.size(); ++i) bind(i, params[i], t);
    IMessageMetadata *inMeta = params_.empty() ? nullptr : inMeta_;
    unsigned char *inBuffer = params_.empty() ? nullptr : inBuffer_.data();
    auto *st = detail::status();
    if (hasCursor_) {
        cursor_ = stmt_->openCursor(st, t, inMeta, inBuffer, outMeta_, 0);
    } else if (columns_.empty()) {
        stmt_->execute(st, t, inMeta, inBuffer, nullptr, nullptr);
    } else {
        stmt_->execute(st, t, inMeta, inBuffer, outMeta_, outBuffer_.data());
        pendingRow_ = !(st->getState() & IStatus::STATE_ERRORS);
    }
    detail::check(st, db_->handle(), db_->charset());
    rowTx_ = t;
}

bool Statement::fetch()
{
    if (pendingRow_) {
        pendingRow_ = false;
        return hasRow_ = true;
    }
    hasRow_ = false;
    if (!cursor_) return false;
    auto *st = detail::status();
    const int result = cursor_->fetchNext(st, outBuffer_.data());
    detail::check(st, db_->handle(), db_->charset());
    if (result == IStatus::RESULT_OK) return hasRow_ = true;
    releaseCursor();
    return false;
}

void Statement::close()
{
    releaseCursor();
    hasRow_ = pendingRow_ = false;
}

void Statement::releaseCursor()
{
    if (!cursor_) return;
    auto *st = detail::status();
    cursor_->close(st);
    // The cursor is gone already when its transaction has ended.
    if (st->getState() & IStatus::STATE_ERRORS) cursor_->release();
    cursor_ = nullptr;
}

bool Statement::isDdl() const { return type_ == isc_info_sql_stmt_ddl; }

QString Statement::plan() const
{
    auto *st = detail::status();
    const char *text = stmt_->getPlan(st, false);
    detail::check(st, db_->charset());
    if (!text) return {};
    return detail::decode(text, static_cast<qsizetype>(std::strlen(text)), db_->charset()).trimmed();
}

uint64_t Statement::affectedRows() const
{
    auto *st = detail::status();
    const uint64_t n = stmt_->getAffectedRecords(st);
    detail::check(st, db_->charset());
    return n;
}

Value Statement::value(int column) const
{
    if (!hasRow_) throwUsage(QStringLiteral("no current row"));
    if (column < 0 || column >= columnCount()) throwUsage(QStringLiteral("no column %1").arg(column));
    const Slot &slot = columns_[static_cast<size_t>(column)];
    const unsigned char *p = outBuffer_.data() + slot.offset;
    if (load<int16_t>(outBuffer_.data() + slot.nullOffset) != 0) return {};
    switch (slot.type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const int64_t v = slot.type == SQL_SHORT ? load<int16_t>(p)
                          : slot.type == SQL_LONG ? load<int32_t>(p)
                                                  : load<int64_t>(p);
        if (slot.scale == 0) return v;
        try {
            return text::Currency::fromScaled(v, -slot.scale);
        } catch (const std::overflow_error &) {
            throwUsage(QStringLiteral("column %1 is out of the currency range").arg((*names_)[column]));
        }
    }
    case SQL_TEXT:
    case SQL_VARYING: {
        const bool varying = slot.type == SQL_VARYING;
        const char *bytes = reinterpret_cast<const char *>(p + (varying ? sizeof(uint16_t) : 0));
        const qsizetype size = varying ? load<uint16_t>(p) : slot.length;
        if (slot.charset == QLatin1String("OCTETS")) return QByteArray(bytes, size);
        return detail::decode(bytes, size, slot.charset);
    }
    case SQL_FLOAT: return static_cast<double>(load<float>(p));
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return load<double>(p);
    case SQL_TYPE_DATE: return fromIscDate(load<ISC_DATE>(p));
    case SQL_TYPE_TIME: return fromIscTime(load<ISC_TIME>(p));
    case SQL_TIMESTAMP: {
        const auto ts = load<ISC_TIMESTAMP>(p);
        return QDateTime(fromIscDate(ts.timestamp_date), fromIscTime(ts.timestamp_time));
    }
    case SQL_BOOLEAN: return static_cast<int64_t>(load<FB_BOOLEAN>(p) != 0);
    case SQL_BLOB: {
        const QByteArray bytes = readBlob(*db_, rowTx_, load<ISC_QUAD>(p));
        if (slot.subType != isc_blob_text) return bytes;
        return detail::decode(bytes.constData(), bytes.size(), slot.charset);
    }
    case SQL_NULL: return {};
    default:
        throwUsage(QStringLiteral("column %1 has SQL type %2, which is not supported").arg((*names_)[column]).arg(slot.type));
    }
}

Value Statement::value(QAnyStringView name) const
{
    const int i = columnIndex(name);
    if (i < 0) throwUsage(QStringLiteral("no column named %1").arg(name.toString()));
    return value(i);
}

Row Statement::row() const
{
    std::vector<Value> values;
    values.reserve(columns_.size());
    for (int i = 0; i < columnCount(); ++i) values.push_back(value(i));
    return Row(names_, std::move(values));
}

}  // namespace fb
