#include "bench/bare.h"

#include <QDate>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace bench {

using namespace Firebird;

namespace {

IMaster *master() { return fb_get_master_interface(); }

template <class T>
void put(unsigned char *p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

}  // namespace

BareDatabase::BareDatabase(const QString &database, const QString &user, const QString &password)
    : st_(master()->getStatus())
{
    IXpbBuilder *dpb = master()->getUtilInterface()->getXpbBuilder(&st_, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&st_, isc_dpb_user_name, user.toUtf8().constData());
    if (!password.isEmpty()) dpb->insertString(&st_, isc_dpb_password, password.toUtf8().constData());
    dpb->insertString(&st_, isc_dpb_lc_ctype, "WIN1252");
    const QByteArray path = database.toUtf8();
    provider_ = master()->getDispatcher();
    att_ = provider_->attachDatabase(&st_, path.constData(), dpb->getBufferLength(&st_), dpb->getBuffer(&st_));
    dpb->dispose();
    check();
}

BareDatabase::~BareDatabase()
{
    if (att_) att_->detach(&st_);
    provider_->release();
    st_.dispose();
}

void BareDatabase::check()
{
    if (!(st_.getState() & IStatus::STATE_ERRORS)) return;
    char message[1024];
    master()->getUtilInterface()->formatStatus(message, sizeof message, &st_);
    st_.init();
    throw std::runtime_error(message);
}

ITransaction *BareDatabase::begin(const unsigned char *tpb, unsigned length)
{
    ITransaction *tx = att_->startTransaction(&st_, length, tpb);
    check();
    return tx;
}

ITransaction *BareDatabase::beginWrite()
{
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                        isc_tpb_wait};
    return begin(tpb, sizeof tpb);
}

ITransaction *BareDatabase::beginRead()
{
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                        isc_tpb_wait};
    return begin(tpb, sizeof tpb);
}

void BareDatabase::commit(ITransaction *tx)
{
    tx->commit(&st_);
    check();
}

BareStatement::BareStatement(BareDatabase &db, const char *sql) : db_(db)
{
    CheckStatusWrapper &st = db.status();
    ITransaction *tx = db.beginRead();
    stmt_ = db.attachment()->prepare(&st, tx, 0, sql, SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
    db.check();
    db.commit(tx);
    in_ = stmt_->getInputMetadata(&st);
    out_ = stmt_->getOutputMetadata(&st);
    db.check();
    inFields_ = fields(in_, st);
    outFields_ = fields(out_, st);
    inBuffer_.assign(in_->getMessageLength(&st), 0);
    outBuffer_.assign(out_->getMessageLength(&st), 0);
    db.check();
}

BareStatement::~BareStatement()
{
    CheckStatusWrapper &st = db_.status();
    in_->release();
    out_->release();
    stmt_->free(&st);
}

std::vector<BareStatement::Field> BareStatement::fields(IMessageMetadata *meta, CheckStatusWrapper &st)
{
    std::vector<Field> list;
    for (unsigned i = 0, n = meta->getCount(&st); i < n; ++i)
        list.push_back({meta->getType(&st, i), meta->getLength(&st, i), meta->getOffset(&st, i),
                        meta->getNullOffset(&st, i)});
    return list;
}

unsigned char *BareStatement::param(unsigned i)
{
    const Field &f = inFields_.at(i);
    put<int16_t>(inBuffer_.data() + f.nullOffset, 0);
    return inBuffer_.data() + f.offset;
}

void BareStatement::setInt(unsigned i, int64_t scaled)
{
    unsigned char *p = param(i);
    switch (inFields_[i].type) {
    case SQL_SHORT: return put(p, static_cast<int16_t>(scaled));
    case SQL_LONG: return put(p, static_cast<int32_t>(scaled));
    case SQL_INT64: return put(p, scaled);
    default: throw std::logic_error("not an integer parameter");
    }
}

void BareStatement::setText(unsigned i, std::string_view text)
{
    unsigned char *p = param(i);
    const Field &f = inFields_[i];
    if (text.size() > f.length) throw std::logic_error("text too long");
    if (f.type == SQL_VARYING) {
        put(p, static_cast<uint16_t>(text.size()));
        std::memcpy(p + sizeof(uint16_t), text.data(), text.size());
    } else {
        std::memset(p, ' ', f.length);
        std::memcpy(p, text.data(), text.size());
    }
}

void BareStatement::setTimestamp(unsigned i, ISC_TIMESTAMP value) { put(param(i), value); }

void BareStatement::execute(ITransaction *tx)
{
    stmt_->execute(&db_.status(), tx, in_, inBuffer_.data(), nullptr, nullptr);
    db_.check();
}

bool BareStatement::fetchOne(ITransaction *tx)
{
    CheckStatusWrapper &st = db_.status();
    IResultSet *cursor = stmt_->openCursor(&st, tx, in_, inBuffer_.data(), out_, 0);
    db_.check();
    const bool found = cursor->fetchNext(&st, outBuffer_.data()) == IStatus::RESULT_OK;
    db_.check();
    cursor->close(&st);
    db_.check();
    return found;
}

size_t BareStatement::fetchAll(ITransaction *tx, const std::function<void()> &each)
{
    return fetchFirst(tx, SIZE_MAX, each);
}

size_t BareStatement::fetchFirst(ITransaction *tx, size_t limit, const std::function<void()> &each)
{
    CheckStatusWrapper &st = db_.status();
    IResultSet *cursor = stmt_->openCursor(&st, tx, in_, inBuffer_.data(), out_, 0);
    db_.check();
    size_t rows = 0;
    while (rows < limit && cursor->fetchNext(&st, outBuffer_.data()) == IStatus::RESULT_OK) {
        each();
        ++rows;
    }
    db_.check();
    cursor->close(&st);
    db_.check();
    return rows;
}

int64_t BareStatement::column(unsigned i) const
{
    const Field &f = outFields_.at(i);
    const unsigned char *p = outBuffer_.data() + f.offset;
    int16_t isNull;
    std::memcpy(&isNull, outBuffer_.data() + f.nullOffset, sizeof isNull);
    if (isNull) return 0;
    switch (f.type) {
    case SQL_SHORT: { int16_t v; std::memcpy(&v, p, sizeof v); return v; }
    case SQL_LONG: { int32_t v; std::memcpy(&v, p, sizeof v); return v; }
    case SQL_INT64: { int64_t v; std::memcpy(&v, p, sizeof v); return v; }
    default: throw std::logic_error("not an integer column");
    }
}

ISC_TIMESTAMP iscTimestamp(int year, int month, int day, int msecsOfDay)
{
    // ISC_DATE counts days from 17 November 1858; ISC_TIME, ten-thousandths of a second.
    const auto date = static_cast<ISC_DATE>(QDate(year, month, day).toJulianDay() - 2400001);
    return {date, static_cast<ISC_TIME>(msecsOfDay) * 10};
}

}  // namespace bench
