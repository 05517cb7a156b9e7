#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "LayoutSurface.h"
#include "PainterSurface.h"

#include <map>

// Text widths in layout units: a 600 dpi image is a device of layout units.
class TextMeasure {
public:
    TextMeasure() : device_(1, 1, QImage::Format_Mono)
    {
        constexpr int kDotsPerMetre = static_cast<int>(kLayoutUnitsPerInch / 0.0254 + 0.5);
        device_.setDotsPerMeterX(kDotsPerMetre);
        device_.setDotsPerMeterY(kDotsPerMetre);
        base_.setFamilies(printFontFamilies());
        base_.setStyleHint(QFont::Serif);
    }

    // Width and height of the text's box.
    QSizeF size(const QString& text, int points)
    {
        const QFontMetricsF& metrics = metricsOf(points);
        return {metrics.horizontalAdvance(text), metrics.height()};
    }

    // Where the text's ink lies from the point a surface places it at (the
    // top of its box, the baseline one ascent below): what a printer can cut.
    QRectF ink(const QString& text, int points)
    {
        const QFontMetricsF& metrics = metricsOf(points);
        return metrics.tightBoundingRect(text).translated(0, metrics.ascent());
    }

private:
    const QFontMetricsF& metricsOf(int points)
    {
        auto found = metrics_.find(points);
        if (found == metrics_.end()) {
            QFont font = base_;
            font.setPointSize(points);
            found = metrics_.emplace(points, QFontMetricsF(font, &device_)).first;
        }
        return found->second;
    }

    QImage device_;
    QFont base_;
    std::map<int, QFontMetricsF> metrics_;
};
