#include "vitrine/ui/widgets/pagecontrol.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace vitrine {

PageControl::PageControl(QWidget *parent) : QWidget(parent), tabs_(new QTabBar(this)), stack_(new QStackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabs_);
    layout->addWidget(stack_, 1);
    tabs_->setExpanding(false);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        stack_->setCurrentIndex(index);
        emit paginaMostrada(stack_->widget(index));
    });
}

void PageControl::addPage(QWidget *page, const QString &caption)
{
    stack_->addWidget(page);
    tabs_->addTab(caption);
}

int PageControl::count() const { return tabs_->count(); }

int PageControl::indexOf(QWidget *page) const { return stack_->indexOf(page); }

QString PageControl::tabText(int index) const { return tabs_->tabText(index); }

bool PageControl::isTabVisible(int index) const { return tabs_->isTabVisible(index); }

void PageControl::setTabVisible(QWidget *page, bool visible) { tabs_->setTabVisible(indexOf(page), visible); }

QWidget *PageControl::currentWidget() const { return stack_->currentWidget(); }

void PageControl::setCurrentWidget(QWidget *page) { tabs_->setCurrentIndex(indexOf(page)); }

}  // namespace vitrine
