// CSV text as a table file: any bytes read as a table or fail with a
// message, the records taken from it are numbered 1..n, and the list saved
// as CSV reads back as the same list.
#include "FuzzCheck.h"
#include "sheet/CsvTable.h"
#include "sheet/Failure.h"
#include "sheet/ImportedTable.h"
#include "spreadsheet/TableImport.h"

#include <algorithm>
#include <cstdint>

namespace {

// The records an import proposes to take from a text table, as the list.
void takeProposed(const ImportedTable& table, RecordSheet& sheet)
{
    TableBook book;
    book.sheets.push_back({QString(), false, table});
    TableRows::toSheet(TableImport(std::move(book)).result().records, sheet);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = QStringLiteral("list.csv");
    RecordSheet sheet;
    try {
        takeProposed(CsvTable::parse(bytes, path), sheet);
    } catch (const Failure& failure) {
        FUZZ_CHECK(!failure.message().isEmpty());
        return 0;
    }
    FUZZ_CHECK(sheet.recordCount >= 0 && sheet.recordCount < sheet.rowCount());
    for (int r = 1; r < sheet.rowCount(); ++r) {
        const Record& row = sheet.row(r);
        if (r > sheet.recordCount) {
            FUZZ_CHECK(isEmptyRecord(row));
            continue;
        }
        FUZZ_CHECK(row[ColNumber] == QString::number(r));
        FUZZ_CHECK(std::any_of(row.begin() + 1, row.end(), [](const QString& cell) { return !cell.isEmpty(); }));
    }

    const std::vector<Record> saved = TableRows::forSaving(sheet);
    const ImportedTable back = CsvTable::parse(CsvTable::encode(saved), path);
    // Every saved row but empty ones reads back with its number and its cells.
    size_t r = 0;
    for (const TableRow& row : back.rows) {
        while (r < saved.size() && isEmptyRecord(saved[r]))
            ++r;
        FUZZ_CHECK(r < saved.size() && row.number == static_cast<qint64>(r + 1));
        FUZZ_CHECK(std::equal(row.cells.begin(), row.cells.end(), saved[r].begin()));
        ++r;
    }
    RecordSheet reopened;
    takeProposed(back, reopened);
    FUZZ_CHECK(reopened == sheet);
    return 0;
}
