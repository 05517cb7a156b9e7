/*
 * Checks how TableRows moves records into a RecordSheet and back out for saving, and how
 * TableCollector gathers cells, put by zero-based row and column, into an ImportedTable with
 * one-based row numbers. toSheet either fills the sheet completely or throws Failure and leaves
 * the sheet exactly as it was. forSaving yields the standard header followed by each row up to the
 * last filled one. The collector counts only rows that hold text, ignores blank cells, and refuses
 * too many text rows or a text cell past the column limit.
 */
#include "TableCells.h"
#include "TestSupport.h"

#include "sheet/Failure.h"
#include "sheet/ImportedTable.h"

#include <functional>

namespace {

QString q(const char16_t* text) { return QString::fromUtf16(text); }

TEST(TableRowsTest, LongTablesGrowTheSheetUpToTheLimitAndNoFurther)
{
    // The sheet's row 0 is the header, so kMaxRowCount - 1 records fill it to exactly kMaxRowCount
    // rows, and recordCount counts only the records.
    std::vector<Record> fits(kMaxRowCount - 1, recordOf({u"7", u"x"}));
    RecordSheet sheet;
    TableRows::toSheet(fits, sheet);
    EXPECT_EQ(sheet.rowCount(), kMaxRowCount);
    EXPECT_EQ(sheet.recordCount, kMaxRowCount - 1);
    // Each record's own number ("7") is replaced by its position: row 1 gets "1" and the last row
    // gets kMaxRowCount - 1.
    EXPECT_EQ(sheet.cell(ColNumber, 1), q(u"1")); // numbered as they come
    EXPECT_EQ(sheet.cell(ColNumber, kMaxRowCount - 1), QString::number(kMaxRowCount - 1));

    // This makes kMaxRowCount records, one more than the sheet can hold.
    fits.push_back(recordOf({u"1", u"one too many"}));
    RecordSheet before;
    before.editRow(1) = recordOf({u"1", u"kept"});
    before.recordCount = 1;
    // The target already holds a record, and comparing it afterwards shows that a refused toSheet
    // changes nothing.
    RecordSheet after = before;
    EXPECT_THROW(TableRows::toSheet(fits, after), Failure);
    EXPECT_EQ(after, before);
}

TEST(TableRowsTest, ForSavingHoldsTheHeaderAndRowsUpToTheLastFilledOne)
{
    RecordSheet sheet;
    // Edits to row 0 are not saved: forSaving writes headerTexts() in its place.
    sheet.editRow(0)[ColFrom1] = q(u"changed head");
    sheet.editRow(1) = recordOf({u"1", u"a"});
    // Row 2 stays empty and is saved as an empty Record between rows 1 and 3; nothing follows row
    // 3.
    sheet.editRow(3) = recordOf({u"", u"", u"c"});
    const std::vector<Record> rows = TableRows::forSaving(sheet);
    EXPECT_EQ(rows, (std::vector<Record>{RecordSheet::headerTexts(), sheet.row(1), Record{}, sheet.row(3)}));
    // An empty sheet still yields the header row alone.
    EXPECT_EQ(TableRows::forSaving(RecordSheet{}), std::vector<Record>{RecordSheet::headerTexts()});
}

// The limit counts the rows that hold text, not their numbers: Excel writes
// rows far down for a value there or a format over whole columns.
TEST(TableRowsTest, CollectorCountsRowsHoldingTextAndRefusesTooManyOrTooWide)
{
    TableCollector sparse;
    sparse.put(0, 0, q(u"A1"));
    // finish sorts rows and numbers them from 1, so puts at rows 0, 2 and 1048575 become rows 1, 3
    // and 1048576.
    sparse.put(1048575, 0, q(u"A1048576"));
    sparse.put(5, 3, QString()); // a formatted blank
    // A blank cell makes no row and is not refused, even at column 200, past the limit.
    sparse.put(7, 200, QString());
    sparse.put(2, kMaxTableColumns - 1, q(u"widest"));
    const ImportedTable table = sparse.finish();
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0], (TableRow{1, {q(u"A1")}}));
    EXPECT_EQ(table.rows[1].number, 3);
    EXPECT_EQ(table.rows[1].cell(kMaxTableColumns - 1), q(u"widest"));
    EXPECT_EQ(table.rows[2], (TableRow{1048576, {q(u"A1048576")}}));
    // columnCount reaches the widest text cell, here exactly the limit.
    EXPECT_EQ(table.columnCount(), kMaxTableColumns);

    // A cell cleared after it was put (a merged area's covered cell) leaves no row.
    TableCollector cleared;
    cleared.put(0, 0, q(u"x"));
    cleared.put(0, 0, QString());
    EXPECT_TRUE(cleared.finish().rows.empty());

    // Runs the puts on a fresh collector and returns the Failure's message, or an empty string if
    // nothing throws, so a missing refusal fails the contains checks.
    const auto failureOf = [](const std::function<void(TableCollector&)>& puts) {
        TableCollector collector;
        try {
            puts(collector);
        } catch (const Failure& failure) {
            return failure.message();
        }
        return QString();
    };
    // kMaxRowCount + 1 text rows, one every third row number, exceed the limit however far apart
    // they are.
    EXPECT_TRUE(failureOf([](TableCollector& c) {
                    for (qint64 r = 0; r <= kMaxRowCount; ++r)
                        c.put(r * 3, 0, q(u"x"));
                }).contains(q(u"100000")));
    // Column index kMaxTableColumns is one past the last allowed; the message gives one-based
    // positions, so zero-based row 4 becomes row 5 and column 128 becomes column 129.
    EXPECT_TRUE(failureOf([](TableCollector& c) { c.put(4, kMaxTableColumns, q(u"x")); })
                    .contains(q(u"5 行目、左から 129 列目")));
}

} // namespace
