/*
 * Checks matchRows, which gives each record row of a sheet the id of a register cable, reusing a
 * known cable's id where it recognizes the row, adding a new cable otherwise, and storing each
 * row's texts on its cable. Each case first matches three cables into an empty register, then
 * matches an altered sheet in Reopened mode (the file came back from elsewhere) or Edited mode
 * (edited here, with the earlier ids). The returned vector has one more entry than there are
 * records, because records occupy rows 1 to n.
 */
#include "register/RowMatching.h"

#include <gtest/gtest.h>

namespace {

// Fills number, from, to and cable type at the positions the register uses; the other cells stay
// empty.
Record cable(const char* number, const char* from, const char* to, const char* type)
{
    return Record{QString::fromUtf8(number), QString::fromUtf8(from), {}, QString::fromUtf8(to), {}, {}, QString::fromUtf8(type)};
}

RecordSheet sheetOf(const std::vector<Record>& records)
{
    RecordSheet sheet;
    // Row 0 is left out; records go into rows 1 to n, and recordCount marks how many there are.
    sheet.setRowCount(int(records.size()) + 1);
    for (size_t i = 0; i < records.size(); ++i)
        sheet.editRow(int(i) + 1) = records[i];
    sheet.recordCount = int(records.size());
    return sheet;
}

const Record kEast = cable("1", "東棟", "西棟", "CV 3C");
const Record kNorth = cable("2", "北棟", "南棟", "VVF 2C");
const Record kPump = cable("3", "ポンプ室", "屋上", "CVT 14");

struct MatchCase {
    const char* what;
    std::vector<Record> after;
    MatchMode mode;
    // For each row after, the index (0, 1, 2) of the cable it was, or -1 for a new cable.
    std::vector<int> expected;
};

class RowMatchingTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(RowMatchingTest, RowsFindTheirCables)
{
    const MatchCase& c = GetParam();
    CableRegister cableRegister;
    // Matching into an empty register creates three cables, with ids before[1] to before[3].
    const std::vector<qint64> before = matchRows(cableRegister, sheetOf({kEast, kNorth, kPump}), MatchMode::Reopened);
    ASSERT_EQ(before.size(), 4u);
    ASSERT_EQ(cableRegister.cables().size(), 3u);

    const RecordSheet after = sheetOf(c.after);
    // The earlier ids let Edited mode keep a cable at the row it was edited in.
    const std::vector<qint64> ids = matchRows(cableRegister, after, c.mode, before);
    ASSERT_EQ(ids.size(), c.after.size() + 1);
    for (size_t row = 1; row < ids.size(); ++row) {
        const int was = c.expected[row - 1];
        if (was < 0) {
            // New cables must get ids above the largest earlier one, so the test relies on ids
            // being handed out in increasing order.
            EXPECT_GT(ids[row], before[3]) << c.what << ": row " << row << " should be a new cable";
        } else {
            EXPECT_EQ(ids[row], before[size_t(was) + 1]) << c.what << ": row " << row;
        }
        // Every row's cable takes the row's texts, including a cable matched despite an edit.
        EXPECT_EQ(cableRegister.find(ids[row])->texts, after.row(int(row))) << c.what;
    }
}

// Contrast the cases: number 2 with a new route is a new cable when the file was reopened, but the
// same cable when edited here in place. A route shared by two candidate rows matches neither of
// them. A copied row becomes a second cable. The last argument names each test by its index.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowMatchingTest,
    ::testing::Values(
        MatchCase{"unchanged", {kEast, kNorth, kPump}, MatchMode::Reopened, {0, 1, 2}},
        MatchCase{"sorted and renumbered elsewhere",
                  {cable("1", "ポンプ室", "屋上", "CVT 14"), cable("2", "東棟", "西棟", "CV 3C"),
                   cable("3", "北棟", "南棟", "VVF 2C")},
                  MatchMode::Reopened,
                  {2, 0, 1}},
        MatchCase{"cable type edited elsewhere", {kEast, cable("2", "北棟", "南棟", "VVF 3C"), kPump},
                  MatchMode::Reopened, {0, 1, 2}},
        MatchCase{"another cable under a known number",
                  {kEast, cable("2", "機械室", "南棟", "VVF 2C"), kPump},
                  MatchMode::Reopened,
                  {0, -1, 2}},
        MatchCase{"route edited here in place", {kEast, cable("2", "機械室", "南棟", "VVF 2C"), kPump},
                  MatchMode::Edited, {0, 1, 2}},
        MatchCase{"a row deleted and the rest renumbered",
                  {kEast, cable("2", "ポンプ室", "屋上", "CVT 14")},
                  MatchMode::Edited,
                  {0, 2}},
        MatchCase{"a row inserted", {kEast, cable("2", "", "", ""), cable("3", "北棟", "南棟", "VVF 2C"),
                                     cable("4", "ポンプ室", "屋上", "CVT 14")},
                  MatchMode::Edited, {0, -1, 1, 2}},
        MatchCase{"renumbered and its type edited elsewhere: its route is one of a kind",
                  {cable("1", "ポンプ室", "屋上", "CVT 22"), kEast, kNorth},
                  MatchMode::Reopened,
                  {2, 0, 1}},
        MatchCase{"two rows share the route of a cable renumbered and edited: neither is taken for it",
                  {cable("1", "ポンプ室", "屋上", "CVT 22"), cable("2", "ポンプ室", "屋上", "CVT 38"), kNorth},
                  MatchMode::Reopened,
                  {-1, -1, 1}},
        MatchCase{"a copy of a cable is a second cable", {kEast, kNorth, kPump, cable("4", "東棟", "西棟", "CV 3C")},
                  MatchMode::Reopened, {0, 1, 2, -1}}),
    [](const auto& info) { return std::to_string(info.index); });

// Two identical rows get different ids, and matching the same sheet again gives the same ids in
// the same order.
TEST(RowMatching, TwoEqualRowsKeepTheirOrder)
{
    CableRegister cableRegister;
    const RecordSheet sheet = sheetOf({kEast, kEast});
    const std::vector<qint64> first = matchRows(cableRegister, sheet, MatchMode::Reopened);
    EXPECT_NE(first[1], first[2]);
    EXPECT_EQ(matchRows(cableRegister, sheet, MatchMode::Reopened), first);
}

} // namespace
