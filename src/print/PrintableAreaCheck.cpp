/*
 * Finds which parts of the drawn pages fall outside a printer's printable area, label by label,
 * and phrases the result with a suggested shift. Each page is drawn onto a recording surface that
 * keeps every text's ink box and every line's stroke box. Each mark is assigned to a label frame,
 * and overhangs are gathered per label. The union of all marks becomes the extent that offsetToFit
 * moves into the area. outsideAreaReport merges neighbouring labels with equal overhangs into one
 * line.
 */
#include "PrintableAreaCheck.h"

#include "LayoutSurface.h"
#include "PageSource.h"
#include "TextMeasure.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

// Layout units per millimetre; device boxes are in layout units because the surface draws at
// factor 1.
constexpr double kUnitsPerMm = kLayoutUnitsPerInch / 25.4;
constexpr double kSmallestOverhangMm = 0.1;

// Keeps where each text and line lands (factor 1: device dots are layout
// units) and the layout point that tells which label it belongs to.
class ExtentSurface : public LayoutSurface {
public:
    // layout finds the label; device is the ink or stroke box; horizontalLine marks a line whose
    // ends share a y.
    struct Mark {
        QPoint layout;
        QRectF device;
        bool isText = false;
        bool horizontalLine = false;
    };

    ExtentSurface() : LayoutSurface(LayoutFactors{1, 1}) {}
    std::vector<Mark> marks;

protected:
    void paintText(const SurfaceText& text) override
    {
        // The adjustment's stretch widens the glyphs with their positions.
        const QRectF ink = measure_.ink(text.text, text.points);
        // Percent becomes a factor, so 100 gives 1; the ink box's offset and size are scaled
        // before being placed at the text's position.
        const double sx = adjustment().scaleXPercent / 100, sy = adjustment().scaleYPercent / 100;
        marks.push_back({text.layout,
                         QRectF(text.device.x() + ink.left() * sx, text.device.y() + ink.top() * sy,
                                ink.width() * sx, ink.height() * sy),
                         true});
    }
    void paintLine(const SurfaceLine& line) override
    {
        // The pen width is padded on every side: a 4-dot pen from (0,10) to (100,10) gives the box
        // (-2,8) to (102,12).
        const double half = line.penDots / 2.0;
        const QRectF box = QRectF(QPointF(line.deviceFrom), QPointF(line.deviceTo)).normalized();
        marks.push_back(
            {line.from, box.adjusted(-half, -half, half, half), false, line.deviceFrom.y() == line.deviceTo.y()});
    }

private:
    TextMeasure measure_;
};

// The label a mark belongs to: the one whose frame holds it; for a text
// outside every frame (the date line under a type B frame, the 不要 mark
// above it) the nearest; 0 for a line outside every frame (a cut line).
int labelOf(const std::vector<QRect>& frames, const ExtentSurface::Mark& mark)
{
    // Zero inside the frame; on each axis, the gap is how far the point lies past the nearer side,
    // or 0.
    const auto distance = [&mark](const QRect& frame) {
        const QPoint p = mark.layout;
        const int dx = std::max({frame.left() - p.x(), 0, p.x() - frame.right()});
        const int dy = std::max({frame.top() - p.y(), 0, p.y() - frame.bottom()});
        return std::hypot(dx, dy);
    };
    int nearest = 0;
    double nearestDistance = std::numeric_limits<double>::max();
    for (size_t i = 0; i < frames.size(); ++i) {
        // The frame is grown by one unit, so a mark on its edge counts as inside.
        const double d = distance(frames[i].adjusted(-1, -1, 1, 1));
        // The first frame that holds the mark wins; labels are numbered from 1 in frame order.
        if (d == 0)
            return static_cast<int>(i) + 1;
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = static_cast<int>(i) + 1;
        }
    }
    return mark.isText ? nearest : 0;
}

// A line across the sheet that belongs to no label: only its part over the
// width the rest of the page takes guides a cut.
bool isCutLineAcross(const ExtentSurface::Mark& mark, int label) { return label == 0 && mark.horizontalLine; }

QString mm(double value) { return QString::number(value, 'f', 1); }

// Rounded up to the tenths the adjustment takes.
double tenthsUp(double value) { return std::ceil(value * 10 - 1e-9) / 10; }

// The shift along one axis that brings [low, high] into [0, size]; none when it is wider.
std::optional<double> shiftInto(double low, double high, double size)
{
    // Lying inside within the 0.1 mm tolerance needs no shift: low -0.05 and high 195 in a size of
    // 196.85 give 0.
    if (low > -kSmallestOverhangMm && high < size + kSmallestOverhangMm)
        return 0.0;
    // When the span is wider than the area, no shift fits both ends.
    if (high - low > size)
        return std::nullopt;
    // Past the start, the shift is forward by the overhang rounded up to tenths; past the end, it
    // is backward. Low -1.23 gives +1.3; high 198.0 in 196.85 gives -1.2.
    return low < 0 ? tenthsUp(-low) : -tenthsUp(high - size);
}

QString edgesOf(const OutsidePrintableArea& found)
{
    QStringList edges;
    const std::pair<double, const char16_t*> sides[] = {
        {found.mmPastLeft, u"左"}, {found.mmPastTop, u"上"}, {found.mmPastRight, u"右"}, {found.mmPastBottom, u"下"}};
    for (const auto& [past, side] : sides) {
        // Sides under 0.1 mm are left out; the rest keep the order left, top, right, bottom.
        if (past >= kSmallestOverhangMm)
            edges << QStringLiteral("%1に %2 mm").arg(QString::fromUtf16(side), mm(past));
    }
    return edges.join(QStringLiteral("、"));
}

QString labelsNamed(int first, int last)
{
    if (first == 0)
        return QStringLiteral("切り取り線");
    if (first == last)
        return QStringLiteral("ラベル %1").arg(first);
    return QStringLiteral("ラベル %1〜%2").arg(first).arg(last);
}

} // namespace

PrintableAreaFindings findOutsidePrintableArea(const PageSource& pages, PlateKind kind, const PrintableArea& area)
{
    // Same coordinates as each mark's layout point, which labelOf compares them with.
    const std::vector<QRect> frames = plateFrames(kind);
    // The printable size in layout units, to compare with the device boxes.
    const QSizeF size = area.sizeMm() * kUnitsPerMm;
    PrintableAreaFindings findings;
    QRectF extent;
    for (int page = 1; page <= pages.pageCount(); ++page) {
        ExtentSurface surface;
        pages.drawPage(surface, page);
        std::vector<int> labels;
        // Horizontal span of every mark except cut lines across the sheet. On a page with only
        // such lines, the span stays inverted, so all of them are skipped below.
        double spanLeft = std::numeric_limits<double>::max(), spanRight = std::numeric_limits<double>::lowest();
        for (const ExtentSurface::Mark& mark : surface.marks) {
            // Labels are kept in a vector parallel to the marks, for the second pass.
            labels.push_back(labelOf(frames, mark));
            if (!isCutLineAcross(mark, labels.back())) {
                spanLeft = std::min(spanLeft, mark.device.left());
                spanRight = std::max(spanRight, mark.device.right());
            }
        }
        std::map<int, OutsidePrintableArea> byLabel;
        for (size_t i = 0; i < surface.marks.size(); ++i) {
            QRectF box = surface.marks[i].device;
            if (isCutLineAcross(surface.marks[i], labels[i])) {
                // Clipped to the span, so a cut line starting at the paper's left edge counts only
                // where the plates are.
                box.setLeft(std::max(box.left(), spanLeft));
                box.setRight(std::min(box.right(), spanRight));
                if (box.width() <= 0)
                    continue;
            }
            // The box in mm from the printable area's top-left, joined into one extent across all
            // pages.
            const QRectF inMm(box.topLeft() / kUnitsPerMm, box.size() / kUnitsPerMm);
            extent = extent.isNull() ? inMm : extent.united(inMm);
            // Each value is how far the box passes that edge, in mm, and is negative when inside:
            // a box ending 1.5 mm beyond the width gives right 1.5.
            const double left = -box.left() / kUnitsPerMm;
            const double top = -box.top() / kUnitsPerMm;
            const double right = (box.right() - size.width()) / kUnitsPerMm;
            const double bottom = (box.bottom() - size.height()) / kUnitsPerMm;
            if (std::max({left, top, right, bottom}) < kSmallestOverhangMm)
                continue;
            // A label's first overhanging mark creates its entry. Later marks raise each side's
            // maximum, which starts at 0, so sides that stay inside remain 0.
            OutsidePrintableArea& found =
                byLabel.try_emplace(labels[i], OutsidePrintableArea{page, labels[i]}).first->second;
            found.mmPastLeft = std::max(found.mmPastLeft, left);
            found.mmPastTop = std::max(found.mmPastTop, top);
            found.mmPastRight = std::max(found.mmPastRight, right);
            found.mmPastBottom = std::max(found.mmPastBottom, bottom);
        }
        // The labels in order, then the cut lines between them.
        for (const auto& [label, found] : byLabel) {
            // std::map sorts labels ascending, so 0 would come first; it is skipped here and added
            // last.
            if (label > 0)
                findings.outside.push_back(found);
        }
        if (const auto cutLines = byLabel.find(0); cutLines != byLabel.end())
            findings.outside.push_back(cutLines->second);
    }
    findings.extentMm = extent;
    return findings;
}

std::optional<QPointF> offsetToFit(const PrintableAreaFindings& findings, const PrintableArea& area,
                                   const PageAdjustment& current)
{
    const QRectF& extent = findings.extentMm;
    const QSizeF size = area.sizeMm();
    const auto dx = shiftInto(extent.left(), extent.right(), size.width());
    const auto dy = shiftInto(extent.top(), extent.bottom(), size.height());
    if (!dx || !dy)
        return std::nullopt;
    // The extent was measured with the current adjustment drawn in, so the shift is added to it.
    const QPointF offset(current.offsetXMm + *dx, current.offsetYMm + *dy);
    // An offset past the adjustment's limit on either axis is not offered.
    if (std::abs(offset.x()) > PageAdjustment::kMaxOffsetMm || std::abs(offset.y()) > PageAdjustment::kMaxOffsetMm)
        return std::nullopt;
    return offset;
}

QString outsideAreaReport(const PrintableAreaFindings& findings, const PrintableArea& area,
                          const PageAdjustment& current)
{
    const std::vector<OutsidePrintableArea>& outside = findings.outside;
    if (outside.empty())
        return {};
    QStringList lines;
    lines << QStringLiteral("プリンター %1 の印刷範囲からはみ出します:").arg(area.printerName);
    for (size_t i = 0; i < outside.size();) {
        // Neighbouring labels of a page that overhang alike share a line.
        const QString edges = edgesOf(outside[i]);
        size_t last = i;
        // A run grows over consecutive label numbers on the same page whose edge text matches
        // exactly; cut lines (label 0) never merge. Labels 3, 4 and 5, each 1.2 mm past the right,
        // share one line.
        while (outside[i].label > 0 && last + 1 < outside.size() && outside[last + 1].page == outside[i].page
               && outside[last + 1].label == outside[last].label + 1 && edgesOf(outside[last + 1]) == edges)
            ++last;
        lines << QStringLiteral("%1ページ %2: %3")
                     .arg(outside[i].page)
                     .arg(labelsNamed(outside[i].label, outside[last].label), edges);
        i = last + 1;
    }
    if (const auto offset = offsetToFit(findings, area, current))
        lines << QStringLiteral("位置調整を X %1 mm、Y %2 mm にすると収まります（いまは X %3 mm、Y %4 mm）。")
                     .arg(mm(offset->x()), mm(offset->y()), mm(current.offsetXMm), mm(current.offsetYMm));
    else
        lines << QStringLiteral("位置調整では収まりません。");
    return lines.join(u'\n');
}

QString printableAreaReport(const PageSource& pages, PlateKind kind, const PrintableArea& area,
                            const PageAdjustment& current)
{
    // The adjustment reaches only the phrasing; the pages are expected to be drawn with it
    // already.
    return outsideAreaReport(findOutsidePrintableArea(pages, kind, area), area, current);
}
