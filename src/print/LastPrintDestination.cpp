/*
 * Keeps the last print destination in QSettings under two keys, a PDF file name and a printer
 * name. remember sets one key and clears the other, and both readers check the PDF key first, so a
 * stored file wins.
 */
#include "LastPrintDestination.h"

#include "PrinterAdjustments.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>

namespace {

const QString kPdfFileKey = QStringLiteral("lastDestination/pdfFile");
const QString kPrinterKey = QStringLiteral("lastDestination/printer");

} // namespace

LastPrintDestination::LastPrintDestination() : settings_(userPrinterSettings()) {}

LastPrintDestination::LastPrintDestination(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

LastPrintDestination::~LastPrintDestination() = default;

void LastPrintDestination::applyTo(QPrinter& printer) const
{
    const QString pdfFile = settings_->value(kPdfFileKey).toString();
    if (!pdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
        return;
    }
    const QString printerName = settings_->value(kPrinterKey).toString();
    // A remembered printer that is no longer installed is ignored, and the printer is left as it
    // was.
    if (!printerName.isEmpty() && QPrinterInfo::availablePrinterNames().contains(printerName))
        printer.setPrinterName(printerName);
}

QString LastPrintDestination::printerKey() const
{
    if (!settings_->value(kPdfFileKey).toString().isEmpty())
        return PrinterAdjustments::pdfPrinterName();
    const QString printerName = settings_->value(kPrinterKey).toString();
    // The stored name is returned even when that printer is no longer installed.
    return printerName.isEmpty() ? QPrinterInfo::defaultPrinterName() : printerName;
}

void LastPrintDestination::remember(const QPrinter& printer)
{
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    settings_->setValue(kPdfFileKey, toFile ? printer.outputFileName() : QString());
    settings_->setValue(kPrinterKey, toFile ? QString() : printer.printerName());
    // Written out at once, so another instance or a later run reads it without waiting for
    // QSettings to write it back.
    settings_->sync();
}
