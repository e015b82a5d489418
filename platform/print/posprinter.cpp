#include "platform/print/posprinter.h"

#include "platform/print/cupsraw.h"

#include <QDir>
#include <QSerialPortInfo>
#include <QtDebug>

#include <array>
#include <optional>

namespace print {

namespace {

constexpr int kMaxLocalPorts = 64;

struct PosModel {
    const char *name;
    std::optional<PosCommandSet> commands;  // nullopt: a command set we do not speak
};

// The Epson-compatible models take Epson's ESC/POS as it is; the others
// (Bematech, Daruma, Star, ...) each have a language of their own.
constexpr std::array<PosModel, 14> kModels{{
    {"ppTexto", PosCommandSet::PlainText},
    {"ppEscPosEpson", PosCommandSet::EscPosEpson},
    {"ppEscBematech", std::nullopt},
    {"ppEscDaruma", std::nullopt},
    {"ppEscVox", std::nullopt},
    {"ppEscDiebold", std::nullopt},
    {"ppEscEpsonP2", PosCommandSet::EscPosEpson},
    {"ppCustomPos", PosCommandSet::EscPosEpson},
    {"ppEscPosStar", std::nullopt},
    {"ppEscZJiang", PosCommandSet::EscPosEpson},
    {"ppEscGPrinter", PosCommandSet::EscPosEpson},
    {"ppEscDatecs", std::nullopt},
    {"ppEscSunmi", PosCommandSet::EscPosEpson},
    {"ppExterno", std::nullopt},
}};

}  // namespace

const QStringList &posModelNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const PosModel &model : kModels)
            list << QString::fromLatin1(model.name);
        return list;
    }();
    return names;
}

PosCommandSet posCommandSet(int model)
{
    if (model < 0 || model >= int(kModels.size()))
        throw PrintError(PrintErrorKind::UnsupportedModel, QStringLiteral("Modelo de impressora inválido: %1.").arg(model));
    const PosModel &entry = kModels[size_t(model)];
    if (!entry.commands)
        throw PrintError(PrintErrorKind::UnsupportedModel,
                         QStringLiteral("Modelo de impressora \"%1\" não suportado.").arg(QLatin1String(entry.name)));
    return *entry.commands;
}

QStringList posPortCandidates()
{
    QStringList local;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        local << info.systemLocation();
    const QDir usb(QStringLiteral("/dev/usb"));
    for (const QString &name : usb.entryList({QStringLiteral("lp*")}, QDir::System | QDir::Files, QDir::Name))
        local << usb.filePath(name);
    QStringList ports = local.mid(0, kMaxLocalPorts);
    for (const QString &queue : printerNames())
        ports << QStringLiteral("RAW:") + queue;
    return ports;
}

PosPrinter::~PosPrinter()
{
    try {
        deactivate();
    } catch (const std::exception &e) {
        qWarning("Impressora: %s", e.what());
    }
}

void PosPrinter::setModel(int model)
{
    if (model == model_)
        return;
    deactivate();
    model_ = model;
}

void PosPrinter::setPort(const QString &port)
{
    if (port == port_)
        return;
    deactivate();
    port_ = port;
}

void PosPrinter::activate()
{
    if (isActive())
        return;
    commands_ = posCommandSet(model_);
    transport_ = openPosTransport(port_);
    initialised_ = false;
}

void PosPrinter::deactivate()
{
    if (!isActive())
        return;
    // Released before closing, so a failed close leaves the printer inactive.
    const std::unique_ptr<PosTransport> transport = std::move(transport_);
    transport->close();
}

void PosPrinter::print(const PosLines &lines, int copies)
{
    const QByteArray bytes = posLines(lines, commands_, codePage_);
    for (int i = 0; i < copies; ++i)
        send(bytes);
}

void PosPrinter::cutPaper(bool partial)
{
    send(posCut(commands_, partial));
}

void PosPrinter::openDrawer()
{
    send(posDrawerPulse(commands_));
}

void PosPrinter::send(const QByteArray &bytes)
{
    if (!isActive())
        throw PrintError(PrintErrorKind::DeliveryFailed, QStringLiteral("Impressora não está ativa."));
    if (!initialised_) {
        transport_->write(posInitialise(commands_, codePage_));
        initialised_ = true;
    }
    transport_->write(bytes);
}

}  // namespace print
