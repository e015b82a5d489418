#include "platform/print/cupsraw.h"

#include "platform/print/printerror.h"

#include <cups/cups.h>

namespace print {

namespace {

QString lastCupsError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

[[noreturn]] void fail(PrintErrorKind kind, const QString &message)
{
    throw PrintError(kind, message);
}

class LibCupsBackend final : public CupsBackend {
public:
    void sendRawJob(const QString &queue, const QByteArray &bytes, const QString &title) override
    {
        const QByteArray name = queue.toUtf8();
        cups_dest_t *dests = nullptr;
        const int count = cupsGetDests(&dests);
        const bool known = cupsGetDest(name.constData(), nullptr, count, dests) != nullptr;
        cupsFreeDests(count, dests);
        if (!known)
            fail(PrintErrorKind::InvalidPrinter, QStringLiteral("Impressora \"%1\" não encontrada no CUPS.").arg(queue));

        const QByteArray jobTitle = title.toUtf8();
        const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), jobTitle.constData(), 0, nullptr);
        if (job == 0)
            fail(PrintErrorKind::DeliveryFailed, QStringLiteral("Não foi possível criar o trabalho de impressão em \"%1\": %2")
                     .arg(queue, lastCupsError()));

        if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, jobTitle.constData(),
                              CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE
            || cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size()))
                   != HTTP_STATUS_CONTINUE) {
            const QString reason = lastCupsError();
            cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
            cupsCancelJob(name.constData(), job);
            fail(PrintErrorKind::DeliveryFailed, QStringLiteral("Falha ao enviar dados para a impressora \"%1\": %2").arg(queue, reason));
        }
        if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) >= IPP_STATUS_ERROR_BAD_REQUEST)
            fail(PrintErrorKind::DeliveryFailed, QStringLiteral("A impressora \"%1\" recusou o trabalho: %2").arg(queue, lastCupsError()));
    }

    QString defaultPrinter() override
    {
        // cupsGetDefault ignores the user's lpoptions default; the destination list honours it.
        cups_dest_t *dests = nullptr;
        const int count = cupsGetDests(&dests);
        QString name;
        for (int i = 0; i < count; ++i) {
            if (dests[i].is_default && dests[i].instance == nullptr) {
                name = QString::fromUtf8(dests[i].name);
                break;
            }
        }
        cupsFreeDests(count, dests);
        if (name.isEmpty()) {
            if (const char *fallback = cupsGetDefault())
                name = QString::fromUtf8(fallback);
        }
        return name;
    }

    QStringList printerNames() override
    {
        cups_dest_t *dests = nullptr;
        const int count = cupsGetDests(&dests);
        QStringList names;
        for (int i = 0; i < count; ++i) {
            if (dests[i].instance == nullptr)
                names << QString::fromUtf8(dests[i].name);
        }
        cupsFreeDests(count, dests);
        return names;
    }
};

CupsBackend *&installedBackend()
{
    static LibCupsBackend libcups;
    static CupsBackend *current = &libcups;
    return current;
}

} // namespace

CupsBackend &cupsBackend()
{
    return *installedBackend();
}

ScopedCupsBackend::ScopedCupsBackend(CupsBackend &backend)
    : previous_(installedBackend())
{
    installedBackend() = &backend;
}

ScopedCupsBackend::~ScopedCupsBackend()
{
    installedBackend() = previous_;
}

void sendRawJob(const QString &queue, const QByteArray &bytes, const QString &title)
{
    cupsBackend().sendRawJob(queue, bytes, title);
}

QString defaultPrinter()
{
    return cupsBackend().defaultPrinter();
}

QStringList printerNames()
{
    return cupsBackend().printerNames();
}

QString findPrinter(const QString &name)
{
    QString spelled = name;
    for (QChar &c : spelled) {
        if (c.unicode() <= u' ' || c.unicode() == 0x7f || QStringView(u"/\\?'\"#").contains(c)) c = u'_';
    }
    const QStringList names = printerNames();
    if (names.contains(name)) return name;
    for (const QString &queue : names) {
        if (queue.compare(spelled, Qt::CaseInsensitive) == 0) return queue;
    }
    return {};
}

} // namespace print
