#pragma once

#include "PageAdjustment.h"
#include "PlateFrames.h"
#include "PrintableArea.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class PageSource;

// A label whose plate (texts or lines) runs past a printer's printable area:
// the printer would cut it off.
struct OutsidePrintableArea {
    int page = 0;
    int label = 0; // its position on the sheet, from 1; 0 for cut lines between labels
    double mmPastLeft = 0;
    double mmPastTop = 0;
    double mmPastRight = 0;
    double mmPastBottom = 0;
};

struct PrintableAreaFindings {
    std::vector<OutsidePrintableArea> outside;
    // What the plates cover on every page together, in mm from the printable
    // area's top-left; empty when nothing is drawn.
    QRectF extentMm;
};

// Draws every page (with the printer's adjustment, as printed) and measures
// what falls outside the area; overhangs under 0.1 mm are not worth a word.
// Type B cut lines run across the sheet from the paper's left edge to 203 mm:
// only the part over the width the plates and their vertical cut lines take
// counts, since their ends beyond guide no cut and no shift could bring a
// line wider than the area in. Needs a QGuiApplication for the fonts.
PrintableAreaFindings findOutsidePrintableArea(const PageSource& pages, PlateKind kind, const PrintableArea& area);

// The page adjustment's shift (mm, X right, Y down) that brings everything in,
// as close to `current` as possible; none when the plates are larger than the
// area on an axis or the shift would pass the adjustment's limits.
std::optional<QPointF> offsetToFit(const PrintableAreaFindings& findings, const PrintableArea& area,
                                   const PageAdjustment& current);

// The findings in the user's words: labels with the same overhang in one
// line, then the adjustment that would bring them in; empty when everything
// is inside.
QString outsideAreaReport(const PrintableAreaFindings& findings, const PrintableArea& area,
                          const PageAdjustment& current);

// The check of the window and of tagrio-cli alike: `pages` drawn with
// `current`, measured against the printer's area; empty when everything is in.
QString printableAreaReport(const PageSource& pages, PlateKind kind, const PrintableArea& area,
                            const PageAdjustment& current);
