#include "escriba/core/sintegra/generator.h"

#include "escriba/core/datamodule/datamodule.h"
#include "escriba/core/program/folders.h"
#include "escriba/core/sintegra/generation.h"
#include "escriba/core/sintegra/period.h"
#include "escriba/core/sintegra/registers.h"
#include "escriba/core/sintegra/zerofill.h"
#include "platform/text/datetimeformat.h"

namespace escriba {

const QString kDataVazia = QStringLiteral("  /  /    ");

namespace {

// One step of the file, in the order the steps run. Its status text shows
// whether or not its box is ticked; its records only when it is.
struct Step {
    bool RegisterChoice::*box;
    const char *label;  // Label1 before the status text, or null
    const char *status;
    void (*write)(Generation &);
    // What the step does after its status text, ticked or not; or null.
    void (*always)(Generation &) = nullptr;
};

constexpr Step kSteps[] = {
    {&RegisterChoice::tipo10, nullptr, "SINTEGRA TIPO 10", writeRegister10},
    {&RegisterChoice::tipo11, nullptr, "SINTEGRA TIPO 11", writeRegister11},
    {&RegisterChoice::tipo50, nullptr, "SINTEGRA TIPO 50", writeRegister50, zeroVfcpst},
    {&RegisterChoice::tipo54, nullptr, "SINTEGRA TIPO 54", writeRegister54},
    {&RegisterChoice::tipo60, nullptr, "SINTEGRA TIPO 60", writeRegister60},
    {&RegisterChoice::tipo61, "Tipo 61  ", "SINTEGRA TIPO 61", writeRegister61},
    {&RegisterChoice::tipo70, "Tipo 70  ", "SINTEGRA TIPO 70", writeRegister70},
    {&RegisterChoice::tipo74, "Tipo 74  ", "SINTEGRA TIPO 74", writeRegister74},
    {&RegisterChoice::tipo75, "Tipo 75  ", "SINTEGRA TIPO 75", writeRegister75},
    {&RegisterChoice::tipo90, nullptr, "SINTEGRA TIPO 90", writeRegister90},
};

// The company columns a file cannot go without.
bool isComplete(const fb::Row &empresa)
{
    for (const char *column : {"CPF_CGC", "IE", "NOME", "CIDADE", "ENDNUMERO", "TELEFONE1"}) {
        if (empresa.value(column).asString().trimmed().isEmpty()) return false;
    }
    return true;
}

GenerationResult generate(TDtm04 &dm, const GenerationInput &input, GenerationView &view)
{
    if (input.dataInicial == kDataVazia)
        throw GenerationStop{QStringLiteral("Data inicial vazia"), StopFocus::DataInicial};
    if (input.dataFinal == kDataVazia) throw GenerationStop{QStringLiteral("Data Final vazia"), StopFocus::DataFinal};
    const std::optional<fb::Row> empresa = dm.TQEmpresa();
    if (!empresa || !isComplete(*empresa))
        throw GenerationStop{QStringLiteral("Cadastro da empresa incompleto, VERIFIQUE!")};
    const QDate inicio = text::StrToDate(input.dataInicial);
    const QDate fim = text::StrToDate(input.dataFinal);

    makeFolder(outputFolder());
    const QString path = sintegraFilePath(input.dataInicial, empresa);
    view.fileNamed(path);
    OutputFile file(path);
    Generation g(dm, input, view, *empresa, file);
    g.inicio = inicio;
    g.fim = fim;
    for (const Step &step : kSteps) {
        if (step.label) view.stepLabel(QString::fromUtf8(step.label));
        view.Status(QString::fromUtf8(step.status));
        if (step.always) step.always(g);
        if (input.registers.*step.box) step.write(g);
    }
    file.commit();
    GenerationResult written;
    written.written = true;
    written.path = path;
    written.failures = g.failures();
    written.leftOut = g.leftOut();
    return written;
}

}  // namespace

QString GenerationResult::endText() const
{
    QString text = QStringLiteral("Arquivo Sintegra gerado em:\r\r") + path;
    if (!failures.isEmpty())
        text += QStringLiteral("\r\rEtapas que não terminaram:\r") + failures.join(QLatin1Char('\r'));
    if (!leftOut.isEmpty())
        text += QStringLiteral("\r\rDias de ECF fora do registro 60:\r") + leftOut.join(QLatin1Char('\r'));
    return text;
}

GenerationResult gerarSintegra(TDtm04 &dm, const GenerationInput &input, GenerationView &view)
{
    SetarCampoZero(dm, view);
    return writeSintegraFile(dm, input, view);
}

GenerationResult writeSintegraFile(TDtm04 &dm, const GenerationInput &input, GenerationView &view)
{
    view.clearMessages();
    view.Status(QStringLiteral("Preparando para gerar SINTEGRA..."));
    GenerationResult result;
    try {
        result = generate(dm, input, view);
    } catch (const GenerationStop &stop) {
        result.stopText = stop.text;
        result.focus = stop.focus;
        result.box = stop.box;
    }
    view.Status({});
    return result;
}

}  // namespace escriba
