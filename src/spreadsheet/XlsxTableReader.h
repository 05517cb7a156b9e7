#pragma once

#include "sheet/ImportedTable.h"

#include <QString>

// Reads the cells of every worksheet of an .xlsx workbook, hidden ones too
// (marked as such), and which sheet the workbook was saved on. Cells read as
// the texts the spreadsheet application shows for them, as far as the record
// sheet cares: strings (rich text joined, phonetic guides left
// out), numbers in their shortest form, dates as era dates, TRUE/FALSE,
// formulas by their last computed value. A merged area's value stands in its
// top-left cell only.
namespace XlsxTableReader {

// Throws Failure with the user's message for a file that cannot be read.
TableBook read(const QString& path);

} // namespace XlsxTableReader
