#pragma once

#include <QString>

#include <optional>

// What the machine's print system says about a printer and about the job last
// handed to it. Qt hands a job over without telling whether it was taken, so
// a refused job would otherwise vanish without a word. Where the print system
// cannot be asked (Windows, or a build without CUPS), nothing is reported.
namespace PrintSystem {

// Why the printer cannot take a job now (the print system is not running,
// the printer is unknown, or it rejects jobs), in Japanese; none when it can.
std::optional<QString> refusalOf(const QString& printerName);

// Why the print system refused the last job this thread handed to it; none
// when it took it.
std::optional<QString> lastJobRefusal(const QString& printerName);

} // namespace PrintSystem
