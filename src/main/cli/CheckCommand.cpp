// tagrio-cli check: the texts a plate would not show whole, one line each, so
// they can be shortened before label stock is wasted: record, line, millimetres
// past the cell or frame, and the characters left out. With --printer, also
// what falls outside that printer's printable area (with its adjustment, or
// --offset and --scale), and the shift that would bring it in.
#include "CliCommandRuns.h"
#include "CliOutputOptions.h"
#include "print/PrintableAreaCheck.h"
#include "print/PrinterAdjustments.h"
#include "print/PrinterOutput.h"
#include "print/PrintSystem.h"

int runCheck(const CliCommandLine& line, QTextStream& out)
{
    line.requirePositional(2, 2);
    if (!line.value(u"printer"_qs)) // where the plates land matters only against a printer
        line.requireOptionsAmong({u"records"_qs, u"order"_qs, u"no-box"_qs, u"settings"_qs, u"today"_qs});
    const OutputKind kind = line.outputKind(0, {OutputKind::TypeA, OutputKind::TypeBTrunk, OutputKind::TypeBBranch});
    line.today();
    const auto document = line.document(line.positional[1]);
    OutputOptions options = outputOptionsOf(line, *document);
    std::optional<PrintableArea> area;
    if (const auto printer = line.value(u"printer"_qs)) {
        area = PrintableArea::ofPrinter(*printer);
        if (!area)
            throw Failure(PrintSystem::refusalOf(*printer).value_or(
                QStringLiteral("プリンター %1 が見つかりません").arg(*printer)));
        if (!line.value(u"offset"_qs) && !line.value(u"scale"_qs)) {
            const PageAdjustment stored = PrinterAdjustments().of(*printer);
            options.adjustment = [stored] { return stored; };
        }
    }
    const auto plates = platesOrFailure(options, document->sheet(), plateKindOf(kind));
    for (const OverlongText& text : plates->overlongTexts())
        out << text.recordNumber << '\t' << text.lineName << '\t' << QString::number(text.mmTooLong, 'f', 1) << '\t'
            << text.leftOut << '\n';
    if (area) {
        const QString report = printableAreaReport(plates->pages(), plateKindOf(kind), *area, options.adjustment());
        if (!report.isEmpty())
            out << report << '\n';
    }
    return 0;
}
