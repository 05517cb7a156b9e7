/*
 * Shows the record sheet in a table view set to whole-row selection, with no editing and no
 * built-in context menu. Mouse, key and header events become signals carrying sheet rows or sheet
 * points for the main window to act on. Selections are read and set in sheet rows through
 * RecordSheetModel's row mapping. setSheetModel links model resets to rememberSelection and
 * restoreSelection, so a change in row count still leaves a selection close to the old one. Sheet
 * points are measured inside the view's frame, and cellAt maps them back to a header or record
 * cell.
 */
#include "RecordSheetView.h"

#include "MainWindowRules.h"
#include "RecordSheetModel.h"
#include "SheetCellDelegate.h"
#include "ui/Palette.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

QString headerStyle()
{
    return QStringLiteral("QHeaderView::section { background-color: %1; color: %2;"
                          " padding-left: 2px; border: none; border-right: 1px solid #a0a0a0;"
                          " border-bottom: 1px solid #a0a0a0; }")
        .arg(UiStyle::kPaleYellow.name(), UiStyle::kBlack.name());
}

} // namespace

RecordSheetView::RecordSheetView(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Contiguous selection keeps the selection one block of rows, so the top and bottom found by
    // selectedSheetRows cover only selected rows.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Right clicks are handled instead by mouseReleaseEvent and by the header's event filter,
    // which emit popupRequested.
    setContextMenuPolicy(Qt::NoContextMenu);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight); // the delegate draws a cut text with an ellipsis
    setItemDelegate(new SheetCellDelegate(this));
    setCornerButtonEnabled(false);

    // Fixed row heights: sizing rows to their contents would visit every
    // row, and the sheet may hold 100,000 of them.
    QHeaderView* rows = verticalHeader();
    rows->setVisible(false);
    // A minimum of 1 keeps the style's own minimum section size from overriding kRowHeight.
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(MainWindowRules::kRowHeight);

    QHeaderView* columns = horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    // Header clicks select no columns; the header's mouse events are taken in eventFilter instead.
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    columns->setStretchLastSection(false);
    columns->setMinimumSectionSize(1);
    columns->setFixedHeight(MainWindowRules::kRowHeight);
    columns->setStyleSheet(headerStyle());
    // A header's mouse events arrive at its viewport, as for any scroll area.
    columns->viewport()->installEventFilter(this);
}

void RecordSheetView::setSheetModel(RecordSheetModel* model)
{
    model_ = model;
    setModel(model);
    // Connected after setModel, so the restore runs after the view's own reset.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &RecordSheetView::rememberSelection);
    connect(model, &QAbstractItemModel::modelReset, this, &RecordSheetView::restoreSelection);
}

void RecordSheetView::setColumnWidths(const std::array<int, 11>& widths)
{
    // Sets one width per element of widths, starting at column 0.
    for (int c = 0; c < static_cast<int>(widths.size()); ++c)
        setColumnWidth(c, widths[static_cast<size_t>(c)]);
}

int RecordSheetView::anchorSheetRow() const
{
    // The current row, or sheet row 1 when there is none, is one end of the selection.
    const QModelIndex current = selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
    const int currentRow = current.isValid() ? RecordSheetModel::sheetRow(current.row()) : 1;
    const auto selected = selectedSheetRows();
    // With no selection the current row is the anchor; otherwise it is the end of the block that
    // is not current. E.g. with rows 3 to 7 selected, current row 7 gives 3 and current row 3
    // gives 7.
    if (!selected)
        return currentRow;
    // Shift moves the current index; the block began at its other end.
    return currentRow == selected->first ? selected->second : selected->first;
}

std::optional<std::pair<int, int>> RecordSheetView::selectedSheetRows() const
{
    // Gives the first and last selected sheet rows, first never after last, or nothing when no
    // rows are selected or there is no selection model.
    const QItemSelection selection = selectionModel() ? selectionModel()->selection() : QItemSelection{};
    if (selection.isEmpty())
        return std::nullopt;
    // Starts from the first range, then widens over every range. E.g. model ranges 2–4 and 6–6
    // give sheet rows 3 to 7.
    int top = selection.first().top();
    int bottom = selection.first().bottom();
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
    }
    return std::pair{RecordSheetModel::sheetRow(top), RecordSheetModel::sheetRow(bottom)};
}

void RecordSheetView::selectSheetRows(int from, int to)
{
    if (!model_ || !selectionModel())
        return;
    const int rows = model_->rowCount();
    if (rows == 0)
        return;
    // Sheet rows are clamped to existing model rows. E.g. with 10 model rows, sheet rows 0 to 50
    // become model rows 0 to 9.
    const auto modelRow = [rows](int sheetRow) { return std::clamp(RecordSheetModel::modelRow(sheetRow), 0, rows - 1); };
    const int top = modelRow(std::min(from, to));
    const int bottom = modelRow(std::max(from, to));
    // The current index goes to the "to" end without touching the selection, so anchorSheetRow
    // later finds "from" as the anchor.
    selectionModel()->setCurrentIndex(model_->index(modelRow(to), 0), QItemSelectionModel::NoUpdate);
    // ClearAndSelect with Rows replaces any earlier selection with whole rows from top to bottom.
    selectionModel()->select(QItemSelection(model_->index(top, 0), model_->index(bottom, kColumnCount - 1)),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void RecordSheetView::showFromFirstRow()
{
    // Clear makes model row 0 current and drops any selection.
    if (selectionModel() && model_ && model_->rowCount() > 0)
        selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::Clear);
    scrollToTop();
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

void RecordSheetView::rememberSelection()
{
    const auto selected = selectedSheetRows();
    const int anchor = anchorSheetRow();
    // With no selection, first and last both hold the anchor and any is false, so only the current
    // row comes back.
    remembered_ = {selected.has_value(), selected ? selected->first : anchor, selected ? selected->second : anchor,
                   anchor};
}

void RecordSheetView::restoreSelection()
{
    // The model's row count equals the sheet row of its last record, because sheet row = model row
    // + 1.
    const int lastSheetRow = model_->rowCount();
    if (lastSheetRow == 0)
        return;
    // Clamped so an anchor on a removed row falls on the nearest record, e.g. anchor 12 with 10
    // records becomes 10.
    const int anchor = std::clamp(remembered_.anchor, 1, lastSheetRow);
    // The selection comes back only if its first row still exists, with its last row cut to the
    // new end. It is rebuilt from the anchor, so the current index returns to the other end.
    if (remembered_.any && remembered_.first <= lastSheetRow) {
        const int last = std::min(remembered_.last, lastSheetRow);
        const int otherEnd = anchor == remembered_.first ? last : remembered_.first;
        selectSheetRows(anchor, otherEnd);
    } else {
        // Without a selection, only the current row returns, at the clamped anchor.
        selectionModel()->setCurrentIndex(model_->index(RecordSheetModel::modelRow(anchor), 0),
                                          QItemSelectionModel::NoUpdate);
    }
}

QPoint RecordSheetView::toSheetPoint(const QWidget* from, QPoint point) const
{
    // Maps into the view and subtracts the frame, so sheet points start at the view's inner
    // corner; cellAt adds the frame back.
    return from->mapTo(this, point) - QPoint(frameWidth(), frameWidth());
}

SheetCell RecordSheetView::cellAt(QPoint sheetPoint) const
{
    const QPoint inView = sheetPoint + QPoint(frameWidth(), frameWidth());
    const QHeaderView* header = horizontalHeader();
    // A point on the column header is sheet row 0 of its column, or an empty SheetCell when it
    // lies outside every section.
    if (header->isVisible() && header->geometry().contains(inView)) {
        const int column = header->logicalIndexAt(header->mapFrom(this, inView));
        return column < 0 ? SheetCell{} : SheetCell{column, 0};
    }
    // Other points are mapped into the viewport to find the cell; a point on no cell gives an
    // empty SheetCell.
    const QModelIndex index = indexAt(viewport()->mapFrom(this, inView));
    if (!index.isValid())
        return {};
    return {index.column(), RecordSheetModel::sheetRow(index.row())};
}

void RecordSheetView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) // only the left button selects
        QTableView::mousePressEvent(event);
}

void RecordSheetView::mouseReleaseEvent(QMouseEvent* event)
{
    // A right-button release asks for the pop-up menu at the pointer, given as a sheet point;
    // other buttons are dropped.
    if (event->button() == Qt::LeftButton)
        QTableView::mouseReleaseEvent(event);
    else if (event->button() == Qt::RightButton)
        Q_EMIT popupRequested(toSheetPoint(viewport(), event->position().toPoint()));
}

void RecordSheetView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QTableView::mouseDoubleClickEvent(event);
    // The press before the double click made the row under the pointer current.
    const bool onCell = indexAt(event->position().toPoint()).isValid();
    // A double click on no cell reports -1.
    Q_EMIT sheetDoubleClicked(onCell ? RecordSheetModel::sheetRow(currentIndex().row()) : -1);
}

void RecordSheetView::keyPressEvent(QKeyEvent* event)
{
    // The sheet copies and pastes whole rows, as its pop-up menu does; the
    // view's own Ctrl+C would copy one cell, which a paste then turns into a
    // junk record.
    if (event->matches(QKeySequence::Copy)) {
        Q_EMIT copyRequested();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        Q_EMIT pasteRequested();
        return;
    }
    if (event->matches(QKeySequence::Delete)) {
        Q_EMIT deleteRequested();
        return;
    }
    // The keypad's Enter arrives with the keypad modifier; any other
    // modifier makes it another key.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Return and keypad Enter ask for the entry form of the current row. With Shift, Ctrl or Alt
    // held, the key goes on to the table view. With no current row the key is swallowed.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (currentIndex().isValid())
            Q_EMIT entryRequested(RecordSheetModel::sheetRow(currentIndex().row()));
        return;
    }
    QTableView::keyPressEvent(event);
}

bool RecordSheetView::eventFilter(QObject* watched, QEvent* event)
{
    // The header row is sheet row 0: it selects nothing, but it opens the
    // pop-up menu and a double click on it opens the entry form on row 0.
    if (watched == horizontalHeader()->viewport()) {
        const auto type = event->type();
        // Every press, release and double click on the header is consumed, so none of them reaches
        // the header itself.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
            || type == QEvent::MouseButtonDblClick) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint sheetPoint = toSheetPoint(horizontalHeader()->viewport(), mouse->position().toPoint());
            if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton)
                Q_EMIT popupRequested(sheetPoint);
            else if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton)
                Q_EMIT sheetDoubleClicked(cellAt(sheetPoint).row);
            return true;
        }
    }
    // All other events, including those of any other watched object, go to the table view.
    return QTableView::eventFilter(watched, event);
}
