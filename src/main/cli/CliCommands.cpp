// The command table of tagrio-cli. To add a command: write its run function
// (see CliCommandRuns.h; read the options through CliCommandLine), declare it
// there and add one row below. The rows' order is the order of the usage text.
#include "CliCommands.h"

#include "CliCommandRuns.h"
#include "sheet/Failure.h"

#include <array>

namespace {

// One row of the command table; a command may have several rows, each adding a usage line and more
// options.
struct CliCommand {
    const char* name;
    const char* usage; // one line, after "tagrio-cli "
    int (*run)(const CliCommandLine& line, QTextStream& out);
    // The options the command takes besides the global ones; any other is a usage error.
    const char* options = "";
};

// runCommand calls the run function of only the first row bearing a name; later rows with that
// name ("pdf", "check", "status") add a usage line and their options.
constexpr std::array kCommands = {
    CliCommand{"dump", "dump FILE", runDump},
    CliCommand{"save", "save IN OUT", runSave},
    CliCommand{"texts", "texts FILE [--order standard|from-to|to-from]", runTexts, "order"},
    CliCommand{"catalogue", "catalogue", runCatalogue},
    CliCommand{"xlsx", "xlsx template|a|b-trunk|b-branch [FILE] -o OUT [--no-box TEXT]", runXlsx, "output no-box"},
    CliCommand{"pdf", "pdf a|b-trunk|b-branch FILE -o OUT [--order O] [--no-box TEXT] [--dpi N]", runPdf,
               "output order no-box dpi"},
    CliCommand{"import", "import IN.xlsx|IN.csv -o OUT.kav [--sheet NAME] [--heading-row N|--no-heading] "
               "[--columns LIST] [--rows LIST] [--skip-rows LIST] [--keep-texts]",
               runImport, "output sheet heading-row no-heading columns rows skip-rows keep-texts"},
    CliCommand{"export", "export FILE -o OUT.xlsx|OUT.csv", runExport, "output"},
    CliCommand{"pdf", "pdf ... [--start N] [--records LIST] [--copies N] [--offset X,Y] [--scale SX,SY]", runPdf,
               "start records copies offset scale"},
    CliCommand{"pdf", "pdf|print ... [--changed]   (only cables whose plates are unprinted or changed)", runPdf,
               "changed"},
    CliCommand{"pdf", "pdf calibration-a|calibration-b-trunk|calibration-b-branch -o OUT [--offset X,Y] [--scale SX,SY]",
               runPdf, "output dpi offset scale"},
    CliCommand{"check", "check a|b-trunk|b-branch FILE [--records LIST] [--order O] [--no-box TEXT]", runCheck,
               "records order no-box"},
    CliCommand{"check", "check ... --printer NAME [--start N] [--copies N] [--offset X,Y] [--scale SX,SY]", runCheck,
               "printer start copies offset scale"},
    CliCommand{"print", "print a|b-trunk|b-branch FILE [--printer NAME] [--order O] [--no-box TEXT] [--start N] "
               "[--records LIST] [--copies N] [--offset X,Y] [--scale SX,SY]",
               runPrint, "printer order no-box start records copies offset scale changed"},
    CliCommand{"printers", "printers", runPrinters},
    CliCommand{"status", "status FILE [--set 使用中|計画|不要|撤去済 --records LIST [--note TEXT]]", runStatus,
               "set records note"},
    CliCommand{"status", "status FILE --next-label   (where the next print on each label stock starts)", runStatus,
               "next-label"},
    CliCommand{"history", "history FILE", runHistory},
};

// Options every command takes.
constexpr const char* kGlobalOptions = "settings today";

void printUsage(QTextStream& stream)
{
    stream << "usage:\n";
    // Each row prints its own line, so a command with several rows shows several usage lines.
    for (const CliCommand& command : kCommands)
        stream << "  tagrio-cli " << command.usage << '\n';
    stream << "options: --order standard|from-to|to-from, --no-box TEXT, --settings FILE,\n"
              "         --today YYYY-MM-DD, --dpi N, -o OUT\n";
}

int runCommand(const CliCommandLine& line, QTextStream& out)
{
    // The allowed options are the global ones plus those of every row with the command's name:
    // "check" gets settings, today, records, order, no-box, printer, start, copies, offset and
    // scale. SkipEmptyParts keeps a row without options from adding an empty name.
    QStringList taken = QString::fromLatin1(kGlobalOptions).split(u' ');
    for (const CliCommand& command : kCommands) {
        if (line.command == QLatin1String(command.name))
            taken << QString::fromLatin1(command.options).split(u' ', Qt::SkipEmptyParts);
    }
    // No command writes the settings, whatever -o says.
    line.keep(line.settingsFile(), FileWrite::KeptAs::Settings);
    for (const CliCommand& command : kCommands) {
        if (line.command == QLatin1String(command.name)) {
            // Options are checked only once the command is found, so an unknown command is
            // reported as such rather than as an option that does not apply.
            line.requireOptionsAmong(taken);
            return command.run(line, out);
        }
    }
    // Reached when no row's name matches, including when no command was given.
    throw UsageError(line.command.isEmpty() ? "no command given" : "unknown command " + line.command.toStdString());
}

} // namespace

// Exit status: 0 for success or help, 2 for a usage error (with the usage text on err), 1 for a
// Failure or any other standard exception.
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    try {
        const CliCommandLine line = CliCommandLine::parse(arguments);
        // Help is answered before the command is looked at, so "-h" works with any command or
        // none; unknown options still fail in parse first.
        if (line.helpAsked) {
            printUsage(out);
            return 0;
        }
        return runCommand(line, out);
    } catch (const UsageError& e) {
        err << "tagrio-cli: " << e.what() << '\n';
        printUsage(err);
        return 2;
    } catch (const Failure& e) {
        // Output already written is flushed before the message, so it comes out ahead of the
        // error.
        out.flush();
        err << e.message() << '\n';
        return 1;
    } catch (const std::exception& e) {
        // Any other standard exception is treated like a Failure and reported by its what() text.
        out.flush();
        err << e.what() << '\n';
        return 1;
    }
}
