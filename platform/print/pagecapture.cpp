#include "platform/print/pagecapture.h"

#include "platform/print/pagetext.h"

#include <stdexcept>

namespace print {

bool PageCapture::setup(const TextPageSettings &, PageDestination &)
{
    ++setupCalls;
    return setupAnswer;
}

void PageCapture::deliver(const TextPageJob &job)
{
    jobs.push_back(job);
}

const TextPageJob &PageCapture::lastJob() const
{
    if (jobs.empty()) throw std::logic_error("PageCapture: nenhum relatório recebido");
    return jobs.back();
}

QStringList PageCapture::dump(std::size_t page) const
{
    return textDump(lastJob(), page);
}

}  // namespace print
