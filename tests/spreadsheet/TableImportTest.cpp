/*
 * Checks TableImport, which takes a TableBook's sheets of numbered rows and proposes a sheet, a
 * heading row, a record column for each table column, and which rows become records. result()
 * gives the records, numbered 1 to n, and the notes. The tests build books directly through the
 * importOf helpers. They then change the proposal with chooseColumn, switchRow, chooseHeadingRow,
 * chooseSheet or setEraStyle, and check that records, notes, summary and choices follow.
 */
#include "../sheet/TableCells.h"

#include "sheet/EntrySheetNotes.h"
#include "spreadsheet/TableImport.h"

#include <gtest/gtest.h>

namespace {

// Wraps a UTF-16 literal so Japanese texts can be written inline.
QString q(const char16_t* text) { return QString::fromUtf16(text); }

// A one-sheet table of rows 1, 2, ..., any width.
TableImport importOf(const std::vector<std::vector<QString>>& rows)
{
    TableBook book;
    book.sheets.emplace_back();
    for (size_t r = 0; r < rows.size(); ++r) {
        // Rows with no text are left out while the rest keep their 1-based position as number, so
        // an empty third row leaves a gap between rows 2 and 4, as a file that omits blank rows
        // would.
        if (std::any_of(rows[r].begin(), rows[r].end(), [](const QString& cell) { return !cell.isEmpty(); }))
            book.sheets[0].table.rows.push_back({static_cast<qint64>(r + 1), rows[r]});
    }
    return TableImport(std::move(book));
}

TableImport importOf(const std::vector<Record>& rows)
{
    TableBook book;
    // The sheet has no name and is not hidden; tableOf supplies the rows.
    book.sheets.push_back({QString(), false, tableOf(rows)});
    return TableImport(std::move(book));
}

TableCells recordsOf(const TableImport& import) { return cellsOf(import.result().records); }

// The notes must match the parts in count and order, and each note must contain its part.
void expectNotes(const QStringList& notes, const std::vector<const char16_t*>& parts)
{
    ASSERT_EQ(notes.size(), static_cast<qsizetype>(parts.size())) << notes.join(u'|').toStdString();
    for (size_t n = 0; n < parts.size(); ++n)
        EXPECT_TRUE(notes[static_cast<qsizetype>(n)].contains(q(parts[n]))) << notes[static_cast<qsizetype>(n)].toStdString();
}

TEST(TableImportTest, ColumnsAreTakenByTheirHeadingsWhereverTheHeadingRowIs)
{
    // The entry sheet's own heading texts, recognised as they stand.
    const Record entryHeading = RecordSheet::headerTexts();
    Record filledFirstRow = recordOf({u"1", u"盤X"});
    Record prefilledOnly = recordOf({u"1"});
    // Both rows get the three defaults the template pre-fills: date, constructor and year.
    for (Record* row : {&filledFirstRow, &prefilledOnly}) {
        (*row)[ColConstructionDate] = q(u"令和8年12月10日");
        (*row)[ColConstructor] = q(u"甲電設");
        (*row)[ColManufactureYear] = q(u"令和8年");
    }
    Record note1 = recordOf({u"7"});
    // The first of the template's note texts, followed by 15 ideographic spaces, U+3000.
    note1[ColFrom2] = q(EntrySheetNotes::kTexts[0]) + QString(15, QChar(0x3000)); // as the template pads it
    struct Case {
        const char* name;
        std::vector<Record> rows;
        TableCells records;
        std::vector<const char16_t*> noteParts; // one per note, in order
    };
    // Each case's rows are numbered from 1 by importOf. For example, in "rows without numbers and
    // gaps" the rows a, b, c and d become records 1 to 4 although the sheet numbered only two of
    // them, and the note gives the range 1 to 4.
    const std::vector<Case> cases = {
        {"synonyms, a heading named twice fills both columns",
         {recordOf({u"番号", u"自", u"自", u"行き先", u"行き先", u"回路", u"種類", u"用途", u"施工日", u"施工者", u"製造年"}),
          recordOf({u"1", u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j"})},
         {{u"1", u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j"}},
         {}},
        {"other order, other width and case, missing columns stay empty",
         {recordOf({u"ケーブル種類", u"(至)NAME-1", u"NO.", u"ＦＲＯＭ"}), recordOf({u"CV", u"盤B", u"1", u"盤A"})},
         {{u"1", u"盤A", u"", u"盤B", u"", u"", u"CV"}},
         {}},
        {"a title and a blank line above, the heading from column B",
         {recordOf({u"ケーブル一覧"}), Record{}, recordOf({u"", u"№", u"自", u"至"}), recordOf({u"", u"1", u"盤A", u"盤B"}),
          recordOf({u"", u"2", u"盤C", u"盤D"})},
         {{u"1", u"盤A", u"", u"盤B"}, {u"2", u"盤C", u"", u"盤D"}},
         {u"1 行"}},
        {"No． with a full-width dot over A, blanks beside it keep their places",
         {recordOf({u"No．"}), recordOf({u"1", u"盤A", u"盤B"})},
         {{u"1", u"盤A", u"盤B"}},
         {}},
        {"no No. column: the rows are numbered without a note",
         {recordOf({u"自", u"至", u"種類"}), recordOf({u"盤A", u"盤B", u"CV"}), recordOf({u"盤C", u"盤D", u"VVF"})},
         {{u"1", u"盤A", u"", u"盤B", u"", u"", u"CV"}, {u"2", u"盤C", u"", u"盤D", u"", u"", u"VVF"}},
         {}},
        {"rows without numbers and gaps are numbered 1..n",
         {entryHeading, recordOf({u"1", u"a"}), recordOf({u"", u"b"}), Record{}, recordOf({u"2", u"c"}), recordOf({u"", u"d"})},
         {{u"1", u"a"}, {u"2", u"b"}, {u"3", u"c"}, {u"4", u"d"}},
         {u"1 から 4 まで"}},
        {"no heading: columns A to K with a note, a lone number is no record",
         {recordOf({u"5", u"盤A"}), recordOf({u"6"}), recordOf({u"7", u"盤B"})},
         {{u"1", u"盤A"}, {u"2", u"盤B"}},
         {u"見出し", u"1 から 2 まで"}},
        {"the entry sheet: pre-printed numbers, defaults and notes are no records",
         {entryHeading, prefilledOnly, recordOf({u"2", u"盤A"}), recordOf({u"3"}), note1, recordOf({u"8"})},
         {{u"1", u"盤A"}},
         {u"1 から 1 まで"}},
        {"our own export without the notes keeps a record of only those columns",
         {entryHeading, prefilledOnly},
         {{u"1", u"", u"", u"", u"", u"", u"", u"", u"令和8年12月10日", u"甲電設", u"令和8年"}},
         {}},
        {"the entry sheet filled from its first row keeps the defaults",
         {entryHeading, filledFirstRow, recordOf({u"2"}), note1},
         {{u"1", u"盤X", u"", u"", u"", u"", u"", u"", u"令和8年12月10日", u"甲電設", u"令和8年"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case with no notes expects an empty note list, since expectNotes checks the count.
        const TableImport import = importOf(c.rows);
        EXPECT_EQ(recordsOf(import), c.records);
        expectNotes(import.result().notes, c.noteParts);
    }
}

// Headings as real lists write them, in their own order, some naming one
// record column twice or either of two.
TEST(TableImportTest, HeadingsOfRealListsFindTheirRecordColumnsAndDoubtsAreNamed)
{
    struct Case {
        const char* name;
        std::vector<QString> heading;
        // The record column proposed for each table column, in table column order, with kSkip for
        // a column left out.
        std::vector<int> columns;               // recordColumnOf as proposed
        // One text for each distinct warning, in the order of the first column that carries it.
        std::vector<const char16_t*> warnings;  // per column with one, in column order
    };
    constexpr int skip = ImportChoices::kSkip;
    // In the first case, 施工業者 and 施工会社 both map to the constructor column and are joined with a
    // blank, J before K. 長さ(m) and 備考 match no record column and are skipped.
    const Case cases[] = {
        {"行先(自)/(至), 施工業者, 敷設年月日, 電線種別, 製造年月, a column past K",
         rowOf({u"No.", u"行先(自)", u"行先(至)", u"回路名", u"電線種別", u"負荷名称", u"長さ(m)", u"備考", u"敷設年月日",
                u"施工業者", u"施工会社 ", u"製造年月"}),
         {ColNumber, ColFrom1, ColTo1, ColCircuit, ColCableType, ColPurpose, skip, skip, ColConstructionDate, ColConstructor,
          ColConstructor, ColManufactureYear},
         {u"施行者名 には J 列と K 列をこの順に空白でつないで入れます。"}},
        {"自/至 盤名, 記号, 場所; 線種 and サイズ joined",
         rowOf({u"番号", u"自 盤名", u"自　場所", u"至 盤", u"至 場所", u"線種", u"サイズ"}),
         {ColNumber, ColFrom1, ColFrom2, ColTo1, ColTo2, ColCableType, ColCableType},
         {u"ｹｰﾌﾞﾙ種類 には F 列と G 列をこの順に空白でつないで入れます。"}},
        {"a third 至 lands beside the second",
         rowOf({u"自", u"至", u"至", u"至"}),
         {ColFrom1, ColTo1, ColTo2, ColTo2},
         {u"(至) NAME-2 には C 列と D 列をこの順に空白でつないで入れます。"}},
        {"盤名 without 自 or 至 takes the free end, and says so",
         rowOf({u"盤名", u"自", u"種類"}),
         {ColTo1, ColFrom1, ColCableType},
         {u"A 列「盤名」は (自) NAME-1、(至) NAME-1 のどれとも読めます。(至) NAME-1 にしました。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A data row of "x" under every heading gives each column a text, so no column drops out
        // for being empty.
        std::vector<QString> data(c.heading.size(), q(u"x"));
        const TableImport import = importOf({c.heading, data});
        EXPECT_EQ(import.choices().headingRow, std::optional<qint64>(1));
        EXPECT_EQ(import.choices().recordColumnOf, c.columns);
        QStringList warnings;
        for (int column = 0; column < import.columnCount(); ++column) {
            if (!import.columnWarning(column).isEmpty())
                warnings << import.columnWarning(column);
        }
        // Both columns of a joined pair may carry the same warning, so duplicates are removed
        // before the comparison.
        warnings.removeDuplicates();
        ASSERT_EQ(warnings.size(), static_cast<qsizetype>(c.warnings.size())) << warnings.join(u'|').toStdString();
        for (size_t w = 0; w < c.warnings.size(); ++w) {
            EXPECT_EQ(warnings[static_cast<qsizetype>(w)], q(c.warnings[w]));
            EXPECT_TRUE(import.result().notes.contains(q(c.warnings[w]))) << "named in a note too";
        }
    }
}

TEST(TableImportTest, EveryColumnCanFillAnyRecordColumnAndJoinedTextsKeepTheirOrder)
{
    TableImport import = importOf({rowOf({u"番号", u"自", u"至", u"種類", u"長さ(m)", u"備考", u"", u"", u"", u"", u"", u"ケーブル製造年"}),
                                   rowOf({u"1", u"盤A", u"盤B", u"CV", u"12", u"予備", u"", u"", u"", u"", u"", u"2019"})});
    // A column's label is its letter with its heading, or the letter alone when the heading is
    // empty.
    EXPECT_EQ(import.columnLabel(11), q(u"L: ケーブル製造年"));
    EXPECT_EQ(import.columnLabel(6), q(u"G"));
    // The year 2019 lands in era style as 令和1年; E and F are not taken, and a note names them.
    EXPECT_EQ(recordsOf(import), (TableCells{{u"1", u"盤A", u"", u"盤B", u"", u"", u"CV", u"", u"", u"", u"令和1年"}}));
    EXPECT_TRUE(import.result().notes.contains(q(u"取り込まない列: E 列「長さ(m)」、F 列「備考」。")))
        << import.result().notes.join(u'|').toStdString();

    import.chooseColumn(5, ColPurpose);           // 備考 → 用途
    import.chooseColumn(4, ColCableType);         // 長さ joins 種類, after it
    import.chooseColumn(11, ImportChoices::kSkip);
    // Column E's 12 joins column D's CV after it, as "CV 12", because joined texts follow column
    // order. 備考's 予備 fills 用途, and the year is gone with column L.
    EXPECT_EQ(recordsOf(import), (TableCells{{u"1", u"盤A", u"", u"盤B", u"", u"", u"CV 12", u"予備"}}));
    EXPECT_TRUE(import.result().notes.contains(q(u"取り込まない列: L 列「ケーブル製造年」。")));
}

TEST(TableImportTest, RowsThatAreNoRecordsAreLeftOutWithTheirReasonUntilTheUserSwitchesThem)
{
    using K = TableRowKinds::Kind;
    TableImport import = importOf({
        rowOf({u"配線一覧表"}),                           // 1 title
        rowOf({u"", u"", u"", u"令和6年4月1日"}),         // 2 date
        rowOf({u"No.", u"自", u"至", u"種類"}),           // 3 heading
        rowOf({u"1", u"盤A", u"盤B", u"CV"}),             // 4
        rowOf({u"■2階"}),                                 // 5 group heading
        rowOf({u"2階"}),                                  // 6 group heading in the No. column
        rowOf({u"2", u"盤C", u"盤D", u"VVF"}),            // 7
        rowOf({u"※ 盤Eは既設"}),                          // 8 remark
        rowOf({u"3"}),                                    // 9 a number alone
        rowOf({u"No.", u"自", u"至", u"種類"}),           // 10 heading again
        rowOf({u"", u"小 計", u"2本"}),                   // 11 totals
        rowOf({u"合計", u"3本"}),                         // 12 totals
        rowOf({u"4", u"盤G", u"", u"計"}),                // 13 totals
        rowOf({u"5", u"※盤H", u"盤I"}),                   // 14 a record whose first text is a remark
        rowOf({u"6", u"盤J", u"※盤K"}),                   // 15 a record with a remark mark inside
    });
    // The first row that reads as headings is row 3; the two rows above it become the "above the
    // headings" note.
    EXPECT_EQ(import.choices().headingRow, std::optional<qint64>(3));
    const std::vector<std::pair<qint64, K>> expected = {
        {4, K::Record}, {5, K::GroupHeading}, {6, K::GroupHeading}, {7, K::Record}, {8, K::Remark}, {9, K::Blank},
        {10, K::RepeatedHeading}, {11, K::Totals}, {12, K::Totals}, {13, K::Totals}, {14, K::Remark}, {15, K::Record}};
    // Only rows below the heading are listed, rows 4 to 15, each with its kind. Only those of kind
    // Record are taken.
    const std::vector<ImportRow> rows = import.rows();
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].number, expected[r].first);
        EXPECT_EQ(rows[r].kind, expected[r].second) << "row " << rows[r].number;
        EXPECT_EQ(rows[r].taken, expected[r].second == K::Record) << "row " << rows[r].number;
    }
    // 12 rows below the heading: 3 taken, 9 left.
    EXPECT_EQ(import.summary(), q(u"3 行を記録にします。9 行は取り込みません。"));
    EXPECT_EQ(recordsOf(import), (TableCells{{u"1", u"盤A", u"", u"盤B", u"", u"", u"CV"},
                                             {u"2", u"盤C", u"", u"盤D", u"", u"", u"VVF"},
                                             {u"3", u"盤J", u"", u"※盤K"}}));

    import.switchRow(14, true);  // the remark is a record after all
    import.switchRow(7, false);  // and row 7 is none
    EXPECT_EQ(import.summary(), q(u"3 行を記録にします。9 行は取り込みません。"));
    // The counts stay 3 and 9 after the switches, but the records are renumbered: row 4 is 1, row
    // 14 is 2 and row 15 is 3.
    EXPECT_EQ(recordsOf(import), (TableCells{{u"1", u"盤A", u"", u"盤B", u"", u"", u"CV"},
                                             {u"2", u"※盤H", u"", u"盤I"},
                                             {u"3", u"盤J", u"", u"※盤K"}}));
    const QString notes = import.result().notes.join(u'|');
    // Each row left out is named with its reason, except row 9, whose lone number makes it Blank.
    EXPECT_TRUE(notes.contains(q(u"取り込まない行: 5 行目（区切りの見出し）、6 行目（区切りの見出し）、7 行目（外しました）、"
                                 u"8 行目（注記（※））、10 行目（見出しの繰り返し）、11 行目（合計の行）、12 行目（合計の行）、13 行目（合計の行）。")))
        << notes.toStdString();
    EXPECT_TRUE(notes.contains(q(u"見出しの行より上の 2 行"))) << notes.toStdString();

    // Another heading row: the rows below it, none switched.
    import.chooseHeadingRow(10);
    // Choosing row 10 as heading lists rows from 11 on and clears the earlier switches.
    EXPECT_EQ(import.rows().front().number, 11);
    EXPECT_TRUE(import.choices().switchedRows.empty());
}

TEST(TableImportTest, TheSheetWhoseHeadingsMatchBestIsProposedAndHiddenSheetsAreOnlyListed)
{
    // Builds a sheet whose rows are numbered from 1.
    const auto sheetOf = [](const char16_t* name, bool hidden, std::vector<std::vector<QString>> rows) {
        TableSheet sheet{q(name), hidden, {}};
        for (size_t r = 0; r < rows.size(); ++r)
            sheet.table.rows.push_back({static_cast<qint64>(r + 1), std::move(rows[r])});
        return sheet;
    };
    TableBook book;
    book.sheets.push_back(sheetOf(u"表紙", false, {rowOf({u"ケーブル一覧"}), rowOf({u"工事名", u"○○ビル"})}));
    book.sheets.push_back(sheetOf(u"一覧", false, {rowOf({u"No.", u"自", u"至", u"種類"}), rowOf({u"1", u"盤A", u"盤B", u"CV"})}));
    book.sheets.push_back(sheetOf(u"旧", true, {rowOf({u"No.", u"自", u"至", u"種類", u"用途"}), rowOf({u"1", u"古", u"古", u"古"})}));
    book.sheets.push_back(sheetOf(u"集計", false, {rowOf({u"種類", u"本数"}), rowOf({u"CV", u"1"})}));
    // Sheet 1, 一覧, matches the headings best among the visible sheets. Hidden sheet 2 has one more
    // matching heading but is only listed, and sheet 3, though active, matches just 種類.
    book.activeSheet = 3; // saved while the totals sheet was in front

    TableImport import(book);
    EXPECT_EQ(import.choices().sheet, 1u);
    // The proposed sheet comes first, then the others in book order.
    EXPECT_EQ(import.sheetOrder(), (std::vector<size_t>{1, 0, 2, 3}));
    EXPECT_EQ(import.sheetLabel(2), q(u"旧（非表示のシート）"));
    EXPECT_EQ(recordsOf(import), (TableCells{{u"1", u"盤A", u"", u"盤B", u"", u"", u"CV"}}));
    EXPECT_TRUE(import.result().notes.contains(q(u"4 枚のシートのうち「一覧」を読みました。")));

    import.switchRow(2, false);
    import.chooseSheet(2);
    EXPECT_EQ(import.sheetOrder().front(), 2u);
    EXPECT_TRUE(import.choices().switchedRows.empty());
    EXPECT_EQ(recordsOf(import), (TableCells{{u"1", u"古", u"", u"古", u"", u"", u"古"}}));

    // A tie goes to the sheet the workbook was saved on.
    book.sheets[3] = sheetOf(u"写し", false, {rowOf({u"No.", u"自", u"至", u"種類"}), rowOf({u"1", u"盤X"})});
    // With sheet 3 now matching as well as sheet 1, the active sheet wins the tie.
    EXPECT_EQ(TableImport(book).choices().sheet, 3u);
}

TEST(TableImportTest, LineBreaksInCellsBecomeBlanksAndANoteNamesTheCells)
{
    // The breaks "\r\n", "\n", "\r" and U+2028 each become a blank. A trailing break is trimmed,
    // so "電灯\n" becomes 電灯, and a row whose only text is a break is no record.
    const TableImport import = importOf(std::vector<Record>{
        RecordSheet::headerTexts(), recordOf({u"1", u"盤A\r\n1階", u"", u"", u"", u"", u"", u"電灯\n"}),
        recordOf({u"", u"\n"}), // nothing but a break: no record
        recordOf({u"2\n", u"盤B", u"", u"分電盤\r2階\u2028東"})});
    EXPECT_EQ(recordsOf(import), (TableCells{{u"1", u"盤A 1階", u"", u"", u"", u"", u"", u"電灯"},
                                             {u"2", u"盤B", u"", u"分電盤 2階 東"}}));
    // The number cell is replaced by the record's number anyway.
    EXPECT_EQ(import.result().notes,
              QStringList{q(u"改行を含むセル 3 か所は、改行を空白にしました（No.1 の (自) NAME-1、No.1 の 用途、No.2 の (至) NAME-1）。")});

    // Many cells: the first ten are named.
    std::vector<Record> rows{RecordSheet::headerTexts()};
    // Twelve cells with a break; the note counts all twelve but names only the first ten, then
    // ends with ほか.
    for (int r = 0; r < 12; ++r)
        rows.push_back(recordOf({u"", u"盤\nA"}));
    const QStringList manyNotes = importOf(rows).result().notes;
    ASSERT_FALSE(manyNotes.isEmpty());
    const QString& note = manyNotes.back();
    EXPECT_TRUE(note.startsWith(q(u"改行を含むセル 12 か所は、改行を空白にしました（No.1 の (自) NAME-1、"))) << note.toStdString();
    EXPECT_TRUE(note.endsWith(q(u"No.10 の (自) NAME-1、ほか）。"))) << note.toStdString();
}

TEST(TableImportTest, TheReadersNotesComeFirst)
{
    TableBook book;
    // The first row, 3 and three, is renumbered 1; the unnumbered row becomes 2.
    book.sheets.push_back({QString(), false, tableOf({recordOf({u"3", u"three"}), recordOf({u"", u"unnumbered"})})});
    book.sheets[0].table.notes << q(u"reader's note");
    const TableImport import(std::move(book));
    EXPECT_EQ(recordsOf(import), (TableCells{{u"1", u"three"}, {u"2", u"unnumbered"}}));
    // The table's own note comes first, then the import's notes on missing headings and on
    // renumbering.
    expectNotes(import.result().notes, {u"reader's note", u"見出し", u"1 から 2 まで"});
}

} // namespace

// Dates and years land in the entry form's era style, the conversion and any
// era chosen for a year in two eras named in the notes; 和暦にそろえる off
// takes them as written.
TEST(TableImportTest, DatesAndYearsLandInTheEraStyleUnlessKeptAsWritten)
{
    // The defaults turn 2024/6/10 into 令和6年6月10日 and R6.4.10 into 令和6年4月10日. 2019 becomes 令和1年 and
    // H30 becomes 平成30年, four conversions in all, while 未定 and the empty year stay as they are.
    TableImport import = importOf({rowOf({u"番号", u"種類", u"施工年月日", u"製造年"}),
                                   rowOf({u"1", u"CV", u"2024/6/10", u"2019"}),
                                   rowOf({u"2", u"VVF", u"R6.4.10", u"H30"}),
                                   rowOf({u"3", u"IV", u"未定", u""})});
    const auto datesAndYears = [&] {
        TableCells cells;
        for (const Record& record : import.result().records)
            cells.push_back({record[ColConstructionDate].toStdU16String(), record[ColManufactureYear].toStdU16String()});
        return cells;
    };
    EXPECT_EQ(datesAndYears(), (TableCells{{u"令和6年6月10日", u"令和1年"}, {u"令和6年4月10日", u"平成30年"}, {u"未定", u""}}));
    const QString notes = import.result().notes.join(u'|');
    EXPECT_TRUE(notes.contains(q(u"施行年月日とケーブル製造年の 4 か所を和暦にそろえました。"))) << notes.toStdString();
    // 2019 falls in two eras; the year-end era is chosen, and a note says so.
    EXPECT_TRUE(notes.contains(q(u"年末の元号で「令和1年」"))) << notes.toStdString();

    import.setEraStyle(false);
    EXPECT_EQ(datesAndYears(), (TableCells{{u"2024/6/10", u"2019"}, {u"R6.4.10", u"H30"}, {u"未定", u""}}));
    EXPECT_FALSE(import.result().notes.join(u'|').contains(q(u"和暦")));
}
