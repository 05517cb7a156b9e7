#pragma once

#include "CliCommandLine.h"
#include "print/RegisterOptions.h"

#include <QTextStream>

#include <optional>

// The list's register as an output command of tagrio-cli meets it: read
// beside a record file (a table has none), applied to the options (removed
// cables left out, 不要 marks, --changed), and the job recorded once the
// output is written.
class CliRegister {
public:
    // A damaged register is told on err and the output goes on unrecorded.
    CliRegister(const CliCommandLine& line, const RecordDocument& document, QTextStream& err);

    // Names the numbers two records share on err, before anything is printed
    // (as the window asks before a print); the output goes on.
    void warnOfDuplicateNumbers() const;
    // Applies the register and --changed to options.
    void apply(OutputOptions& options) const;
    // The lines of what the plates about to be made change (--changed), for err.
    QStringList changesOf(const PlatePrint& plates, const OutputOptions& options) const;
    // Records the job and writes the register; a list another program holds is
    // left alone, with a note on err.
    void record(const ListPrints::Printed& printed);

private:
    const CliCommandLine& line_;
    const RecordDocument& document_;
    QTextStream& err_;
    std::optional<ListRegister> list_;
    bool changedOnly_ = false;
};
