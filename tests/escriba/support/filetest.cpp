#include "tests/escriba/support/filetest.h"

#include "tests/escriba/support/terminals.h"

#include "escriba/core/datamodule/scratch.h"
#include "escriba/core/sintegra/period.h"
#include "platform/fb/script.h"
#include "platform/text/codepage.h"

#include <QFile>

QString monthFolder() { return QStringLiteral(ESCRIBA_MONTH_DIR); }

EscribaFileTest::EscribaFileTest(std::optional<QDateTime> now) : EscribaTest(SintegraSchema::Patched, now)
{
    escriba::TDM().create();
    connect();
}

void EscribaFileTest::loadMonth()
{
    fb::runScript(db(), fb::readScriptFile(monthFolder() + QStringLiteral("/suite.sql")));
    fb::Database sintegraDb = sintegra.attach();
    fb::runScript(sintegraDb, fb::readScriptFile(monthFolder() + QStringLiteral("/sintegra.sql")));
    const QString caixa01 = root.filePath(QStringLiteral("terminais/01/CAIXA01.FDB"));
    const QString caixa02 = root.filePath(QStringLiteral("terminais/02/fiscal.fdb"));
    fb::Database pdv = makeTerminalDatabase(TerminalKind::Pdv, caixa01);
    fb::runScript(pdv, fb::readScriptFile(monthFolder() + QStringLiteral("/pdv.sql")));
    fb::Database fiscal = makeTerminalDatabase(TerminalKind::Fiscal, caixa02);
    fb::runScript(fiscal, fb::readScriptFile(monthFolder() + QStringLiteral("/fiscal.sql")));
    const QString caixa05 = root.filePath(QStringLiteral("terminais/05/CAIXA05.FDB"));
    fb::Database pdv05 = makeTerminalDatabase(TerminalKind::Pdv, caixa05);
    fb::runScript(pdv05, fb::readScriptFile(monthFolder() + QStringLiteral("/pdv05.sql")));
    addTerminal(1, QStringLiteral("Caixa 01"), caixa01);
    addTerminal(2, QStringLiteral("Caixa 02"), caixa02, fb::Value());
    addTerminal(3, QStringLiteral("Caixa 03"), root.filePath(QStringLiteral("terminais/03/PDV.FDB")), "SIM");
    addTerminal(4, QStringLiteral("Caixa 04"), QString());
    addTerminal(5, QStringLiteral("Caixa 05"), caixa05);
}

void EscribaFileTest::addTerminal(int codigo, const QString &nome, const QString &endereco, const fb::Value &desativar)
{
    exec(QStringLiteral("INSERT INTO TERMINAL (CODIGO, TERMINAL, ENDERECO, DESATIVAR) VALUES (?, ?, ?, ?)"),
         {codigo, nome, endereco, desativar});
}

escriba::GenerationInput EscribaFileTest::march2024()
{
    escriba::GenerationInput input;
    input.dataInicial = QStringLiteral("01/03/2024");
    input.dataFinal = QStringLiteral("31/03/2024");
    input.registers.tipo74 = true;
    input.dataInventario = QStringLiteral("31/12/2023");
    return input;
}

escriba::GenerationInput EscribaFileTest::march2024MasterOnly()
{
    escriba::GenerationInput input = march2024();
    input.registers = {.tipo10 = true,
                       .tipo11 = true,
                       .tipo50 = false,
                       .tipo54 = false,
                       .tipo60 = false,
                       .tipo60D = false,
                       .tipo60I = false,
                       .tipo61 = false,
                       .tipo70 = false,
                       .tipo74 = false,
                       .tipo75 = false,
                       .tipo90 = true};
    return input;
}

escriba::GenerationResult EscribaFileTest::generate(const escriba::GenerationInput &input)
{
    return escriba::gerarSintegra(dm, input, view);
}

QString EscribaFileTest::monthFile() const
{
    return escriba::sintegraFilePath(QStringLiteral("01/03/2024"),
                                     QStringLiteral("EMPÓRIO AÇÃO VALE COMÉRCIO DE ALIMENTOS LTDA"),
                                     QStringLiteral("47.391.826/0001-92"));
}

QStringList EscribaFileTest::fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no file " << path.toStdString();
        return {};
    }
    QList<QByteArray> records = file.readAll().split('\n');
    EXPECT_TRUE(records.last().isEmpty()) << "the last line ends in CR LF";
    records.removeLast();
    QStringList lines;
    for (QByteArray &record : records) {
        EXPECT_TRUE(record.endsWith('\r')) << "line " << lines.size() + 1 << " ends in CR LF";
        record.chop(1);
        EXPECT_EQ(record.size(), 126) << "line " << lines.size() + 1;
        EXPECT_FALSE(record.contains('\r')) << "line " << lines.size() + 1;
        lines << text::fromWin1252(record);
    }
    return lines;
}

QStringList EscribaFileTest::linesOf(const QString &path, const QString &type)
{
    QStringList found;
    for (const QString &line : fileLines(path)) {
        if (line.startsWith(type)) found << line;
    }
    return found;
}

QStringList EscribaFileTest::productLines(const QString &path, const QString &code)
{
    QStringList found;
    for (const QString &line : linesOf(path, QStringLiteral("75"))) {
        if (line.mid(18, 14) == code)
            found << line.mid(32, 8) + u'|' + line.mid(40, 53).trimmed() + u'|' + line.mid(93, 6).trimmed();
    }
    return found;
}
