/*
 * Checks, row by row, which named texts of a plate run past their frame or a vertical rule, and
 * which texts the surface reports as left out. Each row is drawn alone as the first plate of a
 * page onto a MeasuringSurface at factor 1, so device positions are layout units. Each text is
 * measured and its right end compared with the nearest vertical line to its right at mid-height,
 * capped at the frame's right edge. The surface is cleared before each row, so findings never
 * carry over between records.
 */
#include "FitCheck.h"

#include "LayoutSurface.h"
#include "PainterSurface.h"
#include "TextMeasure.h"
#include "TypeAPlates.h"
#include "TypeBPlates.h"


#include <algorithm>
#include <map>

namespace {

// Converts layout units to millimetres, at 25.4 mm per inch.
constexpr double kUnitsPerMm = kLayoutUnitsPerInch / 25.4;
// Overhangs under 0.1 mm are not reported.
constexpr double kSmallestOverhangMm = 0.1;

// Keeps one plate's named texts and vertical lines, in layout units (factor 1).
class MeasuringSurface : public LayoutSurface {
public:
    MeasuringSurface() : LayoutSurface(LayoutFactors{1, 1}) {}

    struct LeftOut {
        QString rest;
        QString lineName;
    };

    std::vector<SurfaceText> texts;
    std::vector<SurfaceLine> verticals;
    std::vector<LeftOut> leftOut;

    void clear()
    {
        texts.clear();
        verticals.clear();
        leftOut.clear();
    }

protected:
    void paintText(const SurfaceText& text) override
    {
        // Unnamed texts are skipped, since a finding must name the line it is about.
        if (!text.lineName.isEmpty())
            texts.push_back(text);
    }
    void paintLine(const SurfaceLine& line) override
    {
        // Only lines whose two ends share an x count as limits; horizontal and slanted lines are
        // dropped.
        if (line.from.x() == line.to.x())
            verticals.push_back(line);
    }
    void textLeftOut(const QString& rest, const QString& lineName) override { leftOut.push_back({rest, lineName}); }
};

// The nearest vertical line right of x that spans height y; none: no limit.
std::optional<int> rightLimit(const std::vector<SurfaceLine>& verticals, double x, double y)
{
    std::optional<int> nearest;
    for (const SurfaceLine& line : verticals) {
        const int lineX = line.from.x();
        const int top = std::min(line.from.y(), line.to.y());
        const int bottom = std::max(line.from.y(), line.to.y());
        // The line must lie strictly right of x and cover y, ends included, taking its ends in
        // either order; among such lines the smallest x wins.
        if (lineX > x && y >= top && y <= bottom && (!nearest || lineX < *nearest))
            nearest = lineX;
    }
    return nearest;
}

// Draws the record of `row` as the first plate of a page; returns the right
// edge of that plate's frame.
int drawPlate(MeasuringSurface& surface, const RecordSheet& sheet, int row, const FitCheckPlates& plates)
{
    const Record& record = sheet.recordOrEmpty(row);
    if (plates.kind == PlateKind::TypeA) {
        const Settings captions = plates.captions ? *plates.captions : Settings::defaults();
        TypeAPlates(sheet, captions, plates.order).drawPlate(surface, TypeAPlates::kFirstPlateTop, row, record);
        const QRect frame = TypeAPlates::plateFrame(1);
        return frame.x() + frame.width();
    }
    const PlateSize size = plates.kind == PlateKind::TypeBTrunk ? PlateSize::Trunk : PlateSize::Branch;
    const TypeBPlates painter(sheet, size, plates.noBoxText);
    const QPoint base = TypeBPlates::plateBase(TypeBGeometry::of(size), 1);
    painter.drawPlateTexts(surface, base, record);
    painter.drawPlateLines(surface, base);
    return base.x() + TypeBGeometry::of(size).frameRight;
}

} // namespace

std::vector<OverlongText> findOverlongTexts(const RecordSheet& sheet, const std::vector<int>& rows,
                                            const FitCheckPlates& plates)
{
    std::vector<OverlongText> overlong;
    MeasuringSurface surface;
    TextMeasure measure;
    for (int row : rows) {
        surface.clear();
        const int frameRight = drawPlate(surface, sheet, row, plates);
        const QString& number = sheet.cell(ColNumber, row);
        // A record with an empty No. cell is reported by its row number instead.
        const QString recordNumber = number.isEmpty() ? QString::number(row) : number;
        for (const SurfaceText& text : surface.texts) {
            const QSizeF size = measure.size(text.text, text.points);
            const QPoint topLeft = text.device; // factor 1: device dots are layout units
            // With no line to the right, value_or makes the frame edge the limit; the min keeps a
            // line drawn past the frame from moving the limit outward.
            const int limit =
                std::min(rightLimit(surface.verticals, topLeft.x(), topLeft.y() + size.height() / 2).value_or(frameRight),
                         frameRight);
            // Example: a text at x 100 that is 150 units wide, with a limit of 200, overhangs 50
            // units, or 50 / kUnitsPerMm mm. A text ending left of its limit gives a negative
            // value and is never reported.
            const double overhangMm = (topLeft.x() + size.width() - limit) / kUnitsPerMm;
            if (overhangMm >= kSmallestOverhangMm)
                overlong.push_back({recordNumber, text.lineName, overhangMm, {}});
        }
        for (const MeasuringSurface::LeftOut& left : surface.leftOut)
            overlong.push_back({recordNumber, left.lineName, 0, left.rest});
    }
    return overlong;
}
