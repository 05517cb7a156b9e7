// The main window's print history: the 印刷履歴 window, and plates printed
// again from it or from the grid's pop-up menu through the window's one print.
#include "MainWindow.h"

#include "ListRegisterKeeper.h"
#include "RecordSheetView.h"
#include "print/RegisterOptions.h"
#include "print/ui/PrintCommands.h"
#include "register/Reprints.h"
#include "register/ui/PrintHistoryDialog.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

// The panel's button only triggers actions_.showHistory, as does the menu entry added by
// addHistoryToMenu, so showPrintHistory is connected once, to the action's triggered signal.
void MainWindow::connectHistory()
{
    // In the output panel, under the label stock group, where prints are.
    auto* button = new QPushButton(actions_.showHistory->text(), controls_.outputPanel);
    button->setObjectName(u"historyButton"_qs);
    button->setGeometry(540, 150, 130, 25);
    connect(button, &QPushButton::clicked, actions_.showHistory, &QAction::trigger);
    connect(actions_.showHistory, &QAction::triggered, this, &MainWindow::showPrintHistory);
}

void MainWindow::addHistoryToMenu(QMenu* menu)
{
    // One 再印刷 entry is added per kind in kRegisterPlates. Each captures its kind by value and
    // reprints the grid's selected rows for that kind. The history window's own action follows the
    // submenu.
    QMenu* reprintMenu = menu->addMenu(u"再印刷"_qs);
    reprintMenu->setObjectName(u"reprintMenu"_qs);
    for (const RegisterPlate kind : kRegisterPlates) {
        QAction* action = reprintMenu->addAction(u"%1 の名板"_qs.arg(plateKindText(kind)));
        action->setObjectName(u"reprintAction%1"_qs.arg(int(kind)));
        connect(action, &QAction::triggered, this, [this, kind] { reprintSelectedRows(kind); });
    }
    menu->addAction(actions_.showHistory);
}

void MainWindow::showPrintHistory()
{
    // The dialog is made once and kept in historyDialog_. Later calls only show, raise and
    // activate it, so its connections are made only once.
    if (!historyDialog_) {
        historyDialog_ = new PrintHistoryDialog(listRegister_->list(), this);
        connect(historyDialog_, &PrintHistoryDialog::reprintJobRequested, this, &MainWindow::reprintJob);
        connect(historyDialog_, &PrintHistoryDialog::reprintPlateRequested, this, &MainWindow::reprintPlate);
        // The window refreshes whenever the register's marks or the document change, so prints
        // recorded after it opened appear in it.
        connect(listRegister_, &ListRegisterKeeper::marksChanged, historyDialog_, &PrintHistoryDialog::refresh);
        connect(&document_, &RecordDocument::changed, historyDialog_, &PrintHistoryDialog::refresh);
        // Shows the cable of the first selected sheet row. Row 0 and rows at or past rowIds' size
        // have no id, so they leave the dialog as it is. E.g. selecting sheet rows 3 to 5 shows
        // rowIds[3].
        const auto followGrid = [this] {
            const auto rows = controls_.recordGrid->selectedSheetRows();
            const auto& ids = listRegister_->list().rowIds;
            if (rows && rows->first >= 1 && rows->first < int(ids.size()))
                historyDialog_->showCable(ids[size_t(rows->first)]);
        };
        connect(controls_.recordGrid->selectionModel(), &QItemSelectionModel::selectionChanged, historyDialog_,
                followGrid);
        // Called once here so the window opens on the current selection, not only after the next
        // selection change.
        followGrid();
    }
    historyDialog_->show();
    historyDialog_->raise();
    historyDialog_->activateWindow();
}

void MainWindow::reprint(const Reprints::Reprint& reprint, bool damagedPlates)
{
    // Prints through printWith for the reprint's kind. The lambda replaces the order, records,
    // selected rows and copies with those stored in the reprint. damagedPlates chooses the
    // DamagedPlates kind of reprint, otherwise Job.
    printCommands_->printWith(plateKindOf(reprint.kind), [&reprint, damagedPlates](OutputOptions& options) {
        options.order = reprint.order;
        options.stock.records = LabelStockChoice::Records::SelectedRows;
        options.stock.selectedRows = reprint.rows;
        options.stock.copies = reprint.copies;
        options.reprint = damagedPlates ? OutputOptions::Reprint::DamagedPlates : OutputOptions::Reprint::Job;
    });
}

void MainWindow::reprintJob(int job)
{
    // When none of the job's records are still in the list, ofJob gives nothing and the user gets
    // a notice instead of a print.
    if (const auto again = Reprints::ofJob(listRegister_->list(), job))
        reprint(*again, false);
    else
        prompts_.showNotice(u"ジョブ %1 で印刷した記録は、どれも一覧にありません。"_qs.arg(job));
}

void MainWindow::reprintPlate(qint64 cable, RegisterPlate kind)
{
    const ListRegister& list = listRegister_->list();
    // The cable is turned into its list row, and the reprint is built as for a one-row selection.
    if (const auto again = Reprints::ofRows(list, kind, {Reprints::rowOf(list, cable)}))
        reprint(*again, true);
    else
        prompts_.showNotice(u"この記録は一覧にないか、%1 の名板を印刷していません。"_qs.arg(plateKindText(kind)));
}

void MainWindow::reprintSelectedRows(RegisterPlate kind)
{
    const auto selected = controls_.recordGrid->selectedSheetRows();
    if (!selected)
        return;
    std::vector<int> rows;
    // Takes every row from the first to the last selected, e.g. sheet rows 4 to 6 give 4, 5 and 6.
    // An empty result from ofRows leads to the notice below.
    for (int row = selected->first; row <= selected->second; ++row)
        rows.push_back(row);
    if (const auto again = Reprints::ofRows(listRegister_->list(), kind, rows))
        reprint(*again, true);
    else
        prompts_.showNotice(u"選択した行には、%1 の名板を印刷した記録がありません。"_qs.arg(plateKindText(kind)));
}
