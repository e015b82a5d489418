#pragma once
// The JSON text of every post: {"Dados":[ items ]}, each item an object of
// string members in the order its dataset gives them, no blanks between
// tokens; only the quotation mark, the backslash and control characters
// are escaped.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace push {

// One item of a post.
class Item {
public:
    Item &add(const char *key, const QString &value)
    {
        members_.emplace_back(QString::fromUtf8(key), value);
        return *this;
    }
    const std::vector<std::pair<QString, QString>> &members() const { return members_; }

private:
    std::vector<std::pair<QString, QString>> members_;
};

class Envelope {
public:
    void add(Item item) { items_.push_back(std::move(item)); }
    bool isEmpty() const { return items_.empty(); }
    // {"Dados":[]} without items. The members named in `blankKeys` are
    // written empty, as a screen or a log may show the post.
    QString text(const QStringList &blankKeys = {}) const;

private:
    std::vector<Item> items_;
};

}  // namespace push
