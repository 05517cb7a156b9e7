#include "register/ListPrints.h"
#include "register/RowMatching.h"

#include <gtest/gtest.h>

namespace {

struct ThreeCables {
    RecordSheet sheet;
    ListRegister list;

    ThreeCables()
    {
        sheet.setRowCount(4);
        sheet.editRow(1) = Record{u"1"_qs, u"東棟"_qs, {}, u"西棟"_qs, {}, {}, u"CV 3C"_qs};
        sheet.editRow(2) = Record{u"2"_qs, u"北棟"_qs, {}, u"南棟"_qs, {}, {}, u"VVF 2C"_qs};
        sheet.editRow(3) = Record{u"3"_qs, u"ポンプ室"_qs, {}, u"屋上"_qs, {}, {}, u"CVT 14"_qs};
        sheet.recordCount = 3;
        list.rowIds = matchRows(list.cables, sheet, MatchMode::Reopened);
    }

    void edit(int row, int column, const QString& text)
    {
        sheet.setCell(column, row, text);
        list.rowIds = matchRows(list.cables, sheet, MatchMode::Edited, list.rowIds);
    }
};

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
