/*
 * Maps plate kinds to register plates and connects a list's register to the output options. The
 * three callbacks installed by applyRegister capture the list by reference and ask ListPrints one
 * row at a time. printedOf copies a finished print's kind, order, selection and rows into the job
 * the register keeps.
 */
#include "RegisterOptions.h"

RegisterPlate registerPlateOf(PlateKind kind)
{
    switch (kind) {
    case PlateKind::TypeA: return RegisterPlate::TypeA;
    case PlateKind::TypeBTrunk: return RegisterPlate::Trunk;
    case PlateKind::TypeBBranch: break;
    }
    // TypeBBranch breaks out of the switch to reach this return, so it shares the Branch result
    // with any value the switch does not name.
    return RegisterPlate::Branch;
}

void applyRegister(OutputOptions& options, const ListRegister& list)
{
    // A row is left out when the register would output nothing for it alone.
    options.leftOut = [&list](int row) { return ListPrints::rowsToOutput(list, {row}).empty(); };
    options.unneeded = [&list](int row) { return ListPrints::isUnneeded(list, row); };
    options.rowsNeedingPlates = [&list](PlateKind kind) {
        return ListPrints::rowsNeedingPlates(list, registerPlateOf(kind));
    };
}

ListPrints::Printed printedOf(const PlatePrint& plates, const OutputOptions& options, const QString& target,
                              bool workbook)
{
    ListPrints::Printed printed;
    printed.kind = registerPlateOf(plates.kind());
    printed.order = options.order;
    printed.workbook = workbook;
    printed.target = target;
    printed.startLabel = plates.selection().startPosition;
    printed.copies = plates.selection().copies;
    printed.rows = plates.rows();
    // Only a print that is not a workbook records the label position the next print starts at.
    if (!workbook)
        printed.nextLabel = plates.sequence().nextFreePosition();
    return printed;
}
