// Plates measured against printers' printable areas (a table of margins, no
// print system): which labels a printer would cut, by how much, and the
// page adjustment that brings them in.
#include "GuiApplication.h"
#include "PrintTestSupport.h"
#include "print/OutputOptions.h"
#include "print/PrintableAreaCheck.h"
#include "sheet/RecordFile.h"

#include <QStringList>

#include <memory>

namespace {

const QString kSample = QStringLiteral(TAGRIO_SAMPLE);

// Margins left, top, right, bottom in mm, as the test queues of the print system tests have them.
const PrintableArea kPcl{u"PCLQ"_qs, QMarginsF(6.35, 12.7, 6.35, 12.7), 300};
// The wide queue's 30 mm margins leave an area narrower than a type A label, so no adjustment can
// bring it in.
const PrintableArea kEscp{u"ESCPQ"_qs, QMarginsF(6.35, 6.35, 6.35, 6.35), 360};
const PrintableArea kWide{u"WIDEQ"_qs, QMarginsF(30, 30, 30, 30), 300};

// Holds the loaded sheet and the print made from it, returned together as one value by platesOf.
struct Plates {
    RecordSheet sheet;
    std::unique_ptr<PlatePrint> print;
};

// The sample's records on label stock from `start`, with a page adjustment.
Plates platesOf(PlateKind kind, int start, const QString& records, PageAdjustment adjustment = {})
{
    Plates plates;
    QString company;
    RecordFile::load(kSample, company, plates.sheet);
    OutputOptions options;
    options.stock.startPosition = start;
    options.stock.records = LabelStockChoice::Records::Listed;
    options.stock.list = records;
    // The adjustment is captured by value, so the callable stays valid after platesOf returns.
    options.adjustment = [adjustment] { return adjustment; };
    auto made = platesFor(options, plates.sheet, kind);
    // std::get throws std::bad_variant_access if platesFor made anything other than a plate print,
    // failing the test before print is used.
    plates.print = std::move(std::get<std::unique_ptr<PlatePrint>>(made));
    return plates;
}

TEST(PrintableAreaCheck, NamesTheLabelsEachPrinterCutsAndTheAdjustmentThatMendsIt)
{
    ensureGuiApplication();
    struct Case {
        const char* name;
        PlateKind kind;
        int start;
        QString records;
        PageAdjustment adjustment;
        PrintableArea area;
        QStringList report; // empty: everything inside
    };
    // In the first case the suggested Y of -7.0 mm clears the larger of the two overflows, the cut
    // line's. In the type A case the suggestion is 14.0 − 12.1 = 1.9 mm back, more than the 1.8 mm
    // shown, because offsets are rounded up to tenths.
    const Case cases[] = {
        // The bottom row's company and date lines end 5.9 mm past the area
        // (its frame 0.5 mm), the cut line under it 7.0 mm.
        {"trunk from 17 on 12.7 mm margins", PlateKind::TypeBTrunk, 17, u"1-8"_qs, {}, kPcl,
         {u"プリンター PCLQ の印刷範囲からはみ出します:"_qs, u"1ページ ラベル 22〜24: 下に 5.9 mm"_qs,
          u"1ページ 切り取り線: 下に 7.0 mm"_qs,
          u"位置調整を X 0.0 mm、Y -7.0 mm にすると収まります（いまは X 0.0 mm、Y 0.0 mm）。"_qs}},
        {"the same after the adjustment that cancels the margin", PlateKind::TypeBTrunk, 17, u"1-8"_qs,
         {0, -12.7, 100, 100}, kPcl, {}},
        {"the same on 6.35 mm margins", PlateKind::TypeBTrunk, 17, u"1-8"_qs, {}, kEscp, {}},
        {"shifted left, still inside", PlateKind::TypeBBranch, 1, u"1-2"_qs, {-15, 0, 100, 100}, kPcl, {}},
        {"type A shifted right", PlateKind::TypeA, 1, u"1-1"_qs, {14, 0, 100, 100}, kPcl,
         {u"プリンター PCLQ の印刷範囲からはみ出します:"_qs, u"1ページ ラベル 1: 右に 1.8 mm"_qs,
          u"位置調整を X 12.1 mm、Y 0.0 mm にすると収まります（いまは X 14.0 mm、Y 0.0 mm）。"_qs}},
        {"stretched down past the adjustment's reach", PlateKind::TypeBTrunk, 17, u"1-8"_qs, {0, 0, 100, 105}, kPcl,
         {u"プリンター PCLQ の印刷範囲からはみ出します:"_qs, u"1ページ ラベル 22〜24: 下に 19.8 mm"_qs,
          u"1ページ 切り取り線: 下に 20.9 mm"_qs, u"位置調整では収まりません。"_qs}},
        {"branch cut lines across the sheet on 6.35 mm sides", PlateKind::TypeBBranch, 1, u"1-8"_qs, {}, kPcl, {}},
        {"type A on 12.7 mm", PlateKind::TypeA, 1, u"1-6"_qs, {}, kPcl, {}},
        {"larger than the area", PlateKind::TypeA, 1, u"1-1"_qs, {}, kWide,
         {u"プリンター WIDEQ の印刷範囲からはみ出します:"_qs, u"1ページ ラベル 1: 右に 35.1 mm"_qs,
          u"位置調整では収まりません。"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Plates plates = platesOf(c.kind, c.start, c.records, c.adjustment);
        // The same adjustment goes to the plates and to the report, so the report's 'いまは' line
        // shows it.
        const QString report = printableAreaReport(plates.print->pages(), c.kind, c.area, c.adjustment);
        // Empty lines are skipped, so a trailing newline does not matter and an empty report
        // equals the empty list.
        EXPECT_EQ(report.split(u'\n', Qt::SkipEmptyParts), c.report) << report.toStdString();
    }
}

TEST(PrintableAreaCheck, OffsetBringsTheWholeExtentInWithinTheAdjustmentsLimits)
{
    // With 5 mm sides and 10 mm top and bottom on 210 x 297 mm, the area is 200 x 277 mm.
    const PrintableArea area{u"Q"_qs, QMarginsF(5, 10, 5, 10), 0}; // 200 x 277 mm
    struct Case {
        const char* name;
        QRectF extent;
        PageAdjustment current;
        std::optional<QPointF> offset;
    };
    // The offset is the whole new adjustment, not a step. Left case: x −3.25 needs +3.25, rounded
    // up to 3.3, so −4 + 3.3 = −0.7, with Y kept at 1. Right and top: 15 + 190 = 205 is 5 past
    // 200, so −5, and y −2 gives +2. A current Y of 19.5 that needs no move is kept, while one
    // that must move to 20.5 gives none.
    const Case cases[] = {
        {"inside", {1, 1, 190, 270}, {}, QPointF(0, 0)},
        {"past the bottom, rounded up to tenths", {1, 5, 190, 272.14}, {}, QPointF(0, -0.2)},
        {"past the left, from the current shift", {-3.25, 1, 150, 270}, {-4, 1, 100, 100}, QPointF(-0.7, 1)},
        {"past the right and the top", {15, -2, 190, 270}, {}, QPointF(-5, 2)},
        {"taller than the area", {0, -1, 190, 280}, {}, std::nullopt},
        {"beyond the adjustment's limit", {0, 0, 190, 277}, {0, 19.5, 100, 100}, QPointF(0, 19.5)},
        {"would pass the adjustment's limit", {0, -1, 190, 270}, {0, 19.5, 100, 100}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto offset = offsetToFit({{}, c.extent}, area, c.current);
        // The assert stops the case before c.offset would be dereferenced when empty.
        ASSERT_EQ(offset.has_value(), c.offset.has_value());
        if (offset) {
            // Tenths built in floating point are not exact, hence the small tolerance.
            EXPECT_NEAR(offset->x(), c.offset->x(), 1e-9);
            EXPECT_NEAR(offset->y(), c.offset->y(), 1e-9);
        }
    }
}

} // namespace
