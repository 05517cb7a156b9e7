#pragma once

#include "PlateFrames.h"
#include "PrintableArea.h"

#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

class PageSource;

// A label whose plate (texts or lines) runs past a printer's printable area:
// the printer would cut it off.
struct OutsidePrintableArea {
    int page = 0;
    int label = 0; // its position on the sheet, from 1; 0 for lines across the sheet
    double mmPastLeft = 0;
    double mmPastTop = 0;
    double mmPastRight = 0;
    double mmPastBottom = 0;
};

// Draws every page (with the printer's adjustment, as printed) and measures
// what falls outside the area; overhangs under 0.1 mm are not worth a word.
// Needs a QGuiApplication for the fonts.
std::vector<OutsidePrintableArea> findOutsidePrintableArea(const PageSource& pages, PlateKind kind,
                                                           const PrintableArea& area);

// The shift of the page adjustment (mm, X right, Y down) that would bring
// everything in; none when the plates are larger than the area on an axis.
std::optional<QPointF> offsetToFit(const std::vector<OutsidePrintableArea>& outside);

// The findings in the user's words, one line per label, then the offset that
// would bring them in; empty when everything is inside.
QString outsideAreaReport(const std::vector<OutsidePrintableArea>& outside, const PrintableArea& area);
