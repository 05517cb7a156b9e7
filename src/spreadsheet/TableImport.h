#pragma once

#include "sheet/ImportedTable.h"
#include "sheet/TableRowKinds.h"

#include <QString>
#include <QStringList>

#include <map>
#include "sheet/ImportValues.h"

#include <optional>
#include <vector>

// What the user (in the import dialog or on tagrio-cli's command line) chose
// for a table about to become the list.
struct ImportChoices {
    static constexpr int kSkip = -1;
    size_t sheet = 0;
    // The heading row by its number in the spreadsheet; none when the table
    // has none (then columns A to K are the record columns in their order).
    std::optional<qint64> headingRow;
    // Table column (A = 0) → record column, or kSkip; as wide as the table.
    std::vector<int> recordColumnOf;
    // Rows (by spreadsheet number) the user took or left out against the rules.
    std::map<qint64, bool> switchedRows;
    // Dates and years in the era style new records are written in (和暦にそろえる).
    bool eraStyle = true;
};

// A row below the heading: whether it becomes a record and, when not, why.
struct ImportRow {
    qint64 number = 0;
    TableRowKinds::Kind kind = TableRowKinds::Kind::Record;
    bool taken = true;
};

// An import of a table file: its sheets, the choices made for them (proposed
// at first: the sheet whose headings match the record columns best, its
// heading row, each column by its heading) and the records they give.
class TableImport {
public:
    // How far down a heading row is looked for (titles and dates above it).
    static constexpr int kRowsSearchedForHeading = 20;

    explicit TableImport(TableBook book);

    const TableBook& book() const { return book_; }
    const ImportChoices& choices() const { return choices_; }
    const TableSheet& sheet() const { return book_.sheets[choices_.sheet]; }
    const ImportedTable& table() const { return sheet().table; }

    // Another sheet: its heading row and columns proposed anew, no row switched.
    void chooseSheet(size_t sheet);
    // Another heading row (none: no heading): the columns proposed under it.
    void chooseHeadingRow(std::optional<qint64> number);
    // recordColumn: ImportChoices::kSkip to leave the column out.
    void chooseColumn(int tableColumn, int recordColumn);
    // Takes a row (true) or leaves it out, whatever the rules say.
    void switchRow(qint64 number, bool taken);
    void setEraStyle(bool eraStyle) { choices_.eraStyle = eraStyle; }

    // The sheets as the choice lists them: the chosen one first, then the
    // others in the workbook's order.
    std::vector<size_t> sheetOrder() const;
    // A sheet's name for the choice: hidden sheets say so.
    QString sheetLabel(size_t sheet) const;
    // The rows a heading may be chosen among: the first rows holding text.
    std::vector<qint64> headingCandidates() const;

    // The table's columns: every one up to the widest row, and at least A to K
    // without a heading so that every record column can be filled.
    int columnCount() const;
    // The file's own heading of a column (empty without a heading row).
    QString headingOf(int tableColumn) const;
    // "L: ケーブル製造年", or "L" when the column has no heading.
    QString columnLabel(int tableColumn) const;
    // What the user should know about the column's record column: a heading
    // that may mean two columns, or a record column filled from several
    // table columns; empty otherwise.
    QString columnWarning(int tableColumn) const;

    // The rows below the heading row, each taken or not.
    std::vector<ImportRow> rows() const;

    struct Result {
        std::vector<Record> records; // numbered 1..n
        QStringList notes;           // the reader's first
    };
    Result result() const;
    // "9 行を記録にします。3 行は取り込みません。"
    QString summary() const;

    // Refuses (Failure naming path) an import with no record to take.
    void requireRecords(const QString& path) const;

private:
    void proposeHeadingAndColumns();
    void proposeColumns();
    size_t firstRowBelowHeading() const;
    std::vector<QString> headingCells() const;

    TableBook book_;
    ImportChoices choices_;
};

// The one place where a table cell becomes the text of a record column:
// line breaks become blanks (a record's cell is one line of its file);
// eraStyle asks for dates and years in the era style new records are written in
// (ImportValues), with a note where the era is not the one the text names.
ImportValues::ImportedValue recordTextOf(const QString& cell, int recordColumn, bool eraStyle);
