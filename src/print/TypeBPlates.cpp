/*
 * Draws type B nameplates from the geometry table of one size. A page holds rowsPerPage rows of
 * three plates, read from the plate sequence by position. drawPage draws the texts of each used
 * plate, then the row's cut lines and the frames from the first used plate to the last, so blank
 * positions at the ends of a row stay unmarked. Each text cell takes its place and font size from
 * the table, by character count or byte width. A text too long for that falls back to two rows in
 * a smaller font, and whatever exceeds two rows is handed to the surface's leaveOut. Line names
 * are set before each cell so the surface knows which column a text came from.
 */
#include "TypeBPlates.h"

#include "LayoutSurface.h"
#include "sheet/NameplateTexts.h"
#include "sheet/TextCodec.h"

#include <algorithm>

namespace {

// A date line longer than this is broken into constructor and date.
constexpr int kOneLineDateMax = 22;

void drawFixed(LayoutSurface& surface, QPoint base, const FixedText& fixed, const QString& text)
{
    // The shift travels apart from the position, in device dots, so the layout factor does not
    // scale it.
    surface.text(base + QPoint(fixed.x, fixed.y), text, fixed.points, {fixed.shiftDots, 0});
}

} // namespace

TypeBPlates::TypeBPlates(const RecordSheet& sheet, PlateSize size, QString noBoxText, const PlateSelection& selection,
                         std::function<bool(int row)> unneeded)
    : TypeBPlates(sheet, size, std::move(noBoxText),
                  PlateSequence(sheet, TypeBGeometry::of(size).platesPerPage(), selection), std::move(unneeded))
{
}

TypeBPlates::TypeBPlates(const RecordSheet& sheet, PlateSize size, QString noBoxText, PlateSequence sequence,
                         std::function<bool(int row)> unneeded)
    : sheet_(sheet), geometry_(TypeBGeometry::of(size)), sequence_(std::move(sequence)),
      noBoxText_(std::move(noBoxText)), unneeded_(std::move(unneeded))
{
}

int TypeBPlates::pageCount() const
{
    // A sequence with no pages still reports one page.
    return std::max(1, sequence_.pageCount());
}

QPoint TypeBPlates::plateBase(const TypeBGeometry& g, int position)
{
    // Positions run left to right, then down. Position 5 is row 1, column 1, with its base at
    // (firstLeft + columnPitch, firstTop + rowPitch).
    const int row = (position - 1) / TypeBGeometry::kPlatesAcross;
    const int column = (position - 1) % TypeBGeometry::kPlatesAcross;
    return {g.firstLeft + g.columnPitch * column, g.firstTop + g.rowPitch * row};
}

QRect TypeBPlates::plateFrame(PlateSize size, int position)
{
    const TypeBGeometry& g = TypeBGeometry::of(size);
    const QPoint base = plateBase(g, position);
    // The frame corners are offsets from the base. For a trunk plate at position 1 the frame runs
    // from (820, 460) to (1880, 970).
    return QRect(base + QPoint(g.frameLeft, g.frameTop), base + QPoint(g.frameRight, g.frameBottom));
}

void TypeBPlates::drawPage(LayoutSurface& surface, int page) const
{
    static const Record kEmpty{};
    const TypeBGeometry& g = geometry_;
    // position runs on across rows, so each slot of the page is asked for once, in order.
    int position = 1;
    for (int k = 0; k < g.rowsPerPage; ++k) {
        const int top = g.firstTop + g.rowPitch * k;
        const auto baseOf = [&](int c) { return QPoint(g.firstLeft + g.columnPitch * c, top); };
        // Blank positions (labels used up or left for later) only lead or trail the plates.
        int firstUsed = TypeBGeometry::kPlatesAcross;
        // firstUsed starts past the last column and lastUsed before the first. A row with no used
        // slot keeps lastUsed at -1 and gets no lines.
        int lastUsed = -1;
        for (int c = 0; c < TypeBGeometry::kPlatesAcross; ++c) {
            const PlateSequence::Slot slot = sequence_.slot(page, position++);
            if (slot.blank)
                continue;
            firstUsed = std::min(firstUsed, c);
            lastUsed = c;
            drawPlateTexts(surface, baseOf(c), slot.row > 0 ? sheet_.recordOrEmpty(slot.row) : kEmpty);
            // On the strip of the label above the frame, where nothing else is drawn.
            if (slot.row > 0 && unneeded_ && unneeded_(slot.row)) {
                surface.setLineName(QString());
                drawFixed(surface, baseOf(c), g.unneededMark, QStringLiteral("不要"));
            }
        }
        if (lastUsed < 0)
            continue;

        // The cut lines begin at the first plate printed in the row: the row's left
        // cut, or the right cut of a used-up label before it; they end at the right
        // cut of the last plate when the labels after it stay blank.
        const int leftCut = firstUsed == 0 ? g.firstLeft + g.cutLeft : baseOf(firstUsed - 1).x() + g.cutRight;
        // When column 0 is used, the row's cut lines run from the page's left edge. For a trunk
        // row with column 0 blank and columns 1 and 2 used, leftCut is 820 + 1125 = 1945, and the
        // lines run from there to 4800.
        const int lineStart = firstUsed == 0 ? 0 : leftCut;
        const int lineEnd =
            lastUsed == TypeBGeometry::kPlatesAcross - 1 ? kTypeBCutLineRight : baseOf(lastUsed).x() + g.cutRight;
        // The bottom cut line of one row lies on the top cut line of the next.
        surface.line({lineStart, top + g.cutTop}, {lineEnd, top + g.cutTop}, kTypeBThinPen);
        // This is the only vertical cut drawn here. Each plate's right cut comes from
        // drawPlateLines.
        surface.line({leftCut, top + g.cutTop}, {leftCut, top + g.cutBottom}, kTypeBThinPen);
        // The frames are drawn after all of the row's texts.
        for (int c = firstUsed; c <= lastUsed; ++c)
            drawPlateLines(surface, baseOf(c));
        surface.line({lineStart, top + g.cutBottom}, {lineEnd, top + g.cutBottom}, kTypeBThinPen);
    }
}

void TypeBPlates::drawPlateTexts(LayoutSurface& surface, QPoint base, const Record& record) const
{
    const TypeBGeometry& g = geometry_;
    // Type B always reads the texts in standard order.
    const PlateTexts texts = PlateTexts::of(record, TextOrder::Standard);
    surface.setLineName(QString());
    // The number box, 自 and 至 carry no line name.
    drawFixed(surface, base, g.noBox, noBoxText_);
    drawFixed(surface, base, g.from, QStringLiteral("自"));
    drawFixed(surface, base, g.to, QStringLiteral("至"));
    surface.setLineName(NameplateTexts::columnHeading(g.circuit.text));
    drawCounted(surface, base, g.circuit, texts.*g.circuit.text);
    surface.setLineName(NameplateTexts::columnHeading(g.cableType.text));
    drawByWidth(surface, base, g.cableType, texts.*g.cableType.text);
    for (const CountedText& name : g.names) {
        surface.setLineName(NameplateTexts::columnHeading(name.text));
        drawCounted(surface, base, name, texts.*name.text);
    }
    // One date line may carry both the constructor and the date, so its name joins the two
    // headings.
    surface.setLineName(NameplateTexts::columnHeading(&PlateTexts::constructor) + u"・"_qs
                        + NameplateTexts::columnHeading(&PlateTexts::constructionDate));
    drawDateLine(surface, base, texts);
}

void TypeBPlates::drawPlateLines(LayoutSurface& surface, QPoint base) const
{
    const TypeBGeometry& g = geometry_;
    const auto at = [base](int x, int y) { return base + QPoint(x, y); };
    const auto horizontal = [&](int y, int pen) { surface.line(at(g.frameLeft, y), at(g.frameRight, y), pen); };
    const auto vertical = [&](int x, int fromY, int toY, int pen) { surface.line(at(x, fromY), at(x, toY), pen); };

    horizontal(g.frameTop, g.framePen);
    vertical(g.frameLeft, g.frameTop, g.frameBottom, g.framePen);
    vertical(g.frameRight, g.frameTop, g.frameBottom, g.framePen);
    horizontal(g.frameBottom, g.framePen);
    horizontal(g.firstRuleY, kTypeBRulePen);
    horizontal(g.secondRuleY, kTypeBRulePen);
    vertical(g.labelRuleX, g.frameTop, g.frameBottom, kTypeBRulePen);
    vertical(g.splitX, g.frameTop, g.firstRuleY, kTypeBRulePen);
    vertical(g.splitX, g.firstRuleY, g.frameBottom, kTypeBThinPen);
    // Each plate draws its own right cut from cutTop to cutBottom.
    vertical(g.cutRight, g.cutTop, g.cutBottom, kTypeBThinPen);
}

namespace {

// Two rows of at most perRow UTF-16 units each; what is left after them is not printed.
void drawTwoRows(LayoutSurface& surface, QPoint base, int upperY, int lowerY, const QString& text, int perRow,
                 int points)
{
    const QStringView upper = TextCodec::leadingUnits(text, perRow);
    // The lower row starts where the upper row ended, so no unit is drawn twice.
    const QStringView lower = TextCodec::leadingUnits(QStringView(text).sliced(upper.size()), perRow);
    surface.text(base + QPoint(0, upperY), upper.toString(), points);
    surface.text(base + QPoint(0, lowerY), lower.toString(), points);
    // Whatever follows the two rows goes to leaveOut instead of being drawn. This call is made
    // even when nothing is left over.
    surface.leaveOut(text.sliced(upper.size() + lower.size()));
}

} // namespace

void TypeBPlates::drawCounted(LayoutSurface& surface, QPoint base, const CountedText& cell, const QString& text) const
{
    const int n = TextCodec::characterCount(text);
    if (n == 0)
        return;
    // Seven characters or more switch to two rows at the cell's twoLinePoints, shifted
    // twoLineShift from the anchor.
    if (n > CountedText::kOneLineMax) {
        const int x = cell.anchor + cell.twoLineShift;
        drawTwoRows(surface, base + QPoint(x, 0), cell.upperY, cell.lowerY, text, CountedText::kPerRow, cell.twoLinePoints);
        return;
    }
    // A three-character text takes byCount[3]. In a trunk cell that is 8 points, 96 units right of
    // the anchor.
    const OneLineCell& one = cell.byCount[static_cast<size_t>(CountedText::kOneLineMax - n)];
    surface.text(base + QPoint(cell.anchor + one.offset, one.y), text, one.points);
}

void TypeBPlates::drawByWidth(LayoutSurface& surface, QPoint base, const WidthText& cell, const QString& text) const
{
    const int bytes = TextCodec::byteWidth(text);
    if (bytes == 0)
        return;
    // A trunk cable type of 16 bytes exceeds its limit of 15 and goes to two rows of 14 at 7
    // points.
    if (bytes > cell.oneLineMaxBytes) {
        const int x = cell.anchor + cell.twoLineShift;
        drawTwoRows(surface, base + QPoint(x, 0), cell.upperY, cell.lowerY, text, WidthText::kPerRow, cell.twoLinePoints);
        return;
    }
    // A 15-byte trunk cable type takes byWidth[0]: 7 points, 20 units left of anchor 635, at y 58.
    // A 1-byte one takes byWidth[14].
    const OneLineCell& one = cell.byWidth[static_cast<size_t>(cell.oneLineMaxBytes - bytes)];
    surface.text(base + QPoint(cell.anchor + one.offset, one.y), text, one.points);
}

int TypeBPlates::dateLineOffset(int characters)
{
    // 14 characters or fewer, then 15, 16, ... 21, then 22 or more.
    static constexpr std::array<int, 9> kOffsets = {160, 145, 120, 95, 80, 65, 50, 35, 25};
    // 18 characters give index 4, an offset of 80. 10 characters clamp to index 0 (160), and 30
    // clamp to index 8 (25).
    return kOffsets[static_cast<size_t>(std::clamp(characters - 14, 0, 8))];
}

void TypeBPlates::drawDateLine(LayoutSurface& surface, QPoint base, const PlateTexts& texts) const
{
    const DateLineCells& cells = geometry_.dateLine;
    const int m = TextCodec::characterCount(texts.dateLine);
    // A date line of more than 22 characters is split into the constructor above and the
    // construction date below.
    if (m <= kOneLineDateMax) {
        surface.text(base + QPoint(cells.anchor + dateLineOffset(m), cells.oneLineY), texts.dateLine,
                     cells.oneLinePoints);
        return;
    }
    // Both lines share one x, found from the constructor's length.
    const int x = cells.anchor + dateLineOffset(TextCodec::characterCount(texts.constructor));
    surface.text(base + QPoint(x, cells.constructorY), texts.constructor, cells.twoLinePoints);
    surface.text(base + QPoint(x, cells.dateY), texts.constructionDate, cells.twoLinePoints);
}
