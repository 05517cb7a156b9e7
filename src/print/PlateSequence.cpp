/*
 * Parses the user's record lists, maps them to sheet rows, and lays the chosen rows out over
 * label-stock pages. PlateSequence expands the rows by copies once, then answers page and slot
 * queries by arithmetic on a flat label index. That index runs through blanks before the start,
 * then the printed plates, then trailing labels that stay blank or, for a default selection, are
 * numbered on past the last record.
 */
#include "PlateSequence.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>
#include <set>

std::optional<std::vector<NumberRange>> parseRanges(const QString& list)
{
    // NFKC turns full-width digits, commas and hyphens into ASCII ones.
    const QString normal = list.normalized(QString::NormalizationForm_KC).remove(u' ');
    static const QRegularExpression item(QStringLiteral("^(\\d{1,6})(?:-(\\d{1,6}))?$"));
    std::vector<NumberRange> ranges;
    // Every comma part must match, so an empty list or a trailing comma fails. "3-7,12" gives
    // {3,7} and {12,12}; "7-3" is refused.
    for (const QString& part : normal.split(u',')) {
        const QRegularExpressionMatch match = item.match(part);
        if (!match.hasMatch())
            return std::nullopt;
        const int first = match.captured(1).toInt();
        const int last = match.captured(2).isEmpty() ? first : match.captured(2).toInt();
        if (first > last)
            return std::nullopt;
        ranges.push_back({first, last});
    }
    return ranges;
}


std::optional<std::vector<int>> rowsOfRecordList(const RecordSheet& sheet, const QString& list)
{
    const auto ranges = parseRanges(list);
    if (!ranges)
        return std::nullopt;
    std::vector<int> rows;
    std::set<int> taken;
    for (const NumberRange& range : *ranges) {
        // Each range scans every row, so rows follow the list's order and, within a range, the
        // sheet's order; taken keeps a row named twice at its first place. "12,3-7" puts the
        // record numbered 12 first.
        for (int r = 1; r <= sheet.outputRecordCount(); ++r) {
            bool isNumber = false;
            const int number = sheet.cell(ColNumber, r).toInt(&isNumber);
            if (isNumber && number >= range.first && number <= range.last && taken.insert(r).second)
                rows.push_back(r);
        }
    }
    return rows;
}

std::vector<int> numbersNamingNoRecord(const RecordSheet& sheet, const QString& list)
{
    const auto ranges = parseRanges(list);
    if (!ranges)
        return {};
    std::set<int> numbers;
    for (int r = 1; r <= sheet.outputRecordCount(); ++r) {
        bool isNumber = false;
        const int number = sheet.cell(ColNumber, r).toInt(&isNumber);
        if (isNumber)
            numbers.insert(number);
    }
    std::vector<int> missing;
    for (const NumberRange& range : *ranges) {
        // Only the ends are checked: "3-7" with no record numbered 5 reports nothing.
        for (const int end : {range.first, range.last}) {
            if (!numbers.contains(end) && std::find(missing.begin(), missing.end(), end) == missing.end())
                missing.push_back(end);
        }
    }
    return missing;
}

int nextFreeLabel(int startPosition, int plates, int platesPerPage, bool fillsLastSheet)
{
    const int start = std::clamp(startPosition, 1, platesPerPage);
    if (plates <= 0)
        return start;
    if (fillsLastSheet)
        return 1;
    // Example: start 5, 10 plates, 12 per page gives (4 + 10) % 12 + 1 = 3. A print ending on the
    // last label, such as start 1 with 12 plates, wraps to 1.
    return (start - 1 + plates) % platesPerPage + 1;
}

PlateSequence::PlateSequence(const RecordSheet& sheet, int platesPerPage, const PlateSelection& selection)
    : platesPerPage_(platesPerPage), numbersTrailingPlates_(selection.isDefault()),
      blankCount_(std::clamp(selection.startPosition, 1, platesPerPage) - 1)
{
    std::vector<int> rows;
    if (selection.rows) {
        rows = *selection.rows;
    } else {
        rows.resize(static_cast<size_t>(sheet.outputRecordCount()));
        std::iota(rows.begin(), rows.end(), 1);
    }
    // Copies below 1 count as 1, and each row's copies sit together: rows 4 and 7 with 2 copies
    // print 4, 4, 7, 7.
    const int copies = std::max(selection.copies, 1);
    for (int row : rows)
        printedRows_.insert(printedRows_.end(), static_cast<size_t>(copies), row);
}

int PlateSequence::pageCount() const
{
    if (printedRows_.empty())
        return 0;
    const int used = blankCount_ + static_cast<int>(printedRows_.size());
    // Rounds up: 4 blanks and 10 plates on 12-label pages use 14 labels, so 2 pages.
    return (used + platesPerPage_ - 1) / platesPerPage_;
}

PlateSequence::Slot PlateSequence::slot(int page, int position) const
{
    const int index = (page - 1) * platesPerPage_ + position - 1;
    if (index < blankCount_)
        return {true, 0};
    const int printed = index - blankCount_;
    if (printed < static_cast<int>(printedRows_.size()))
        return {false, printedRows_[static_cast<size_t>(printed)]};
    // A print on label stock leaves the rest of its last sheet blank for the next print.
    if (!numbersTrailingPlates_)
        return {true, 0};
    const int lastRow = printedRows_.empty() ? 0 : printedRows_.back();
    // Example: a default print of 10 records on 12 labels puts rows 11 and 12 at positions 11 and
    // 12.
    return {false, lastRow + printed - static_cast<int>(printedRows_.size()) + 1};
}

int PlateSequence::nextFreePosition() const
{
    // A default print passes fillsLastSheet, so after it the next start is 1 unless nothing was
    // printed.
    return nextFreeLabel(blankCount_ + 1, static_cast<int>(printedRows_.size()), platesPerPage_, numbersTrailingPlates_);
}
