// Which workbook each output makes and what it tells the user afterwards:
// the window's buttons and tagrio-cli xlsx both take it from workbookOutput().
#include "SpreadsheetTestSupport.h"
#include "spreadsheet/TypeBSheet.h"
#include "spreadsheet/WorkbookOutputs.h"

#include <gtest/gtest.h>

namespace {

// Sets one row more than the record count and sets the count itself; no cell text is filled in, so
// only the name, notice and progress of an output can be checked with it.
RecordSheet sheetWithRecords(int count)
{
    RecordSheet sheet;
    sheet.setRowCount(count + 1);
    sheet.recordCount = count;
    return sheet;
}

TEST(WorkbookOutputs, NameRecordsAndNoticeOfEachOutput)
{
    // The most records one type B sheet holds; fullSheet + 1 records need one more page and so a
    // second sheet, which is the only case expected to carry a notice.
    const int fullSheet = TypeBSheet::kMaxPagesPerSheet * TypeBSheet::kRecordsPerPage;
    struct Case {
        WorkbookKind kind;
        int records;
        const char16_t* fileName; // none: no output
        const char16_t* notice;
    };
    // The template is made even from zero records, while type A and type B with zero records give
    // no output; every produced output except the split one has an empty notice.
    const Case cases[] = {
        {WorkbookKind::Template, 0, u"入力用帳票.xlsx", u""},
        {WorkbookKind::TypeA, 0, nullptr, nullptr},
        {WorkbookKind::TypeB, 0, nullptr, nullptr},
        {WorkbookKind::TypeA, 3, u"ケーブル名板A.xlsx", u""},
        {WorkbookKind::TypeB, fullSheet, u"ケーブル名板B.xlsx", u""},
        {WorkbookKind::TypeB, fullSheet + 1, u"ケーブル名板B.xlsx",
         u"ページ数が 1024 ページと多いため、2 枚のシートに分けて作成しました（1 枚のシートは 1023 ページまで）。"},
    };
    const Settings captions = Settings::defaults();
    const QString noBox = QStringLiteral("No.");
    // A fixed day keeps the outputs independent of the clock.
    const EraDate today = EraDate::forDate(QDate(2026, 12, 10));
    for (const Case& c : cases) {
        const RecordSheet sheet = sheetWithRecords(c.records);
        const auto output = workbookOutput(c.kind, sheet, captions, noBox, PlateSize::Trunk, today);
        // Traces the record count so a failure shows which case it came from.
        SCOPED_TRACE(c.records);
        if (!c.fileName) {
            EXPECT_FALSE(output);
            continue;
        }
        // Stops the case before output is dereferenced below.
        ASSERT_TRUE(output);
        EXPECT_EQ(output->fileName, QString::fromUtf16(c.fileName));
        EXPECT_EQ(output->notice, QString::fromUtf16(c.notice));
        // Every produced output reports a positive progress maximum, whatever its record count.
        EXPECT_GT(output->progressMaximum, 0);
    }
}

} // namespace

namespace {

// The register's part in the nameplate workbooks: of four records, No. 2 is
// removed (撤去済) and No. 3 unneeded (不要).
const WorkbookRows kRemovedTwoUnneededThree{[](int row) { return row == 2; }, [](int row) { return row == 3; }};

// Runs the output's build into a fresh workbook with a progress callback that does nothing.
Workbook built(const WorkbookOutput& output)
{
    Workbook workbook;
    output.build(workbook, [] {});
    return workbook;
}

TEST(WorkbookOutputs, TypeALeavesRemovedCablesOutAndMarksUnneededOnesInTheLeftStrip)
{
    const RecordSheet sheet = numberedRecords(4);
    const auto output = workbookOutput(WorkbookKind::TypeA, sheet, Settings::defaults(), {}, PlateSize::Trunk, {},
                                       kRemovedTwoUnneededThree);
    ASSERT_TRUE(output);
    // rows lists, in order, the record rows that go on plates; removed row 2 is dropped while
    // unneeded row 3 stays.
    EXPECT_EQ(output->rows, (std::vector<int>{1, 3, 4}));
    const Workbook workbook = built(*output);
    ASSERT_EQ(workbook.sheetCount(), 3);
    // Each of the three sheets is checked for the same plates and marks.
    for (int number = 1; number <= 3; ++number) {
        const Worksheet& page = workbook.sheet(number);
        SCOPED_TRACE(number);
        // Plates 1 to 3 (top rows 4, 12, 20): No. 1, No. 3 marked, No. 4.
        for (const auto& [cell, expected] : {std::pair{"V4", u"No.1"}, {"V12", u"No.3"}, {"V20", u"No.4"},
                                             {"B14", u"不"}, {"B15", u"要"}, {"B6", u""}, {"B7", u""},
                                             {"B22", u""}, {"B23", u""}, {"V28", u""}})
            EXPECT_EQ(text(page, cell), QString::fromUtf16(expected)) << cell;
        // The two characters of the mark are centred in their cells.
        EXPECT_EQ(page.format(at("B14")).alignment, HorizontalAlignment::Center);
        // The captions beside the mark keep their own cells.
        EXPECT_EQ(text(page, "C14"), Settings::defaults().caption(3));
    }
}

TEST(WorkbookOutputs, TypeBLeavesRemovedCablesOutAndMarksUnneededOnesAboveTheFrame)
{
    const RecordSheet sheet = numberedRecords(4);
    const QString noBox = u"No."_qs; // the output refers to it
    // Both plate sizes must drop the same row and put the mark in the same cell.
    for (const PlateSize size : {PlateSize::Trunk, PlateSize::Branch}) {
        const auto output = workbookOutput(WorkbookKind::TypeB, sheet, Settings::defaults(), noBox, size, {},
                                           kRemovedTwoUnneededThree);
        ASSERT_TRUE(output);
        EXPECT_EQ(output->rows, (std::vector<int>{1, 3, 4}));
        const Workbook workbook = built(*output);
        const Worksheet& page = workbook.sheet(1);
        // The first band's plates in D, I and N: circuits in E, J, O; the
        // mark in the top row over the right end of the middle plate.
        for (const auto& [cell, expected] : {std::pair{"E2", u"r1c5"}, {"J2", u"r3c5"}, {"O2", u"r4c5"},
                                             {"F1", u""}, {"K1", u"不要"}, {"P1", u""}, {"E7", u""}})
            EXPECT_EQ(text(page, cell), QString::fromUtf16(expected)) << cell;
        // The mark is right-aligned so it sits over the plate's right end.
        EXPECT_EQ(page.format(at("K1")).alignment, HorizontalAlignment::Right);
    }
}

TEST(WorkbookOutputs, WithoutTheRegisterEveryRowIsOnAPlateAndAllRemovedIsNoWorkbook)
{
    const RecordSheet sheet = numberedRecords(4);
    // With no register argument nothing is removed or marked: row 2 is on the second plate and B14
    // stays empty.
    const auto plain = workbookOutput(WorkbookKind::TypeA, sheet, Settings::defaults(), {}, PlateSize::Trunk, {});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->rows, (std::vector<int>{1, 2, 3, 4}));
    const Workbook workbook = built(*plain);
    EXPECT_EQ(text(workbook.sheet(1), "V12"), u"No.2");
    EXPECT_EQ(text(workbook.sheet(1), "B14"), QString());

    // Every row counts as removed and the unneeded test is left empty; with no row left, neither
    // type produces a workbook.
    const WorkbookRows allRemoved{[](int) { return true; }, {}};
    for (const WorkbookKind kind : {WorkbookKind::TypeA, WorkbookKind::TypeB})
        EXPECT_FALSE(workbookOutput(kind, sheet, Settings::defaults(), {}, PlateSize::Trunk, {}, allRemoved));
}

} // namespace
