#pragma once
// TFrManuRes, "Manutenção das Reduções": the daily Z reductions of each
// terminal corrected by hand before the SINTEGRA file is written, the
// terminals registered behind an access code, and the text imports' rows
// browsed. Created per use by "Resumo Detalhado", shown modally and freed.

#include <QDialog>

class QShowEvent;
class QTabWidget;

namespace escriba {

class ImportsTab;
class ReductionsTab;
class TDtm04;
class TPrinc;

class TFrManuRes : public QDialog {
    Q_OBJECT
public:
    explicit TFrManuRes(TDtm04 &dm, QWidget *parent = nullptr);

    static void openModal(TPrinc &principal);

    void FormShow();

    QTabWidget *PageControl1;
    ReductionsTab *reductions;
    ImportsTab *imports;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool shown_ = false;
};

}  // namespace escriba
