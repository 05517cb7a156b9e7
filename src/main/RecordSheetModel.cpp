/*
 * Presents the record sheet to the grid with its header row taken out. Row counts, cell texts and
 * header texts are read live from the document's sheet. Marks from the register add a custom role,
 * tooltips and colours, mostly on the number column. shownRows_ keeps the count the views were
 * last told, so followSheet can choose between a reset and a repaint.
 */
#include "RecordSheetModel.h"

#include <QColor>

RecordSheetModel::RecordSheetModel(const RecordDocument& document, QObject* parent)
    : QAbstractTableModel(parent), sheet_(document.sheet()), shownRows_(recordRows())
{
    connect(&document, &RecordDocument::changed, this, &RecordSheetModel::followSheet);
}

// Never negative: a sheet with no rows or with only the header row gives 0, and a sheet with 4
// rows gives 3 records.
int RecordSheetModel::recordRows() const { return std::max(sheet_.rowCount() - 1, 0); }

int RecordSheetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int RecordSheetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant RecordSheetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Display text is the sheet row's record, or an empty one, indexed by column.
    if (role == Qt::DisplayRole)
        return sheet_.recordOrEmpty(sheetRow(index.row()))[static_cast<size_t>(index.column())];
    // With no marks function, or for a role marks don't affect, marks_ is not called at all.
    if (!marks_ || (role != RowMarks::kRole && role != Qt::ToolTipRole && role != Qt::ForegroundRole))
        return {};
    const RowMarks marks = marks_(sheetRow(index.row()));
    const bool numberCell = index.column() == ColNumber;
    switch (role) {
    case RowMarks::kRole:
        return numberCell ? QVariant::fromValue(marks) : QVariant();
    case Qt::ToolTipRole:
        return numberCell && !marks.tooltip.isEmpty() ? QVariant(marks.tooltip) : QVariant();
    default: // Qt::ForegroundRole
        // On the number cell, a duplicate number's colour wins over greying; the row's other cells
        // only get the grey of a greyed row.
        if (numberCell && marks.duplicateNumber)
            return QColor(0xc0, 0x10, 0x10);
        return marks.greyed ? QVariant(QColor(0x90, 0x90, 0x90)) : QVariant();
    }
}

void RecordSheetModel::marksChanged()
{
    // Every cell's mark roles may have changed. An empty model has no valid range, so nothing is
    // sent.
    if (shownRows_ > 0)
        Q_EMIT dataChanged(index(0, 0), index(shownRows_ - 1, kColumnCount - 1),
                           {RowMarks::kRole, Qt::ToolTipRole, Qt::ForegroundRole});
}

QVariant RecordSheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount)
        return {};
    // Header texts are the cells of sheet row 0, one per column.
    if (role == Qt::DisplayRole)
        return sheet_.cell(section, 0);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags RecordSheetModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void RecordSheetModel::followSheet()
{
    // A changed record count needs a reset, which the view answers by remembering and restoring
    // its selection. An unchanged count repaints all cells and header texts in place, so the
    // selection stays as it was.
    if (recordRows() != shownRows_) {
        beginResetModel();
        shownRows_ = recordRows();
        endResetModel();
        return;
    }
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
    if (shownRows_ > 0)
        Q_EMIT dataChanged(index(0, 0), index(shownRows_ - 1, kColumnCount - 1), {Qt::DisplayRole});
}
