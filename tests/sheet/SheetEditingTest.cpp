/*
 * Tests SheetEditing's copy, paste, sort and delete on a RecordSheet, the free renumber function,
 * and a few RecordSheet rules. A fresh sheet has 100 rows, with row 0 holding the header texts.
 * numberedSheet fills rows 1..n with the row number and "from" plus that number. The last group
 * checks that a copied sheet shares row texts until one side writes, so every edit must detach a
 * row before changing it.
 */
#include "TestSupport.h"
#include "sheet/Failure.h"
#include "sheet/SheetEditing.h"

namespace {

// Collects the number column of rows 1..upTo, empty where a row has none.
QStringList numbers(const RecordSheet& sheet, int upTo)
{
    QStringList out;
    for (int r = 1; r <= upTo; ++r)
        out << sheet.cell(ColNumber, r);
    return out;
}

// Puts the row number in the first column and "from" plus it in the second, then sets recordCount
// to match.
RecordSheet numberedSheet(int records)
{
    RecordSheet sheet;
    for (int r = 1; r <= records; ++r)
        sheet.editRow(r) = {QString::number(r), u"from"_qs + QString::number(r)};
    sheet.recordCount = records;
    return sheet;
}

TEST(SheetEditing, CopyJoinsCellsWithTabsAndEndsEveryLineWithCrLf)
{
    RecordSheet sheet = numberedSheet(3);
    const QString text = SheetEditing::copyText(sheet, 2, 3);
    // Each line carries all 11 columns (2 filled, 9 empty, so 10 tabs) and ends in CR LF,
    // including the last line.
    EXPECT_EQ(text, u"2\tfrom2\t\t\t\t\t\t\t\t\t\r\n3\tfrom3\t\t\t\t\t\t\t\t\t\r\n");
}

TEST(SheetEditing, PasteWritesPiecesGrowsTheSheetAndDropsExtraPieces)
{
    RecordSheet sheet;
    sheet.editRow(99) = {u"old"_qs, u"keep"_qs, u"keep2"_qs};
    const QString line11 = u"a\tb\tc\td\te\tf\tg\th\ti\tj\tk"_qs;
    // Three lines are pasted from row 98. Row 98 gets a..k, and row 99 gets "x" plus one empty
    // piece. Row 100 gets a..k plus l and m, and row 100 lies past the default rows, so the sheet
    // grows to 101.
    SheetEditing::paste(sheet, 98, line11 + u"\r\nx\t\r\n"_qs + line11 + u"\tl\tm\r\n"_qs);
    EXPECT_EQ(sheet.rowCount(), 101);
    EXPECT_EQ(sheet.cell(10, 98), u"k");
    EXPECT_EQ(sheet.row(99)[0], u"x");
    EXPECT_EQ(sheet.row(99)[1], u"");      // a tab at the end gives a final empty piece
    EXPECT_EQ(sheet.row(99)[2], u"keep2"); // columns past the last piece keep their texts
    EXPECT_EQ(sheet.cell(10, 100), u"k");  // pieces beyond column 10 are dropped
}

TEST(SheetEditing, PasteOfAnEmptyLineEmptiesOnlyColumnZero)
{
    RecordSheet sheet = numberedSheet(2);
    // An empty line still yields one empty piece, which clears column 0 only; a wholly empty
    // clipboard writes nothing.
    SheetEditing::paste(sheet, 2, u"\n");
    EXPECT_EQ(sheet.row(2)[0], u"");
    EXPECT_EQ(sheet.row(2)[1], u"from2");
    SheetEditing::paste(sheet, 1, u"");
    EXPECT_EQ(sheet.row(1)[0], u"1");
}

TEST(SheetEditing, PasteReadsQuotedCellsAsASpreadsheetWritesThem)
{
    struct Case {
        const char* name;
        QString clipboard;
        std::vector<Record> rows; // the rows from row 1 on, as pasted
    };
    // Inside a quoted cell, each line break (CR LF or LF) becomes one space, doubled quotes become
    // one quote, and a tab stays text. Text after the closing quote joins the cell. Quotes in an
    // unquoted field, and a quote never closed, are plain text; an unclosed quote ends at the next
    // line break.
    const Case cases[] = {
        {"a line break inside a cell",
         u"1\t\"東棟\n1F\"\tLV-2\r\n2\t西棟\tLV-3\r\n"_qs,
         {{u"1"_qs, u"東棟 1F"_qs, u"LV-2"_qs}, {u"2"_qs, u"西棟"_qs, u"LV-3"_qs}}},
        {"CR LF and a blank line inside a cell, each break one blank",
         u"\"a\r\nb\r\n\r\nc\"\tx\n"_qs,
         {{u"a b  c"_qs, u"x"_qs}}},
        {"a tab and doubled quotes inside a cell",
         u"\"6\"\"\t\"\"x\"\"\"\t\"\"\ty\n"_qs,
         {{u"6\"\t\"x\""_qs, u""_qs, u"y"_qs}}},
        {"quotes inside a plain field stay",
         u"6\"角\tsay \"hi\"\n"_qs,
         {{u"6\"角"_qs, u"say \"hi\""_qs}}},
        {"text after the closing quote is kept",
         u"\"a\nb\"c\td\n"_qs,
         {{u"a bc"_qs, u"d"_qs}}},
        {"an unclosed quote is plain text and ends at the line break",
         u"x\t\"open\nnext\n"_qs,
         {{u"x"_qs, u"\"open"_qs}, {u"next"_qs}}},
    };
    for (const Case& c : cases) {
        RecordSheet sheet;
        SheetEditing::paste(sheet, 1, c.clipboard);
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(sheet.row(int(i) + 1), c.rows[i]) << c.name << ", row " << i + 1;
        // The row after the last expected one must stay empty, so a quoted line break never starts
        // a row of its own.
        EXPECT_EQ(sheet.row(int(c.rows.size()) + 1), Record{}) << c.name << ": nothing spills onto the next row";
    }
}

TEST(SheetEditing, PastePastTheRowCapIsRefusedWholeAndChangesNothing)
{
    RecordSheet sheet = numberedSheet(2);
    const RecordSheet before = sheet;
    QString text;
    // kMaxRowCount lines from row 1 would need row kMaxRowCount, one past the last allowed row.
    for (int i = 0; i < kMaxRowCount; ++i)
        text += u"n\n"_qs;
    EXPECT_THROW(SheetEditing::paste(sheet, 1, text), Failure);
    // A refused paste writes nothing at all, not even the lines that would fit.
    EXPECT_EQ(sheet, before);
    // Dropping one "n\n" leaves kMaxRowCount − 1 lines, which fill rows 1 to kMaxRowCount − 1
    // exactly.
    text.chop(2);
    SheetEditing::paste(sheet, 1, text); // exactly up to the last allowed row
    EXPECT_EQ(sheet.rowCount(), kMaxRowCount);
}

TEST(SheetEditing, PasteSortRenumberSettlesTheNumbering)
{
    RecordSheet sheet;
    sheet.editRow(5) = {u"7"_qs, u"seven"_qs};
    // Rows with text but no number become the next records; a line with no
    // text (row 4) leaves its row unnumbered.
    SheetEditing::paste(sheet, 1, u"3\tthree\r\n\tunnumbered\r\n1\tone\r\n\t\r\n"_qs);
    // Sorting puts one, three and seven first by number, then the unnumbered rows in pasted order.
    // Renumbering then gives them 1, 2, 3 and the "unnumbered" row 4, while the line that had no
    // text stays unnumbered.
    SheetEditing::sort(sheet);
    renumber(sheet);
    EXPECT_EQ(sheet.row(1)[1], u"one");
    EXPECT_EQ(sheet.row(2)[1], u"three");
    EXPECT_EQ(sheet.row(3)[1], u"seven");
    EXPECT_EQ(sheet.row(4)[1], u"unnumbered");
    EXPECT_EQ(numbers(sheet, 6), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u""_qs, u""_qs}));
    EXPECT_EQ(sheet.recordCount, 4);
}

TEST(SheetEditing, SortOrdersNumbersByValueTextsAfterAndUnnumberedLast)
{
    RecordSheet sheet;
    // The keys mix numbers with and without leading zeros, texts, and blank keys.
    const QStringList keys = {u"10"_qs, u" "_qs, u"b"_qs, u"2"_qs, u"9999"_qs, u"A"_qs, u"10000"_qs, u"02"_qs, u""_qs};
    for (int i = 0; i < keys.size(); ++i)
        sheet.editRow(i + 1) = {keys[i], QString::number(i)};
    SheetEditing::sort(sheet);
    // 2 and 02 keep their order (stable); 9999 stays a record number like any other.
    EXPECT_EQ(numbers(sheet, 9), (QStringList{u"2"_qs, u"02"_qs, u"10"_qs, u"9999"_qs, u"10000"_qs, u"A"_qs, u"b"_qs, u""_qs, u""_qs}));
    EXPECT_EQ(sheet.row(8)[1], u"1");     // unnumbered rows keep their order
    EXPECT_EQ(sheet.row(9)[1], u"8");
    EXPECT_EQ(sheet.row(99), Record{});   // empty rows stay at the end
    EXPECT_EQ(sheet.row(0), RecordSheet::headerTexts());
}

TEST(SheetEditing, DeleteOfOneRowAsksAndMovesRowsUp)
{
    RecordSheet sheet = numberedSheet(8);
    QString asked;
    // The question names the record number read from the row being deleted.
    SheetEditing::deleteRows(sheet, 6, 6, [&](const QString& q) { asked = q; return false; });
    EXPECT_EQ(asked, u"No. 6 を削除しますか？");
    EXPECT_EQ(sheet.row(6)[1], u"from6");
    EXPECT_EQ(sheet.recordCount, 8); // renumbered even after No

    SheetEditing::deleteRows(sheet, 6, 6, [](const QString&) { return true; });
    EXPECT_EQ(sheet.row(6)[1], u"from7");
    // After confirming, the rows below move up one, the last record row empties, and the row count
    // stays at 100.
    EXPECT_EQ(numbers(sheet, 8), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, u"7"_qs, u""_qs}));
    EXPECT_EQ(sheet.recordCount, 7);
    EXPECT_EQ(sheet.rowCount(), 100);
}

TEST(SheetEditing, DeleteOfARangeNeverAsksAndKeepsTheRowCount)
{
    struct Case {
        int first, last;
        QString firstLeftInRow5;
        int recordCount;
    };
    // Reversed bounds are accepted, so {8, 5} removes rows 5..8 and row 5 then holds from9, with 8
    // records left. A range that reaches row 0 or below deletes nothing.
    const Case cases[] = {
        {5, 8, u"from9"_qs, 8},
        {8, 5, u"from9"_qs, 8},
        {0, 8, u"from5"_qs, 12}, // the header row: nothing at all
        {5, 0, u"from5"_qs, 12},
        {-1, 8, u"from5"_qs, 12}, // no cell: nothing deleted, still renumbered
    };
    for (const Case& c : cases) {
        RecordSheet sheet = numberedSheet(12);
        // The ask callback throws, so any question during a range delete fails the test.
        SheetEditing::deleteRows(sheet, c.first, c.last, [](const QString&) -> bool { throw std::logic_error("asked"); });
        EXPECT_EQ(sheet.row(5)[1], c.firstLeftInRow5) << c.first << "," << c.last;
        EXPECT_EQ(sheet.recordCount, c.recordCount) << c.first << "," << c.last;
        EXPECT_EQ(sheet.rowCount(), 100);
    }
}

TEST(SheetEditing, DeleteAllEmptiesRecordsButKeepsHeaderAndRowCount)
{
    RecordSheet sheet = numberedSheet(5);
    // The sheet is grown to 150 rows first, to show that deleteAll keeps a grown row count.
    sheet.setRowCount(150);
    SheetEditing::deleteAll(sheet);
    EXPECT_EQ(sheet.recordCount, 0);
    EXPECT_EQ(sheet.rowCount(), 150);
    EXPECT_EQ(sheet.row(0), RecordSheet::headerTexts());
    EXPECT_EQ(sheet.row(1), Record{});
}

TEST(RecordSheetRenumber, GivesConsecutiveNumbersAndSkipsUnnumberedRows)
{
    RecordSheet sheet;
    sheet.editRow(1)[0] = u"1"_qs;
    sheet.editRow(2)[1] = u"data"_qs;
    sheet.editRow(3)[0] = u"7"_qs;
    sheet.editRow(4)[0] = u"2"_qs;
    // Numbers 1, 7, 2 in row order become 1, 2, 3; the row with data but no number stays blank and
    // is not counted.
    renumber(sheet);
    EXPECT_EQ(numbers(sheet, 4), (QStringList{u"1"_qs, u""_qs, u"2"_qs, u"3"_qs}));
    EXPECT_EQ(sheet.recordCount, 3);

    RecordSheet empty;
    empty.recordCount = 9;
    // A stale recordCount of 9 on an empty sheet becomes 0, leaving the sheet equal to a fresh
    // one.
    renumber(empty);
    EXPECT_EQ(empty.recordCount, 0);
    EXPECT_EQ(empty, RecordSheet());
}

TEST(RecordSheet, RowsPastTheEndReadAsEmpty)
{
    const RecordSheet sheet;
    // Row 100 is one past a fresh sheet's last row; it and −1 both read as an empty record instead
    // of failing, and row 0 reads as the header.
    EXPECT_EQ(sheet.recordOrEmpty(100), Record{});
    EXPECT_EQ(sheet.recordOrEmpty(-1), Record{});
    EXPECT_EQ(sheet.recordOrEmpty(0), RecordSheet::headerTexts());
}

} // namespace

namespace {

TEST(RecordSheet, OutputsMakePlatesOnlyForRowsTheSheetHas)
{
    RecordSheet sheet; // 100 rows
    // The output count is recordCount held between 0 and rowCount − 1. With 100 rows, a negative
    // count gives 0, and 100 or the largest int gives 99.
    const std::pair<int, int> cases[] = {{0, 0}, {-5, 0}, {7, 7}, {99, 99}, {100, 99}, {2147483647, 99}};
    for (const auto& [recordCount, plates] : cases) {
        sheet.recordCount = recordCount;
        EXPECT_EQ(sheet.outputRecordCount(), plates) << recordCount;
    }
}

} // namespace

namespace {

// A copy of a sheet shares its rows; whatever the original goes through
// afterwards, the copy must keep its texts (undo steps, the saved state and
// the recovery snapshot are such copies).
TEST(RecordSheet, ACopyKeepsItsRowsWhateverTheOriginalGoesThrough)
{
    const auto yes = [](const QString&) { return true; };
    // Each edit must really change the original, while the earlier copy must still equal a fresh
    // numberedSheet(5).
    const std::vector<std::pair<const char*, std::function<void(RecordSheet&)>>> edits = {
        {"edit a cell", [](RecordSheet& s) { s.editRow(2)[ColFrom1] = u"changed"_qs; }},
        {"set a cell", [](RecordSheet& s) { s.setCell(ColTo1, 3, u"changed"_qs); }},
        {"paste", [](RecordSheet& s) { SheetEditing::paste(s, 2, u"9\tpasted\r\n"); }},
        {"sort", [](RecordSheet& s) { s.editRow(1)[ColNumber] = u"7"_qs; SheetEditing::sort(s); }},
        {"renumber", [](RecordSheet& s) { s.editRow(2)[ColNumber].clear(); renumber(s); }},
        {"delete a row", [&](RecordSheet& s) { SheetEditing::deleteRow(s, 1, SheetEditing::DeleteMode::Ask, yes); }},
        {"delete all", [](RecordSheet& s) { SheetEditing::deleteAll(s); }},
        {"clear a row", [](RecordSheet& s) { s.clearRow(4); }},
        {"shrink", [](RecordSheet& s) { s.setRowCount(2); }},
    };
    for (const auto& [name, edit] : edits) {
        RecordSheet original = numberedSheet(5);
        const RecordSheet copy = original;
        edit(original);
        EXPECT_NE(original, copy) << name;
        EXPECT_EQ(copy, numberedSheet(5)) << name;
    }
}

TEST(RecordSheet, RenumberingANumberedSheetLeavesItsRowsShared)
{
    RecordSheet sheet = numberedSheet(5);
    const RecordSheet copy = sheet;
    renumber(sheet);
    // Renumbering an already numbered sheet rewrites no text, so every row, header included, still
    // shares its texts with the copy.
    for (int r = 0; r < sheet.rowCount(); ++r)
        EXPECT_TRUE(sheet.rows()[r].sharesTextsWith(copy.rows()[r])) << r;
    // Editing one cell detaches that row from the copy.
    sheet.editRow(3)[ColFrom1] = u"x"_qs;
    EXPECT_FALSE(sheet.rows()[3].sharesTextsWith(copy.rows()[3]));
}

} // namespace
