// The main window's output panel: the workbooks, the prints and previews and
// the label stock group, wired to the panel's choices.
#include "MainWindow.h"

#include "ListRegisterKeeper.h"
#include "WorkbookJob.h"
#include "RecordSheetView.h"
#include "print/RegisterOptions.h"
#include "entry/EntryForm.h"
#include "print/SamplePictures.h"
#include "print/ui/LabelStockPanel.h"
#include "print/ui/PrintCommands.h"
#include "spreadsheet/ui/SpreadsheetOutputs.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// The output panel's choices, read when an output runs.
TextOrder chosenTextOrder(const MainWindowControls& c)
{
    // The first checked choice wins; with neither order choice checked the order is Standard.
    if (c.fromToOrderChoice->isChecked())
        return TextOrder::FromTo;
    if (c.toFromOrderChoice->isChecked())
        return TextOrder::ToFrom;
    return TextOrder::Standard;
}

PlateSize chosenPlateSize(const MainWindowControls& c)
{
    // Anything but a checked trunk choice counts as Branch.
    return c.trunkSizeChoice->isChecked() ? PlateSize::Trunk : PlateSize::Branch;
}

} // namespace

// printCommands_ must exist before attachLabelStock, connectRegisterToPrints and connectHistory,
// which all use it. spreadsheetOutputs_ must exist before connectRegisterToPrints sets its made
// hook.
void MainWindow::connectOutputs()
{
    const MainWindowControls& c = controls_;
    const MainWindowActions& a = actions_;
    spreadsheetOutputs_ = std::make_unique<SpreadsheetOutputs>(this, c.busyBanner, c.outputProgress);
    PrintJobHooks printHooks;
    printHooks.showResolution = showResolutionIn(c.resolutionXLabel, c.resolutionYLabel);
    // PrintCommands calls outputOptions() for its options, so each print reads the panel's choices
    // as they are when it runs.
    printCommands_ =
        new PrintCommands(this, document_.sheet(), [this] { return outputOptions(); }, std::move(printHooks));
    printCommands_->listFile = [this] { return document_.fileName(); };

    // Each panel button only triggers its action, so buttons and menu entries share one path into
    // the slots below.
    for (const auto& [button, action] :
         {std::pair{c.templateButton, a.createTemplate}, std::pair{c.typeAWorkbookButton, a.createTypeA},
          std::pair{c.typeBWorkbookButton, a.createTypeB}, std::pair{c.typeAPrintButton, a.printTypeA},
          std::pair{c.trunkPrintButton, a.printTrunk}, std::pair{c.branchPrintButton, a.printBranch},
          std::pair{c.typeAPreviewButton, a.previewTypeA}, std::pair{c.typeBPreviewButton, a.previewTypeB}})
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(a.createTemplate, &QAction::triggered, this, &MainWindow::createTemplateWorkbook);
    connect(a.createTypeA, &QAction::triggered, this, &MainWindow::createTypeAWorkbook);
    connect(a.createTypeB, &QAction::triggered, this, &MainWindow::createTypeBWorkbook);
    connect(a.printTypeA, &QAction::triggered, this, &MainWindow::printTypeA);
    connect(a.printTrunk, &QAction::triggered, this, &MainWindow::printTrunkPlates);
    connect(a.printBranch, &QAction::triggered, this, &MainWindow::printBranchPlates);
    // The previews need no step of the main window and go straight to printCommands_.
    connect(a.previewTypeA, &QAction::triggered, printCommands_, &PrintCommands::previewTypeA);
    connect(a.previewTypeB, &QAction::triggered, printCommands_, &PrintCommands::previewTypeB);
    // Only the trunk choice is watched; showPrintButtonForSize reads its state again on each
    // toggle.
    connect(c.trunkSizeChoice, &QRadioButton::toggled, this, &MainWindow::showPrintButtonForSize);
    attachLabelStock();
    connectRegisterToPrints();
    connectHistory();
    // The samples are drawn by the same painters that print.
    c.SamplePictureA->setPixmap(sampleTypeAPicture(c.SamplePictureA->size()));
    c.SamplePictureB->setPixmap(sampleTypeBPicture(c.SamplePictureB->size()));
}

void MainWindow::attachLabelStock()
{
    // In the output panel's free room right of the plate groups, above its icon.
    labelStock_ = new LabelStockPanel(controls_.outputPanel);
    labelStock_->setGeometry(540, 18, 504, 124);
    printCommands_->attachLabelStock(labelStock_);
}

// The trunk and branch print buttons share one place; the size choice shows one.
void MainWindow::showPrintButtonForSize()
{
    // Reads the trunk choice directly, so the result does not depend on which signal called it.
    // The printCommands_ check below lets it run before connectOutputs has made the print
    // commands.
    const bool trunk = controls_.trunkSizeChoice->isChecked();
    controls_.trunkPrintButton->setVisible(trunk);
    controls_.branchPrintButton->setVisible(!trunk);
    // The label stock picture shows the stock of the plate size chosen.
    if (printCommands_)
        printCommands_->showPlateKind(typeBKindOf(chosenPlateSize(controls_)));
}

OutputOptions MainWindow::outputOptions() const
{
    // Built from the panel's choices, the document's settings, the entry form's no-box text and
    // the label stock; applyRegister then gets the finished options with the list's register.
    OutputOptions options;
    options.order = chosenTextOrder(controls_);
    options.size = chosenPlateSize(controls_);
    options.captions = document_.settings();
    if (entryForm_)
        options.noBoxText = entryForm_->noBoxText();
    if (labelStock_) {
        options.stock = labelStock_->choice();
        // 選択した行: the rows selected in the record grid.
        if (const auto selected = controls_.recordGrid->selectedSheetRows()) {
            // std::max keeps the header row, sheet row 0, out of the rows; a selection of sheet
            // rows 2 to 4 adds 2, 3 and 4.
            for (int row = std::max(selected->first, 1); row <= selected->second; ++row)
                options.stock.selectedRows.push_back(row);
        }
    }
    // Stored as a function, so the chosen printer's adjustment is looked up only when asked for.
    // It captures the printCommands_ pointer, not the window.
    options.adjustment = [commands = printCommands_] { return commands->adjustmentOfChosenPrinter(); };
    applyRegister(options, listRegister_->list());
    return options;
}

void MainWindow::connectRegisterToPrints()
{
    // Before the print dialog: numbers two records share, and for a print of
    // what changed, what each new plate changes.
    printCommands_->beforePrint = [this](const PlatePrint& plates, const OutputOptions& options) {
        QStringList questions;
        QStringList details;
        // Duplicate numbers are checked over the whole sheet, not only the rows about to print.
        if (const auto duplicates = ListPrints::duplicateNumbers(document_.sheet()); !duplicates.empty()) {
            questions << ListPrints::duplicateNumbersHeading();
            details << ListPrints::duplicateNumbersReport(duplicates);
        }
        if (options.stock.records == LabelStockChoice::Records::Changed) {
            // The question counts the rows printed, e.g. 12 rows gives 12 枚.
            questions << u"%1 枚の名板を印刷します。前回の印刷からの変更:"_qs.arg(plates.rows().size());
            details << ListPrints::changesBeforePrint(listRegister_->list(), registerPlateOf(plates.kind()),
                                                      options.order, plates.rows());
        }
        // A reprint always asks, even with no changes, and then states that nothing changed since
        // the last print.
        if (options.reprint != OutputOptions::Reprint::None) {
            const QStringList changes = ListPrints::changesBeforePrint(
                listRegister_->list(), registerPlateOf(plates.kind()), options.order, plates.rows());
            questions << u"%1 件の名板を再印刷します。"_qs.arg(plates.rows().size());
            details << (changes.isEmpty() ? u"前回の印刷から変更はありません。"_qs
                                          : u"前回の印刷からの変更:\n"_qs + changes.join(u'\n'));
        }
        if (questions.isEmpty() || !prompts_.confirmPrint)
            return true;
        return prompts_.confirmPrint(questions.join(u'\n') + u"\n印刷しますか？"_qs, details.join(u'\n'));
    };
    printCommands_->printed = [this](const PlatePrint& plates, const OutputOptions& options, const QString& target) {
        // Each finished print enters the list's register as built by printedOf from the plates,
        // options and target.
        listRegister_->recordPrint(printedOf(plates, options, target));
    };
    // 開始位置 proposes where the list's last print on the stock stopped.
    printCommands_->listNextLabel = [this](PlateKind kind) {
        // The next label comes from the register's cables for the register plate matching this
        // kind.
        return listRegister_->list().cables.nextLabel(registerPlateOf(kind));
    };
    // Each time a list is opened, proposeStart runs again for that list.
    connect(listRegister_, &ListRegisterKeeper::opened, printCommands_, &PrintCommands::proposeStart);
    spreadsheetOutputs_->made = [this](const WorkbookOutput& output, const QString& path) {
        // A workbook with no rows is not recorded; others enter the register as a job built by
        // workbookJob.
        if (!output.rows.empty())
            listRegister_->recordPrint(workbookJob(output, path));
    };
}

// A spreadsheet output that reached the user closes the output panel.
void MainWindow::createTemplateWorkbook()
{
    // toggleOutputPanel runs only when the output reports success; a cancelled or failed output
    // leaves the panel open.
    if (spreadsheetOutputs_->createTemplate(document_.settings().companyName(), today_))
        toggleOutputPanel();
}

void MainWindow::createTypeAWorkbook()
{
    const OutputOptions options = outputOptions();
    // Of the full options, only the rows left out and the unneeded ones go to the workbook, as a
    // pair.
    if (spreadsheetOutputs_->createTypeA(document_.sheet(), document_.settings(), {options.leftOut, options.unneeded}))
        toggleOutputPanel();
}

void MainWindow::createTypeBWorkbook()
{
    const OutputOptions options = outputOptions();
    // The type B workbook also takes the no-box text and the plate size chosen in the panel.
    if (spreadsheetOutputs_->createTypeB(document_.sheet(), options.noBoxText, options.size,
                                         {options.leftOut, options.unneeded}))
        toggleOutputPanel();
}

// The print slots only forward to printCommands_; trunk and branch differ only in the size passed.
void MainWindow::printTypeA() { printCommands_->printTypeA(); }
void MainWindow::printTrunkPlates() { printCommands_->printTypeB(PlateSize::Trunk); }
void MainWindow::printBranchPlates() { printCommands_->printTypeB(PlateSize::Branch); }
