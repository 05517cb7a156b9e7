// tagrio-cli pdf: the direct prints written to a PDF file, through the same
// page painters and print procedure as the window's print buttons.
#include "CliCommandRuns.h"
#include "CliOutputOptions.h"
#include "CliRegister.h"
#include "print/AdjustedPages.h"
#include "print/CalibrationPage.h"
#include "print/NextLabels.h"
#include "print/PrinterAdjustments.h"
#include "print/PrinterOutput.h"

#include <QFileInfo>
#include <QPrinter>

#include <array>
#include <memory>

namespace {

// A name accepted as the first argument in place of an output kind, with the plate kind whose
// calibration page it writes.
struct CalibrationName {
    const char16_t* name;
    PlateKind kind;
};
constexpr std::array kCalibrationNames = {
    CalibrationName{u"calibration-a", PlateKind::TypeA},
    CalibrationName{u"calibration-b-trunk", PlateKind::TypeBTrunk},
    CalibrationName{u"calibration-b-branch", PlateKind::TypeBBranch},
};

// The match is exact and case-sensitive. Any other name, including the empty string that
// positional.value(0) gives when no argument was passed, means no calibration.
std::optional<PlateKind> calibrationKind(const QString& name)
{
    for (const CalibrationName& known : kCalibrationNames) {
        if (name == QStringView(known.name))
            return known.kind;
    }
    return std::nullopt;
}

// The format, file name and resolution are set before the shared page set-up, and drawDocument
// then paints every page of the source into the PDF.
void writePdf(const QString& output, int dpi, const PageSource& pages)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(output);
    printer.setResolution(dpi);
    PrinterOutput::setUpPage(printer);
    PrinterOutput::drawDocument(printer, pages);
}

} // namespace

int runPdf(const CliCommandLine& line, QTextStream& out)
{
    const std::optional<PlateKind> calibration = calibrationKind(line.positional.value(0));
    // A calibration takes only its name; a print takes the kind and the record file, exactly two
    // arguments.
    line.requirePositional(calibration ? 1 : 2, calibration ? 1 : 2);
    if (calibration) // a calibration page has no records to choose or order
        line.requireOptionsAmong({u"output"_qs, u"dpi"_qs, u"offset"_qs, u"scale"_qs, u"settings"_qs, u"today"_qs});
    const QString output = line.output();
    const int dpi = line.dpi();
    if (calibration) {
        const PageAdjustment adjustment = pageAdjustmentOf(line);
        // A calibration page goes through the same offset and scale as printed plates, with the
        // adjustment captured by value.
        writePdf(output, dpi, AdjustedPages(CalibrationPage(*calibration), [adjustment] { return adjustment; }));
    } else {
        const OutputKind kind = line.outputKind(0, {OutputKind::TypeA, OutputKind::TypeBTrunk, OutputKind::TypeBBranch});
        // The returned date is not used; the call checks --today before the record file is read.
        line.today();
        const auto document = line.document(line.positional[1]);
        OutputOptions options = outputOptionsOf(line, *document);
        QTextStream err(stderr);
        CliRegister cliRegister(line, *document, err);
        // The register is applied before the plates are made, so removed cables, 不要 marks and
        // --changed shape the chosen records. The duplicate warning reaches stderr before anything
        // is written.
        cliRegister.apply(options);
        cliRegister.warnOfDuplicateNumbers();
        const auto plates = platesOrFailure(options, document->sheet(), plateKindOf(kind));
        // This list is empty unless --changed was given and a register was read.
        for (const QString& change : cliRegister.changesOf(*plates, options))
            err << change << '\n';
        writePdf(output, dpi, plates->pages());
        // The job is recorded only after the PDF has been written, with the file's absolute path
        // as the target.
        cliRegister.record(printedOf(*plates, options, QFileInfo(output).absoluteFilePath()));
        // The next free label position is remembered under the PDF printer's name, one entry per
        // plate kind.
        PrinterNextLabels().remember(PrinterAdjustments::pdfPrinterName(), plates->kind(),
                                     plates->sequence().nextFreePosition());
    }
    // Only the output path goes to stdout.
    out << output << '\n';
    return 0;
}
