// tagrio-cli print: the direct prints sent to a printer of the print system,
// through the same page set-up and print as the window's print buttons, with
// the printer's own adjustment from the user's settings unless --offset or
// --scale say otherwise.
#include "CliCommandRuns.h"
#include "CliOutputOptions.h"
#include "CliRegister.h"
#include "print/NextLabels.h"
#include "print/PrintJobName.h"
#include "print/PrintSystem.h"
#include "print/PrinterAdjustments.h"
#include "print/PrinterOutput.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The printer named, or the system's default when none is; a printer the
// print system does not offer is refused with its reason.
QPrinterInfo printerNamed(const QString& name)
{
    const QPrinterInfo info = name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    if (!info.isNull())
        return info;
    throw PrinterOutput::refusedPrint(
        PrintSystem::refusalOf(name).value_or(QStringLiteral("プリンター %1 が見つかりません").arg(name)));
}

} // namespace

int runPrint(const CliCommandLine& line, QTextStream& out)
{
    line.requirePositional(2, 2);
    const OutputKind kind = line.outputKind(0, {OutputKind::TypeA, OutputKind::TypeBTrunk, OutputKind::TypeBBranch});
    line.today();
    const QString file = line.positional[1];
    const auto document = line.document(file);
    OutputOptions options = outputOptionsOf(line, *document);
    const QPrinterInfo info = printerNamed(line.value(u"printer"_qs).value_or(QString()));
    if (!line.value(u"offset"_qs) && !line.value(u"scale"_qs)) {
        const PageAdjustment stored = PrinterAdjustments().of(info.printerName());
        options.adjustment = [stored] { return stored; };
    }
    QTextStream err(stderr);
    CliRegister cliRegister(line, *document, err);
    cliRegister.apply(options);
    cliRegister.warnOfDuplicateNumbers();
    const auto plates = platesOrFailure(options, document->sheet(), plateKindOf(kind));
    for (const QString& change : cliRegister.changesOf(*plates, options))
        err << change << '\n';
    QPrinter printer(info, QPrinter::HighResolution);
    PrinterOutput::printDocument(printer, plates->pages(), printJobName(plateKindOf(kind), file));
    cliRegister.record(printedOf(*plates, options, printer.printerName()));
    PrinterNextLabels().remember(printer.printerName(), plates->kind(), plates->sequence().nextFreePosition());
    out << printer.printerName() << '\n';
    return 0;
}
