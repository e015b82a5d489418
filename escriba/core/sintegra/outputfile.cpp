#include "escriba/core/sintegra/outputfile.h"

#include <stdexcept>

namespace escriba {

OutputFile::OutputFile(const QString &path) : path_(path), file_(path)
{
    if (!file_.open(QIODevice::WriteOnly)) fail();
}

void OutputFile::writeLine(const QByteArray &record)
{
    file_.write(record);
    file_.write("\r\n", 2);
}

void OutputFile::commit()
{
    if (!file_.commit()) fail();
}

void OutputFile::fail() const
{
    throw std::runtime_error(
        QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, file_.errorString()).toStdString());
}

}  // namespace escriba
