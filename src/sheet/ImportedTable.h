#pragma once

#include "RecordSheet.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// A table may be this wide; a cell further right refuses the file (a
// spreadsheet's stray value far to the right is no cable list column).
inline constexpr int kMaxTableColumns = 128;

// One row of a table that holds text: its number as the spreadsheet shows it
// (from 1) and its cells from column A up to its last cell that holds text.
struct TableRow {
    qint64 number = 0;
    std::vector<QString> cells;

    // Empty past the row's last cell.
    const QString& cell(int column) const;
    friend bool operator==(const TableRow&, const TableRow&) = default;
};

// The cells of one sheet of a table file (.xlsx or .csv) as they stand: the
// rows that hold text, in order, any width up to kMaxTableColumns.
struct ImportedTable {
    std::vector<TableRow> rows;
    // Things the user should hear about although the file was read; empty
    // when everything was taken as it stood.
    QStringList notes;

    // Columns from A to the rightmost one holding text.
    int columnCount() const;
};

// A sheet of a workbook; a text table is one sheet without a name.
struct TableSheet {
    QString name;
    bool hidden = false;
    ImportedTable table;
};

// Every sheet of a table file in the workbook's order, and the one the
// workbook was saved on.
struct TableBook {
    std::vector<TableSheet> sheets;
    size_t activeSheet = 0;
};

// Gathers a table's cells in any order while a reader walks its file.
// Refuses a table with more rows holding text than the record sheet may
// grow to, or a cell past kMaxTableColumns: the Failure's reason is for
// TableFile, which names the file.
class TableCollector {
public:
    // row and column count from 0. An empty text is no cell (blank but
    // formatted rows are common), but it clears a cell put before.
    void put(qint64 row, qint64 column, QString text);
    ImportedTable finish();

private:
    std::map<qint64, std::vector<QString>> rows_;
};

namespace TableRows {

// Replaces the sheet with the records, numbered as they come. Throws Failure,
// leaving the sheet as it was, when they do not fit in kMaxRowCount sheet rows.
void toSheet(std::vector<Record> records, RecordSheet& sheet);

// Drops the rows at the end whose cells are all empty.
void dropEmptyRowsAtEnd(std::vector<Record>& rows);

// The rows a saved table holds: the header texts, then the record rows up to
// the last one that is not empty.
std::vector<Record> forSaving(const RecordSheet& sheet);

} // namespace TableRows
