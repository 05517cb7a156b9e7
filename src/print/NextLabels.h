#pragma once

#include "PlateFrames.h"

#include <QString>

#include <memory>
#include <optional>

class QSettings;

// Where the last print on each printer's label stock stopped, per stock kind,
// kept in the user's printer settings beside the printer's adjustment (PDF
// output counts as one printer of its own). A list's own register keeps the
// same for the list; this covers a list never printed on that stock.
class PrinterNextLabels {
public:
    // The user's printer settings.
    PrinterNextLabels();
    // Another settings file, for tests.
    explicit PrinterNextLabels(const QString& iniFile);
    ~PrinterNextLabels();
    PrinterNextLabels(const PrinterNextLabels&) = delete;
    PrinterNextLabels& operator=(const PrinterNextLabels&) = delete;

    // None for a printer never printed on that stock; a label past the stock's sheet reads as none.
    std::optional<int> of(const QString& printerKey, PlateKind kind) const;
    void remember(const QString& printerKey, PlateKind kind, int label);

private:
    std::unique_ptr<QSettings> settings_;
};

// The 開始位置 proposed for the next print on stock of `kind`: where the
// list's last print on that stock stopped, else where the printer's last
// print on it stopped, else the sheet's first label. The list's own record
// wins: it travels with the list to any machine and the command line, and a
// half-used sheet is most often kept with the job it was started for; the
// printer's value is only the last print of any list.
int proposedStart(std::optional<int> fromList, std::optional<int> fromPrinter, PlateKind kind);
