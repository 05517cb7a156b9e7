/*
 * Reads and writes each printer's page adjustment in an INI file, with one percent-encoded group
 * per printer name. The four values are listed once as member pointers, so reading and writing
 * cover the same keys. A missing key falls back to its default, and a result out of limits falls
 * back wholesale.
 */
#include "PrinterAdjustments.h"

#include <QPrinter>
#include <QSettings>
#include <QUrl>

namespace {

struct Field {
    const char* key;
    double PageAdjustment::*value;
};
constexpr Field kFields[] = {
    {"offsetXMm", &PageAdjustment::offsetXMm},
    {"offsetYMm", &PageAdjustment::offsetYMm},
    {"scaleXPercent", &PageAdjustment::scaleXPercent},
    {"scaleYPercent", &PageAdjustment::scaleYPercent},
};

} // namespace

// Printer names may hold "/" or "\", which QSettings would read as groups.
QString printerSettingsGroup(const QString& printerName)
{
    // "a/b" becomes the single group printers/a%2Fb.
    return u"printers/"_qs + QString::fromLatin1(QUrl::toPercentEncoding(printerName));
}

std::unique_ptr<QSettings> userPrinterSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, u"tagrio"_qs, u"printers"_qs);
}

PrinterAdjustments::PrinterAdjustments() : settings_(userPrinterSettings()) {}

PrinterAdjustments::PrinterAdjustments(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

PrinterAdjustments::~PrinterAdjustments() = default;

PageAdjustment PrinterAdjustments::of(const QString& printerName) const
{
    PageAdjustment adjustment;
    settings_->beginGroup(printerSettingsGroup(printerName));
    for (const Field& field : kFields)
        adjustment.*field.value = settings_->value(QLatin1String(field.key), adjustment.*field.value).toDouble();
    settings_->endGroup();
    // One value out of range resets all four, not just that one.
    return adjustment.isWithinLimits() ? adjustment : PageAdjustment{};
}

void PrinterAdjustments::store(const QString& printerName, const PageAdjustment& adjustment)
{
    settings_->beginGroup(printerSettingsGroup(printerName));
    for (const Field& field : kFields)
        settings_->setValue(QLatin1String(field.key), adjustment.*field.value);
    settings_->endGroup();
    // Written to disk now, rather than when the settings object is destroyed.
    settings_->sync();
}

QString PrinterAdjustments::keyOf(const QPrinter& printer)
{
    // All PDF output shares one key, whatever file it writes.
    return printer.outputFormat() == QPrinter::PdfFormat ? pdfPrinterName() : printer.printerName();
}
