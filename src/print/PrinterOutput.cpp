#include "PrinterOutput.h"

#include "LayoutSurface.h"
#include "PageSource.h"
#include "PainterSurface.h"
#include "PrintSystem.h"
#include "WrittenPdfCheck.h"
#include "sheet/Failure.h"
#include "sheet/FileWrite.h"

#include <QFile>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <optional>

QString PrinterResolution::labelText(int dotsPerInch)
{
    return QString::number(dotsPerInch) + QStringLiteral(" [DPI]");
}

namespace PrinterOutput {
namespace {

[[noreturn]] void fail()
{
    throw Failure(kPrintFailureMessage);
}

// Qt's PDF and CUPS engines cannot abort a job they have begun: the document
// is ended, and the file it wrote, if any, removed.
void abandon(QPrinter& printer, QPainter& painter)
{
    printer.abort();
    if (painter.isActive())
        painter.end();
    if (!printer.outputFileName().isEmpty())
        QFile::remove(printer.outputFileName());
}

} // namespace

int drawingResolution(int printerDotsPerInch)
{
    if (printerDotsPerInch > 0 && printerDotsPerInch % kLayoutUnitsPerInch == 0)
        return printerDotsPerInch;
    return kDefaultDotsPerInch;
}

namespace {

// Qt refuses margins below the printer's minimum and keeps the ones it had:
// those of the printer the dialog showed first, or typed in the dialog. The
// minimum of the printer now chosen is asked for and checked instead.
void setHardwareMargins(QPrinter& printer)
{
    printer.setFullPage(false);
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF minimum = layout.minimumMargins();
    if (!printer.setPageMargins(minimum, layout.units()))
        fail();
    const QMarginsF set = printer.pageLayout().margins();
    constexpr double kTolerance = 0.01;
    if (std::abs(set.left() - minimum.left()) > kTolerance || std::abs(set.top() - minimum.top()) > kTolerance)
        fail();
}

// The print system's own options, which Qt's CUPS engine sends with the job.
// The dialog's プロパティ can put several pages on a sheet or scale them;
// plates are only right at one page per sheet and 100 %.
constexpr auto kCupsOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

void forceOnePagePerSheet(QPrinter& printer)
{
    QPrintEngine* engine = printer.printEngine();
    if (!engine || printer.outputFormat() != QPrinter::NativeFormat)
        return;
    const QStringList given = engine->property(kCupsOptionsProperty).toStringList();
    static const QList<std::pair<QString, QString>> kForced = {
        {u"number-up"_qs, u"1"_qs},   {u"fit-to-page"_qs, u"false"_qs}, {u"scaling"_qs, u"100"_qs},
        {u"print-scaling"_qs, u"none"_qs}, {u"page-border"_qs, u"none"_qs},
    };
    QStringList options;
    for (qsizetype i = 0; i + 1 < given.size(); i += 2) {
        const bool forced = std::any_of(kForced.begin(), kForced.end(), [&](const auto& option) { return option.first == given[i]; });
        if (!forced)
            options << given[i] << given[i + 1];
    }
    for (const auto& [name, value] : kForced)
        options << name << value;
    engine->setProperty(kCupsOptionsProperty, options);
}

} // namespace

Failure refusedPrint(const QString& reason)
{
    return Failure(kPrintFailureMessage + u'\n' + QStringLiteral("印刷できませんでした: ") + reason);
}

PrinterResolution setUpPage(QPrinter& printer)
{
    if (!printer.isValid())
        fail();
    if (!printer.setPageSize(QPageSize(QPageSize::A4)) || !printer.setPageOrientation(QPageLayout::Portrait))
        fail();
    setHardwareMargins(printer);
    forceOnePagePerSheet(printer);
    const int dotsPerInch = drawingResolution(printer.resolution());
    if (printer.resolution() != dotsPerInch)
        printer.setResolution(dotsPerInch);
    const PrinterResolution resolution{printer.logicalDpiX(), printer.logicalDpiY()};
    if (!LayoutFactors::forResolution(resolution.across, resolution.down).canDraw())
        fail();
    return resolution;
}

std::vector<int> pagesToPrint(const QPrinter& printer, int pageCount)
{
    const QPageRanges ranges = printer.pageRanges();
    const bool everyPage = printer.printRange() != QPrinter::PageRange || ranges.isEmpty();
    std::vector<int> pages;
    for (int page = 1; page <= pageCount; ++page) {
        if (everyPage || ranges.contains(page))
            pages.push_back(page);
    }
    return pages;
}

namespace {

// How far a document got. A document begun is always ended, so whatever was
// drawn before a failure comes out, as on paper.
enum class Drawn { All, Cancelled, Partly, Nothing };

// Draws the chosen pages as one document. shownFile names the file being
// written, for the message of a PDF cut short (which throws).
Drawn drawPages(QPrinter& printer, const PageSource& pages, const std::vector<int>& chosen,
                const PageProgress& progress, const QString& shownFile)
{
    const LayoutFactors factors = LayoutFactors::forResolution(printer.logicalDpiX(), printer.logicalDpiY());
    const int pagesToDraw = static_cast<int>(chosen.size());
    QPainter painter;
    if (!painter.begin(&printer))
        return Drawn::Nothing;
    try {
        PainterSurface surface(painter, factors);
        for (int drawn = 1; drawn <= pagesToDraw; ++drawn) {
            pages.drawPage(surface, chosen[static_cast<size_t>(drawn - 1)]);
            if (progress && !progress(drawn, pagesToDraw)) {
                abandon(printer, painter);
                return Drawn::Cancelled;
            }
            if (drawn < pagesToDraw && !printer.newPage())
                fail();
        }
    } catch (...) {
        painter.end();
        // A page that could not be written out is a full disk, not a drawing fault.
        requireCompletePdf(printer.outputFileName(), shownFile);
        return Drawn::Partly;
    }
    const bool ended = painter.end() && printer.printerState() != QPrinter::Error;
    requireCompletePdf(printer.outputFileName(), shownFile);
    return ended ? Drawn::All : Drawn::Partly;
}

} // namespace

Outcome drawDocument(QPrinter& printer, const PageSource& pages, const PageProgress& progress)
{
    const LayoutFactors factors = LayoutFactors::forResolution(printer.logicalDpiX(), printer.logicalDpiY());
    if (!factors.canDraw())
        fail();
    if (!pages.hasRecords())
        throw Failure(kNothingToPrintMessage);
    const std::vector<int> chosen = pagesToPrint(printer, pages.pageCount());
    if (chosen.empty())
        throw Failure(kNothingToPrintMessage);
    const QString fileName = printer.outputFileName();
    // A file is drawn beside its target and put in place once ended: the
    // printer writes into the file it is given, which would replace the bytes
    // of every hard link to it, and a print that fails to begin or is
    // cancelled keeps the old file.
    std::optional<FileWrite::Output> output;
    if (!fileName.isEmpty()) {
        try {
            output.emplace(fileName, FileWrite::Contents::Output);
        } catch (const FileWrite::KeptFileRefusal&) {
            throw;
        } catch (const Failure& failure) {
            throw FileNotBegun(failure.message());
        }
        printer.setOutputFileName(output->partialPath());
    }
    const auto nameRestored = qScopeGuard([&] {
        if (output)
            printer.setOutputFileName(fileName);
    });
    const Drawn drawn = drawPages(printer, pages, chosen, progress, fileName);
    if (output && (drawn == Drawn::All || drawn == Drawn::Partly))
        output->commit();
    switch (drawn) {
    case Drawn::All:
        return Outcome::Printed;
    case Drawn::Cancelled:
        return Outcome::Cancelled;
    case Drawn::Partly:
    case Drawn::Nothing:
        break;
    }
    fail();
}

Outcome printDocument(QPrinter& printer, const PageSource& pages, const QString& jobName, const PageSetUp& setUp,
                      const PageProgress& progress)
{
    const PrinterResolution resolution = setUpPage(printer);
    if (setUp)
        setUp(resolution);
    printer.setDocName(jobName);
    const bool toPrinter = printer.outputFormat() == QPrinter::NativeFormat;
    if (toPrinter) {
        if (const auto refusal = PrintSystem::refusalOf(printer.printerName()))
            throw refusedPrint(*refusal);
    }
    const Outcome outcome = drawDocument(printer, pages, progress);
    if (toPrinter && outcome == Outcome::Printed) {
        if (const auto refusal = PrintSystem::lastJobRefusal(printer.printerName()))
            throw refusedPrint(*refusal);
    }
    return outcome;
}

} // namespace PrinterOutput
