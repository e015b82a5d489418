#include "shared/ui/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <optional>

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

QRect placedInside(QSize size, const QMargins &frame, const QRect &available, QPoint centre)
{
    const QSize room = available.size().shrunkBy(frame).expandedTo(QSize(0, 0));
    QRect outer = QRect(QPoint(), size.boundedTo(room)).marginsAdded(frame);
    outer.moveCenter(centre);
    // The farthest the frame's top left may go and the frame still end on
    // the screen; a frame larger than the screen keeps its top left on it.
    const QPoint last = available.bottomRight() + QPoint(1, 1) - QPoint(outer.width(), outer.height());
    outer.moveTo(std::max(available.left(), std::min(outer.left(), last.x())),
                 std::max(available.top(), std::min(outer.top(), last.y())));
    return outer.marginsRemoved(frame);
}

namespace {

// The frame the window manager puts around `window`: as shown, once it has
// been; before, a title bar as the style draws one. The borders are left
// out of that guess: guessed too wide they would shrink a window that fits
// (a form 1020 pixels wide on a 1024-pixel screen), while one that is
// thinner than the window manager's leaves at most a pixel or two of
// border past the screen's edge.
QMargins frameAround(const QWidget *window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint) return {};
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    if (outer != inner)
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    return {0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), 0, 0};
}

const QWidget *ownerOf(const QWidget *window)
{
    const QWidget *parent = window->parentWidget();
    return parent ? parent->window() : nullptr;
}

// The screen under `centre`, else the owner's, else the window's own.
const QScreen *screenFor(const QWidget *window, std::optional<QPoint> centre)
{
    if (centre) {
        if (const QScreen *under = QGuiApplication::screenAt(*centre)) return under;
    }
    const QWidget *owner = ownerOf(window);
    return (owner ? owner : window)->screen();
}

// Scrolls with the mouse and to the control that takes the focus, never
// with keys: those go on to the window, whose forms give them meanings.
class Scroller final : public QScrollArea {
public:
    Scroller()
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && widget() && widget()->isAncestorOf(now)) bringIntoView(now);
        });
    }

protected:
    void keyPressEvent(QKeyEvent *event) override { event->ignore(); }

private:
    // The whole control, not only its text cursor; of one larger than the
    // view, its top left.
    void bringIntoView(const QWidget *control)
    {
        constexpr int kMargin = 8;
        const QRect place(control->mapTo(widget(), QPoint()), control->size());
        ensureVisible(place.right(), place.bottom(), kMargin, kMargin);
        ensureVisible(place.left(), place.top(), kMargin, kMargin);
    }
};

// The forms place their controls in pixels: a window cut to fit a smaller
// screen gets its contents, at their own size, in a scroll area as large
// as the window, so that every control stays within reach.
void scrollContents(QWidget *window)
{
    if (window->findChild<Scroller *>(QString(), Qt::FindDirectChildrenOnly)) return;
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        QWidget *client = main->takeCentralWidget();
        if (!client) return;
        client->setMinimumSize(client->size());
        auto *scroller = new Scroller;
        scroller->setWidget(client);
        main->setCentralWidget(scroller);
        return;
    }
    // A layout already fits its controls to the window's size.
    if (window->layout()) return;
    auto *scroller = new Scroller;
    auto *contents = new QWidget;
    contents->setFixedSize(window->size());
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        const bool shown = !child->isHidden();
        child->setParent(contents);
        child->setVisible(shown);
    }
    scroller->setWidget(contents);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
}

// Centred on `centre`, else on the screen.
void placeAround(QWidget *window, std::optional<QPoint> centre)
{
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QScreen *screen = screenFor(window, centre);
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QRect placed =
        placedInside(window->size(), frameAround(window), available, centre.value_or(available.center()));
    if (placed.size() != window->size()) scrollContents(window);
    if (window->minimumSize() == window->maximumSize() && placed.size() != window->size())
        window->setFixedSize(placed.size());
    // The client rectangle: the window manager puts its frame around it.
    window->setGeometry(placed);
}

class KeptOnScreen final : public QObject {
public:
    KeptOnScreen(QWidget *window, Centre centre) : QObject(window), centre_(centre) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Before the window system shows it; not when it comes back from a minimised state.
        if (event->type() != QEvent::Show || event->spontaneous()) return false;
        auto *window = static_cast<QWidget *>(watched);
        if (placed_) {
            placeAround(window, window->frameGeometry().center());
        } else {
            placeOnScreen(window, centre_);
            placed_ = true;
        }
        return false;
    }

private:
    const Centre centre_;
    bool placed_ = false;
};

}  // namespace

void placeOnScreen(QWidget *window, Centre centre)
{
    const QWidget *owner = ownerOf(window);
    const bool onOwner = centre == Centre::OnOwner && owner && owner->isVisible();
    placeAround(window, onOwner ? std::optional(owner->frameGeometry().center()) : std::nullopt);
}

void placeOnScreen(QWidget *window, QPoint centre) { placeAround(window, centre); }

void keepOnScreen(QWidget *window, Centre centre)
{
    window->installEventFilter(new KeptOnScreen(window, centre));
}

Ampulheta::Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }

Ampulheta::~Ampulheta() { QApplication::restoreOverrideCursor(); }

}  // namespace shared::ui
