#pragma once
// The rows a query of the data module holds once opened, one of them
// current, as its lists show them.

#include <cstddef>
#include <utility>
#include <vector>

namespace dav {

template <class Row>
class QueryRows {
public:
    // The rows found; the first becomes current.
    void open(std::vector<Row> rows)
    {
        rows_ = std::move(rows);
        open_ = true;
        current_ = rows_.empty() ? -1 : 0;
    }
    void close()
    {
        open_ = false;
        rows_.clear();
        current_ = -1;
    }
    bool isOpen() const { return open_; }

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
    bool open_ = false;
    std::vector<Row> rows_;
    int current_ = -1;
};

}  // namespace dav
