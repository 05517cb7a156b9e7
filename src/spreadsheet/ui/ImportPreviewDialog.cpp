/*
 * Shows a table about to be imported and writes each choice the user makes straight into the
 * TableImport it was given. Each widget's handler calls one TableImport setter, then redraws only
 * the parts that depend on that choice. showSheet refills everything in order: the sheet list, the
 * heading choices, the column heads, the rows and the findings. Two tables share their columns:
 * heads_ holds one row of per-column choice boxes and follows rows_ sideways. In rows_, column 0
 * is each row's switch and table column c sits at column c + 1. The constructor sizes the dialog
 * from a QSettings value, and done stores the size again.
 */
#include "ImportPreviewDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// Key under which done stores the dialog's size and sizeToColumns reads it back.
const QString kSizeKey = QStringLiteral("importPreview/size");
// Text of the last item in every column choice box; the handlers treat index kColumnCount as this
// item and map it to ImportChoices::kSkip.
const QString kSkipText = QStringLiteral("取り込まない");

// Widths wide enough for a record column's name in its choice box; columns
// left out are narrower, so that every column taken fits on a small screen.
constexpr int kSwitchColumnWidth = 150;
constexpr int kTakenColumnWidth = 96;
constexpr int kLeftOutColumnWidth = 56;

// An empty name selects the per-user INI settings under a fixed organization and application name;
// any other name is used as an INI file path. Each call makes a fresh object, so the read in
// sizeToColumns and the write in done go through separate instances.
std::unique_ptr<QSettings> settingsAt(const QString& file)
{
    if (file.isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tagrio"),
                                           QStringLiteral("dialogs"));
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

// No format means a workbook. The three usual separators get a name, and any other separator
// character is shown as itself.
QString separatorName(const std::optional<CsvTable::TextFormat>& format)
{
    if (!format)
        return QStringLiteral("なし（ブック）");
    const QChar separator = format->separator;
    if (separator == u',')
        return QStringLiteral("カンマ");
    if (separator == u';')
        return QStringLiteral("セミコロン");
    if (separator == u'\t')
        return QStringLiteral("タブ");
    return separator;
}

// Read-only, unselectable and without row numbers; per-pixel horizontal scrolling lets heads_
// follow rows_ by exact scroll-bar values.
QTableWidget* plainTable(QWidget* parent)
{
    auto* table = new QTableWidget(parent);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalHeader()->hide();
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    return table;
}

} // namespace

// Builds and wires the widgets, then fills them all through showSheet and sizes the window. ok_ is
// set before showSheet, so the first showRowStates can already enable or disable OK.
ImportPreviewDialog::ImportPreviewDialog(TableImport& import, const std::optional<CsvTable::TextFormat>& format,
                                         QWidget* parent, const QString& settingsFile)
    : QDialog(parent), import_(import), settingsFile_(settingsFile)
{
    setWindowTitle(QStringLiteral("取り込みの確認"));

    sheetChoice_ = new QComboBox(this);
    sheetChoice_->setObjectName(QStringLiteral("sheetChoice"));
    headingChoice_ = new QComboBox(this);
    headingChoice_->setObjectName(QStringLiteral("headingChoice"));
    headingChoice_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    headingChoice_->setMinimumContentsLength(40);
    auto* facts = new QFormLayout;
    facts->addRow(QStringLiteral("シート:"), sheetChoice_);
    facts->addRow(QStringLiteral("見出しの行:"), headingChoice_);
    facts->addRow(QStringLiteral("区切り:"), new QLabel(separatorName(format), this));
    facts->addRow(QStringLiteral("文字コード:"), new QLabel(format ? format->encoding : QStringLiteral("なし（ブック）"), this));

    // The heads stand in a table of one row above the rows, scrolled with them.
    heads_ = plainTable(this);
    heads_->setObjectName(QStringLiteral("columnHeads"));
    heads_->setRowCount(1);
    heads_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    heads_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    heads_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rows_ = plainTable(this);
    rows_->setObjectName(QStringLiteral("importRows"));
    rows_->horizontalHeader()->hide();
    rows_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    heads_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // the same width as the rows' bar
    // heads_ has only one row, so its bar only reserves width and is kept inert.
    heads_->verticalScrollBar()->setEnabled(false);
    // The link runs one way only: scrolling rows_ moves heads_, and heads_ has no horizontal bar
    // of its own.
    connect(rows_->horizontalScrollBar(), &QScrollBar::valueChanged, heads_->horizontalScrollBar(), &QScrollBar::setValue);
    // A press on a row's switch flips it, and so does the second press of a
    // quick pair on the same switch (a double click to the view).
    const auto flipRow = [this](int line, int column) {
        // Only presses on the switch column count. The row's current taken state is looked up by
        // its number in a fresh copy of rows(); an unknown number does nothing.
        if (column != 0)
            return;
        const qint64 number = rowNumberAt(line);
        const std::vector<ImportRow> rows = import_.rows();
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const ImportRow& r) { return r.number == number; });
        if (row == rows.end())
            return;
        // Taking or leaving out a row changes only row states and findings; cell texts and widths
        // do not depend on it.
        import_.switchRow(number, !row->taken);
        showRowStates();
        showFindings();
    };
    connect(rows_, &QTableWidget::cellPressed, this, flipRow);
    connect(rows_, &QTableWidget::cellDoubleClicked, this, flipRow);

    eraStyle_ = new QCheckBox(QStringLiteral("和暦にそろえる"), this);
    eraStyle_->setObjectName(QStringLiteral("eraStyleBox"));
    // The box is checked before the toggled handler is connected, so this initial state is not
    // written back to the import.
    eraStyle_->setChecked(import_.choices().eraStyle);
    connect(eraStyle_, &QCheckBox::toggled, this, [this](bool on) {
        import_.setEraStyle(on);
        showCellTexts();
        showFindings();
    });
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("importSummary"));
    notes_ = new QLabel(this);
    notes_->setObjectName(QStringLiteral("importNotes"));
    notes_->setWordWrap(true);
    // Plain text keeps the import's notes from being read as rich text.
    notes_->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addLayout(facts);
    column->addWidget(heads_);
    column->addWidget(rows_, 1);
    column->addWidget(notes_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(summary_, 1);
    bottom->addWidget(eraStyle_);
    bottom->addWidget(buttons);
    column->addLayout(bottom);

    // A combo box reports index -1 when it has no current item; that case is ignored. The sheet is
    // taken from the item's data, not its position, because the items follow sheetOrder.
    connect(sheetChoice_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        import_.chooseSheet(sheetChoice_->itemData(index).value<qulonglong>());
        showSheet();
    });
    connect(headingChoice_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0)
            return;
        // Item 0, which stands for no heading row, carries no data, so an invalid QVariant becomes
        // nullopt. Every other item carries its row number.
        const QVariant data = headingChoice_->itemData(index);
        import_.chooseHeadingRow(data.isValid() ? std::optional(data.toLongLong()) : std::nullopt);
        // A new heading row changes both the columns and the rows below it, so both are rebuilt;
        // the sheet list stays as it is.
        showColumns();
        showRows();
        showFindings();
    });

    ok_ = buttons->button(QDialogButtonBox::Ok);
    showSheet();
    // Comes after showSheet because the starting width counts the choice boxes that showColumns
    // made.
    sizeToColumns();
}

// Returns null for any index outside the boxes built by the last showColumns.
QComboBox* ImportPreviewDialog::columnChoice(int tableColumn) const
{
    return tableColumn >= 0 && tableColumn < static_cast<int>(choices_.size()) ? choices_[static_cast<size_t>(tableColumn)]
                                                                                : nullptr;
}

void ImportPreviewDialog::showSheet()
{
    {
        // Blocks the signal, so refilling the list does not call chooseSheet and re-enter
        // showSheet through the handler.
        const QSignalBlocker blocker(sheetChoice_);
        sheetChoice_->clear();
        for (const size_t sheet : import_.sheetOrder())
            sheetChoice_->addItem(import_.sheetLabel(sheet), QVariant::fromValue<qulonglong>(sheet));
        sheetChoice_->setCurrentIndex(0);
        // A text table has one sheet without a name: nothing to choose.
        sheetChoice_->setEnabled(import_.book().sheets.size() > 1);
    }
    showHeadingChoice();
    showColumns();
    showRows();
    showFindings();
}

// Signals are blocked, so the list is rebuilt and the current choice is shown without writing
// anything back to the import.
void ImportPreviewDialog::showHeadingChoice()
{
    const QSignalBlocker blocker(headingChoice_);
    headingChoice_->clear();
    headingChoice_->addItem(QStringLiteral("なし（A 列から K 列の順）"));
    for (const qint64 number : import_.headingCandidates()) {
        const auto& rows = import_.table().rows;
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const TableRow& r) { return r.number == number; });
        QStringList texts;
        for (const QString& cell : row->cells) {
            // Empty cells are dropped so the label is not padded with separators; simplified folds
            // line breaks and runs of spaces into single spaces.
            if (!cell.isEmpty())
                texts << cell.simplified();
        }
        headingChoice_->addItem(QStringLiteral("%1 行目: %2").arg(number).arg(texts.join(QStringLiteral(" | "))), number);
    }
    const std::optional<qint64> chosen = import_.choices().headingRow;
    // A chosen row selects the item whose data is that number; no chosen row selects item 0.
    headingChoice_->setCurrentIndex(chosen ? headingChoice_->findData(*chosen) : 0);
}

// Rebuilds heads_ with one column more than the table and fills choices_ in the same pass.
// columnChoice and showFindings therefore see the new boxes, and choices_.size() equals the
// table's column count.
void ImportPreviewDialog::showColumns()
{
    const int count = import_.columnCount();
    heads_->clear();
    heads_->setColumnCount(count + 1);
    choices_.assign(static_cast<size_t>(count), nullptr);
    heads_->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("取り込む行")));
    for (int c = 0; c < count; ++c) {
        heads_->setHorizontalHeaderItem(c + 1, new QTableWidgetItem(import_.columnLabel(c)));
        auto* box = new QComboBox(heads_);
        box->setObjectName(QStringLiteral("columnChoice%1").arg(c));
        for (const QString& name : RecordSheet::headerTexts())
            box->addItem(name);
        box->addItem(kSkipText);
        const int target = import_.choices().recordColumnOf[static_cast<size_t>(c)];
        // A negative record column selects the skip item. For example, target 2 shows item 2, and
        // target -1 shows item kColumnCount.
        box->setCurrentIndex(target < 0 ? kColumnCount : target);
        // c is captured by value, so each box reports its own table column.
        connect(box, &QComboBox::currentIndexChanged, this, [this, c](int index) {
            // After a column choice, cell texts, widths, row states and findings are all redrawn;
            // the boxes themselves are kept.
            import_.chooseColumn(c, index == kColumnCount ? ImportChoices::kSkip : index);
            showCellTexts();
            syncColumnWidths();
            showRowStates();
            showFindings();
        });
        heads_->setCellWidget(0, c + 1, box);
        choices_[static_cast<size_t>(c)] = box;
    }
    heads_->resizeRowsToContents();
    // The fixed height is header plus one row plus both frames, so heads_ never shows more than
    // its single row.
    heads_->setFixedHeight(heads_->horizontalHeader()->sizeHint().height() + heads_->rowHeight(0) + 2 * heads_->frameWidth());
    syncColumnWidths();
}

// Gives both tables the same widths so their columns line up: 150 for the switch, 96 for a taken
// column and 56 for a skipped one. For example, record columns 0, -1 and 3 give both tables 150,
// 96, 56 and 96.
void ImportPreviewDialog::syncColumnWidths()
{
    const auto& columns = import_.choices().recordColumnOf;
    const auto widthOf = [&](int column) {
        if (column == 0)
            return kSwitchColumnWidth;
        return columns[static_cast<size_t>(column - 1)] < 0 ? kLeftOutColumnWidth : kTakenColumnWidth;
    };
    for (QTableWidget* table : {heads_, rows_}) {
        for (int c = 0; c < table->columnCount(); ++c)
            table->setColumnWidth(c, widthOf(c));
    }
}

// Lists at most kShownRows of the import's rows and records each line's row number in shownRows_
// for rowNumberAt.
void ImportPreviewDialog::showRows()
{
    const std::vector<ImportRow> rows = import_.rows();
    const auto& tableRows = import_.table().rows;
    const int shown = static_cast<int>(std::min<size_t>(rows.size(), kShownRows));
    const QSignalBlocker blocker(rows_);
    rows_->clear();
    rows_->setColumnCount(import_.columnCount() + 1);
    rows_->setRowCount(shown);
    shownRows_.clear();
    // The rows are the last rows of the table (those below the heading).
    const size_t first = tableRows.size() - rows.size();
    for (int line = 0; line < shown; ++line) {
        const TableRow& row = tableRows[first + static_cast<size_t>(line)];
        shownRows_.push_back(row.number);
        // Every line gets an item in column 0, so showRowStates always finds one there.
        rows_->setItem(line, 0, new QTableWidgetItem);
        for (size_t c = 0; c < row.cells.size(); ++c) {
            // Empty cells get no item; showCellTexts and showRowStates skip missing items.
            if (row.cells[c].isEmpty())
                continue;
            auto* item = new QTableWidgetItem;
            // The file's text is kept in UserRole, so showCellTexts can recompute the shown text
            // from it after each era style or column change.
            item->setData(Qt::UserRole, row.cells[c]);
            rows_->setItem(line, static_cast<int>(c) + 1, item);
        }
    }
    showCellTexts();
    syncColumnWidths();
    showRowStates();
}

// Each cell as it will land in its record column: dates and years in the era
// style when 和暦にそろえる is on, the file's own text in the tooltip.
void ImportPreviewDialog::showCellTexts()
{
    const QSignalBlocker blocker(rows_);
    const std::vector<int>& columns = import_.choices().recordColumnOf;
    for (int line = 0; line < rows_->rowCount(); ++line) {
        for (int c = 1; c < rows_->columnCount(); ++c) {
            QTableWidgetItem* item = rows_->item(line, c);
            if (!item)
                continue;
            const QString cell = item->data(Qt::UserRole).toString();
            const size_t column = static_cast<size_t>(c - 1);
            // A cell beyond the choices' length counts as skipped.
            const int target = column < columns.size() ? columns[column] : ImportChoices::kSkip;
            // A skipped column shows its cell with whitespace folded and no tooltip. A taken
            // column shows recordTextOf for its record column under the current era style.
            const ImportValues::ImportedValue value = target < 0 ? ImportValues::ImportedValue{cell.simplified(), {}, false}
                                                                 : recordTextOf(cell, target, import_.choices().eraStyle);
            item->setText(value.text);
            item->setToolTip(value.changed ? QStringLiteral("ファイルでは「%1」").arg(cell) : QString());
        }
    }
}

// Line n reads rows()[n]; showRows lists the rows from the first on, so each line and each entry
// are the same row.
void ImportPreviewDialog::showRowStates()
{
    const std::vector<ImportRow> rows = import_.rows();
    const QSignalBlocker blocker(rows_);
    const QBrush leftOut = palette().brush(QPalette::Disabled, QPalette::Text);
    const QBrush taken = palette().brush(QPalette::Active, QPalette::Text);
    for (int line = 0; line < rows_->rowCount(); ++line) {
        const ImportRow& row = rows[static_cast<size_t>(line)];
        QTableWidgetItem* item = rows_->item(line, 0);
        const QString reason = TableRowKinds::reason(row.kind);
        // For example, row 12 shows "12 行目" alone, or "12 行目" followed by the reason from
        // TableRowKinds when that reason is not empty.
        item->setText(reason.isEmpty() ? QStringLiteral("%1 行目").arg(row.number)
                                       : QStringLiteral("%1 行目  %2").arg(row.number).arg(reason));
        item->setCheckState(row.taken ? Qt::Checked : Qt::Unchecked);
        item->setToolTip(row.taken ? QStringLiteral("記録にします（クリックで外す）")
                                   : QStringLiteral("取り込みません（クリックで記録にする）"));
        for (int c = 1; c < rows_->columnCount(); ++c) {
            if (QTableWidgetItem* cell = rows_->item(line, c))
                cell->setForeground(row.taken ? taken : leftOut);
        }
    }
    // OK takes something only: a table with nothing to take is no list.
    if (ok_)
        ok_->setEnabled(std::any_of(rows.begin(), rows.end(), [](const ImportRow& row) { return row.taken; }));
}

// Adds ⚠ to a column head when the import has a warning for that column, and puts the warning in
// the tooltips of both the head and the box. An empty warning clears both tooltips. Then it
// refreshes the summary and the notes, one note per line.
void ImportPreviewDialog::showFindings()
{
    for (int c = 0; c < static_cast<int>(choices_.size()); ++c) {
        const QString warning = import_.columnWarning(c);
        QTableWidgetItem* head = heads_->horizontalHeaderItem(c + 1);
        head->setText(import_.columnLabel(c) + (warning.isEmpty() ? QString() : QStringLiteral(" ⚠")));
        head->setToolTip(warning);
        choices_[static_cast<size_t>(c)]->setToolTip(warning);
    }
    summary_->setText(import_.summary());
    notes_->setText(import_.result().notes.join(u'\n'));
}

void ImportPreviewDialog::sizeToColumns()
{
    // The starting width fits every column without sideways scrolling. For example, two taken and
    // two skipped columns give 150 + 2 × 96 + 2 × 56 = 454, plus the scroll bar, the frames and
    // the layout margins.
    int width = kSwitchColumnWidth + rows_->verticalScrollBar()->sizeHint().width() + 2 * rows_->frameWidth();
    for (int c = 0; c < static_cast<int>(choices_.size()); ++c)
        width += import_.choices().recordColumnOf[static_cast<size_t>(c)] < 0 ? kLeftOutColumnWidth : kTakenColumnWidth;
    width += layout()->contentsMargins().left() + layout()->contentsMargins().right();
    QSize size(width, 640);
    const QVariant remembered = settingsAt(settingsFile_)->value(kSizeKey);
    // A remembered size replaces the computed width and the 640 height.
    if (remembered.isValid())
        size = remembered.toSize();
    // Uses the parent's screen when there is a parent, and the primary screen otherwise.
    if (const QScreen* screen = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())) {
        const QSize room = screen->availableGeometry().size() - QSize(16, 48); // the frame
        size = size.boundedTo(room);
    }
    // The minimum is applied last, so 480 × 360 wins even on a screen smaller than that.
    resize(size.expandedTo(QSize(480, 360)));
}

// Saves the size on every close, OK or キャンセル, before the base class ends the dialog.
void ImportPreviewDialog::done(int result)
{
    settingsAt(settingsFile_)->setValue(kSizeKey, size());
    QDialog::done(result);
}
