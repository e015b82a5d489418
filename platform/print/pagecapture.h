#pragma once
// A PageOutput that keeps the jobs instead of showing or printing them, for
// tests: install it with ScopedPageOutput, run the layout, then read the
// placed texts of each page or its plain-text dump (pagetext.h).

#include "platform/print/textpage.h"

#include <QStringList>

#include <vector>

namespace print {

class PageCapture final : public PageOutput {
public:
    // The answer the printer set-up gives (true: confirmed).
    bool setupAnswer = true;
    int setupCalls = 0;
    std::vector<TextPageJob> jobs;

    bool setup(const TextPageSettings &settings, PageDestination &destination) override;
    void deliver(const TextPageJob &job) override;

    // The plain-text dump of one page of the last job.
    QStringList dump(std::size_t page = 0) const;
    // The last job; throws std::logic_error when none was delivered.
    const TextPageJob &lastJob() const;
};

}  // namespace print
