#include "platform/devices/scale.h"

#include "platform/clock/clock.h"
#include "platform/devices/serialports.h"
#include "platform/text/datetimeformat.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QtDebug>

#include <algorithm>

namespace devices {

namespace {

constexpr int kModelCount = 40;
constexpr int kFirstModelWithoutName = 6;
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr char ENQ = 0x05;
constexpr char CR = 0x0D;

bool hasProtocol(int model)
{
    return model >= 1 && model <= 4;
}

// A frame is STX, the weight field and ETX (or CR). Bytes before its STX
// are the tail of an earlier answer, or of a frame a scale in continuous
// mode was sending when the port was opened, and are never read as a
// weight. A new STX before the end restarts the frame.
struct Frame {
    qsizetype start = -1;  // the STX
    qsizetype end = -1;    // the ETX or CR; -1 while incomplete
};

Frame findFrame(const QByteArray &answer)
{
    Frame frame;
    for (qsizetype i = 0; i < answer.size(); ++i) {
        if (answer[i] == STX) {
            frame.start = i;
        } else if (frame.start >= 0 && (answer[i] == ETX || answer[i] == CR)) {
            frame.end = i;
            return frame;
        }
    }
    return frame;
}

// The weight field of a complete frame.
text::Currency decodeWeight(const QByteArray &answer, const Frame &frame)
{
    const QByteArray field = answer.mid(frame.start + 1, frame.end - frame.start - 1).trimmed();
    if (field.contains('I'))
        return text::Currency::fromUnits(ScaleReading::Unstable);
    if (field.contains('N') || field.startsWith('-'))
        return text::Currency::fromUnits(ScaleReading::Negative);
    if (field.contains('S'))
        return text::Currency::fromUnits(ScaleReading::Overweight);
    static const QRegularExpression number(QStringLiteral("^[0-9]+([.,][0-9]+)?$"));
    const QString digits = QString::fromLatin1(field);
    if (!number.match(digits).hasMatch())
        return text::Currency::fromUnits(ScaleReading::TimeOut);
    if (digits.contains(QLatin1Char('.')) || digits.contains(QLatin1Char(',')))
        return text::Currency::parse(QString(digits).replace(QLatin1Char(','), QLatin1Char('.')).toStdString())
            .value_or(text::Currency::fromUnits(ScaleReading::TimeOut));
    return text::Currency::fromScaled(digits.toLongLong(), 3);
}

QSerialPort::Parity toQt(Parity parity)
{
    switch (parity) {
    case Parity::Odd: return QSerialPort::OddParity;
    case Parity::Even: return QSerialPort::EvenParity;
    case Parity::Mark: return QSerialPort::MarkParity;
    case Parity::Space: return QSerialPort::SpaceParity;
    case Parity::None: break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits toQt(StopBits stopBits)
{
    switch (stopBits) {
    case StopBits::OneAndHalf: return QSerialPort::OneAndHalfStop;
    case StopBits::Two: return QSerialPort::TwoStop;
    case StopBits::One: break;
    }
    return QSerialPort::OneStop;
}

// DTR/DSR has no flow-control mode of its own in QSerialPort: the line is
// raised for the scale and the data flows unchecked.
QSerialPort::FlowControl toQt(Handshake handshake)
{
    switch (handshake) {
    case Handshake::XonXoff: return QSerialPort::SoftwareControl;
    case Handshake::RtsCts: return QSerialPort::HardwareControl;
    case Handshake::DtrDsr:
    case Handshake::None: break;
    }
    return QSerialPort::NoFlowControl;
}

}  // namespace

const QStringList &scaleModelNames()
{
    static const QStringList names = [] {
        QStringList list{QStringLiteral("balNenhum"),     QStringLiteral("balFilizola"),
                         QStringLiteral("balToledo"),     QStringLiteral("balToledo2090"),
                         QStringLiteral("balToledo2180"), QStringLiteral("balUrano")};
        for (int i = kFirstModelWithoutName; i < kModelCount; ++i)
            list << QStringLiteral("balModelo%1").arg(i, 2, 10, QLatin1Char('0'));
        return list;
    }();
    return names;
}

QString readableAnswer(const QByteArray &answer)
{
    QString out;
    for (const char byte : answer) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= 32 && code <= 126 && byte != '"' && byte != '\'' && byte != '`')
            out += QLatin1Char(byte);
        else
            out += QLatin1Char('#') + QString::number(code);
        out += QLatin1Char(' ');
    }
    return out;
}

void Scale::configure(const ScaleSettings &settings)
{
    deactivate();
    settings_ = settings;
}

void Scale::activate()
{
    if (isActive())
        return;
    const int model = settings_.model;
    if (model < 0 || model >= kModelCount)
        throw ScaleError(QStringLiteral("Modelo de balança inválido: %1.").arg(model));
    if (model == 0)
        throw ScaleError(QStringLiteral("Nenhum modelo de balança selecionado."));
    if (!hasProtocol(model))
        throw ScaleError(QStringLiteral("Modelo de balança \"%1\" não suportado.").arg(scaleModelNames().at(model)));
    const QString device = serialDevicePath(settings_.port.trimmed());
    if (device.isEmpty())
        throw ScaleError(QStringLiteral("Porta da balança não configurada."));

    port_.setPortName(device);
    const bool ready = port_.open(QIODevice::ReadWrite) && port_.setBaudRate(settings_.baudRate)
        && port_.setDataBits(QSerialPort::DataBits(settings_.dataBits)) && port_.setParity(toQt(settings_.parity))
        && port_.setStopBits(toQt(settings_.stopBits)) && port_.setFlowControl(toQt(settings_.handshake))
        && (settings_.handshake != Handshake::DtrDsr || port_.setDataTerminalReady(true));
    if (!ready) {
        const QString reason = port_.errorString();
        port_.close();
        throw ScaleError(QStringLiteral("Não foi possível abrir a porta \"%1\" da balança: %2").arg(settings_.port, reason));
    }
}

void Scale::deactivate()
{
    port_.close();
}

text::Currency Scale::readWeight(int timeoutMs)
{
    if (!isActive())
        throw ScaleError(QStringLiteral("Balança não está ativa."));
    const QDeadlineTimer deadline(std::max(timeoutMs, 0));
    // Whatever came before the request answers an earlier one.
    port_.clear(QSerialPort::Input);
    port_.readAll();
    const QByteArray request(1, ENQ);
    log(QStringLiteral("TX"), request);
    if (port_.write(request) != request.size() || !port_.waitForBytesWritten(int(deadline.remainingTime())))
        throw ScaleError(QStringLiteral("Falha ao enviar o pedido de peso à balança: %1").arg(port_.errorString()));

    QByteArray answer = port_.readAll();
    Frame frame;
    while ((frame = findFrame(answer)).end < 0 && port_.waitForReadyRead(int(deadline.remainingTime())))
        answer += port_.readAll();
    lastAnswer_ = answer;
    log(QStringLiteral("RX"), answer);
    lastWeight_ = frame.end < 0 ? text::Currency::fromUnits(ScaleReading::TimeOut) : decodeWeight(answer, frame);
    return lastWeight_;
}

void Scale::log(const QString &direction, const QByteArray &bytes) const
{
    if (settings_.logFile.isEmpty())
        return;
    QFile file(settings_.logFile);
    const QString line = QStringLiteral("%1 %2: %3\n")
                             .arg(text::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), wallclock::now()),
                                  direction, readableAnswer(bytes));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(line.toUtf8()) < 0)
        qWarning("Balança: log %s: %s", qPrintable(settings_.logFile), qPrintable(file.errorString()));
}

}  // namespace devices
