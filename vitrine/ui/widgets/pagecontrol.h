#pragma once
// A page control as the program's forms were designed with: a tab bar over
// a stack of pages, where a page's tab can be hidden while the page stays,
// or is made, the current one. Hiding the current page's tab makes the next
// shown tab's page current (else the previous one's); showing a tab leaves
// the current page as it is.

#include <QString>
#include <QWidget>

class QStackedWidget;
class QTabBar;

namespace vitrine {

class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);

    // Adds `page` (the control takes it) with its tab's caption.
    void addPage(QWidget *page, const QString &caption);

    int count() const;
    int indexOf(QWidget *page) const;
    QString tabText(int index) const;
    bool isTabVisible(int index) const;
    void setTabVisible(QWidget *page, bool visible);

    QWidget *currentWidget() const;
    void setCurrentWidget(QWidget *page);

signals:
    // `page` became the current one (its OnShow).
    void paginaMostrada(QWidget *page);

private:
    QTabBar *tabs_;
    QStackedWidget *stack_;
};

}  // namespace vitrine
