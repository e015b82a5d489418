// The buttons that Qt labels itself read in Portuguese once the texts are in.
#include "dav/ui/startup/traducao.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(Traducao, PutsThePortugueseTextsOnTheToolkitsButtons)
{
    dav::TTraducao::ChangeValues();
    dav::TTraducao::ChangeValues();

    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok | QMessageBox::Abort |
                        QMessageBox::Retry | QMessageBox::Ignore | QMessageBox::YesToAll | QMessageBox::NoToAll |
                        QMessageBox::Close | QMessageBox::Help);
    const std::vector<std::pair<QMessageBox::StandardButton, const char *>> expected{
        {QMessageBox::Yes, "&Sim"},           {QMessageBox::No, "&Não"},
        {QMessageBox::Cancel, "Cancelar"},    {QMessageBox::Ok, "OK"},
        {QMessageBox::Abort, "&Abortar"},     {QMessageBox::Retry, "&Repetir"},
        {QMessageBox::Ignore, "&Ignorar"},    {QMessageBox::YesToAll, "Sim para &Tudo"},
        {QMessageBox::NoToAll, "N&ao para Tudo"}, {QMessageBox::Close, "&Fechar"},
        {QMessageBox::Help, "&Ajuda"},
    };
    for (const auto &[button, text] : expected)
        EXPECT_EQ(box.button(button)->text(), QString::fromUtf8(text)) << text;

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Cancelar");
}

}  // namespace
