#include "platform/print/transport.h"

#include "platform/print/cupsraw.h"
#include "platform/print/printerror.h"

#include <QFile>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTcpSocket>

#include <utility>

namespace print {

namespace {

constexpr int kTcpTimeoutMs = 5000;
constexpr int kSerialTimeoutMs = 5000;

// Waits until the device has sent everything written to it.
bool drain(QIODevice &device, int timeoutMs)
{
    while (device.bytesToWrite() > 0) {
        if (!device.waitForBytesWritten(timeoutMs)) return false;
    }
    return true;
}

class FileTransport final : public PosTransport {
public:
    explicit FileTransport(const QString &path) : file_(path)
    {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Append))
            throw PrintError(PrintErrorKind::PortUnavailable,
                             QStringLiteral("Não foi possível abrir a porta \"%1\": %2").arg(path, file_.errorString()));
    }

    void write(const QByteArray &bytes) override
    {
        if (file_.write(bytes) != bytes.size() || !file_.flush())
            throw PrintError(PrintErrorKind::DeliveryFailed, QStringLiteral("Falha ao enviar dados para \"%1\": %2")
                                   .arg(file_.fileName(), file_.errorString()));
    }

    void close() override { file_.close(); }

private:
    QFile file_;
};

// Receipt printers on a serial line run 9600 8N1 unless set otherwise on the
// printer itself; that is the common factory setting.
class SerialTransport final : public PosTransport {
public:
    explicit SerialTransport(const QString &path)
    {
        port_.setPortName(path);
        if (!port_.open(QIODevice::WriteOnly) || !port_.setBaudRate(QSerialPort::Baud9600)
            || !port_.setDataBits(QSerialPort::Data8) || !port_.setParity(QSerialPort::NoParity)
            || !port_.setStopBits(QSerialPort::OneStop) || !port_.setFlowControl(QSerialPort::NoFlowControl))
            throw PrintError(PrintErrorKind::PortUnavailable,
                             QStringLiteral("Não foi possível abrir a porta serial \"%1\": %2")
                                   .arg(path, port_.errorString()));
    }

    void write(const QByteArray &bytes) override
    {
        if (port_.write(bytes) != bytes.size() || !drain(port_, kSerialTimeoutMs))
            throw PrintError(PrintErrorKind::DeliveryFailed,
                             QStringLiteral("Falha ao enviar dados para a porta serial \"%1\": %2")
                                   .arg(port_.portName(), port_.errorString()));
    }

    void close() override { port_.close(); }

private:
    QSerialPort port_;
};

class TcpTransport final : public PosTransport {
public:
    TcpTransport(const QString &host, quint16 port)
    {
        socket_.connectToHost(host, port);
        if (!socket_.waitForConnected(kTcpTimeoutMs))
            throw PrintError(PrintErrorKind::PortUnavailable,
                             QStringLiteral("Não foi possível conectar à impressora em %1:%2: %3")
                                   .arg(host)
                                   .arg(port)
                                   .arg(socket_.errorString()));
    }

    void write(const QByteArray &bytes) override
    {
        if (socket_.write(bytes) != bytes.size() || !drain(socket_, kTcpTimeoutMs))
            throw PrintError(PrintErrorKind::DeliveryFailed,
                             QStringLiteral("Falha ao enviar dados para a impressora em %1:%2: %3")
                                   .arg(socket_.peerName())
                                   .arg(socket_.peerPort())
                                   .arg(socket_.errorString()));
    }

    void close() override
    {
        socket_.disconnectFromHost();
        if (socket_.state() != QAbstractSocket::UnconnectedState)
            socket_.waitForDisconnected(kTcpTimeoutMs);
    }

private:
    QTcpSocket socket_;
};

// CUPS takes a whole job at once: the session's bytes are collected and
// submitted as one raw job when it closes.
class CupsTransport final : public PosTransport {
public:
    explicit CupsTransport(const QString &name) : queue_(findPrinter(name))
    {
        if (queue_.isEmpty())
            throw PrintError(PrintErrorKind::InvalidPrinter, QStringLiteral("Impressora \"%1\" não encontrada.").arg(name));
    }

    void write(const QByteArray &bytes) override { job_ += bytes; }

    void close() override
    {
        if (job_.isEmpty())
            return;
        const QByteArray job = std::exchange(job_, {});
        sendRawJob(queue_, job, QStringLiteral("Cupom"));
    }

private:
    QString queue_;
    QByteArray job_;
};

ComPortResolver &installedResolver()
{
    static ComPortResolver resolver;
    return resolver;
}

std::unique_ptr<PosTransport> openDevicePath(const QString &path)
{
    if (path.startsWith(QLatin1String("/dev/tty")) || path.startsWith(QLatin1String("/dev/pts/")))
        return std::make_unique<SerialTransport>(path);
    return std::make_unique<FileTransport>(path);
}

}  // namespace

bool isComPortName(const QString &port)
{
    static const QRegularExpression pattern(QStringLiteral("^COM[1-9][0-9]*$"), QRegularExpression::CaseInsensitiveOption);
    return pattern.match(port).hasMatch();
}

void setComPortResolver(ComPortResolver resolver)
{
    installedResolver() = std::move(resolver);
}

QString defaultComDevicePath(const QString &comName)
{
    return QStringLiteral("/dev/ttyS%1").arg(comName.mid(3).toInt() - 1);
}

QString resolveComPort(const QString &comName)
{
    if (const ComPortResolver &resolver = installedResolver())
        return resolver(comName);
    return defaultComDevicePath(comName);
}

std::unique_ptr<PosTransport> openPosTransport(const QString &portText)
{
    const QString port = portText.trimmed();
    if (port.isEmpty())
        throw PrintError(PrintErrorKind::InvalidPrinter, QStringLiteral("Porta da impressora não configurada."));
    if (port.startsWith(QLatin1String("RAW:"), Qt::CaseInsensitive))
        return std::make_unique<CupsTransport>(port.mid(4));
    if (isComPortName(port))
        return openDevicePath(resolveComPort(port.toUpper()));
    if (port.startsWith(QLatin1Char('/')))
        return openDevicePath(port);
    static const QRegularExpression hostPort(QStringLiteral("^([A-Za-z0-9.-]+):([0-9]{1,5})$"));
    if (const QRegularExpressionMatch m = hostPort.match(port); m.hasMatch()) {
        const uint number = m.captured(2).toUInt();
        if (number > 0 && number <= 65535)
            return std::make_unique<TcpTransport>(m.captured(1), quint16(number));
    }
    return std::make_unique<CupsTransport>(port);
}

}  // namespace print
