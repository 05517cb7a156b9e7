/*
 * Shows the print history in three read-only tables kept in step: choosing a job fills that job's
 * plates, choosing one of those plates shows that cable's plates over time, and the two buttons
 * emit reprint signals for the job or plate chosen. Each view is paired with the
 * PrintHistory::Table it was filled from, and chosen maps a view's selected row back into that
 * table, so a table and its view must always be replaced together. refresh reads all three again
 * from the register while keeping the chosen job and cable.
 */
#include "PrintHistoryDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>

namespace {

QTableView* tableView(const QString& name, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(new QStandardItemModel(view));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

// Fills the view with the table, choosing the row `keep` says (or none).
void fill(QTableView* view, const PrintHistory::Table& table, const std::function<bool(const PrintHistory::Row&)>& keep)
{
    // Every view here comes from tableView, so its model is a QStandardItemModel.
    auto* model = static_cast<QStandardItemModel*>(view->model());
    model->clear();
    model->setHorizontalHeaderLabels(table.headings);
    for (const PrintHistory::Row& row : table.rows) {
        QList<QStandardItem*> items;
        for (const QString& cell : row.cells)
            items << new QStandardItem(cell);
        model->appendRow(items);
    }
    view->resizeColumnsToContents();
    // Only the first row keep accepts is selected. Selecting it emits selectionChanged at once,
    // which drives the next table; when nothing is selected no signal fires, which is why callers
    // update the dependent parts themselves.
    for (int row = 0; row < int(table.rows.size()); ++row) {
        if (keep(table.rows[size_t(row)])) {
            view->selectRow(row);
            return;
        }
    }
}

// Stacks a label over the body with an optional button aligned right; heading, when given,
// receives the label so its text can be changed later.
QWidget* titled(const QString& title, QLabel** heading, QWidget* body, QPushButton* button, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(title, box);
    if (heading)
        *heading = label;
    layout->addWidget(label);
    layout->addWidget(body);
    if (button) {
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(button);
        layout->addLayout(row);
    }
    return box;
}

} // namespace

PrintHistoryDialog::PrintHistoryDialog(const ListRegister& list, QWidget* parent)
    : QDialog(parent), list_(list), jobs_(tableView(u"historyJobs"_qs, this)),
      jobPlates_(tableView(u"historyJobPlates"_qs, this)), cablePlates_(tableView(u"historyCablePlates"_qs, this)),
      reprintJob_(new QPushButton(u"このジョブを再印刷…"_qs, this)),
      reprintPlate_(new QPushButton(u"この名板を再印刷…"_qs, this))
{
    setObjectName(u"PrintHistoryDialog"_qs);
    setWindowTitle(u"印刷履歴"_qs);
    reprintJob_->setObjectName(u"reprintJobButton"_qs);
    reprintPlate_->setObjectName(u"reprintPlateButton"_qs);

    auto* plates = new QSplitter(Qt::Horizontal, this);
    plates->addWidget(titled(u"このジョブの名板"_qs, nullptr, jobPlates_, nullptr, plates));
    // cableHeading_ is only set here through titled; refresh at the end of the constructor already
    // writes to it.
    plates->addWidget(titled(QString(), &cableHeading_, cablePlates_, reprintPlate_, plates));
    plates->setStretchFactor(1, 2);
    auto* parts = new QSplitter(Qt::Vertical, this);
    parts->addWidget(titled(u"印刷ジョブ（新しい順）"_qs, nullptr, jobs_, reprintJob_, parts));
    parts->addWidget(plates);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(parts);
    resize(820, 560);

    connect(jobs_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &PrintHistoryDialog::showJobPlates);
    // Picking a plate in the job's list switches the cable pane to that plate's cable.
    connect(jobPlates_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (const PrintHistory::Row* row = chosen(jobPlates_, jobPlatesTable_))
            showCable(row->cable);
    });
    connect(cablePlates_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { reprintPlate_->setEnabled(chosen(cablePlates_, cablePlatesTable_)); });
    connect(reprintJob_, &QPushButton::clicked, this, [this] {
        if (const PrintHistory::Row* row = chosen(jobs_, jobsTable_))
            Q_EMIT reprintJobRequested(row->job);
    });
    connect(reprintPlate_, &QPushButton::clicked, this, [this] {
        if (const PrintHistory::Row* row = chosen(cablePlates_, cablePlatesTable_))
            Q_EMIT reprintPlateRequested(row->cable, row->kind);
    });
    // The tables start empty, so no job is chosen and the panes show nothing until the register
    // has rows.
    refresh();
}

const PrintHistory::Row* PrintHistoryDialog::chosen(const QTableView* view, const PrintHistory::Table& table) const
{
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    // A selected row past the table's end yields none rather than reading outside table.rows.
    if (rows.isEmpty() || rows.first().row() >= int(table.rows.size()))
        return nullptr;
    return &table.rows[size_t(rows.first().row())];
}

void PrintHistoryDialog::refresh()
{
    // Only the job number is kept, because the pointer points into jobsTable_, which is replaced
    // on the next line.
    const PrintHistory::Row* before = chosen(jobs_, jobsTable_);
    const int job = before ? before->job : 0;
    jobsTable_ = PrintHistory::jobs(list_.cables);
    fill(jobs_, jobsTable_, [job](const PrintHistory::Row& row) { return row.job == job; });
    showJobPlates();
    // Called directly because selecting the kept job only fires showJobPlates when that job still
    // exists; nothing fires for an unchanged cable.
    showCablePlates();
}

void PrintHistoryDialog::showJobPlates()
{
    const PrintHistory::Row* job = chosen(jobs_, jobsTable_);
    reprintJob_->setEnabled(job);
    jobPlatesTable_ = job ? PrintHistory::jobPlates(list_.cables, job->job) : PrintHistory::Table{};
    // Reselects the shown cable's plate; the selection signal then calls showCable, which returns
    // early because cable_ is unchanged.
    fill(jobPlates_, jobPlatesTable_, [this](const PrintHistory::Row& row) { return row.cable == cable_; });
}

void PrintHistoryDialog::showCable(qint64 cable)
{
    // Stops the rebuild when the same cable is shown again, as happens whenever a job's plates are
    // refilled.
    if (cable == cable_)
        return;
    cable_ = cable;
    showCablePlates();
}

void PrintHistoryDialog::showCablePlates()
{
    const QString heading = PrintHistory::cableHeading(list_.cables, cable_);
    cableHeading_->setText(heading.isEmpty() ? u"記録を選ぶと、その名板の履歴を表示します。"_qs : heading);
    // With cable_ 0, as at first, the heading is empty and the prompt text is shown instead.
    cablePlatesTable_ = PrintHistory::cablePlates(list_.cables, cable_);
    fill(cablePlates_, cablePlatesTable_, [](const PrintHistory::Row&) { return true; });
    // Set here as well because an empty table selects nothing, so no signal would disable the
    // button.
    reprintPlate_->setEnabled(chosen(cablePlates_, cablePlatesTable_));
}
