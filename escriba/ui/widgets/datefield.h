#pragma once
// A day field of the tool forms: "dd/mm/yyyy" typed into a mask, blanks
// where nothing is typed, so an empty field reads "  /  /    " as the
// forms' date readers expect.

#include <QRect>

class QLineEdit;
class QWidget;

namespace escriba {

QLineEdit *dateField(QWidget *parent, const QRect &geometry);

}  // namespace escriba
