/*
 * Answers the register's questions around printing a list: which rows an output keeps, which rows
 * still need a plate of a kind, how each replaced plate's texts differ from what was printed,
 * which record numbers repeat, and what job to append once a print went out. Rows are the record
 * sheet's rows, starting at 1, and each function tests a row against 1 to rowIds.size()-1 before
 * calling cableOfRow, which indexes rowIds without a check. Nothing here writes the register to
 * disk; record changes it in memory only.
 */
#include "ListPrints.h"

#include "PlateFieldTexts.h"

#include <QDateTime>
#include <QHash>

namespace ListPrints {

std::vector<int> rowsToOutput(const ListRegister& list, const std::vector<int>& rows)
{
    std::vector<int> kept;
    for (int row : rows) {
        // An out-of-range row is kept, not dropped; the range is tested first so cableOfRow never
        // indexes rowIds outside it.
        if (row < 1 || row >= int(list.rowIds.size()) || list.cableOfRow(row).status != CableStatus::Removed)
            kept.push_back(row);
    }
    return kept;
}

std::vector<int> rowsNeedingPlates(const ListRegister& list, RegisterPlate kind)
{
    std::vector<int> rows;
    // Row 0 is skipped because rowIds leaves index 0 unused; rows come out in ascending order.
    for (int row = 1; row < int(list.rowIds.size()); ++row) {
        const CableEntry& cable = list.cableOfRow(row);
        // Any state but Printed counts as needed, so an out-of-date plate is returned as well as
        // one never printed.
        if (cable.status != CableStatus::Removed && list.cables.stateOf(cable, kind) != PrintState::Printed)
            rows.push_back(row);
    }
    return rows;
}

bool isUnneeded(const ListRegister& list, int row)
{
    return row >= 1 && row < int(list.rowIds.size()) && list.cableOfRow(row).status == CableStatus::Unneeded;
}

QStringList changesBeforePrint(const ListRegister& list, RegisterPlate kind, TextOrder order,
                               const std::vector<int>& rows)
{
    QStringList lines;
    for (int row : rows) {
        if (row < 1 || row >= int(list.rowIds.size()))
            continue;
        const CableEntry& cable = list.cableOfRow(row);
        // For a cable numbered 3 this reads "No. 3: ".
        const QString number = u"No. %1: "_qs.arg(cable.texts[ColNumber]);
        const auto& printed = cable.printedAs(kind);
        // No plate of this kind was printed for the cable, so there is nothing to compare against
        // and the line says 新規.
        if (!printed) {
            lines << number + u"新規"_qs;
            continue;
        }
        // Compared as the next plate will be printed, in its text order.
        const PlateFields before = plateFieldTexts(cable.printedTexts(kind), kind, order, printed->unneededMark);
        // The new plate takes the cable's current 不要 state, so marking or unmarking a cable alone
        // changes its digest.
        const PlateFields now = plateFieldTexts(cable.texts, kind, order, cable.marksUnneeded());
        // Equal digests mean the next plate would print the same texts, so the cable gets no line.
        if (plateDigest(now) == printed->digest)
            continue;
        QStringList fields;
        for (const PlateFieldChange& change : fieldChanges(before, now))
            fields << u"%1 「%2」 → 「%3」"_qs.arg(change.name, change.printed, change.now);
        // When the digests differ but no field does, the line gives the text-order message instead
        // of an empty list; otherwise the changes are joined with 、.
        lines << number + (fields.isEmpty() ? u"文字の順序が前回の印刷と違います"_qs : fields.join(u"、"_qs));
    }
    return lines;
}

// Copies the print's settings into a job stamped with the current time, and pairs each in-range
// printed row's cable id with that row's record from the sheet; the returned number is whatever
// recordJob gives the job.
int record(ListRegister& list, const RecordSheet& sheet, const Printed& printed)
{
    PrintJobEntry job;
    job.kind = printed.kind;
    job.order = printed.order;
    job.workbook = printed.workbook;
    job.target = printed.target;
    job.startLabel = printed.startLabel;
    job.copies = printed.copies;
    job.time = QDateTime::currentDateTime();
    std::vector<PlateToRecord> plates;
    for (int row : printed.rows) {
        if (row >= 1 && row < int(list.rowIds.size()))
            plates.push_back({list.rowIds[size_t(row)], sheet.recordOrEmpty(row)});
    }
    // A workbook output, or a nextLabel of 0, leaves the stock's next label as it was.
    if (!printed.workbook && printed.nextLabel > 0)
        list.cables.setNextLabel(printed.kind, printed.nextLabel);
    return list.cables.recordJob(std::move(job), plates, printed.reprint);
}

std::vector<DuplicateNumber> duplicateNumbers(const RecordSheet& sheet)
{
    QHash<QString, std::vector<int>> rowsOfNumber;
    std::vector<QString> order;
    // Rows run from 1 through outputRecordCount inclusive, and rows with an empty number are never
    // counted.
    for (int row = 1; row <= sheet.outputRecordCount(); ++row) {
        const QString& number = sheet.cell(ColNumber, row);
        if (number.isEmpty())
            continue;
        std::vector<int>& rows = rowsOfNumber[number];
        // A number is added to order at its first row, so duplicates come out in order of first
        // appearance, each with its rows ascending. Example: number 3 on rows 3 and 7 and number 5
        // on row 4 give one entry, 3 with rows 3 and 7.
        if (rows.empty())
            order.push_back(number);
        rows.push_back(row);
    }
    std::vector<DuplicateNumber> duplicates;
    for (const QString& number : order) {
        if (rowsOfNumber[number].size() > 1)
            duplicates.push_back({number, rowsOfNumber[number]});
    }
    return duplicates;
}

QString duplicateNumbersReport(const std::vector<DuplicateNumber>& duplicates)
{
    QStringList lines;
    for (const DuplicateNumber& duplicate : duplicates) {
        QStringList rows;
        for (int row : duplicate.rows)
            rows << u"%1 行目"_qs.arg(row);
        // One sentence per duplicate, joined by newlines; an empty list gives an empty string.
        lines << u"番号 %1 が %2 行（%3）にあります。"_qs.arg(duplicate.number).arg(duplicate.rows.size()).arg(rows.join(u", "_qs));
    }
    return lines.join(u'\n');
}

QString duplicateNumbersHeading() { return u"番号が重複している記録があります。"_qs; }

} // namespace ListPrints
