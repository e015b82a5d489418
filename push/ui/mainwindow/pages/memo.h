#pragma once
// The panel's memos: text the program writes and the user reads.

#include <QRect>

class QPlainTextEdit;
class QWidget;

namespace mensageiro {

QPlainTextEdit *memo(QWidget *parent, const QRect &geometry);

}  // namespace mensageiro
