#include "shared/ui/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QValidator>

namespace shared::ui {

namespace {

class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

template <class Control>
Control *placed(Control *control, const QRect &geometry)
{
    if (geometry.isValid()) control->setGeometry(geometry);
    return control;
}

}  // namespace

QFrame *panel(QWidget *parent, const QRect &geometry)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    return placed(frame, geometry);
}

QLabel *label(QWidget *parent, const QString &text, const QRect &geometry)
{
    return placed(new QLabel(text, parent), geometry);
}

QLabel *label(QWidget *parent, const QString &text, QPoint topLeft)
{
    auto *created = new QLabel(text, parent);
    created->move(topLeft);
    return created;
}

QLineEdit *edit(QWidget *parent, const QRect &geometry)
{
    return placed(new QLineEdit(parent), geometry);
}

QLineEdit *readOnlyEdit(QWidget *parent, const QRect &geometry)
{
    QLineEdit *created = edit(parent, geometry);
    created->setReadOnly(true);
    created->setFocusPolicy(Qt::NoFocus);
    return created;
}

QLineEdit *moneyEdit(QWidget *parent, const QRect &geometry)
{
    QLineEdit *created = edit(parent, geometry);
    created->setAlignment(Qt::AlignRight);
    return created;
}

QLineEdit *upperCaseEdit(QWidget *parent, int maxLength, const QRect &geometry)
{
    QLineEdit *created = edit(parent, geometry);
    created->setMaxLength(maxLength);
    keepUpperCase(created);
    return created;
}

QPushButton *button(QWidget *parent, const QString &caption, const QRect &geometry)
{
    return placed(new QPushButton(caption, parent), geometry);
}

QRadioButton *radioButton(QWidget *parent, const QString &caption, const QRect &geometry)
{
    return placed(new QRadioButton(caption, parent), geometry);
}

QCheckBox *checkBox(QWidget *parent, const QString &caption, const QRect &geometry)
{
    return placed(new QCheckBox(caption, parent), geometry);
}

QComboBox *comboBox(QWidget *parent, const QStringList &items, const QString &current)
{
    auto *combo = new QComboBox(parent);
    combo->addItems(items);
    if (!current.isEmpty()) combo->setCurrentText(current);
    return combo;
}

QTableWidget *grid(QWidget *parent, int rows, const QList<int> &columnWidths, const QRect &geometry)
{
    auto *created = new QTableWidget(rows, static_cast<int>(columnWidths.size()), parent);
    setUpGrid(created, columnWidths, geometry);
    return created;
}

void setUpGrid(QTableView *view, const QList<int> &columnWidths, const QRect &geometry)
{
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    for (int column = 0; column < columnWidths.size(); ++column) view->setColumnWidth(column, columnWidths[column]);
    placed(view, geometry);
}

void keepUpperCase(QLineEdit *edit)
{
    edit->setValidator(new UpperCaseValidator(edit));
}

void setFontOf(QWidget *widget, int pointSize, bool bold)
{
    QFont font = widget->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    widget->setFont(font);
}

bool isEnter(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

namespace {

bool focusMovedWithin(const QEvent *event, QEvent::Type type)
{
    if (event->type() != type) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

QChar typedCharacter(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress) return {};
    const QString typed = static_cast<const QKeyEvent *>(event)->text();
    return typed.size() == 1 && typed.front().isPrint() ? typed.front() : QChar();
}

bool refusesAmountKey(const QEvent *event, AmountKeys accepted)
{
    const QChar c = typedCharacter(event);
    if (c.isNull() || (c >= u'0' && c <= u'9')) return false;
    return !((accepted.comma && c == u',') || (accepted.minus && c == u'-'));
}

bool typesDecimalComma(const QEvent *event, QLineEdit *field)
{
    const QChar c = typedCharacter(event);
    if (c != u',' && c != u'.') return false;
    field->insert(QStringLiteral(","));
    return true;
}

bool isEntering(const QEvent *event) { return focusMovedWithin(event, QEvent::FocusIn); }

bool isLeaving(const QEvent *event) { return focusMovedWithin(event, QEvent::FocusOut); }

Ampulheta::Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }

Ampulheta::~Ampulheta() { QApplication::restoreOverrideCursor(); }

}  // namespace shared::ui
