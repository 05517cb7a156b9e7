/*
 * Holds the trunk and branch tables of type B as constant data. of hands out the table that
 * matches a plate size, so the painter reads numbers and never branches on size. The trunk's
 * circuit and name cells share one character-count table, which trunkCounted builds for a given
 * line height.
 */
#include "TypeBGeometry.h"

namespace {

// Trunk size names and circuit numbers share one offset table in font size 8.
constexpr std::array<OneLineCell, 6> trunkCounted(int y)
{
    // Index 0 is for six characters and index 5 for one, so shorter texts start further right. One
    // character is placed 160 units past the anchor, while six start 4 units left of it.
    return {{{8, -4, y}, {8, 30, y}, {8, 58, y}, {8, 96, y}, {8, 132, y}, {8, 160, y}}};
}

constexpr CountedText trunkCountedText(PlateText text, int anchor, int upperY, int lowerY, int oneLineY)
{
    // Every trunk name and circuit breaks into two rows at 7 points, 25 units right of its anchor.
    return {text, anchor, 7, 25, upperY, lowerY, trunkCounted(oneLineY)};
}

// Eight rows of three give 24 plates a page. Rows are 780 units apart and columns 1190, from the
// first base at (820, 460).
constexpr TypeBGeometry kTrunk{
    .rowsPerPage = 8,
    .firstLeft = 820,
    .columnPitch = 1190,
    .firstTop = 460,
    .rowPitch = 780,
    .frameLeft = 0,
    .frameTop = 0,
    .frameRight = 1060,
    .frameBottom = 510,
    .framePen = 14,
    .firstRuleY = 170,
    .secondRuleY = 340,
    .labelRuleX = 170,
    .splitX = 610,
    .cutTop = -120,
    .cutBottom = 660,
    .cutLeft = -65,
    .cutRight = 1125,
    .noBox = {11, 37, 35, 0},
    .from = {11, 37, 205, 0},
    .to = {11, 37, 375, 0},
    .circuit = trunkCountedText(&PlateTexts::circuit, 189, 25, 85, 53),
    // A cable type of exactly 15 bytes keeps its words on one line at 7 points, the
    // larger size running past the frame: 437 of the cell's 450 units, centred.
    .cableType = {&PlateTexts::cableType, 635, 15, 7, -5, 25, 85,
                  {{{7, -20, 58}, {7, -4, 58}, {7, 10, 58}, {7, 20, 58}, {8, 10, 53}, {8, 35, 53}, {8, 50, 53}, {8, 65, 53},
                    {8, 80, 53}, {8, 95, 53}, {8, 110, 53}, {8, 125, 53}, {8, 140, 53}, {8, 155, 53},
                    {8, 170, 53}}}},
    .names = {{
        trunkCountedText(&PlateTexts::from1, 189, 195, 255, 220),
        trunkCountedText(&PlateTexts::from2, 635, 195, 255, 220),
        trunkCountedText(&PlateTexts::to1, 189, 360, 420, 390),
        trunkCountedText(&PlateTexts::to2, 635, 360, 420, 390),
    }},
    .dateLine = {5, 7, 540, 7, 520, 580},
    .unneededMark = {7, 880, -100, 0},
};

// Twelve rows of three give 36 smaller plates a page, 500 units apart down and 1000 across. The
// branch cable type stays on one line up to 16 bytes, one more than the trunk's, and its byWidth
// table fills all 16 entries.
constexpr TypeBGeometry kBranch{
    .rowsPerPage = 12,
    .firstLeft = 670,
    .columnPitch = 1000,
    .firstTop = 460,
    .rowPitch = 500,
    .frameLeft = -15,
    .frameTop = -50,
    .frameRight = 885,
    .frameBottom = 290,
    .framePen = 12,
    .firstRuleY = 65,
    .secondRuleY = 175,
    .labelRuleX = 65,
    .splitX = 470,
    .cutTop = -120,
    .cutBottom = 380,
    .cutLeft = -65,
    .cutRight = 935,
    .noBox = {6, -5, -20, 0},
    .from = {8, 0, 88, -6},
    .to = {8, 0, 198, -6},
    .circuit = {&PlateTexts::circuit, 70, 6, 45, -40, 8,
                {{{7, 20, -23}, {7, 50, -23}, {8, 58, -26}, {8, 96, -26}, {8, 132, -26}, {8, 160, -26}}}},
    .cableType = {&PlateTexts::cableType, 480, 16, 7, -5, -45, 5,
                  {{{6, -4, -15}, {6, 10, -15}, {6, 20, -15}, {7, 8, -20}, {7, 25, -20}, {7, 35, -20},
                    {8, 26, -26}, {8, 40, -26}, {8, 65, -26}, {8, 70, -26}, {8, 95, -26}, {8, 110, -26},
                    {8, 125, -26}, {8, 140, -26}, {8, 155, -26}, {8, 170, -26}}}},
    .names = {{
        {&PlateTexts::from1, 60, 6, 55, 70, 120,
         {{{7, 35, 93}, {7, 60, 93}, {8, 60, 86}, {8, 98, 86}, {8, 135, 86}, {8, 170, 86}}}},
        {&PlateTexts::from2, 480, 6, 48, 70, 120,
         {{{7, 25, 93}, {7, 40, 93}, {8, 50, 86}, {8, 85, 86}, {8, 120, 86}, {8, 150, 86}}}},
        {&PlateTexts::to1, 60, 6, 60, 180, 230,
         {{{7, 35, 203}, {7, 60, 203}, {8, 70, 196}, {8, 98, 196}, {8, 135, 196}, {8, 170, 196}}}},
        {&PlateTexts::to2, 480, 6, 48, 180, 230,
         {{{7, 25, 203}, {7, 40, 203}, {8, 50, 196}, {8, 85, 196}, {8, 120, 196}, {8, 150, 196}}}},
    }},
    .dateLine = {-25, 6, 306, 5, 297, 336},
    .unneededMark = {5, 760, -112, 0},
};

} // namespace

const TypeBGeometry& TypeBGeometry::of(PlateSize size)
{
    // Any size other than Trunk gets the branch table.
    return size == PlateSize::Trunk ? kTrunk : kBranch;
}
