#include "ThreeCables.h"
#include "register/ListPrints.h"
#include "register/PrintHistory.h"
#include "register/Reprints.h"

#include <gtest/gtest.h>

namespace {

// The cells of a history table, the 日時 column (the clock's) left out.
std::vector<QStringList> cellsWithoutTime(const PrintHistory::Table& table)
{
    const qsizetype time = table.headings.indexOf(u"日時"_qs);
    std::vector<QStringList> cells;
    for (const PrintHistory::Row& row : table.rows) {
        QStringList kept = row.cells;
        if (time >= 0)
            kept.removeAt(time);
        cells.push_back(kept);
    }
    return cells;
}

// Three jobs: every trunk plate to a PDF; after row 2's cable type changed,
// the first job again; a type A workbook of row 1.
struct ThreeJobs : ThreeCables {
    ThreeJobs()
    {
        ListPrints::record(list, sheet, {RegisterPlate::Trunk, TextOrder::Standard, false, u"a.pdf"_qs, 4, 1, {1, 2, 3}});
        edit(2, ColCableType, u"VVF 3C"_qs);
        const auto again = Reprints::ofJob(list, 1);
        ListPrints::record(list, sheet, {again->kind, again->order, false, u"プリンター1"_qs, 1, again->copies, again->rows});
        ListPrints::record(list, sheet, {RegisterPlate::TypeA, TextOrder::FromTo, true, u"A.xlsx"_qs, 1, 2, {1}});
    }
    qint64 cable(int row) const { return list.rowIds[size_t(row)]; }
};

TEST(PrintHistory, JobsAreListedNewestFirstWithTheirReasonsCounted)
{
    const ThreeJobs history;
    const PrintHistory::Table jobs = PrintHistory::jobs(history.list.cables);
    EXPECT_EQ(jobs.headings, (QStringList{u"ジョブ"_qs, u"日時"_qs, u"名板"_qs, u"出力先"_qs, u"開始位置"_qs, u"部数"_qs,
                                          u"枚数"_qs, u"理由"_qs}));
    // A job reprinted: the changed plate is a change, the others the same plates again.
    EXPECT_EQ(cellsWithoutTime(jobs), (std::vector<QStringList>{
                                          {u"3"_qs, u"A"_qs, u"ブック: A.xlsx"_qs, u"1"_qs, u"2"_qs, u"1"_qs, u"新規 1"_qs},
                                          {u"2"_qs, u"幹線"_qs, u"プリンター1"_qs, u"1"_qs, u"1"_qs, u"3"_qs, u"変更 1、再印刷 2"_qs},
                                          {u"1"_qs, u"幹線"_qs, u"a.pdf"_qs, u"4"_qs, u"1"_qs, u"3"_qs, u"新規 3"_qs},
                                      }));
    EXPECT_EQ(jobs.rows[0].job, 3);
    EXPECT_EQ(jobs.rows[2].job, 1);
    EXPECT_EQ(jobs.rows[0].cells[1], history.list.cables.jobs().back().time.toString(u"yyyy-MM-dd HH:mm"_qs));
}

TEST(PrintHistory, ACablesPlatesOverTimeTellWhichOneIsOnSite)
{
    ThreeJobs history;
    history.edit(1, ColCableType, u"CV 5.5-3C"_qs);
    const qint64 first = history.cable(1);
    const PrintHistory::Table plates = PrintHistory::cablePlates(history.list.cables, first);
    EXPECT_EQ(cellsWithoutTime(plates), (std::vector<QStringList>{
                                            {u"3"_qs, u"A"_qs, u"新規"_qs, u"ブック: A.xlsx"_qs, u"変更あり"_qs},
                                            {u"2"_qs, u"幹線"_qs, u"再印刷"_qs, u"プリンター1"_qs, u"変更あり"_qs},
                                            {u"1"_qs, u"幹線"_qs, u"新規"_qs, u"a.pdf"_qs, u"交換済（ジョブ 2）"_qs},
                                        }));
    for (const PrintHistory::Row& row : plates.rows)
        EXPECT_EQ(row.cable, first);
    EXPECT_EQ(plates.rows[0].kind, RegisterPlate::TypeA);
    EXPECT_EQ(plates.rows[1].kind, RegisterPlate::Trunk);
    EXPECT_EQ(PrintHistory::cableHeading(history.list.cables, first), u"No. 1 の名板"_qs);
    EXPECT_TRUE(PrintHistory::cablePlates(history.list.cables, 999).rows.empty());

    const PrintHistory::Table ofJob = PrintHistory::jobPlates(history.list.cables, 2);
    EXPECT_EQ(cellsWithoutTime(ofJob), (std::vector<QStringList>{{u"1"_qs, u"再印刷"_qs, u"変更あり"_qs},
                                                                 {u"2"_qs, u"変更"_qs, u"印刷済"_qs},
                                                                 {u"3"_qs, u"再印刷"_qs, u"印刷済"_qs}}));
    EXPECT_EQ(ofJob.rows[1].cable, history.cable(2));
    EXPECT_EQ(PrintHistory::jobPlates(history.list.cables, 1).rows[0].cells[2], u"交換済（ジョブ 2）"_qs);
    EXPECT_TRUE(PrintHistory::jobPlates(history.list.cables, 9).rows.empty());
}

TEST(Reprints, AJobIsPrintedAgainAtTheRowsItsCablesHoldNow)
{
    ThreeJobs history;
    // Another program sorts the list backwards and drops the last record.
    const qint64 third = history.cable(3), second = history.cable(2);
    std::swap(history.sheet.editRow(1), history.sheet.editRow(3));
    history.sheet.recordCount = 2;
    history.list.rowIds = matchRows(history.list.cables, history.sheet, MatchMode::Reopened);
    ASSERT_EQ(history.cable(1), third);
    ASSERT_EQ(history.cable(2), second);

    const auto job = Reprints::ofJob(history.list, 1);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->rows, (std::vector<int>{2, 1})); // job order; the dropped cable left out
    EXPECT_EQ(job->kind, RegisterPlate::Trunk);
    const auto workbook = Reprints::ofJob(history.list, 3);
    EXPECT_FALSE(workbook); // its one cable is no longer in the list
    EXPECT_FALSE(Reprints::ofJob(history.list, 7));
}

TEST(Reprints, ADamagedPlateIsPrintedAsOnSiteAndRecordedAsAReprint)
{
    ThreeJobs history;
    history.edit(1, ColCableType, u"CV 5.5-3C"_qs);
    // Only rows with a type A plate on site; the order of the job that printed it.
    const auto damaged = Reprints::ofRows(history.list, RegisterPlate::TypeA, {1, 2, 0, 9});
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->rows, (std::vector<int>{1}));
    EXPECT_EQ(damaged->order, TextOrder::FromTo);
    EXPECT_EQ(damaged->copies, 1);
    EXPECT_FALSE(Reprints::ofRows(history.list, RegisterPlate::Branch, {1, 2, 3}));

    // Replacing a damaged plate is a reprint even when its texts changed since.
    ListPrints::Printed printed{damaged->kind, damaged->order, false, u"b.pdf"_qs, 1, 1, damaged->rows};
    printed.reprint = true;
    const int job = ListPrints::record(history.list, history.sheet, printed);
    EXPECT_EQ(history.list.cables.job(job)->plates.at(0).reason, PrintReason::Reprint);
    EXPECT_EQ(history.list.cables.stateOf(history.list.cableOfRow(1), RegisterPlate::TypeA), PrintState::Printed);
}

} // namespace
