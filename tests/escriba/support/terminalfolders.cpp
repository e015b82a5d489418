#include "tests/escriba/support/terminalfolders.h"

#include "escriba/core/pdvimport/terminaltables.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace terminal = escriba::terminal;

TerminalFolder::TerminalFolder(QString path) : path_(std::move(path))
{
    EXPECT_TRUE(QDir().mkpath(path_));
    pdv::Table::create(path_, terminal::kCupomFile, terminal::cupom());
    pdv::Table::create(path_, terminal::kCupom2File, terminal::cupom2());
    pdv::Table::create(path_, terminal::kConfImpFile, terminal::confImp());
    pdv::Table::create(path_, terminal::kAliqFile, terminal::aliq());
    pdv::Table::create(path_, terminal::kResumoDFile, terminal::resumoD());
}

pdv::Table TerminalFolder::table(const QString &fileName) const { return pdv::Table::open(path_, fileName); }

void TerminalFolder::setConfImp(std::optional<int64_t> codTerminal, const QString &nSerieMaq,
                                const QString &caminhoMapear)
{
    pdv::Table confImp = table(terminal::kConfImpFile);
    confImp.empty();
    confImp.append({{"COD_TERMINAL", codTerminal ? fb::Value(*codTerminal) : fb::Value()},
                    {"REGISTRO", int64_t(1)},
                    {"IMPRESSORA", "BEMATECH"},
                    {"PORTA", int64_t(1)},
                    {"CaminhoMapear", caminhoMapear},
                    {"NSerieMaq", nSerieMaq},
                    {"MODELODOCF", "2D"},
                    {"CRO", int64_t(1)}});
}

fb::Value TerminalFolder::confImpTerminal() const
{
    const pdv::Table confImp = table(terminal::kConfImpFile);
    pdv::Cursor cursor = confImp.walk();
    EXPECT_TRUE(cursor.next());
    return cursor.record()["COD_TERMINAL"];
}

void TerminalFolder::addRate(double aliq, const QString &sequencia)
{
    table(terminal::kAliqFile).append({{"Aliq", aliq}, {"Sequencia", sequencia}});
}

int64_t TerminalFolder::addCoupon(const TerminalCoupon &coupon)
{
    text::Currency total;
    for (const TerminalItem &item : coupon.items) total += item.total;
    const pdv::Record stored = table(terminal::kCupomFile)
                                   .append({{"cupom", coupon.cupom},
                                            {"data", coupon.data},
                                            {"formapag", "DINHEIRO"},
                                            {"total", total},
                                            {"Acres_Desc", coupon.acresDesc},
                                            {"ValorAcres_Desc", coupon.valorAcresDesc},
                                            {"status_cp", coupon.status},
                                            {"HoraAbertura", QTime(10, 0)},
                                            {"ValorCupom", total}});
    const int64_t registro = stored["registro"].asInt64();
    pdv::Table items = table(terminal::kCupom2File);
    double nItem = 0;
    for (const TerminalItem &item : coupon.items) {
        const int64_t codpro = 100 + int64_t(++nItem);
        items.append({{"nItem", nItem},
                      {"Cupom", coupon.cupom},
                      {"ordem", registro},
                      {"codpro", codpro},
                      {"codbarra", QString("7890000000%1").arg(codpro)},
                      {"quantidade", 1.0},
                      {"preco", item.total},
                      {"aliquota_it", item.aliquota},
                      {"Total", item.total},
                      {"Descr_it", item.descricao},
                      {"perc_desc", item.percDesc ? fb::Value(*item.percDesc) : fb::Value()}});
    }
    return registro;
}

void TerminalFolder::cancelCoupon(int64_t registro)
{
    pdv::Table cupom = table(terminal::kCupomFile);
    std::optional<pdv::Record> record = cupom.findKey({}, {registro});
    ASSERT_TRUE(record) << "no coupon " << registro;
    record->set("status_cp", "CANCELADO");
    cupom.edit(*record);
}

void TerminalFolder::addReduction(const QDate &day, text::Currency vendaBruta, int64_t reducoes)
{
    table(terminal::kResumoDFile)
        .append({{"Data_Mov", day},
                 {"SeqIni", int64_t(1)},
                 {"SeqFin", int64_t(9)},
                 {"NReducoes", reducoes},
                 {"VlVendaB", vendaBruta},
                 {"VlTotGeral", vendaBruta * int64_t(10)},
                 {"Cro_Mov", int64_t(1)}});
}

void TerminalFolder::removeTable(const QString &fileName)
{
    EXPECT_TRUE(QFile::remove(QDir(path_).filePath(fileName)));
}
