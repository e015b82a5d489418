#include "platform/fb/database.h"

#include "platform/fb/client.h"
#include "platform/fb/error.h"

#include <utility>

namespace fb {

using namespace Firebird;

namespace {

// Owns an IXpbBuilder for the few calls that build one.
class Dpb {
public:
    explicit Dpb(const ConnectParams &params)
        : st_(detail::status()), builder_(detail::util()->getXpbBuilder(st_, IXpbBuilder::DPB, nullptr, 0))
    {
        detail::check(st_, params.charset);
        builder_->insertTag(st_, isc_dpb_utf8_filename);
        if (!params.user.isEmpty()) builder_->insertString(st_, isc_dpb_user_name, params.user.toUtf8().constData());
        if (!params.password.isEmpty())
            builder_->insertString(st_, isc_dpb_password, params.password.toUtf8().constData());
        builder_->insertString(st_, isc_dpb_lc_ctype, params.charset.toLatin1().constData());
        detail::check(st_, params.charset);
    }
    ~Dpb() { builder_->dispose(); }
    Dpb(const Dpb &) = delete;
    Dpb &operator=(const Dpb &) = delete;

    IXpbBuilder *operator->() const { return builder_; }
    unsigned length() const { return builder_->getBufferLength(st_); }
    const unsigned char *buffer() const { return builder_->getBuffer(st_); }

private:
    CheckStatusWrapper *st_;
    IXpbBuilder *builder_;
};

}  // namespace

Database::Database(IAttachment *attachment, ConnectParams params)
    : attachment_(attachment), params_(std::move(params))
{
}

Database::~Database()
{
    statements_.clear();
    if (!attachment_) return;
    auto *st = detail::status();
    attachment_->detach(st);
    // detach() releases the interface only when it succeeds.
    if (st->getState() & IStatus::STATE_ERRORS) attachment_->release();
}

// The kept statements point back at their Database: they stay behind.
Database::Database(Database &&other) noexcept
{
    other.statements_.clear();
    attachment_ = std::exchange(other.attachment_, nullptr);
    params_ = std::move(other.params_);
    writeCommits_ = std::exchange(other.writeCommits_, 0);
}

Database &Database::operator=(Database &&other) noexcept
{
    if (this != &other) {
        Database old(std::move(*this));
        other.statements_.clear();
        attachment_ = std::exchange(other.attachment_, nullptr);
        params_ = std::move(other.params_);
        writeCommits_ = std::exchange(other.writeCommits_, 0);
    }
    return *this;
}

Database Database::attach(const ConnectParams &params)
{
    Dpb dpb(params);
    auto *st = detail::status();
    const QByteArray path = params.database.toUtf8();
    IAttachment *att = detail::provider()->attachDatabase(st, path.constData(), dpb.length(), dpb.buffer());
    detail::check(st, params.charset);
    return Database(att, params);
}

Database Database::create(const ConnectParams &params, const CreateOptions &options)
{
    Dpb dpb(params);
    auto *st = detail::status();
    dpb->insertInt(st, isc_dpb_page_size, options.pageSize);
    dpb->insertInt(st, isc_dpb_sql_dialect, 3);
    dpb->insertString(st, isc_dpb_set_db_charset, params.charset.toLatin1().constData());
    dpb->insertInt(st, isc_dpb_force_write, options.forcedWrites ? 1 : 0);
    detail::check(st, params.charset);
    const QByteArray path = params.database.toUtf8();
    IAttachment *att = detail::provider()->createDatabase(st, path.constData(), dpb.length(), dpb.buffer());
    detail::check(st, params.charset);
    return Database(att, params);
}

void Database::detach()
{
    statements_.clear();
    if (!attachment_) return;
    auto *st = detail::status();
    attachment_->detach(st);
    detail::check(st, params_.charset);
    attachment_ = nullptr;
}

void Database::drop()
{
    statements_.clear();
    auto *st = detail::status();
    handle()->dropDatabase(st);
    detail::check(st, params_.charset);
    attachment_ = nullptr;
}

IAttachment *Database::handle() const
{
    if (!attachment_) throw Error(ErrorKind::ConnectionLost, QStringLiteral("database is not attached"));
    return attachment_;
}

}  // namespace fb
