/*
 * Gathers the cells of a table file into sparse rows, then moves records into and out of the
 * record sheet. TableCollector keeps a map from row to cells while a reader walks the file in any
 * order, and it throws Failure past the column or row limit. finish() then hands back rows in
 * ascending order, numbered from 1 as a spreadsheet shows them, and empties the collector.
 * TableRows places records after the header row with fresh numbers, and rebuilds the rows a save
 * writes.
 */
#include "ImportedTable.h"

#include "Failure.h"

#include <algorithm>
#include <stdexcept>

const QString& TableRow::cell(int column) const
{
    // A static empty string, so a column outside the row still returns a reference that stays
    // valid.
    static const QString none;
    return column >= 0 && column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)] : none;
}

int ImportedTable::columnCount() const
{
    size_t widest = 0;
    for (const TableRow& row : rows)
        widest = std::max(widest, row.cells.size());
    return static_cast<int>(widest);
}

void TableCollector::put(qint64 row, qint64 column, QString text)
{
    // Negative positions throw std::out_of_range rather than Failure, so they do not surface as a
    // message about the file.
    if (row < 0 || column < 0)
        throw std::out_of_range("TableCollector::put: a negative row or column");
    // An empty text never creates a row or widens one, so blank formatted cells cost nothing and
    // do not count toward the row limit.
    if (text.isEmpty()) {
        const auto it = rows_.find(row);
        if (it != rows_.end() && column < static_cast<qint64>(it->second.size()))
            it->second[static_cast<size_t>(column)].clear();
        return;
    }
    if (column >= kMaxTableColumns) {
        throw Failure(QStringLiteral("表の %1 行目、左から %2 列目にセルがあります。扱える列は %3 列までです。開きませんでした。")
                          .arg(row + 1)
                          .arg(column + 1)
                          .arg(kMaxTableColumns));
    }
    auto it = rows_.find(row);
    if (it == rows_.end()) {
        // The limit counts the rows that hold text, whatever their numbers:
        // a value far down (or a format over whole columns) is no long table.
        if (static_cast<qint64>(rows_.size()) >= kMaxRowCount)
            throw Failure(QStringLiteral("表の行数が扱える上限の %1 行を超えています。開きませんでした。").arg(kMaxRowCount));
        it = rows_.emplace(row, std::vector<QString>{}).first;
    }
    std::vector<QString>& cells = it->second;
    if (column >= static_cast<qint64>(cells.size())) {
        // Rows grow a few cells at a time rather than doubling: a wide table
        // of many rows would otherwise hold a third more room than cells.
        constexpr size_t kGrowth = 8;
        // For example, column 10 of a new row reserves 18 cells and resizes to 11, so later cells
        // up to column 17 need no reallocation.
        if (static_cast<size_t>(column) >= cells.capacity())
            cells.reserve(static_cast<size_t>(column) + kGrowth);
        cells.resize(static_cast<size_t>(column + 1));
    }
    cells[static_cast<size_t>(column)] = std::move(text);
}

ImportedTable TableCollector::finish()
{
    ImportedTable table;
    table.rows.reserve(rows_.size());
    // The map iterates rows in ascending order whatever order they were put in.
    for (auto& [row, cells] : rows_) {
        // Cells cleared after they were put (merged areas) leave blanks at the end.
        while (!cells.empty() && cells.back().isEmpty())
            cells.pop_back();
        // A row whose cells were all cleared is dropped; the others keep their row number + 1.
        if (!cells.empty())
            table.rows.push_back({row + 1, std::move(cells)});
    }
    rows_.clear();
    return table;
}

namespace TableRows {

void toSheet(std::vector<Record> records, RecordSheet& sheet)
{
    const qint64 count = static_cast<qint64>(records.size());
    // One sheet row is the header, so n records need n + 1 rows.
    if (count + 1 > kMaxRowCount) {
        throw Failure(QStringLiteral("表の %1 行を読み込むと %2 行になり、扱える上限の %3 行を超えます。開きませんでした。")
                          .arg(count)
                          .arg(count + 1)
                          .arg(kMaxRowCount));
    }
    // The new sheet is built apart and moved in only at the end.
    RecordSheet result;
    result.setRowCount(std::max(result.rowCount(), static_cast<int>(count) + 1));
    for (qint64 r = 0; r < count; ++r) {
        Record& record = records[static_cast<size_t>(r)];
        // Each record's number is overwritten with its position, from 1, whatever number it
        // carried.
        record[ColNumber] = QString::number(r + 1);
        result.rows()[static_cast<size_t>(r + 1)] = SheetRow(std::move(record));
    }
    result.recordCount = static_cast<int>(count);
    sheet = std::move(result);
}

void dropEmptyRowsAtEnd(std::vector<Record>& rows)
{
    while (!rows.empty() && isEmptyRecord(rows.back()))
        rows.pop_back();
}

std::vector<Record> forSaving(const RecordSheet& sheet)
{
    std::vector<Record> rows;
    rows.reserve(sheet.rows().size());
    for (const SheetRow& row : sheet.rows())
        rows.push_back(row.texts());
    // Row 0 of the sheet is replaced with the header texts, whatever it held.
    rows.front() = RecordSheet::headerTexts();
    dropEmptyRowsAtEnd(rows);
    return rows;
}

} // namespace TableRows
