#include "platform/ini/secrets.h"

#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ini {

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

IniError systemError(const QString &what, const QString &path, int error = errno)
{
    return IniError(QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error))));
}

}  // namespace

std::optional<QString> readSecret(const QString &section, const QString &key)
{
    const QString path = paths::secretsIni();
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT) return std::nullopt;
        throw systemError(QStringLiteral("Não foi possível verificar o arquivo de senhas"), path);
    }
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        throw IniError(QStringLiteral("O arquivo de senhas %1 pode ser lido por outros usuários e foi recusado. "
                                      "Deixe-o acessível somente ao dono (chmod 600 %1).")
                           .arg(path));
    }
    const QString value = IniFile(path).readString(section, key);
    if (value.isEmpty()) return std::nullopt;
    return value;
}

void writeSecret(const QString &section, const QString &key, const QString &value)
{
    const QString path = paths::secretsIni();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        throw IniError(QStringLiteral("Não foi possível criar a pasta do arquivo de senhas %1").arg(path));
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) throw systemError(QStringLiteral("Não foi possível criar o arquivo de senhas"), path);
    // The umask may have taken bits away, and an existing file may allow
    // more: set the mode itself before any secret is written.
    const int chmodError = ::fchmod(fd, kOwnerOnly) == 0 ? 0 : errno;
    ::close(fd);
    if (chmodError != 0) {
        throw systemError(QStringLiteral("Não foi possível proteger o arquivo de senhas"), path, chmodError);
    }
    IniFile(path).writeString(section, key, value);
}

}  // namespace ini
