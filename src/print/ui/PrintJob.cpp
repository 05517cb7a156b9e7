/*
 * Runs one print or one preview of a PageSource, with each step that involves the user going
 * through a hook. The constructor fills any hook left empty with the real dialog or message box.
 * print first checks that there are records, then lets choosePrinter set up a high-resolution
 * QPrinter and optionally asks confirmPrinter. setUpAndDraw then hands the pages to
 * PrinterOutput::printDocument while a progress window runs. Exceptions are turned into warnings
 * through the warn hook, so callers only ever see true or false. The preview's print action reruns
 * print with the same pages and job name.
 */
#include "PrintJob.h"

#include "PrinterPropertiesAsPrinted.h"
#include "PreviewDialog.h"
#include "PrintProgress.h"
#include "print/LastPrintDestination.h"
#include "print/PageSource.h"
#include "sheet/Failure.h"
#include "ui/MessageBoxes.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Without it the dialog silently offers only a PDF file, as if that were the printer.
const QString kNoPrinterMessage = QStringLiteral(
    "利用できるプリンターがありません（印刷システムが動いていないか、プリンターが登録されていません）。\n"
    "PDF ファイルへの出力だけができます。");

} // namespace

PrintJob::PrintJob(QWidget* parent, PrintJobHooks hooks) : parent_(parent), hooks_(std::move(hooks))
{
    if (!hooks_.choosePrinter) {
        // The lambda captures this and reads hooks_.noPrinter only when it runs, which is after
        // the constructor below has filled that hook, so the call at the next line never meets an
        // empty hook.
        hooks_.choosePrinter = [this, parent](QPrinter& printer) {
            // With no printer the message is shown, but the dialog still opens so that PDF output
            // stays possible.
            if (QPrinterInfo::availablePrinterNames().isEmpty())
                hooks_.noPrinter(kNoPrinterMessage);
            // The dialog starts at the last destination used; that destination is stored again
            // only when the dialog is accepted.
            LastPrintDestination last;
            last.applyTo(printer);
            // Plates always go out on A4 portrait: the dialog starts from it,
            // and its プロパティ shows it for a printer whose driver starts elsewhere.
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            // Kept alive only for the dialog's exec: its application-wide event filter is
            // installed on construction and removed on destruction, so the プロパティ adjustments
            // happen only while this dialog is open.
            const PrinterPropertiesAsPrinted propertiesAsPrinted;
            QPrintDialog dialog(&printer, parent);
            // A cancelled dialog returns false and leaves the remembered destination unchanged.
            if (dialog.exec() != QDialog::Accepted)
                return false;
            last.remember(printer);
            return true;
        };
    }
    if (!hooks_.warn) {
        hooks_.warn = [parent](const QString& message) {
            UiStyle::showMessage(parent, QMessageBox::Warning, QStringLiteral("警告"), message, QMessageBox::Yes);
        };
    }
    if (!hooks_.noPrinter) {
        hooks_.noPrinter = [parent](const QString& message) {
            UiStyle::showMessage(parent, QMessageBox::Information, QStringLiteral("印刷"), message);
        };
    }
    // showResolution gets a no-op so setUp can call it unconditionally; printerChosen and
    // confirmPrinter stay optional and are checked before each call.
    if (!hooks_.showResolution)
        hooks_.showResolution = [](const PrinterResolution&) {};
}

bool PrintJob::setUpAndDraw(QPrinter& printer, const PageSource& pages, const QString& jobName)
{
    try {
        // The page count is taken over the printer's chosen range, so the progress window counts
        // only the pages that will actually be drawn.
        const int pagesToDraw = static_cast<int>(PrinterOutput::pagesToPrint(printer, pages.pageCount()).size());
        PrintProgress progress(parent_, pagesToDraw);
        // printDocument calls this with the printer's resolution, and the window hooks hear of it
        // before drawing begins.
        const auto setUp = [&](const PrinterResolution& resolution) {
            hooks_.showResolution(resolution);
            if (hooks_.printerChosen)
                hooks_.printerChosen(printer);
        };
        const auto outcome = PrinterOutput::printDocument(printer, pages, jobName, setUp,
                                                          [&progress](int drawn, int) { return progress.pageDrawn(drawn); });
        // Any outcome other than Printed returns false without a warning; only exceptions produce
        // one.
        return outcome == PrinterOutput::Outcome::Printed;
    } catch (const PrinterOutput::FileNotBegun&) {
        hooks_.warn(kPrintFailureMessage);
    } catch (const Failure& failure) {
        hooks_.warn(failure.message());
    } catch (...) {
        // Whatever went wrong, the user learns that nothing (or not all) was printed.
        hooks_.warn(kPrintFailureMessage);
    }
    return false;
}

bool PrintJob::hasSomethingToPrint(const PageSource& pages)
{
    if (pages.hasRecords())
        return true;
    hooks_.warn(kNothingToPrintMessage);
    return false;
}

bool PrintJob::print(const PageSource& pages, const QString& jobName)
{
    // An empty list is warned about before any printer is created.
    if (!hasSomethingToPrint(pages))
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // A hook that throws is reported with the generic failure message instead of escaping to the
    // caller.
    try {
        if (!hooks_.choosePrinter(printer))
            return false;
        if (hooks_.confirmPrinter && !hooks_.confirmPrinter(printer))
            return false;
    } catch (...) {
        hooks_.warn(kPrintFailureMessage);
        return false;
    }
    return setUpAndDraw(printer, pages, jobName);
}

void PrintJob::preview(const PageSource& pages, const QString& jobName)
{
    if (!hasSomethingToPrint(pages))
        return;
    // The preview's print action holds pages by reference. This is sound only because exec blocks
    // until the dialog has closed, while pages outlives the call; jobName is copied.
    PreviewDialog dialog(pages, [this, &pages, jobName] { print(pages, jobName); }, parent_);
    dialog.exec();
}
