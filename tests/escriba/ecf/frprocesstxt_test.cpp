#include "escriba/ui/dialogs/frprocesstxt.h"

#include "tests/escriba/ecf/exports.h"
#include "tests/escriba/support/escribatest.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace ecftest;

const QString kSerie = QStringLiteral("BE0910SN000000000088");

class FrProcessTXT : public EscribaTest {
protected:
    FrProcessTXT()
    {
        connect();
        setConf("PDV", "Local_Envio_arq", root.filePath("exports"));
    }

    QString exportOf(const QString &name, const QStringList &lines)
    {
        return root.writeFile("exports/" + name, file(lines));
    }

    static QString master(int day) { return line60M(QDate(2024, 2, day), kSerie, "001", 1, 2, 1, 100, 100); }

    QStringList days()
    {
        QStringList found;
        for (const fb::Row &row : rowsSintegra("SELECT DATA_MOV FROM RESUMOD ORDER BY DATA_MOV"))
            found << row["DATA_MOV"].asDate().toString("dd");
        return found;
    }

    QStringList exportsFolder() const
    {
        return QDir(root.filePath("exports")).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    }

    std::unique_ptr<escriba::TFrProcessTXT> shown()
    {
        auto form = std::make_unique<escriba::TFrProcessTXT>(dm);
        form->show();
        return form;
    }
};

TEST_F(FrProcessTXT, FromTheSelectedExportOnEachIsImportedAndRenamedThenTheFormCloses)
{
    exportOf("A.TXT", {master(1)});
    exportOf("B.TXT", {master(2)});
    exportOf("c.txt", {master(3)});
    const auto form = shown();
    ASSERT_EQ(form->FileListBox1->count(), 3);
    EXPECT_EQ(form->FileListBox1->currentRow(), 0);

    form->FileListBox1->setCurrentRow(1);
    QTest::mouseClick(form->Button1, Qt::LeftButton);

    EXPECT_EQ(days(), (QStringList{"02", "03"}));
    EXPECT_EQ(exportsFolder(), (QStringList{"A.TXT", "B.TX_", "c.tx_"}));
    EXPECT_EQ(form->Edit1->text(), root.filePath("exports/c.txt"));
    EXPECT_EQ(form->Label14->text(), "Exportando Mestre :03/02/2024");
    EXPECT_EQ(dialogs->shownTexts(), QStringList{"Concluído"});
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(form->isVisible());
    for (const auto &[key, value] : {std::pair{"Alimentar_Sintegra", "SIM"}, {"TERMINAL", "0"}, {"N_ECF", "0"}})
        EXPECT_EQ(conf("PDV", key), value) << key;
}

TEST_F(FrProcessTXT, AnExportThatStopsKeepsItsNameAndTheLaterOnesWait)
{
    exportOf("A.TXT", {master(1), line60A(QDate(2024, 2, 9), kSerie, "1800", 100)});
    exportOf("B.TXT", {master(2)});
    const auto form = shown();

    QTest::mouseClick(form->Button1, Qt::LeftButton);

    EXPECT_EQ(days(), QStringList{"01"});
    EXPECT_EQ(exportsFolder(), (QStringList{"A.TXT", "B.TXT"}));
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(dialogs->shown()[0].text.contains("09/02/2024")) << dialogs->shown()[0].text.toStdString();
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FrProcessTXT, ProcessedExportsAreListedApart)
{
    exportOf("A.TX_", {master(1)});
    exportOf("B.TXT", {master(2)});
    const auto form = shown();

    QTest::mouseClick(form->BtnArqProcessado, Qt::LeftButton);
    EXPECT_EQ(form->FileListBox1->item(0)->text(), "A.TX_");
    EXPECT_EQ(form->FileListBox1->count(), 1);
    QTest::mouseClick(form->BtnArqProcessar, Qt::LeftButton);
    EXPECT_EQ(form->FileListBox1->item(0)->text(), "B.TXT");
    EXPECT_EQ(form->FileListBox1->count(), 1);
}

TEST_F(FrProcessTXT, WithoutItsSintegraDatabaseTheFormSaysWhyAndClosesForGood)
{
    struct Case {
        QString caminho;
        QString text;
    };
    for (const Case &c :
         {Case{"", "Caminho do sintegra.gdb não encotrado\n  - Verifique no parametro do golm aba conexão"},
          Case{root.filePath("nowhere/SINTEGRA.GDB"),
               "Não foi possível conectar ao SINTEGRA.GDB!\n  -  Verifique se este conputador esta na rede\n"
               "  -  Verifique se o servidor esta na rede"}}) {
        setCaminhoSintegra(c.caminho);
        const size_t before = dialogs->shown().size();
        const auto form = shown();
        ASSERT_EQ(dialogs->shown().size(), before + 1);
        EXPECT_EQ(dialogs->shown().back().text, c.text);
        EXPECT_EQ(dialogs->shown().back().icon, dialogs::Icon::Error);
        EXPECT_EQ(form->result(), QDialog::Rejected);
        EXPECT_FALSE(form->isVisible());
    }
}

}  // namespace
