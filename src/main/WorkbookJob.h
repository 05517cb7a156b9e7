#pragma once

#include "register/ListPrints.h"
#include "spreadsheet/WorkbookOutputs.h"

// The job a nameplate workbook leaves in the list's register, for the window
// and tagrio-cli xlsx alike: its plates, marked as a workbook (the user prints
// them from the spreadsheet application). A type A workbook holds all three
// text orders; it is recorded in the standard one, that of its first sheet.
inline ListPrints::Printed workbookJob(const WorkbookOutput& output, const QString& path)
{
    ListPrints::Printed printed;
    printed.kind = output.kind == WorkbookKind::TypeA ? RegisterPlate::TypeA
        : output.size == PlateSize::Trunk            ? RegisterPlate::Trunk
                                                     : RegisterPlate::Branch;
    printed.workbook = true;
    printed.target = path;
    printed.rows = output.rows;
    return printed;
}
