/*
 * Turns a past job, or a set of rows, into the kind, order, copies and rows for printing plates
 * again. Cables are found through the list's rowIds, so a cable matched to no row is dropped, and
 * a result left with no rows is nullopt.
 */
#include "Reprints.h"

#include <algorithm>

namespace Reprints {

int rowOf(const ListRegister& list, qint64 cable)
{
    // The search starts at index 1, past the unused slot, and min keeps an empty rowIds from
    // starting past its end; 0 means not found, which no real row can be since index 0 is skipped.
    const auto it = std::find(list.rowIds.begin() + std::min<size_t>(1, list.rowIds.size()), list.rowIds.end(), cable);
    return it == list.rowIds.end() ? 0 : int(it - list.rowIds.begin());
}

std::optional<Reprint> ofJob(const ListRegister& list, int number)
{
    const PrintJobEntry* job = list.cables.job(number);
    if (!job)
        return std::nullopt;
    // A job's reprint repeats that job's kind, order and copies.
    Reprint reprint{job->kind, job->order, job->copies, {}};
    for (const JobPlate& plate : job->plates) {
        if (const int row = rowOf(list, plate.id); row > 0)
            reprint.rows.push_back(row);
    }
    if (reprint.rows.empty())
        return std::nullopt;
    return reprint;
}

std::optional<Reprint> ofRows(const ListRegister& list, RegisterPlate kind, const std::vector<int>& rows)
{
    // Starts with Standard order and one copy; the order is then taken from the job of the first
    // row that has a plate of this kind.
    Reprint reprint{kind, TextOrder::Standard, 1, {}};
    for (int row : rows) {
        if (row < 1 || row >= int(list.rowIds.size()))
            continue;
        const auto& plate = list.cableOfRow(row).printedAs(kind);
        // Rows with no plate of this kind are dropped, as are rows out of range.
        if (!plate)
            continue;
        if (reprint.rows.empty()) {
            if (const PrintJobEntry* job = list.cables.job(plate->job))
                reprint.order = job->order;
        }
        reprint.rows.push_back(row);
    }
    if (reprint.rows.empty())
        return std::nullopt;
    return reprint;
}

} // namespace Reprints
