// tagrio-cli printers: the printers of the print system with the area each
// can print on an A4 sheet, so a list can be checked against a printer
// before label stock goes through it.
#include "CliCommandRuns.h"
#include "print/PrintSystem.h"
#include "print/PrintableArea.h"
#include "print/PrinterOutput.h"

int runPrinters(const CliCommandLine& line, QTextStream& out)
{
    line.requirePositional(0, 0);
    const std::vector<PrintableArea> areas = PrintableArea::ofEveryPrinter();
    if (areas.empty())
        throw Failure(PrintSystem::refusalOf({}).value_or(QStringLiteral("プリンターが登録されていません")));
    for (const PrintableArea& area : areas)
        out << area.line() << '\n';
    return 0;
}
