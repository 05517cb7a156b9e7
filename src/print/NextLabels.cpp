/*
 * Stores, per printer key and plate kind, the label where the next print starts, and proposes a
 * start from a list's value, a printer's value or 1.
 */
#include "NextLabels.h"

#include "PrinterAdjustments.h"
#include "RegisterOptions.h"

#include <QSettings>

namespace {

QString keyOf(const QString& printerKey, PlateKind kind)
{
    // The key uses the plate key of registerPlateOf(kind), not that of kind itself.
    return printerSettingsGroup(printerKey) + u"/nextLabel/"_qs + QLatin1String(plateKindKey(registerPlateOf(kind)));
}

bool onSheet(int label, PlateKind kind) { return label >= 1 && label <= platesPerPage(kind); }

} // namespace

PrinterNextLabels::PrinterNextLabels() : settings_(userPrinterSettings()) {}

PrinterNextLabels::PrinterNextLabels(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

PrinterNextLabels::~PrinterNextLabels() = default;

std::optional<int> PrinterNextLabels::of(const QString& printerKey, PlateKind kind) const
{
    bool ok = false;
    const int label = settings_->value(keyOf(printerKey, kind)).toInt(&ok);
    // A stored value that is not a number or lies off the kind's sheet reads as none; remember
    // stores any value unchecked.
    return ok && onSheet(label, kind) ? std::optional<int>(label) : std::nullopt;
}

void PrinterNextLabels::remember(const QString& printerKey, PlateKind kind, int label)
{
    settings_->setValue(keyOf(printerKey, kind), label);
    settings_->sync();
}

int proposedStart(std::optional<int> fromList, std::optional<int> fromPrinter, PlateKind kind)
{
    // Example: a list value off the sheet is skipped, so a printer value of 5 gives 5; with
    // neither on the sheet the result is 1.
    for (const std::optional<int>& label : {fromList, fromPrinter}) {
        if (label && onSheet(*label, kind))
            return *label;
    }
    return 1;
}
