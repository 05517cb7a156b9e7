// tagrio-cli status and history: the list's register as the window shows it;
// and the register as the output commands record their plates in it.
#include "CliCommandRuns.h"
#include "CliRegister.h"
#include "spreadsheet/DocumentFiles.h"
#include "print/PlateSequence.h"
#include "register/ListRegister.h"
#include "sheet/Failure.h"
#include "sheet/ListLock.h"

namespace {

ListRegister registerOf(const CliCommandLine& line, const RecordDocument& document)
{
    ListRegister opened = ListRegister::open(line.positional[0], document.sheet());
    if (opened.problem)
        throw Failure(*opened.problem);
    return opened;
}

// --set STATUS --records LIST [--note TEXT]: the register is written, the list is not.
void setStatus(const CliCommandLine& line, const RecordDocument& document, ListRegister& opened)
{
    const QString text = *line.value(u"set"_qs);
    const std::optional<CableStatus> status = statusFromText(text);
    if (!status)
        throw UsageError("--set takes 使用中, 計画, 不要 or 撤去済, not " + text.toStdString());
    const std::optional<QString> list = line.value(u"records"_qs);
    if (!list)
        throw UsageError("--set needs --records LIST");
    const auto rows = rowsOfRecordList(document.sheet(), *list);
    if (!rows || rows->empty() || !numbersNamingNoRecord(document.sheet(), *list).empty())
        throw Failure(u"番号指定 \"%1\" の記録がありません。"_qs.arg(*list));
    // The register is written as the list is saved: never while another
    // program holds the list.
    ListLock lock;
    if (const auto holder = lock.take(line.positional[0]))
        throw Failure(ListLock::warning(*holder) + u"\n台帳 \"%1\" は書き込みませんでした。"_qs.arg(opened.path));
    if (opened.changedOnDisk()) // written meanwhile: set on what is there now
        opened = registerOf(line, document);
    const QDate today = line.todayDate();
    for (int row : *rows)
        opened.cables.setStatus(opened.rowIds[size_t(row)], *status, today, line.value(u"note"_qs).value_or(QString()));
    opened.write();
}

} // namespace

int runStatus(const CliCommandLine& line, QTextStream& out)
{
    line.requirePositional(1, 1);
    const auto document = line.document(line.positional[0]);
    ListRegister opened = registerOf(line, *document);
    if (line.value(u"set"_qs))
        setStatus(line, *document, opened);
    else if (line.value(u"records"_qs) || line.value(u"note"_qs))
        throw UsageError("--records and --note go with --set");

    if (line.value(u"next-label"_qs)) {
        // Where the list's next print on each stock starts, as the window
        // proposes it for 開始位置 (pdf and print never take it for --start:
        // the same command makes the same pages).
        out << u"用紙\t次の開始位置\n"_qs;
        for (RegisterPlate kind : kRegisterPlates)
            out << plateKindText(kind) << '\t' << opened.cables.nextLabel(kind).value_or(1) << '\n';
        return 0;
    }

    out << "No.\t状態";
    for (RegisterPlate kind : kRegisterPlates)
        out << '\t' << plateKindText(kind);
    out << '\n';
    for (int row = 1; row < int(opened.rowIds.size()); ++row) {
        const CableEntry& cable = opened.cableOfRow(row);
        out << cable.texts[ColNumber] << '\t' << statusText(cable.status);
        for (RegisterPlate kind : kRegisterPlates)
            out << '\t' << printStateText(opened.cables.stateOf(cable, kind));
        out << '\n';
    }
    return 0;
}

int runHistory(const CliCommandLine& line, QTextStream& out)
{
    line.requirePositional(1, 1);
    const auto document = line.document(line.positional[0]);
    const ListRegister opened = registerOf(line, *document);
    for (const PrintJobEntry& job : opened.cables.jobs()) {
        out << u"ジョブ "_qs << job.number << '\t' << job.time.toString(u"yyyy-MM-dd HH:mm"_qs) << '\t'
            << plateKindText(job.kind) << '\t' << (job.workbook ? u"ブック"_qs : u"印刷"_qs) << '\t' << job.target
            << u"\t開始位置 "_qs << job.startLabel << u"\t部数 "_qs << job.copies << '\n';
        for (const JobPlate& plate : job.plates)
            out << u"\tNo. "_qs << plate.number << '\t' << printReasonText(plate.reason) << u"\tケーブル "_qs
                << plate.id << '\n';
    }
    return 0;
}

CliRegister::CliRegister(const CliCommandLine& line, const RecordDocument& document, QTextStream& err)
    : line_(line), document_(document), err_(err), changedOnly_(line.value(u"changed"_qs).has_value())
{
    if (changedOnly_ && line.value(u"records"_qs))
        throw UsageError("--changed and --records choose the records two ways; give one");
    const QString& input = line.positional.value(1);
    if (input.isEmpty() || DocumentFiles::isTablePath(input)) {
        if (changedOnly_)
            throw UsageError("--changed needs a record file (.kav): a table has no print history");
        return;
    }
    ListRegister opened = ListRegister::open(input, document.sheet());
    if (opened.problem) {
        if (changedOnly_)
            throw Failure(*opened.problem);
        err_ << *opened.problem << u"\nこの出力は台帳に記録しません。"_qs << '\n';
        return;
    }
    list_ = std::move(opened);
}

void CliRegister::warnOfDuplicateNumbers() const
{
    if (const auto duplicates = ListPrints::duplicateNumbers(document_.sheet()); !duplicates.empty())
        err_ << ListPrints::duplicateNumbersHeading() << '\n' << ListPrints::duplicateNumbersReport(duplicates) << '\n';
}

void CliRegister::apply(OutputOptions& options) const
{
    if (!list_)
        return;
    applyRegister(options, *list_);
    if (changedOnly_)
        options.stock.records = LabelStockChoice::Records::Changed;
}

QStringList CliRegister::changesOf(const PlatePrint& plates, const OutputOptions& options) const
{
    if (!list_ || !changedOnly_)
        return {};
    return ListPrints::changesBeforePrint(*list_, registerPlateOf(plates.kind()), options.order, plates.rows());
}

void CliRegister::record(const ListPrints::Printed& printed)
{
    if (!list_)
        return;
    ListLock lock;
    if (const auto holder = lock.take(line_.positional[1])) {
        err_ << ListLock::warning(*holder) << u"\nこの出力は台帳に記録しませんでした。"_qs << '\n';
        return;
    }
    // Another program may have written the register while the output was
    // made: the job goes into the register as it is now, never over it.
    if (list_->changedOnDisk()) {
        list_ = ListRegister::open(line_.positional[1], document_.sheet());
        if (list_->problem) {
            err_ << *list_->problem << u"\nこの出力は台帳に記録しませんでした。"_qs << '\n';
            return;
        }
    }
    ListPrints::record(*list_, document_.sheet(), printed);
    list_->write();
}
