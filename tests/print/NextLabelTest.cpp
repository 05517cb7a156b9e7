// Where the next print on a label stock starts: after each print's last
// plate, back to 1 once a sheet is used to its end; kept in the list's
// register and per printer, and which of the two is proposed.
#include "GuiApplication.h"
#include "PrintTestSupport.h"
#include "print/NextLabels.h"
#include "print/RegisterOptions.h"
#include "register/RegisterFile.h"
#include "register/RowMatching.h"

#include <QSettings>
#include <QTemporaryDir>

namespace {

// A print of `list` ("3-5") from `start` with `copies`, as the output panel would choose it.
OutputOptions labelStockPrint(int start, const QString& list = {}, int copies = 1)
{
    OutputOptions options;
    options.stock.startPosition = start;
    options.stock.copies = copies;
    // An empty list leaves the records choice unchanged; the cases below use that for printing
    // every record.
    if (!list.isEmpty()) {
        options.stock.records = LabelStockChoice::Records::Listed;
        options.stock.list = list;
    }
    return options;
}

} // namespace

TEST(NextFreeLabel, FollowsTheLastPlateAndStartsAfreshAfterAFullSheet)
{
    ensureGuiApplication();
    const RecordSheet sheet = numberedSheet(8);
    struct Case {
        const char* name;
        PlateKind kind;
        OutputOptions options;
        int next;
    };
    // The expected values fit a type A sheet of 6 labels, a trunk sheet of 24 and a branch sheet
    // of 36. From 5, plates 1-3 take 5 and 6 and then 1 of a new sheet, so 2 is next. From 3, five
    // plates twice make 10: 4 on the first sheet and all 6 of a second, so 1 is next. For branch,
    // records 2 and 7 twice are four plates, 30 to 33, so 34 is next.
    const std::vector<Case> cases = {
        {"type A, three plates from 1", PlateKind::TypeA, labelStockPrint(1, u"1-3"_qs), 4},
        {"type A, ends on the sheet's last label", PlateKind::TypeA, labelStockPrint(5, u"1-2"_qs), 1},
        {"type A, runs onto a second sheet", PlateKind::TypeA, labelStockPrint(5, u"1-3"_qs), 2},
        {"type A, two sheets exactly", PlateKind::TypeA, labelStockPrint(3, u"1-5"_qs, 2), 1},
        {"every record fills its last sheet with numbered plates", PlateKind::TypeA, labelStockPrint(1), 1},
        {"every record from a later start", PlateKind::TypeA, labelStockPrint(2), 4},
        {"trunk, its last label", PlateKind::TypeBTrunk, labelStockPrint(24, u"8"_qs), 1},
        {"branch, copies", PlateKind::TypeBBranch, labelStockPrint(30, u"2,7"_qs, 2), 34},
    };
    for (const Case& c : cases) {
        // platesFor returns a variant; anything other than a PlatePrint stops the test at the
        // assertion, naming the case.
        auto plates = platesFor(c.options, sheet, c.kind);
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<PlatePrint>>(plates)) << c.name;
        EXPECT_EQ(std::get<std::unique_ptr<PlatePrint>>(plates)->sequence().nextFreePosition(), c.next) << c.name;
    }
}

TEST(NextFreeLabel, KeptInTheListsRegisterPerStockAcrossPrints)
{
    ensureGuiApplication();
    const RecordSheet sheet = numberedSheet(8);
    ListRegister list;
    // Row ids are matched against the sheet in the Reopened mode before the first print is
    // recorded.
    list.rowIds = matchRows(list.cables, sheet, MatchMode::Reopened);
    // Each print applies the register to a copy of its options, builds the plates and records the
    // result in the list's register with PDF as the printer.
    const auto print = [&](PlateKind kind, const OutputOptions& options, bool workbook = false) {
        OutputOptions withRegister = options;
        applyRegister(withRegister, list);
        auto plates = platesFor(withRegister, sheet, kind);
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<PlatePrint>>(plates));
        ListPrints::record(list, sheet, printedOf(*std::get<std::unique_ptr<PlatePrint>>(plates), withRegister,
                                                  u"PDF"_qs, workbook));
    };

    // From 2, plates 1-3 take 2, 3 and 4, so 5 is kept; the next two prints continue from 5 and
    // then 6.
    print(PlateKind::TypeA, labelStockPrint(2, u"1-3"_qs));
    EXPECT_EQ(list.cables.nextLabel(RegisterPlate::TypeA), 5);
    print(PlateKind::TypeA, labelStockPrint(5, u"4"_qs));
    EXPECT_EQ(list.cables.nextLabel(RegisterPlate::TypeA), 6);
    print(PlateKind::TypeA, labelStockPrint(6, u"5"_qs));
    EXPECT_EQ(list.cables.nextLabel(RegisterPlate::TypeA), 1) << "the sheet's last label used";
    print(PlateKind::TypeBTrunk, labelStockPrint(1, u"1-7"_qs));
    // A workbook is printed from the spreadsheet: the stock's next label stays.
    print(PlateKind::TypeBTrunk, labelStockPrint(1, u"1"_qs), true);
    // Trunk plates 1-7 from 1 leave 8, and the later workbook print from 1 does not change it.
    EXPECT_EQ(list.cables.nextLabel(RegisterPlate::Trunk), 8);
    EXPECT_EQ(list.cables.nextLabel(RegisterPlate::TypeA), 1);
    // A stock never printed on has no next label.
    EXPECT_EQ(list.cables.nextLabel(RegisterPlate::Branch), std::nullopt);

    // A JSON round trip keeps the next label of each stock.
    const CableRegister reread = RegisterFile::fromJson(RegisterFile::toJson(list.cables), u"x.tagrio.json"_qs);
    EXPECT_EQ(reread.nextLabel(RegisterPlate::Trunk), 8);
    EXPECT_EQ(reread.nextLabel(RegisterPlate::TypeA), 1);
}

TEST(NextFreeLabel, KeptPerPrinterAndProposedAfterTheListsOwn)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"printers.ini"_qs);
    {
        // The block ends the first instance before the file is edited directly and read by a new
        // one.
        PrinterNextLabels labels(ini);
        labels.remember(u"PDF"_qs, PlateKind::TypeA, 3);
        labels.remember(u"Office/2F"_qs, PlateKind::TypeBTrunk, 20);
    }
    QSettings(ini, QSettings::IniFormat).setValue(u"printers/Broken/nextLabel/A"_qs, 7); // past a type A sheet
    const PrinterNextLabels restarted(ini);
    EXPECT_EQ(restarted.of(u"PDF"_qs, PlateKind::TypeA), 3);
    EXPECT_EQ(restarted.of(u"Office/2F"_qs, PlateKind::TypeBTrunk), 20);
    // A printer's next labels are kept per stock, so the trunk value says nothing about type A.
    EXPECT_EQ(restarted.of(u"Office/2F"_qs, PlateKind::TypeA), std::nullopt);
    // The stored 7 is reported as unknown rather than passed on.
    EXPECT_EQ(restarted.of(u"Broken"_qs, PlateKind::TypeA), std::nullopt);

    struct Case {
        const char* name;
        std::optional<int> fromList, fromPrinter;
        PlateKind kind;
        int proposed;
    };
    const std::vector<Case> cases = {
        {"the list's own wins", 4, 2, PlateKind::TypeA, 4},
        {"the printer's for a list never printed on the stock", std::nullopt, 2, PlateKind::TypeA, 2},
        {"a fresh sheet when neither knows", std::nullopt, std::nullopt, PlateKind::TypeBBranch, 1},
        {"a label past the sheet is not proposed", 30, 5, PlateKind::TypeBTrunk, 5},
    };
    // In the last case 30 is past a 24-label trunk sheet, so the printer's 5 is proposed instead
    // of the list's own.
    for (const Case& c : cases)
        EXPECT_EQ(proposedStart(c.fromList, c.fromPrinter, c.kind), c.proposed) << c.name;
}
