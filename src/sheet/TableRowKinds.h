#pragma once

#include "ImportedTable.h"

#include <QString>

#include <vector>

// Which rows of a cable list are records, and why the others are not: lists
// made by hand hold blank rows, remarks, group headings, totals and headings
// repeated for each printed page among their records.
namespace TableRowKinds {

enum class Kind {
    Record,
    Blank,            // no text in the columns taken but a number
    Remark,           // its first text starts with ※ (or 注1, (注))
    GroupHeading,     // one text alone, in the No. column or marked ■【 ...
    Totals,           // a cell reads 合計, 小計, 計 or 総計
    RepeatedHeading,  // the headings again
    TemplateDefaults, // the entry sheet's notes, and its first row with only its pre-filled date, company and year
};

// Why a row is left out, as the user reads it; empty for a record.
QString reason(Kind kind);

// The kinds of the table's rows from index first on, read under
// recordColumnOf (table column → record column, or a negative number for a
// column not taken). heading: the cells of the heading row, empty without
// one.
std::vector<Kind> kindsOf(const ImportedTable& table, size_t first, const std::vector<int>& recordColumnOf,
                          const std::vector<QString>& heading);

} // namespace TableRowKinds
