#include "platform/fb/statementcache.h"

#include "platform/fb/statement.h"

namespace fb {

StatementCache::~StatementCache() = default;

std::shared_ptr<Statement> StatementCache::get(Transaction &tx, const QString &sql)
{
    if (const auto found = bySql_.constFind(sql); found != bySql_.cend()) {
        order_.splice(order_.begin(), order_, found.value());
        return order_.front().statement;
    }
    auto statement = std::make_shared<Statement>(tx, sql);
    if (statement->isDdl()) return statement;
    if (order_.size() >= capacity_) {
        bySql_.remove(order_.back().sql);
        order_.pop_back();
    }
    order_.push_front({sql, statement});
    bySql_.insert(sql, order_.begin());
    return statement;
}

void StatementCache::clear()
{
    bySql_.clear();
    order_.clear();
}

}  // namespace fb
