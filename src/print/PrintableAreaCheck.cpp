#include "PrintableAreaCheck.h"

#include "LayoutSurface.h"
#include "PageSource.h"
#include "TextMeasure.h"

#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <map>

namespace {

constexpr double kUnitsPerMm = kLayoutUnitsPerInch / 25.4;
constexpr double kSmallestOverhangMm = 0.1;

// Keeps where each text and line lands (factor 1: device dots are layout
// units) and the layout point that tells which label it belongs to.
class ExtentSurface : public LayoutSurface {
public:
    struct Mark {
        QPoint layout;
        QRectF device;
    };

    ExtentSurface() : LayoutSurface(LayoutFactors{1, 1}) {}
    std::vector<Mark> marks;

protected:
    void paintText(const SurfaceText& text) override
    {
        const QSizeF size = measure_.size(text.text, text.points);
        marks.push_back({text.layout, QRectF(text.device, size)});
    }
    void paintLine(const SurfaceLine& line) override
    {
        const double half = line.penDots / 2.0;
        const QRectF box = QRectF(QPointF(line.deviceFrom), QPointF(line.deviceTo)).normalized();
        marks.push_back({line.from, box.adjusted(-half, -half, half, half)});
    }

private:
    TextMeasure measure_;
};

// The label whose frame holds the point; 0 when none does.
int labelAt(const std::vector<QRect>& frames, QPoint layout)
{
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].adjusted(-1, -1, 1, 1).contains(layout))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

QString mm(double value) { return QString::number(value, 'f', 1); }

} // namespace

std::vector<OutsidePrintableArea> findOutsidePrintableArea(const PageSource& pages, PlateKind kind,
                                                           const PrintableArea& area)
{
    const std::vector<QRect> frames = plateFrames(kind);
    const QSizeF size = area.sizeMm() * kUnitsPerMm;
    std::vector<OutsidePrintableArea> outside;
    for (int page = 1; page <= pages.pageCount(); ++page) {
        ExtentSurface surface;
        pages.drawPage(surface, page);
        std::map<int, OutsidePrintableArea> byLabel;
        for (const ExtentSurface::Mark& mark : surface.marks) {
            const double left = -mark.device.left() / kUnitsPerMm;
            const double top = -mark.device.top() / kUnitsPerMm;
            const double right = (mark.device.right() - size.width()) / kUnitsPerMm;
            const double bottom = (mark.device.bottom() - size.height()) / kUnitsPerMm;
            if (std::max({left, top, right, bottom}) < kSmallestOverhangMm)
                continue;
            const int label = labelAt(frames, mark.layout);
            OutsidePrintableArea& found = byLabel.try_emplace(label, OutsidePrintableArea{page, label}).first->second;
            found.mmPastLeft = std::max(found.mmPastLeft, left);
            found.mmPastTop = std::max(found.mmPastTop, top);
            found.mmPastRight = std::max(found.mmPastRight, right);
            found.mmPastBottom = std::max(found.mmPastBottom, bottom);
        }
        for (const auto& [label, found] : byLabel)
            outside.push_back(found);
    }
    return outside;
}

std::optional<QPointF> offsetToFit(const std::vector<OutsidePrintableArea>& outside)
{
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const OutsidePrintableArea& found : outside) {
        left = std::max(left, found.mmPastLeft);
        top = std::max(top, found.mmPastTop);
        right = std::max(right, found.mmPastRight);
        bottom = std::max(bottom, found.mmPastBottom);
    }
    if ((left > 0 && right > 0) || (top > 0 && bottom > 0))
        return std::nullopt;
    // Rounded up to the tenths the adjustment takes.
    const auto tenths = [](double value) { return std::ceil(value * 10 - 1e-9) / 10; };
    return QPointF(left > 0 ? tenths(left) : -tenths(right), top > 0 ? tenths(top) : -tenths(bottom));
}

QString outsideAreaReport(const std::vector<OutsidePrintableArea>& outside, const PrintableArea& area)
{
    if (outside.empty())
        return {};
    QStringList lines;
    lines << QStringLiteral("プリンター %1 の印刷範囲からはみ出します:").arg(area.printerName);
    for (const OutsidePrintableArea& found : outside) {
        QStringList edges;
        const std::pair<double, const char16_t*> sides[] = {
            {found.mmPastLeft, u"左"}, {found.mmPastTop, u"上"}, {found.mmPastRight, u"右"}, {found.mmPastBottom, u"下"}};
        for (const auto& [past, side] : sides) {
            if (past >= kSmallestOverhangMm)
                edges << QStringLiteral("%1に %2 mm").arg(QString::fromUtf16(side), mm(past));
        }
        const QString where = found.label > 0 ? QStringLiteral("ラベル %1").arg(found.label) : QStringLiteral("ガイド線");
        lines << QStringLiteral("%1ページ %2: %3").arg(found.page).arg(where, edges.join(QStringLiteral("、")));
    }
    if (const auto offset = offsetToFit(outside))
        lines << QStringLiteral("位置調整に X %1 mm、Y %2 mm を加えると収まります。").arg(mm(offset->x()), mm(offset->y()));
    else
        lines << QStringLiteral("位置調整では収まりません。");
    return lines.join(u'\n');
}
