#include "ThreeCables.h"
#include "register/ListPrints.h"

#include <gtest/gtest.h>

namespace {

TEST(ListPrints, OnlyWhatChangedNeedsANewPlateAndTheChangesAreNamed)
{
    ThreeCables cables;
    ListPrints::record(cables.list, cables.sheet, {RegisterPlate::Trunk, TextOrder::Standard, false, u"a.pdf"_qs, 1, 1, {1, 2, 3}});
    EXPECT_TRUE(ListPrints::rowsNeedingPlates(cables.list, RegisterPlate::Trunk).empty());
    EXPECT_EQ(ListPrints::rowsNeedingPlates(cables.list, RegisterPlate::Branch), (std::vector<int>{1, 2, 3}));

    cables.edit(2, ColCableType, u"VVF 3C"_qs);
    cables.edit(3, ColPurpose, u"動力"_qs); // 用途 is not on trunk plates
    EXPECT_EQ(ListPrints::rowsNeedingPlates(cables.list, RegisterPlate::Trunk), (std::vector<int>{2}));
    EXPECT_EQ(ListPrints::changesBeforePrint(cables.list, RegisterPlate::Trunk, TextOrder::Standard, {2, 3}),
              QStringList{u"No. 2: ケーブル種類 「VVF 2C」 → 「VVF 3C」"_qs});
    EXPECT_EQ(ListPrints::changesBeforePrint(cables.list, RegisterPlate::TypeA, TextOrder::Standard, {1}),
              QStringList{u"No. 1: 新規"_qs});

    cables.list.cables.setStatus(cables.list.rowIds[2], CableStatus::Removed, {}, {});
    cables.list.cables.setStatus(cables.list.rowIds[3], CableStatus::Unneeded, {}, {});
    // The removed cable needs no plate; the retired one needs its plate with the 不要 mark.
    EXPECT_EQ(ListPrints::rowsNeedingPlates(cables.list, RegisterPlate::Trunk), (std::vector<int>{3}));
    EXPECT_EQ(ListPrints::changesBeforePrint(cables.list, RegisterPlate::Trunk, TextOrder::Standard, {3}),
              QStringList{u"No. 3: 表示 「」 → 「不要」"_qs});
    EXPECT_EQ(ListPrints::rowsToOutput(cables.list, {1, 2, 3}), (std::vector<int>{1, 3}));
    EXPECT_TRUE(ListPrints::isUnneeded(cables.list, 3));
    EXPECT_FALSE(ListPrints::isUnneeded(cables.list, 1));
}

TEST(ListPrints, DuplicateNumbersAreFoundWithTheirRows)
{
    RecordSheet sheet;
    sheet.setRowCount(6);
    for (const auto& [row, number] : std::vector<std::pair<int, const char16_t*>>{{1, u"1"}, {2, u"2"}, {3, u"1"}, {4, u""}, {5, u"1"}})
        sheet.setCell(ColNumber, row, QString::fromUtf16(number));
    sheet.recordCount = 5;
    const auto duplicates = ListPrints::duplicateNumbers(sheet);
    ASSERT_EQ(duplicates.size(), 1u);
    EXPECT_EQ(duplicates[0].number, u"1"_qs);
    EXPECT_EQ(duplicates[0].rows, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(ListPrints::duplicateNumbersReport(duplicates), u"番号 1 が 3 行（1 行目, 3 行目, 5 行目）にあります。"_qs);
}

} // namespace

namespace {

// A recovery copy made before a print, restored after a crash: the prints the
// list's own register recorded since stay, with the plates they left on site.
TEST(ListPrints, PrintsRecordedAfterACopyOutliveItsRestore)
{
    ThreeCables cables;
    ListPrints::record(cables.list, cables.sheet, {RegisterPlate::Trunk, TextOrder::Standard, false, u"a.pdf"_qs, 1, 1, {1, 2}});
    CableRegister copy = cables.list.cables;
    cables.edit(2, ColCableType, u"VVF 3C"_qs);
    ListPrints::record(cables.list, cables.sheet, {RegisterPlate::Trunk, TextOrder::Standard, false, u"b.pdf"_qs, 5, 1, {2, 3}});
    ListPrints::record(cables.list, cables.sheet, {RegisterPlate::Trunk, TextOrder::Standard, false, u"c.pdf"_qs, 7, 1, {3}, false, 8});

    copy.takeLaterJobs(cables.list.cables);
    ASSERT_EQ(copy.jobs().size(), 3u);
    EXPECT_EQ(copy.jobs()[2].target, u"c.pdf"_qs);
    const qint64 two = cables.list.rowIds[2];
    const qint64 three = cables.list.rowIds[3];
    EXPECT_EQ(copy.find(two)->printedAs(RegisterPlate::Trunk)->job, 2);
    EXPECT_EQ(copy.find(three)->printedAs(RegisterPlate::Trunk)->job, 3);
    // The copy still holds the old texts of No. 2; its plate says what was printed.
    EXPECT_EQ(copy.find(two)->texts[ColCableType], u"VVF 2C"_qs);
    EXPECT_EQ(copy.find(two)->printedTexts(RegisterPlate::Trunk)[ColCableType], u"VVF 3C"_qs);
    EXPECT_EQ(copy.nextLabel(RegisterPlate::Trunk), 8);

    // Taking again adds nothing: the copy has them all now.
    copy.takeLaterJobs(cables.list.cables);
    EXPECT_EQ(copy.jobs().size(), 3u);
}

} // namespace
