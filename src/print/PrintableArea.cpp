/*
 * Reads printers' hardware margins for A4 portrait in millimetres, for one printer or for every
 * installed one. of changes the page settings of the printer it is given. ofPrinter builds a
 * high-resolution printer from the system's info and replaces its resolution with the highest the
 * printer lists. line formats one area as tab-separated text.
 */
#include "PrintableArea.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

PrintableArea PrintableArea::of(QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    const QPageLayout layout = printer.pageLayout();
    QMarginsF minimum = layout.minimumMargins();
    // Minimum margins come in the layout's own units, so a millimetre copy of the layout gives
    // them in mm.
    if (layout.units() != QPageLayout::Millimeter) {
        QPageLayout inMm = layout;
        inMm.setUnits(QPageLayout::Millimeter);
        minimum = inMm.minimumMargins();
    }
    return {printer.printerName(), minimum, printer.resolution()};
}

std::optional<PrintableArea> PrintableArea::ofPrinter(const QString& printerName)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    PrintableArea area = of(printer);
    const QList<int> resolutions = info.supportedResolutions();
    // For example, supported values 300, 600 and 1200 give 1200, and an empty list gives 0.
    area.dotsPerInch = resolutions.isEmpty() ? 0 : *std::max_element(resolutions.begin(), resolutions.end());
    return area;
}

std::vector<PrintableArea> PrintableArea::ofEveryPrinter()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    const QString systemDefault = QPrinterInfo::defaultPrinterName();
    // The default moves to the front only when it is listed; an empty or unknown default leaves
    // the order as given.
    if (names.removeOne(systemDefault))
        names.prepend(systemDefault);
    std::vector<PrintableArea> areas;
    for (const QString& name : names) {
        if (auto area = ofPrinter(name))
            areas.push_back(*area);
    }
    return areas;
}

QString PrintableArea::line() const
{
    const auto mm = [](double value) { return QString::number(value, 'f', 2); };
    const QSizeF size = sizeMm();
    return printerName + u'\t' + mm(marginsMm.left()) + u',' + mm(marginsMm.top()) + u',' + mm(marginsMm.right())
           + u',' + mm(marginsMm.bottom()) + u'\t' + mm(size.width()) + u'x' + mm(size.height()) + u'\t'
           + QString::number(dotsPerInch);
}
