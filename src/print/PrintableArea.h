#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPrinter;

// Where a printer can print on an A4 portrait sheet: its hardware margins in
// millimetres. Plates are laid out from the printable area's top-left, so a
// printer's margins shift them on the paper and cut what runs past its end.
struct PrintableArea {
    static constexpr double kA4WidthMm = 210.0;
    static constexpr double kA4HeightMm = 297.0;

    QString printerName;
    QMarginsF marginsMm;
    int dotsPerInch = 0; // the printer's own resolution; 0 when it names none

    // The area in millimetres, measured from the area's own top-left (the
    // plates' origin): what the page can hold.
    QSizeF sizeMm() const
    {
        return {kA4WidthMm - marginsMm.left() - marginsMm.right(), kA4HeightMm - marginsMm.top() - marginsMm.bottom()};
    }

    // The area of `printer` once it is set to A4 portrait.
    static PrintableArea of(QPrinter& printer);
    // The installed printer of that name; none when the print system knows no such printer.
    static std::optional<PrintableArea> ofPrinter(const QString& printerName);
    // Every installed printer, the system default first.
    static std::vector<PrintableArea> ofEveryPrinter();

    // "PCLQ\t6.35,12.70,6.35,12.70\t196.85x271.60\t300": name, margins left,
    // top, right, bottom, printable size (mm) and resolution.
    QString line() const;
};
