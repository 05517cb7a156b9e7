/*
 * Checks a label stock choice against the sheet and a plate kind, giving a PlateSelection or a
 * ChoiceProblem that names the part at fault. The start is checked first, then the copies, then
 * the records, so only the first problem found is told. rowsOf expands a selection that names no
 * rows to every record.
 */
#include "LabelStockChoice.h"

#include <QStringList>

#include <numeric>

std::variant<PlateSelection, ChoiceProblem> plateSelectionFor(const LabelStockChoice& choice, const RecordSheet& sheet,
                                                              PlateKind kind)
{
    using Part = ChoiceProblem::Part;
    PlateSelection selection;
    const int perPage = platesPerPage(kind);
    // The start must fall on the kind's sheet: with 12 plates per page, 1 to 12.
    if (choice.startPosition < 1 || choice.startPosition > perPage)
        return ChoiceProblem{Part::Start, u"%1の開始位置は 1 から %2 までです。"_qs.arg(plateKindName(kind)).arg(perPage)};
    selection.startPosition = choice.startPosition;
    if (choice.copies < 1 || choice.copies > PlateSelection::kMaxCopies)
        return ChoiceProblem{Part::Copies, u"部数は 1 から %1 までです。"_qs.arg(PlateSelection::kMaxCopies)};
    selection.copies = choice.copies;

    switch (choice.records) {
    case LabelStockChoice::Records::All:
        break;
    case LabelStockChoice::Records::SelectedRows:
    case LabelStockChoice::Records::Changed: {
        const bool selected = choice.records == LabelStockChoice::Records::SelectedRows;
        std::vector<int> rows;
        // Rows outside 1..outputRecordCount are dropped without notice, and the rest keep their
        // given order.
        for (int row : selected ? choice.selectedRows : choice.changedRows) {
            if (row >= 1 && row <= sheet.outputRecordCount())
                rows.push_back(row);
        }
        if (rows.empty())
            return ChoiceProblem{Part::Records, selected ? u"印刷する記録の行を選択してください。"_qs
                                                         : u"未印刷の記録も、印刷後に変更した記録もありません。"_qs};
        selection.rows = rows;
        break;
    }
    case LabelStockChoice::Records::Listed: {
        // A list that cannot be parsed is refused before any of its numbers is looked up.
        const auto rows = rowsOfRecordList(sheet, choice.list);
        if (!rows)
            return ChoiceProblem{Part::Records,
                                 u"番号指定が読めません。「3-7,12」のように番号と範囲をコンマで区切って入力してください。"_qs};
        // A number that names no record is a typing slip, never a plate left out silently.
        if (const std::vector<int> missing = numbersNamingNoRecord(sheet, choice.list); !missing.empty()) {
            QStringList numbers;
            for (const int number : missing)
                numbers << QString::number(number);
            return ChoiceProblem{Part::Records, u"番号 %1 の記録がありません。"_qs.arg(numbers.join(u", "))};
        }
        if (rows->empty())
            return ChoiceProblem{Part::Records, u"指定した番号の記録がありません。"_qs};
        selection.rows = *rows;
        break;
    }
    }
    return selection;
}

std::vector<int> rowsOf(const PlateSelection& selection, const RecordSheet& sheet)
{
    if (selection.rows)
        return *selection.rows;
    // No rows means every output record, rows 1 to outputRecordCount: for 3 records {1, 2, 3}, and
    // for none an empty list.
    std::vector<int> all(static_cast<size_t>(sheet.outputRecordCount()));
    std::iota(all.begin(), all.end(), 1);
    return all;
}
