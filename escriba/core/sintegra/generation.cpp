#include "escriba/core/sintegra/generation.h"

#include "escriba/core/program/errors.h"
#include "platform/fb/error.h"
#include "platform/text/conversionerror.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace escriba {

size_t Counters::slotOf(int type)
{
    const auto found = std::find(kTypes.begin(), kTypes.end(), type);
    if (found == kTypes.end()) throw std::logic_error("no counter for register " + std::to_string(type));
    return size_t(found - kTypes.begin());
}

void Counters::add(int type) { ++slots_[slotOf(type)]; }

int64_t Counters::count(int type) const { return slots_[slotOf(type)]; }

int64_t Counters::total() const { return std::accumulate(slots_.begin(), slots_.end(), int64_t(0)); }

Generation::Generation(TDtm04 &dm, const GenerationInput &input, GenerationView &view, fb::Row empresa,
                       OutputFile &file)
    : dm(dm), input(input), view(view), empresa(std::move(empresa)), file_(file)
{
}

QString Generation::company(const char *column) const { return empresa.value(column).asString(); }

void Generation::writeLine()
{
    file_.writeLine(linha.bytes());
    linha.limpaLinha();
}

void Generation::writeLines(const std::vector<QByteArray> &lines)
{
    for (const QByteArray &line : lines) file_.writeLine(line);
}

void Generation::stepFailed(const QString &text)
{
    // A record left half built would lend its columns to the next one.
    linha.limpaLinha();
    view.addMessage(text);
    logError(text);
    failures_ << text;
}

void Generation::leaveOut(const QString &text)
{
    view.addMessage(text);
    logError(text);
    leftOut_ << text;
}

void Generation::stepFailed(const std::exception &e)
{
    stepFailed(tag + QStringLiteral(" - ") + QString::fromUtf8(e.what()));
}

bool isReadFailure(const std::exception &failure)
{
    if (const auto *database = dynamic_cast<const fb::Error *>(&failure))
        return database->kind() == fb::ErrorKind::Database || database->kind() == fb::ErrorKind::Usage;
    return isValueFailure(failure);
}

bool isValueFailure(const std::exception &failure)
{
    return dynamic_cast<const text::ConversionError *>(&failure) ||
           dynamic_cast<const std::overflow_error *>(&failure) || dynamic_cast<const std::domain_error *>(&failure);
}

QString yyyymmdd(const QDate &date) { return date.toString(QStringLiteral("yyyyMMdd")); }

}  // namespace escriba
