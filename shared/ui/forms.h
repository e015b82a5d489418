#pragma once
// The one way the programs build their forms: in code, each control created
// by one of these helpers on its parent, named and placed as its form gives
// it. A control given an empty geometry is left to a layout.

#include <QChar>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTableWidget;
class QWidget;

namespace shared::ui {

QFrame *panel(QWidget *parent, const QRect &geometry = {});
QLabel *label(QWidget *parent, const QString &text, const QRect &geometry = {});
// A label at `topLeft`, as wide as its text.
QLabel *label(QWidget *parent, const QString &text, QPoint topLeft);
QLineEdit *edit(QWidget *parent, const QRect &geometry = {});
// Shows a value the user neither types into nor tabs to.
QLineEdit *readOnlyEdit(QWidget *parent, const QRect &geometry = {});
// An amount, aligned to the right.
QLineEdit *moneyEdit(QWidget *parent, const QRect &geometry = {});
// At most `maxLength` characters, kept in capitals (keepUpperCase).
QLineEdit *upperCaseEdit(QWidget *parent, int maxLength, const QRect &geometry = {});
QPushButton *button(QWidget *parent, const QString &caption, const QRect &geometry = {});
// Radio buttons of one parent exclude one another.
QRadioButton *radioButton(QWidget *parent, const QString &caption, const QRect &geometry = {});
QCheckBox *checkBox(QWidget *parent, const QString &caption, const QRect &geometry = {});
// The items with `current` selected.
QComboBox *comboBox(QWidget *parent, const QStringList &items, const QString &current = {});
// A grid of `rows` rows and one column per width, without headers.
QTableWidget *grid(QWidget *parent, int rows, const QList<int> &columnWidths, const QRect &geometry = {});
// A grid view's look: no headers, the columns' widths, the geometry.
void setUpGrid(QTableView *view, const QList<int> &columnWidths, const QRect &geometry = {});

// What is typed or pasted into `edit` becomes capitals as it arrives.
void keepUpperCase(QLineEdit *edit);
// The widget's own font: `pointSize` points, bold or not.
void setFontOf(QWidget *widget, int pointSize, bool bold);
// A key press of Enter or Return (either key).
bool isEnter(const QEvent *event);
// The one printable character a key press types; a null QChar for any
// other event and for the keys that type nothing (Enter, Backspace, Tab).
QChar typedCharacter(const QEvent *event);
// The characters an amount field takes besides the digits.
struct AmountKeys {
    bool comma = true;
    bool minus = false;
};
// A key press that types a character the amount field does not take; keys
// that type nothing (Enter, Backspace, Tab, the arrows) pass. True: the
// field refuses it.
bool refusesAmountKey(const QEvent *event, AmountKeys accepted = {});
// A key press of "," or ".": the decimal comma goes into `field`. True: the
// key was handled.
bool typesDecimalComma(const QEvent *event, QLineEdit *field);
// The focus moved into (out of) a control from (to) another control of its
// window; not the window losing or getting back its focus, as when a
// message box opens or closes over it.
bool isEntering(const QEvent *event);
bool isLeaving(const QEvent *event);

// Where a window opens: centred on the screen, or on the window that owns it
// (on the screen where there is none).
enum class Centre { OnScreen, OnOwner };
// A window's client rectangle: `size` where it fits, else as much as fits,
// centred on `centre`, moved so that the window with its `frame` lies
// wholly inside `available`.
QRect placedInside(QSize size, const QMargins &frame, const QRect &available, QPoint centre);
// Sizes and places `window` now, as placedInside says, on the available
// area of the screen it opens on, its controls scrolling when it is cut.
// Left alone while maximised.
void placeOnScreen(QWidget *window, Centre centre);
// The same, centred on `centre` of the screen under it.
void placeOnScreen(QWidget *window, QPoint centre);
// Places `window` each time it is shown: the first time centred as
// `centre` says, later where it was, moved back inside the screen when it
// is no longer whole on it. The forms give their windows sizes in pixels:
// on a screen too small for one the window shrinks, keeping its title bar
// and borders on the screen, and its controls scroll, the one that takes
// the focus coming into view.
void keepOnScreen(QWidget *window, Centre centre);

// The hourglass for as long as it lives.
class Ampulheta {
public:
    Ampulheta();
    ~Ampulheta();
    Ampulheta(const Ampulheta &) = delete;
    Ampulheta &operator=(const Ampulheta &) = delete;
};

}  // namespace shared::ui
