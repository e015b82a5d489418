#include "platform/ini/inifile.h"

#include "platform/text/codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <optional>

namespace ini {

namespace {

// The file as lines without their terminators, and the terminator it uses
// (CRLF when it came from Windows), so a write gives back the same bytes
// for every line it does not touch.
struct Document {
    QStringList lines;
    QString eol = QStringLiteral("\n");
};

struct Entry {
    QString key;
    QString value;
};

// Index of a section's header line and one past its last line.
struct Range {
    qsizetype header;
    qsizetype end;
};

QString decode(const QByteArray &bytes)
{
    static const QByteArray utf8Bom("\xEF\xBB\xBF");
    if (bytes.startsWith(utf8Bom)) return QString::fromUtf8(bytes.mid(utf8Bom.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString asUtf8 = utf8(bytes);
    return utf8.hasError() ? text::fromWin1252(bytes) : asUtf8;
}

Document load(const QString &path)
{
    Document doc;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return doc;
    QString content = decode(file.readAll());
    if (content.contains(QLatin1String("\r\n"))) {
        doc.eol = QStringLiteral("\r\n");
        content.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }
    doc.lines = content.split(QLatin1Char('\n'));
    if (doc.lines.last().isEmpty()) doc.lines.removeLast();
    return doc;
}

void save(const QString &path, const Document &doc)
{
    const auto fail = [&path](const QString &reason) {
        throw IniError(QStringLiteral("Não foi possível gravar o arquivo de configuração %1: %2").arg(path, reason));
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) fail(QStringLiteral("a pasta não pôde ser criada"));
    QString content;
    for (const QString &line : doc.lines) content += line + doc.eol;
    const QByteArray bytes = text::toWin1252(content);
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        fail(file.errorString());
    }
}

std::optional<QString> sectionName(const QString &line)
{
    const QString t = line.trimmed();
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (!t.startsWith(QLatin1Char('[')) || close < 0) return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

std::optional<Entry> entry(const QString &line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('['))) return std::nullopt;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0) return std::nullopt;
    return Entry{t.left(eq).trimmed(), t.mid(eq + 1).trimmed()};
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<Range> findSection(const Document &doc, const QString &section)
{
    for (qsizetype i = 0; i < doc.lines.size(); ++i) {
        const auto name = sectionName(doc.lines[i]);
        if (!name || !sameName(*name, section)) continue;
        qsizetype end = i + 1;
        while (end < doc.lines.size() && !sectionName(doc.lines[end])) ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<qsizetype> findKey(const Document &doc, const Range &range, const QString &key)
{
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const auto e = entry(doc.lines[i]);
        if (e && sameName(e->key, key)) return i;
    }
    return std::nullopt;
}

std::optional<QString> findValue(const QString &path, const QString &section, const QString &key)
{
    const Document doc = load(path);
    const auto range = findSection(doc, section);
    if (!range) return std::nullopt;
    const auto line = findKey(doc, *range, key);
    if (!line) return std::nullopt;
    return entry(doc.lines[*line])->value;
}

void requireSingleLine(const QString &text)
{
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        throw IniError(QStringLiteral("Quebra de linha não é permitida em arquivo de configuração: \"%1\"").arg(text));
    }
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const auto value = findValue(path_, section, key);
    return value.value_or(def);
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    const QString value = readString(section, key);
    bool ok = false;
    int result = 0;
    if (value.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        result = value.mid(2).toInt(&ok, 16);
    } else if (value.startsWith(QLatin1Char('$'))) {
        result = value.mid(1).toInt(&ok, 16);
    } else {
        result = value.toInt(&ok, 10);
    }
    return ok ? result : def;
}

QString IniFile::readOrWriteDefault(const QString &section, const QString &key, const QString &def)
{
    const QString value = readString(section, key);
    if (!value.isEmpty()) return value;
    writeString(section, key, def);
    return def;
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(load(path_), section).has_value();
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return findValue(path_, section, key).has_value();
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    requireSingleLine(section);
    requireSingleLine(key);
    requireSingleLine(value);
    Document doc = load(path_);
    const auto range = findSection(doc, section);
    if (!range) {
        doc.lines << QLatin1Char('[') + section + QLatin1Char(']') << key + QLatin1Char('=') + value;
    } else if (const auto line = findKey(doc, *range, key)) {
        doc.lines[*line] = entry(doc.lines[*line])->key + QLatin1Char('=') + value;
    } else {
        // After the section's last entry, so comments and blank lines that
        // lead into the next section stay with it.
        qsizetype at = range->header + 1;
        for (qsizetype i = at; i < range->end; ++i) {
            if (entry(doc.lines[i])) at = i + 1;
        }
        doc.lines.insert(at, key + QLatin1Char('=') + value);
    }
    save(path_, doc);
}

void IniFile::eraseSection(const QString &section)
{
    Document doc = load(path_);
    const auto range = findSection(doc, section);
    if (!range) return;
    doc.lines.remove(range->header, range->end - range->header);
    save(path_, doc);
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    Document doc = load(path_);
    const auto range = findSection(doc, section);
    const auto line = range ? findKey(doc, *range, key) : std::nullopt;
    if (!line) return;
    doc.lines.removeAt(*line);
    save(path_, doc);
}

}  // namespace ini
