/*
 * Draws type A nameplates. The constructor reads the six captions once. It keeps each caption as
 * typed to name the text lines, and in its printed form as the labels. drawPage asks the plate
 * sequence for each of a page's six positions and hands every position that is not blank to
 * drawPlate at that position's top. drawPlate puts the labels, number, 不要 mark and record texts at
 * fixed row offsets, then draws the frame and cut marks. Before each record text it sets the
 * surface's line name to the caption of that line. Only the route switches to two smaller lines
 * when it is too wide.
 */
#include "TypeAPlates.h"

#include "LayoutSurface.h"
#include "sheet/TextCodec.h"

namespace {

// Columns and rows of a plate, in layout units.
constexpr int kFrameLeft = 490;
constexpr int kFrameWidth = 3530;
constexpr int kFrameHeight = 930;
// Labels start 240 units in from the frame's left edge and texts 1340 units in. The 不要 mark sits
// 70 units in, left of the labels.
constexpr int kLabelX = kFrameLeft + 240;
constexpr int kTextX = kFrameLeft + 1340;
constexpr int kNumberX = 4200;
constexpr int kUnneededX = kFrameLeft + 70;
// One offset per line from the plate's top, 150 units apart: route, circuit, purpose, construction
// date, constructor, manufacture year.
constexpr std::array<int, 6> kLineOffsets = {50, 200, 350, 500, 650, 800};
// The route text takes one line up to this byte width, two smaller lines beyond.
constexpr int kOneLineRouteBytes = 45;
// The from line is at 30 and the to line at 105, on either side of the one-line offset of 50.
constexpr int kTwoLineRouteOffsets[2] = {30, 105};

constexpr int kFramePen = 17;
constexpr int kCutMarkPen = 2;
constexpr int kCutMarkBelowTop = 955;
constexpr int kCutMarkLength = 100;
constexpr int kRightCutMarkX = 4500;

constexpr int kLabelPoints = 11;
constexpr int kTextPoints = 10;
constexpr int kTwoLineRoutePoints = 9;

// Default caption, and how it prints.
struct WidenedCaption {
    const char16_t* defaultText;
    const char16_t* printed;
};
// Indexed by caption number minus one.
constexpr std::array<WidenedCaption, 6> kWidenedCaptions = {{
    {u"行　き　先", u"行　　き　　先"},
    {u"ｹｰﾌﾞﾙ種類", u"ケーブル 種 類"},
    {u"用　　　途", u"用　   　 　途"},
    {u"施工年月日", u"施 工 年 月 日"},
    {u"施 工 者 名", u"施  工  者  名"},
    {u"ｹｰﾌﾞﾙ製造年", u"ケーブル製造年"},
}};

// Every text of a plate sits 10 units higher than its row offset, counted in
// dots of the horizontal factor as the layout was first drawn.
QPoint textRaise(const LayoutSurface& surface)
{
    // The raise is handed to the surface as a device offset, so it is multiplied here: at 1200 dpi
    // the factor is 2 and every text moves 20 dots up.
    return {0, -10 * surface.factors().horizontal};
}

} // namespace

TypeAPlates::TypeAPlates(const RecordSheet& sheet, const Settings& captions, TextOrder order,
                         const PlateSelection& selection, std::function<bool(int row)> unneeded)
    : TypeAPlates(sheet, captions, order, PlateSequence(sheet, kPlatesPerPage, selection), std::move(unneeded))
{
}

TypeAPlates::TypeAPlates(const RecordSheet& sheet, const Settings& captions, TextOrder order, PlateSequence sequence,
                         std::function<bool(int row)> unneeded)
    : sheet_(sheet), sequence_(std::move(sequence)), order_(order), unneeded_(std::move(unneeded))
{
    // Captions are numbered 1..6 while the arrays start at 0.
    for (int n = 1; n <= 6; ++n) {
        captions_[static_cast<size_t>(n - 1)] = captions.caption(n);
        labels_[static_cast<size_t>(n - 1)] = printedCaption(n, captions.caption(n));
    }
}

QRect TypeAPlates::plateFrame(int position)
{
    // Position 3, for example, has its top at 540 + 980 × 2 = 2500 and spans 3530 by 930 units
    // from x 490.
    return {kFrameLeft, kFirstPlateTop + kPlatePitch * (position - 1), kFrameWidth, kFrameHeight};
}

QString TypeAPlates::printedCaption(int n, const QString& caption)
{
    const WidenedCaption& widened = kWidenedCaptions[static_cast<size_t>(n - 1)];
    return caption == QStringView(widened.defaultText) ? QString::fromUtf16(widened.printed) : caption;
}

int TypeAPlates::pageCount() const
{
    return sequence_.pageCount();
}

void TypeAPlates::drawPage(LayoutSurface& surface, int page) const
{
    static const Record kEmpty{};
    for (int q = 0; q < kPlatesPerPage; ++q) {
        // Slots are numbered from 1 within a page.
        const PlateSequence::Slot slot = sequence_.slot(page, q + 1);
        if (slot.blank)
            continue;
        // A slot with row 0 still gets a frame and labels, with empty texts and no number.
        drawPlate(surface, kFirstPlateTop + kPlatePitch * q, slot.row,
                  slot.row > 0 ? sheet_.recordOrEmpty(slot.row) : kEmpty);
    }
}

void TypeAPlates::drawPlate(LayoutSurface& surface, int plateTop, int row, const Record& record) const
{
    const QPoint raise = textRaise(surface);
    const auto at = [plateTop](int x, int offset) { return QPoint(x, plateTop + offset); };
    const PlateTexts texts = PlateTexts::of(record, order_);

    // Only the record's own texts carry a line name: they are what a fit check weighs.
    surface.setLineName(QString());
    for (size_t i = 0; i < labels_.size(); ++i)
        surface.text(at(kLabelX, kLineOffsets[i]), labels_[i], kLabelPoints, raise);
    if (row > 0)
        surface.text(at(kNumberX, kLineOffsets[0]), QStringLiteral("No.") + QString::number(row), kLabelPoints, raise);
    // Down the frame's left strip, which no text reaches: the labels begin right of it.
    if (row > 0 && unneeded_ && unneeded_(row)) {
        surface.text(at(kUnneededX, kLineOffsets[2]), QStringLiteral("不"), kLabelPoints, raise);
        surface.text(at(kUnneededX, kLineOffsets[3]), QStringLiteral("要"), kLabelPoints, raise);
    }
    surface.setLineName(captions_[0]);
    drawRoute(surface, plateTop, texts);

    surface.setLineName(captions_[1]);
    surface.text(at(kTextX, kLineOffsets[1]), texts.circuitLine, kTextPoints, raise);
    // Pointers to members of PlateTexts, walked alongside captions 3 to 6 and offsets 3 to 6.
    const std::array<PlateText, 4> lowerLines = {&PlateTexts::purpose, &PlateTexts::constructionDate,
                                                 &PlateTexts::constructor, &PlateTexts::manufactureYear};
    for (size_t i = 0; i < lowerLines.size(); ++i) {
        surface.setLineName(captions_[i + 2]);
        surface.text(at(kTextX, kLineOffsets[i + 2]), texts.*lowerLines[i], kTextPoints, raise);
    }

    const int left = kFrameLeft;
    const int right = kFrameLeft + kFrameWidth;
    const int top = plateTop;
    const int bottom = plateTop + kFrameHeight;
    surface.line({left, top}, {right, top}, kFramePen);
    surface.line({left, top}, {left, bottom}, kFramePen);
    surface.line({right, top}, {right, bottom}, kFramePen);
    surface.line({left, bottom}, {right, bottom}, kFramePen);

    // The cut marks lie 25 units below the frame's bottom edge (955 − 930): one in the left margin
    // from x 0, one right of the plate number from x 4500.
    const int cutY = plateTop + kCutMarkBelowTop;
    surface.line({0, cutY}, {kCutMarkLength, cutY}, kCutMarkPen);
    surface.line({kRightCutMarkX, cutY}, {kRightCutMarkX + kCutMarkLength, cutY}, kCutMarkPen);
}

void TypeAPlates::drawRoute(LayoutSurface& surface, int plateTop, const PlateTexts& texts) const
{
    const QPoint raise = textRaise(surface);
    // A route of 45 bytes or fewer prints on the first line at 10 points. A wider route prints as
    // its from and to lines at 9 points.
    if (TextCodec::byteWidth(texts.route) <= kOneLineRouteBytes) {
        surface.text({kTextX, plateTop + kLineOffsets[0]}, texts.route, kTextPoints, raise);
        return;
    }
    surface.text({kTextX, plateTop + kTwoLineRouteOffsets[0]}, texts.twoLineRoute.fromLine, kTwoLineRoutePoints, raise);
    surface.text({kTextX, plateTop + kTwoLineRouteOffsets[1]}, texts.twoLineRoute.toLine, kTwoLineRoutePoints, raise);
}
