/*
 * Runs the print, preview, fit check and calibration commands. A print goes through platesToPrint,
 * which switches the stock panel to the plate kind and builds the plates from the options. It then
 * asks the overlong-text and beforePrint hooks, and hands the pages to a PrintJob. That job's
 * printerChosen hook records the printer key and target, and its confirmPrinter hook checks the
 * printable area. After a successful print the printed hook is told; with a panel attached, the
 * next free position is also remembered per printer and kind and proposed as the new start. Until
 * attachLabelStock runs, the panel checks, proposals and counts are skipped, and adjustments_ and
 * printerNextLabels_ stay null.
 */
#include "PrintCommands.h"

#include "CalibrationDialog.h"
#include "LabelStockPanel.h"
#include "print/AdjustedPages.h"
#include "print/CalibrationPage.h"
#include "print/FitCheckReport.h"
#include "print/LastPrintDestination.h"
#include "print/NextLabels.h"
#include "print/PrintableAreaCheck.h"
#include "print/PrintJobName.h"
#include "ui/MessageBoxes.h"

#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

namespace {

// Asks `question` with a check's findings below it; true when the user prints anyway.
std::function<bool(const QString& report)> askingToPrintAnyway(QWidget* window, const QString& question)
{
    // Returns true only for Yes. No is the default button, so pressing Enter declines.
    return [window, question](const QString& report) {
        return UiStyle::showMessage(window, QMessageBox::Warning, QStringLiteral("確認"), question,
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No, report)
               == QMessageBox::Yes;
    };
}

} // namespace

PrintCommands::PrintCommands(QWidget* window, const RecordSheet& sheet, std::function<OutputOptions()> options,
                             PrintJobHooks hooks)
    : QObject(window), window_(window), sheet_(sheet), options_(std::move(options)), hooks_(std::move(hooks))
{
}

void PrintCommands::choose(const QPrinter& printer)
{
    // The key selects the adjustment and the remembered next label. The target prefers the output
    // file name, so a PDF print reports its file rather than a printer.
    chosenPrinter_ = PrinterAdjustments::keyOf(printer);
    target_ = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

PrintJob PrintCommands::job(std::function<bool(const QPrinter&)> confirmPrinter)
{
    PrintJobHooks hooks = hooks_;
    // Records the printer before any earlier hook runs. Because only the copy is changed, hooks_
    // is never wrapped twice across calls.
    hooks.printerChosen = [this, earlier = hooks_.printerChosen](const QPrinter& printer) {
        choose(printer);
        if (earlier)
            earlier(printer);
    };
    // Without one, the job keeps whatever confirmPrinter hooks_ already holds.
    if (confirmPrinter)
        hooks.confirmPrinter = std::move(confirmPrinter);
    return PrintJob(window_, hooks);
}

std::function<bool(const QPrinter&)> PrintCommands::areaConfirmation(const PlatePrint& plates,
                                                                     const OutputOptions& options)
{
    // The area check belongs to the label stock group, as the fit check does.
    if (!stockPanel_)
        return {};
    // plates is captured by reference, so the job must finish before the PlatePrint goes away;
    // print and preview keep it alive until then.
    return [this, &plates, options](const QPrinter& printer) {
        // Measured with the adjustment of the printer the dialog chose, as it will print.
        choose(printer);
        const auto area = printableAreaOf(chosenPrinter_);
        // An unknown printer or a PDF file has no area, so printing goes on without asking.
        if (!area)
            return true;
        const QString report = printableAreaReport(plates.pages(), plates.kind(), *area, options.adjustment());
        // An empty report means every plate fits.
        return report.isEmpty() || confirmOutsideArea(report);
    };
}

std::unique_ptr<PlatePrint> PrintCommands::platesToPrint(PlateKind kind, const OutputOptions& options)
{
    showPlateKind(kind);
    // For example, selected rows with none selected: nothing prints and no message is shown.
    if (options.stock.selectsNothing())
        return nullptr;
    auto plates = platesFor(options, sheet_, kind);
    if (const ChoiceProblem* problem = std::get_if<ChoiceProblem>(&plates)) {
        inform(problem->message);
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<PlatePrint>>(plates));
}

void PrintCommands::print(PlateKind kind, const OutputOptions& options)
{
    const std::unique_ptr<PlatePrint> plates = platesToPrint(kind, options);
    if (!plates)
        return;
    // The fit check belongs to the label stock group; without it a print goes straight on.
    if (stockPanel_) {
        // A print stops here only when texts run over and the user declines.
        const std::vector<OverlongText> overlong = plates->overlongTexts();
        if (!overlong.empty() && !confirmOverlong(overlongReport(overlong)))
            return;
    }
    // Runs after the overlong question and before the print dialog opens.
    if (beforePrint && !beforePrint(*plates, options))
        return;
    // When the job returns false, nothing is reported, remembered or proposed.
    if (!job(areaConfirmation(*plates, options)).print(plates->pages(), printJobName(kind, listFile ? listFile() : QString())))
        return;
    if (printed)
        printed(*plates, options, target_);
    if (printerNextLabels_) {
        // chosenPrinter_ was updated by choose() during this job, and proposeStart reads it back
        // through printerOfProposal.
        printerNextLabels_->remember(chosenPrinter_, kind, plates->sequence().nextFreePosition());
        proposeStart();
    }
}

void PrintCommands::preview(PlateKind kind)
{
    const OutputOptions options = options_();
    if (const std::unique_ptr<PlatePrint> plates = platesToPrint(kind, options))
        job(areaConfirmation(*plates, options)).preview(plates->pages(), printJobName(kind, listFile ? listFile() : QString()));
}

// The stock a print is for is shown first: that proposes its start, which the options then read.
OutputOptions PrintCommands::optionsFor(PlateKind kind)
{
    showPlateKind(kind);
    return options_();
}

void PrintCommands::printTypeA() { print(PlateKind::TypeA, optionsFor(PlateKind::TypeA)); }
void PrintCommands::printTypeB(PlateSize size) { print(typeBKindOf(size), optionsFor(typeBKindOf(size))); }

void PrintCommands::printWith(PlateKind kind, const std::function<void(OutputOptions&)>& change)
{
    // change runs after the start has been proposed, so a reprint can still replace it.
    OutputOptions options = optionsFor(kind);
    change(options);
    print(kind, options);
}

void PrintCommands::previewTypeA() { preview(PlateKind::TypeA); }
void PrintCommands::previewTypeB() { preview(typeBKindOf(options_().size)); }

void PrintCommands::attachLabelStock(LabelStockPanel* panel, std::unique_ptr<PrinterAdjustments> adjustments)
{
    stockPanel_ = panel;
    adjustments_ = std::move(adjustments);
    // Next free positions are remembered only from this point on.
    printerNextLabels_ = std::make_unique<PrinterNextLabels>();
    // Each default fills in only a hook that is still empty, so hooks set earlier (as tests do)
    // win.
    if (!confirmOverlong)
        confirmOverlong = askingToPrintAnyway(window_, QStringLiteral("枠からはみ出す文字があります。このまま印刷しますか？"));
    if (!inform)
        inform = [this](const QString& message) {
            UiStyle::showMessage(window_, QMessageBox::Information, QStringLiteral("確認"), message);
        };
    if (!printerNames)
        printerNames = [] { return QPrinterInfo::availablePrinterNames(); };
    if (!printableAreaOf)
        printableAreaOf = &PrintableArea::ofPrinter;
    if (!confirmOutsideArea)
        confirmOutsideArea =
            askingToPrintAnyway(window_, QStringLiteral("プリンターの印刷範囲からはみ出します。このまま印刷しますか？"));
    connect(panel->checkButton, &QPushButton::clicked, this, &PrintCommands::checkFit);
    connect(panel->calibrateButton, &QPushButton::clicked, this, &PrintCommands::openCalibration);
    // The last sheet counts as filled only for the default selection.
    const auto showCount = [this] {
        const std::optional<PlateSelection> selection = selectionOfChoice();
        stockPanel_->showPlateCount(plateCountOfChoice(), selection && selection->isDefault());
    };
    connect(panel, &LabelStockPanel::choiceChanged, this, showCount);
    // Drawn once now, so the picture is right before the first change.
    showCount();
}

void PrintCommands::showPlateKind(PlateKind kind)
{
    if (!stockPanel_ || stockPanel_->plateKind() == kind)
        return;
    // For example, if the last proposal was 5 and the box shows 9, the 9 is kept; if it still
    // shows 5, a proposal for the new kind replaces it.
    const bool typedByUser = stockPanel_->startBox->value() != proposedStart_;
    stockPanel_->setPlateKind(kind);
    if (!typedByUser)
        proposeStart();
}

std::optional<PlateSelection> PrintCommands::selectionOfChoice() const
{
    if (!stockPanel_)
        return std::nullopt;
    OutputOptions chosen = options();
    const PlateKind kind = stockPanel_->plateKind();
    const int start = chosen.stock.startPosition;
    chosen.stock.startPosition = 1; // the count does not depend on it; a start past a smaller sheet must not hide it
    auto selection = plateSelectionOf(chosen, sheet_, kind);
    PlateSelection* made = std::get_if<PlateSelection>(&selection);
    if (!made)
        return std::nullopt;
    // For example, a start of 20 on a 12-plate sheet shows as 12.
    made->startPosition = std::clamp(start, 1, platesPerPage(kind));
    return *made;
}

int PrintCommands::plateCountOfChoice() const
{
    const std::optional<PlateSelection> made = selectionOfChoice();
    // Rows times copies: 4 rows with 3 copies gives 12 plates, and no selection gives 0.
    return made ? static_cast<int>(rowsOf(*made, sheet_).size()) * made->copies : 0;
}

QString PrintCommands::printerOfProposal() const
{
    return chosenPrinter_.isEmpty() ? LastPrintDestination().printerKey() : chosenPrinter_;
}

void PrintCommands::proposeStart()
{
    if (!stockPanel_)
        return;
    const PlateKind kind = stockPanel_->plateKind();
    const std::optional<int> fromList = listNextLabel ? listNextLabel(kind) : std::nullopt;
    // Kept so showPlateKind can tell a proposed start from one the user typed.
    proposedStart_ = proposedStart(fromList, printerNextLabels_->of(printerOfProposal(), kind), kind);
    // If the value changes, this emits valueChanged and so triggers a recount.
    stockPanel_->startBox->setValue(proposedStart_);
}

void PrintCommands::checkFit()
{
    // The printer the start is proposed for is the one the check measures.
    const QString printer = printerOfProposal();
    OutputOptions checked = options();
    // The adjustment of the proposal's printer is copied now, replacing the window's.
    checked.adjustment = [adjustment = adjustments_->of(printer)] { return adjustment; };
    // With no printer known, the report leaves the printable area out.
    const auto area = printer.isEmpty() ? std::nullopt : printableAreaOf(printer);
    inform(fitCheckReport(checked, sheet_, stockPanel_->fitCheckKinds(), area));
}

void PrintCommands::openCalibration()
{
    // The kind is read when テスト印刷 is clicked, not when the dialog opens.
    CalibrationDialog dialog(*adjustments_, printerNames(),
                             [this] { printCalibration(stockPanel_->plateKind()); }, window_);
    dialog.exec();
}

void PrintCommands::printCalibration(PlateKind kind)
{
    // The adjustment is read when the pages are drawn, after the dialog has chosen the printer and
    // the hook has set chosenPrinter_.
    job().print(AdjustedPages(CalibrationPage(kind), [this] { return adjustmentOfChosenPrinter(); }),
                calibrationJobName(kind));
}

PageAdjustment PrintCommands::adjustmentOfChosenPrinter() const
{
    // Without adjustments, a default PageAdjustment is used.
    return adjustments_ ? adjustments_->of(chosenPrinter_) : PageAdjustment{};
}

std::function<void(const PrinterResolution&)> showResolutionIn(QLabel* across, QLabel* down)
{
    // The hook may outlive a label the window has already destroyed.
    return [across = QPointer(across), down = QPointer(down)](const PrinterResolution& resolution) {
        if (across)
            across->setText(PrinterResolution::labelText(resolution.across));
        if (down)
            down->setText(PrinterResolution::labelText(resolution.down));
    };
}
