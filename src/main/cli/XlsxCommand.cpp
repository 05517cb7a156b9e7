// tagrio-cli xlsx: the window's workbook outputs written to a file instead of
// being handed to the spreadsheet application.
#include "CliCommandRuns.h"
#include "CliRegister.h"
#include "main/WorkbookJob.h"
#include "sheet/Failure.h"
#include "spreadsheet/WorkbookOutputs.h"
#include "spreadsheet/XlsxWriter.h"

#include <QFileInfo>

#include <cstdio>

int runXlsx(const CliCommandLine& line, QTextStream& out)
{
    // A template needs only its kind; every other kind also needs the record file, which is
    // checked just below.
    line.requirePositional(1, 2);
    const OutputKind kind = line.outputKind(
        0, {OutputKind::Template, OutputKind::TypeA, OutputKind::TypeBTrunk, OutputKind::TypeBBranch});
    const QString recordFile = line.positional.value(1);
    const QString output = line.output();
    if (kind != OutputKind::Template && recordFile.isEmpty())
        throw UsageError("xlsx " + line.positional[0].toStdString() + " needs a record file");

    const EraDate today = line.today();
    const auto document = line.document(recordFile);
    const QString noBoxText = line.noBoxText();
    // Both b kinds make a TypeB workbook. The plate size tells them apart: Branch only for
    // b-branch, Trunk for every other kind.
    const WorkbookKind workbookKind = kind == OutputKind::Template ? WorkbookKind::Template
        : kind == OutputKind::TypeA                                ? WorkbookKind::TypeA
                                                                   : WorkbookKind::TypeB;
    const PlateSize size = kind == OutputKind::TypeBBranch ? PlateSize::Branch : PlateSize::Trunk;
    QTextStream err(stderr);
    std::optional<CliRegister> cliRegister;
    OutputOptions options;
    // A template has no register. Its options stay default, so no cables are left out or marked
    // 不要.
    if (kind != OutputKind::Template) {
        cliRegister.emplace(line, *document, err);
        cliRegister->apply(options);
        cliRegister->warnOfDuplicateNumbers();
    }
    const auto made = workbookOutput(workbookKind, document->sheet(), document->settings(), noBoxText, size, today,
                                     {options.leftOut, options.unneeded});
    // An empty result means there were no records to output.
    if (!made)
        throw Failure(noRecordsMessage());

    Workbook workbook;
    // The file is opened for streaming before the workbook is built, and it is complete only after
    // finish.
    XlsxWriter::StreamingWrite file(workbook, output);
    made->build(workbook, [] {});
    file.finish();
    // The job is recorded only after the file is finished, with its absolute path as the target.
    if (cliRegister)
        cliRegister->record(workbookJob(*made, QFileInfo(output).absoluteFilePath()));
    out << output << '\n';
    // The workbook's notice goes to stderr after the path has been printed on stdout.
    if (!made->notice.isEmpty())
        err << made->notice << '\n';
    return 0;
}
