#pragma once

#include "register/PrintHistory.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

// 印刷履歴: the list's print jobs, newest first; the plates of the job
// chosen; and the plates over time of one cable: the one chosen in the
// job's plates, or the record the window's grid selects. A job or a cable's
// plate can be printed again from here; the window does the printing.
// Non-modal; it shows the register as it stands whenever told it changed.
class PrintHistoryDialog : public QDialog {
    Q_OBJECT
public:
    // `list` is the window's register, which outlives the dialog.
    explicit PrintHistoryDialog(const ListRegister& list, QWidget* parent = nullptr);

    // The register changed (a print, a list opened): the tables are read
    // again, keeping the job and the cable chosen.
    void refresh();
    // Shows the plates of this cable (a record selected in the grid).
    void showCable(qint64 cable);

    qint64 shownCable() const { return cable_; }

Q_SIGNALS:
    void reprintJobRequested(int job);
    void reprintPlateRequested(qint64 cable, RegisterPlate kind);

private:
    // The row of `view` chosen, or none.
    const PrintHistory::Row* chosen(const QTableView* view, const PrintHistory::Table& table) const;
    void showJobPlates();
    void showCablePlates();

    const ListRegister& list_;
    QTableView* jobs_;
    QTableView* jobPlates_;
    QTableView* cablePlates_;
    // What each view shows, row for row.
    PrintHistory::Table jobsTable_, jobPlatesTable_, cablePlatesTable_;
    QLabel* cableHeading_;
    QPushButton* reprintJob_;
    QPushButton* reprintPlate_;
    qint64 cable_ = 0;
};
