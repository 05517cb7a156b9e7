#pragma once

#include "sheet/ImportedTable.h"

#include <initializer_list>
#include <string>
#include <vector>

// A table's cells as plain rows with the trailing empty cells of each row
// dropped, so that expectations list only what a row holds.
using TableCells = std::vector<std::vector<std::u16string>>;

template <typename Cells>
std::vector<std::u16string> cellsOfRow(const Cells& cells)
{
    std::vector<std::u16string> row;
    for (const QString& cell : cells)
        row.push_back(cell.toStdU16String());
    while (!row.empty() && row.back().empty())
        row.pop_back();
    return row;
}

// A table row of the texts given.
inline std::vector<QString> rowOf(std::initializer_list<const char16_t*> cells)
{
    std::vector<QString> row;
    for (const char16_t* cell : cells)
        row.push_back(QString::fromUtf16(cell));
    return row;
}

// A record of the texts given, the rest of its cells empty.
inline Record recordOf(std::initializer_list<const char16_t*> cells)
{
    Record record;
    size_t column = 0;
    for (const char16_t* cell : cells)
        record[column++] = QString::fromUtf16(cell);
    return record;
}

inline TableCells cellsOf(const std::vector<Record>& records)
{
    TableCells rows;
    for (const Record& record : records)
        rows.push_back(cellsOfRow(record));
    return rows;
}

// Every row from 1 to the table's last, the rows without text empty, as the
// spreadsheet shows them.
inline TableCells cellsOf(const ImportedTable& table)
{
    TableCells rows;
    for (const TableRow& row : table.rows) {
        rows.resize(static_cast<size_t>(row.number - 1));
        rows.push_back(cellsOfRow(row.cells));
    }
    return rows;
}

// A table of rows 1, 2, ... holding the records' texts (rows without text left out).
inline ImportedTable tableOf(const std::vector<Record>& records)
{
    ImportedTable table;
    for (size_t r = 0; r < records.size(); ++r) {
        std::vector<QString> cells(records[r].begin(), records[r].end());
        while (!cells.empty() && cells.back().isEmpty())
            cells.pop_back();
        if (!cells.empty())
            table.rows.push_back({static_cast<qint64>(r + 1), std::move(cells)});
    }
    return table;
}
