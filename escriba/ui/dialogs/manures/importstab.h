#pragma once
// The maintenance form's second tab: the rows of the text imports
// (TIPO60I, TIPO60D, TIPO60R, TIPO75) that belong to the current reduction.

#include "escriba/core/maintenance/reductions.h"

#include <QWidget>

class QPushButton;
class QTableWidget;

namespace escriba {

class ReductionsTab;
class TDtm04;

class ImportsTab : public QWidget {
public:
    ImportsTab(TDtm04 &dm, ReductionsTab &reductions, QWidget *parent);

    // Lists one table's rows for the current reduction; nothing without one.
    void browse(ImportBrowse kind);

    QPushButton *BitBtn1;   // "Busca 60I"
    QPushButton *BUSCA60D;  // "Busca 60D"
    QPushButton *BitBtn3;   // "Busca 60R"
    QPushButton *Button2;   // "Tipo75"
    QTableWidget *DBGrid1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TDtm04 &dm_;
    ReductionsTab &reductions_;
};

}  // namespace escriba
