#pragma once
// A serial scale that answers a weight request. The settings keep the model
// as an index into a list of 40 models; the Filizola and Toledo families
// (indices 1 to 4) are the ones with a protocol here: the request is ENQ,
// the answer STX, the weight, and ETX or CR; input waiting before the
// request and bytes before the STX are dropped. The weight comes as digits in
// grams ("01250" is 1,250 kg) or with its own decimal point ("1.250"); a
// field of "I", "N" or "S" reports an unstable, negative or overweight load.

#include "platform/text/currency.h"

#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace devices {

class ScaleError : public std::runtime_error {
public:
    explicit ScaleError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The last reading when no weight was read.
namespace ScaleReading {
constexpr int TimeOut = 0;
constexpr int Unstable = -1;
constexpr int Negative = -2;
constexpr int Overweight = -10;
}  // namespace ScaleReading

// The orders of the settings tab's lists, whose indices are what the scale takes.
enum class Parity { None, Odd, Even, Mark, Space };
enum class Handshake { None, XonXoff, RtsCts, DtrDsr };
enum class StopBits { One, OneAndHalf, Two };

struct ScaleSettings {
    int model = 0;
    QString port;  // "COM<n>" (see serialports.h) or a device path
    int baudRate = 9600;
    int dataBits = 8;
    Parity parity = Parity::None;
    StopBits stopBits = StopBits::One;
    Handshake handshake = Handshake::None;
    int timeoutMs = 2000;  // of readWeight() without an explicit time-out
    QString logFile;       // the dialogue is appended here; empty: no log
};

// The 40 model names by index: 0 "balNenhum", 1 "balFilizola", 2 "balToledo",
// 3 "balToledo2090", 4 "balToledo2180", 5 "balUrano", then "balModelo06" ...
const QStringList &scaleModelNames();

// A scale's answer made readable: each printable ASCII character other than
// the quotation mark, the apostrophe and the grave accent followed by a
// blank; any other byte as "#", its decimal code and a blank.
QString readableAnswer(const QByteArray &answer);

class Scale {
public:
    Scale() = default;
    Scale(const Scale &) = delete;
    Scale &operator=(const Scale &) = delete;

    // Takes effect at the next activation (an active scale is deactivated).
    void configure(const ScaleSettings &settings);
    const ScaleSettings &settings() const { return settings_; }

    // Opens the port. Throws ScaleError for a model without a protocol or a
    // port that cannot be opened with the settings.
    void activate();
    void deactivate();
    bool isActive() const { return port_.isOpen(); }

    // Asks for the weight and waits up to `timeoutMs` for the answer. Returns
    // the weight in kilograms, or a ScaleReading code when no weight was read.
    // Throws ScaleError when the scale is not active.
    text::Currency readWeight(int timeoutMs);
    text::Currency readWeight() { return readWeight(settings_.timeoutMs); }

    // The result of the last reading, and the bytes the scale sent for it.
    text::Currency lastWeight() const { return lastWeight_; }
    const QByteArray &lastAnswer() const { return lastAnswer_; }

private:
    void log(const QString &direction, const QByteArray &bytes) const;

    ScaleSettings settings_;
    QSerialPort port_;
    text::Currency lastWeight_;
    QByteArray lastAnswer_;
};

}  // namespace devices
