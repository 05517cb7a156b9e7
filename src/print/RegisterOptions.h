#pragma once

#include "OutputOptions.h"
#include "register/ListPrints.h"

// What the list's register adds to an output, for the window and tagrio-cli
// alike: removed cables left out, the 不要 mark, the rows whose plates are
// unprinted or out of date (印刷する記録: 未印刷と変更のみ), and the job a
// print leaves in the register.
RegisterPlate registerPlateOf(PlateKind kind);
PlateKind plateKindOf(RegisterPlate kind);

// `list` must outlive the options.
void applyRegister(OutputOptions& options, const ListRegister& list);

// The job a print of `plates` to `target` (a printer's name or a file) makes.
ListPrints::Printed printedOf(const PlatePrint& plates, const OutputOptions& options, const QString& target,
                              bool workbook = false);
