#pragma once
// The rows a query of the data module holds once opened, one of them
// current, as its lists show them. A query may hold only its first rows
// and read the others as a list asks for them.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace dav {

template <class Row>
class QueryRows {
public:
    // The rows found; the first becomes current.
    void open(std::vector<Row> rows)
    {
        more_ = nullptr;
        rows_ = std::move(rows);
        open_ = true;
        current_ = rows_.empty() ? -1 : 0;
    }
    // The first rows, and where the next ones come from: `more(count)`
    // answers up to `count` further rows, fewer once they run out.
    using MoreRows = std::function<std::vector<Row>(int count)>;
    void open(std::vector<Row> rows, MoreRows more)
    {
        open(std::move(rows));
        more_ = std::move(more);
    }
    void close()
    {
        more_ = nullptr;
        open_ = false;
        rows_.clear();
        current_ = -1;
    }
    bool isOpen() const { return open_; }

    // Whether rows remain to be read.
    bool canFetchMore() const { return static_cast<bool>(more_); }
    // Reads up to `count` further rows; answers how many came.
    int fetchMore(int count)
    {
        if (!more_) return 0;
        std::vector<Row> next;
        try {
            next = more_(count);
        } catch (...) {
            more_ = nullptr;  // a failed read is not tried again by every scroll
            throw;
        }
        if (static_cast<int>(next.size()) < count) more_ = nullptr;
        for (Row &row : next) rows_.push_back(std::move(row));
        if (current_ < 0 && !rows_.empty()) current_ = 0;
        return static_cast<int>(next.size());
    }

    const std::vector<Row> &rows() const { return rows_; }
    // -1 when closed or empty.
    int currentIndex() const { return current_; }
    // Ignored outside the rows.
    void setCurrentIndex(int index)
    {
        if (index >= 0 && index < static_cast<int>(rows_.size())) current_ = index;
    }
    // The current row; nullptr when closed or empty.
    const Row *current() const { return current_ < 0 ? nullptr : &rows_[static_cast<std::size_t>(current_)]; }

private:
    MoreRows more_;
    bool open_ = false;
    std::vector<Row> rows_;
    int current_ = -1;
};

}  // namespace dav
