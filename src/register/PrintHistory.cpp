/*
 * Builds the three 印刷履歴 tables from a cable register: every job, the plates of one job, and every
 * plate one cable received. Jobs are walked from the end of jobs() to the start, which gives
 * newest first. Each row carries its job number, cable id and plate kind beside its cells, and
 * 名板の今 is worked out by plateNow against the register as it stands now.
 */
#include "PrintHistory.h"

#include <map>

namespace PrintHistory {

namespace {

QString timeText(const PrintJobEntry& job) { return job.time.toString(u"yyyy-MM-dd HH:mm"_qs); }

QString targetText(const PrintJobEntry& job)
{
    return job.workbook ? u"ブック: "_qs + job.target : job.target;
}

QString reasonCounts(const PrintJobEntry& job)
{
    // A std::map orders the counts by PrintReason's value rather than by first appearance, so
    // every job lists its reasons in the same order.
    std::map<PrintReason, int> counts;
    for (const JobPlate& plate : job.plates)
        ++counts[plate.reason];
    QStringList parts;
    for (const auto& [reason, count] : counts)
        parts << u"%1 %2"_qs.arg(printReasonText(reason)).arg(count);
    return parts.join(u"、"_qs);
}

// Whether the plate a job printed is the one on site, and if so its state now.
QString plateNow(const CableRegister& cables, qint64 id, const PrintJobEntry& job)
{
    const CableEntry* cable = cables.find(id);
    if (!cable)
        return u"台帳にない"_qs;
    const auto& last = cable->printedAs(job.kind);
    // When the cable's latest plate of this kind came from another job, this job's plate was
    // replaced; with no latest plate, or the same job, the current print state is shown.
    if (last && last->job != job.number)
        return u"交換済（ジョブ %1）"_qs.arg(last->job);
    return printStateText(cables.stateOf(*cable, job.kind));
}

} // namespace

Table jobs(const CableRegister& cables)
{
    Table table{{u"ジョブ"_qs, u"日時"_qs, u"名板"_qs, u"出力先"_qs, u"開始位置"_qs, u"部数"_qs, u"枚数"_qs, u"理由"_qs}, {}};
    for (auto job = cables.jobs().rbegin(); job != cables.jobs().rend(); ++job) {
        table.rows.push_back({{QString::number(job->number), timeText(*job), plateKindText(job->kind),
                               targetText(*job), QString::number(job->startLabel), QString::number(job->copies),
                               QString::number(job->plates.size()), reasonCounts(*job)},
                              job->number, 0, job->kind});
    }
    return table;
}

Table jobPlates(const CableRegister& cables, int number)
{
    Table table{{u"No."_qs, u"理由"_qs, u"名板の今"_qs}, {}};
    const PrintJobEntry* job = cables.job(number);
    // An unknown job number gives the headings with no rows.
    if (!job)
        return table;
    // Rows follow the job's plates in stored order, and No. is plate.number as stored, not the
    // cable's number now.
    for (const JobPlate& plate : job->plates) {
        table.rows.push_back({{plate.number, printReasonText(plate.reason), plateNow(cables, plate.id, *job)},
                              job->number, plate.id, job->kind});
    }
    return table;
}

Table cablePlates(const CableRegister& cables, qint64 cable)
{
    Table table{{u"ジョブ"_qs, u"日時"_qs, u"名板"_qs, u"理由"_qs, u"出力先"_qs, u"名板の今"_qs}, {}};
    // Every plate of every job is compared with the cable id, so the work grows with the whole
    // history.
    for (auto job = cables.jobs().rbegin(); job != cables.jobs().rend(); ++job) {
        for (const JobPlate& plate : job->plates) {
            if (plate.id != cable)
                continue;
            table.rows.push_back({{QString::number(job->number), timeText(*job), plateKindText(job->kind),
                                   printReasonText(plate.reason), targetText(*job), plateNow(cables, cable, *job)},
                                  job->number, cable, job->kind});
        }
    }
    return table;
}

QString cableHeading(const CableRegister& cables, qint64 cable)
{
    const CableEntry* entry = cables.find(cable);
    // A cable no longer in the register gives an empty heading.
    return entry ? u"No. %1 の名板"_qs.arg(entry->texts[ColNumber]) : QString();
}

} // namespace PrintHistory
