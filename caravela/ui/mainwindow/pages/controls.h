#pragma once
// Controls the bridge's pages have beyond the shared form helpers.

#include <QRect>

class QPlainTextEdit;
class QProgressBar;
class QWidget;

namespace caravela {

QPlainTextEdit *memo(QWidget *parent, const QRect &geometry);
// At 0 of 100.
QProgressBar *progressBar(QWidget *parent, const QRect &geometry);

}  // namespace caravela
