#pragma once

#include "PrintJob.h"
#include "print/NextLabels.h"
#include "print/OutputOptions.h"
#include "print/PrinterAdjustments.h"
#include "print/PrintableArea.h"
#include "sheet/NameplateTexts.h"
#include "sheet/PlateSize.h"
#include "sheet/RecordSheet.h"
#include "sheet/SettingsFile.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class LabelStockPanel;
class PageSource;

class QLabel;
class QWidget;

// The print and preview buttons of the main window's output panel. The window
// keeps one of these (a child of the window); each command reads the output
// options the window holds at that moment and prints the plates platesFor()
// makes of them.
class PrintCommands : public QObject {
    Q_OBJECT
public:
    // sheet: the record sheet with recordCount = st1_count; options: the
    // whole output options as the window holds them, read anew for every
    // command (the window's adjustment asks adjustmentOfChosenPrinter()).
    PrintCommands(QWidget* window, const RecordSheet& sheet, std::function<OutputOptions()> options,
                  PrintJobHooks hooks = {});

    void printTypeA();               // 印刷 of type A, in the options' text order
    void printTypeB(PlateSize size); // 印刷 of type B trunk or branch
    void previewTypeA();             // プレビュー of type A
    void previewTypeB();             // プレビュー of type B, in the options' plate size
    // 印刷 of `kind` with the window's options as `change` leaves them: a
    // reprint's rows, text order and copies.
    void printWith(PlateKind kind, const std::function<void(OutputOptions&)>& change);

    // Prints and previews go onto label stock as the panel says (start, records,
    // copies), each printer with its own adjustment; a print first lists the texts
    // that run past their plates and goes on only when the user says so. A
    // print or preview of the selected rows with none selected does nothing.
    void attachLabelStock(LabelStockPanel* panel,
                          std::unique_ptr<PrinterAdjustments> adjustments = std::make_unique<PrinterAdjustments>());
    // The options as the window holds them now.
    OutputOptions options() const { return options_(); }
    // The adjustment of the printer the last print dialog chose.
    PageAdjustment adjustmentOfChosenPrinter() const;
    // The label stock picture shows the plates of `kind`: the window calls it
    // when the type B size changes; every print and preview shows its own.
    void showPlateKind(PlateKind kind);
    void printCalibration(PlateKind kind); // テスト印刷
    void checkFit();                       // はみ出し確認, for the kinds the group's choice names
    void openCalibration();                // 位置調整…
    // How many plates the panel's choice prints, for its picture.
    int plateCountOfChoice() const;
    // Sets 開始位置 to where the last print on the panel's stock stopped: the
    // list's (listNextLabel), else the printer's (see proposedStart). Called
    // when a list is opened and after each print; a change of stock proposes
    // too unless the user typed a start of their own since the last proposal.
    void proposeStart();

    // Replaces the print dialog and warning hooks, for tests.
    void setJobHooks(PrintJobHooks hooks) { hooks_ = std::move(hooks); }

    // Asks whether to print although texts run past their plates; tests answer.
    std::function<bool(const QString& report)> confirmOverlong;
    // Shows a message about the label stock choice or the fit check; tests read it.
    std::function<void(const QString& message)> inform;
    // The open list's file, for the print job's name; none for a new list.
    std::function<QString()> listFile;
    // Lists the printers of the calibration dialog; tests give their own.
    std::function<QStringList()> printerNames;
    // Asked before the print dialog, once the plates are known: false stops the print.
    std::function<bool(const PlatePrint& plates, const OutputOptions& options)> beforePrint;
    // Where the open list's last print on a stock stopped; none when not known.
    std::function<std::optional<int>(PlateKind kind)> listNextLabel;
    // Told once the pages went to `target`: a printer's name or the PDF file.
    std::function<void(const PlatePrint& plates, const OutputOptions& options, const QString& target)> printed;
    // A printer's printable area by its name; none for an unknown printer (and
    // the PDF file). Tests give a table of their own.
    std::function<std::optional<PrintableArea>(const QString& printerName)> printableAreaOf;
    // Asks, after the print dialog, whether to print although the plates run
    // past the chosen printer's printable area; tests answer.
    std::function<bool(const QString& report)> confirmOutsideArea;

private:
    // A print job; confirmPrinter, when given, is asked once the dialog chose the printer.
    PrintJob job(std::function<bool(const QPrinter&)> confirmPrinter = {});
    // The printer a print is about to go to: its adjustment applies from now on.
    void choose(const QPrinter& printer);
    // Asks whether to go on when `plates` run past the chosen printer's area.
    std::function<bool(const QPrinter&)> areaConfirmation(const PlatePrint& plates, const OutputOptions& options);
    // The plates of `kind`, or none after telling why.
    std::unique_ptr<PlatePrint> platesToPrint(PlateKind kind, const OutputOptions& options);
    OutputOptions optionsFor(PlateKind kind);
    void print(PlateKind kind, const OutputOptions& options);
    void preview(PlateKind kind);
    // The panel's choice as a selection, for its picture; none when it prints nothing.
    std::optional<PlateSelection> selectionOfChoice() const;
    // The printer the proposal is for: the one chosen last in this run, else the last print's.
    QString printerOfProposal() const;

    QWidget* window_;
    const RecordSheet& sheet_;
    std::function<OutputOptions()> options_;
    PrintJobHooks hooks_;
    LabelStockPanel* stockPanel_ = nullptr;
    std::unique_ptr<PrinterAdjustments> adjustments_;
    std::unique_ptr<PrinterNextLabels> printerNextLabels_;
    QString chosenPrinter_;
    QString target_; // where the last print dialog sent the pages
    int proposedStart_ = 1; // the start last proposed (a fresh sheet before any)
};

// A resolution hook that writes "1200 [DPI]"-style texts into the window's
// labels (Label1 across, Label2 down); a missing label is left out.
std::function<void(const PrinterResolution&)> showResolutionIn(QLabel* across, QLabel* down);
