// Cable lists made the way offices make them (tests/data/spreadsheet/
// make_office_lists.py): each lands as exactly the records it holds.
#include "../sheet/TableCells.h"

#include "spreadsheet/TableFile.h"
#include "spreadsheet/TableImport.h"

#include <gtest/gtest.h>

namespace {

// TAGRIO_TEST_DATA is a string literal joined at compile time with "/spreadsheet/" before the
// file's name.
QString dataFile(const char16_t* name) { return QStringLiteral(TAGRIO_TEST_DATA "/spreadsheet/") + QString::fromUtf16(name); }

TEST(OfficeListsTest, EachListLandsAsTheRecordsItHolds)
{
    struct Case {
        const char16_t* file;
        const char16_t* sheet;
        TableCells records;
        const char16_t* summary;
    };
    // Each case gives the sheet the import picks on its own, the records with trailing empty cells
    // dropped, and the summary of rows taken and rows left out.
    const Case cases[] = {
        {u"office-list.xlsx", u"ケーブル一覧",
         {{u"1", u"受変電設備", u"", u"1F電灯盤", u"", u"L-1", u"CV 14sq-3C", u"電灯", u"令和6年4月10日", u"甲電設", u"令和1年"},
          {u"2", u"受変電設備", u"", u"1F動力盤", u"", u"P-1", u"CV 22sq-3C", u"動力", u"令和6年4月10日", u"甲電設", u"令和2年"},
          {u"3", u"1F電灯盤", u"", u"2F電灯盤", u"", u"L-2", u"VVF 2.0-3C", u"照明", u"令和6年4月11日", u"乙電工", u"令和3年"}},
         u"3 行を記録にします。3 行は取り込みません。"},
        {u"office-list-libreoffice.xlsx", u"office-list-libreoffice",
         {{u"1", u"分電盤A", u"", u"コンセント", u"", u"", u"VVF 2.0-2C", u"", u"", u"", u"令和4年"},
          {u"2", u"分電盤A", u"", u"換気扇", u"", u"", u"VVF 1.6-3C", u"", u"", u"", u"令和4年"},
          {u"3", u"分電盤B", u"", u"照明", u"", u"", u"EM-EEF 1.6-2C", u"", u"", u"", u"令和5年"}},
         u"3 行を記録にします。1 行は取り込みません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.file).toStdString());
        // The import is built directly from the file, with no choices made, so the sheet, heading
        // row and rows are the ones its rules choose.
        const TableImport import(TableFile::read(dataFile(c.file)));
        EXPECT_EQ(import.sheet().name, QString::fromUtf16(c.sheet));
        EXPECT_EQ(cellsOf(import.result().records), c.records);
        EXPECT_EQ(import.summary(), QString::fromUtf16(c.summary));
    }
}

// The office list's other sheets: listed, the hidden one named so, and the
// rows the rules leave out taken when the user says so.
TEST(OfficeListsTest, TheOfficeListsOtherSheetsAndLeftOutRowsCanBeChosen)
{
    TableImport import(TableFile::read(dataFile(u"office-list.xlsx")));
    QStringList sheets;
    // sheetOrder puts the chosen sheet first, and sheetLabel marks the hidden sheet.
    for (const size_t sheet : import.sheetOrder())
        sheets << import.sheetLabel(sheet);
    EXPECT_EQ(sheets, (QStringList{u"ケーブル一覧"_qs, u"表紙"_qs, u"集計"_qs, u"旧一覧（非表示のシート）"_qs}));
    // Row numbers are one-based file rows: the heading is row 4, so the records start at row 5.
    EXPECT_EQ(import.choices().headingRow, std::optional<qint64>(4));
    EXPECT_EQ(import.columnLabel(11), u"L: ケーブル製造年"_qs);

    import.switchRow(10, true);  // the remark
    import.switchRow(5, false);  // the first record
    import.chooseColumn(10, ColPurpose); // 備考 joins 用途
    EXPECT_EQ(cellsOf(import.result().records),
              (TableCells{{u"1", u"受変電設備", u"", u"1F動力盤", u"", u"P-1", u"CV 22sq-3C", u"動力 予備含む", u"令和6年4月10日", u"甲電設", u"令和2年"},
                          {u"2", u"1F電灯盤", u"", u"2F電灯盤", u"", u"L-2", u"VVF 2.0-3C", u"照明", u"令和6年4月11日", u"乙電工", u"令和3年"},
                          {u"3", u"※ 2F電灯盤は既設"}}));

    import.chooseSheet(3);
    // After chooseSheet(3) the records come from that sheet alone.
    EXPECT_EQ(cellsOf(import.result().records), (TableCells{{u"1", u"旧盤", u"", u"旧盤"}}));
}

} // namespace
