// Rescaling a form and its controls to the screen.
#include "dav/ui/widgets/screenfitform.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct Form {
    Form()
    {
        window.setGeometry(0, 0, 800, 600);
        label = new QLabel(QStringLiteral("Total"), &panel);
        label->setGeometry(10, 20, 100, 30);
        owned = new QLabel(QStringLiteral("Valor"), &panel);
        QFont big = owned->font();
        big.setPointSize(20);
        owned->setFont(big);
        owned->setGeometry(200, 20, 100, 30);
        grid = new QTableWidget(2, 2, &panel);
        grid->setGeometry(10, 100, 400, 200);
        grid->horizontalHeader()->resizeSection(0, 100);
        panel.setParent(&window);
        panel.setGeometry(0, 0, 600, 400);
        labelFont = label->font().pointSize();
    }

    QWidget window;
    QWidget panel;
    QLabel *label;
    QLabel *owned;
    QTableWidget *grid;
    int labelFont;
};

TEST(ScaleForm, ChangesNothingOnTheDesignedScreen)
{
    Form form;
    dav::ScaleForm(&form.window, false, dav::screenScaleFor({1024, 768}), {1024, 768});
    EXPECT_EQ(form.window.size(), QSize(800, 600));
    EXPECT_EQ(form.label->geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(form.owned->font().pointSize(), 20);
    EXPECT_EQ(form.grid->horizontalHeader()->sectionSize(0), 100);
}

TEST(ScaleForm, OnAWideScreenStretchesControlsAndOnlyFontsOfTheirOwn)
{
    Form form;
    const QSize screen(1366, 768);
    dav::ScaleForm(&form.window, false, dav::screenScaleFor(screen), screen);

    EXPECT_EQ(form.window.geometry(), QRect(149, 34, 1067, 700));
    EXPECT_EQ(form.label->geometry(), QRect(13, 20, 133, 30));
    EXPECT_EQ(form.label->font().pointSize(), form.labelFont);
    EXPECT_EQ(form.owned->font().pointSize(), 23);
    EXPECT_EQ(form.grid->geometry(), QRect(13, 100, 534, 200));
    EXPECT_EQ(form.grid->horizontalHeader()->sectionSize(0), 133);
}

}  // namespace
