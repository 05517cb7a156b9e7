#pragma once

#include "ListRegister.h"

#include <QStringList>

// What the register says about a print of a list, before and after it: the
// rows an output leaves out or marks, the rows that need new plates, the
// changes a new plate makes, and the job recorded once the print went out.
namespace ListPrints {

// The rows of `rows` an output prints: every cable but the removed ones (撤去済).
std::vector<int> rowsToOutput(const ListRegister& list, const std::vector<int>& rows);
// The rows whose plate of this kind is unprinted or out of date, removed ones left out.
std::vector<int> rowsNeedingPlates(const ListRegister& list, RegisterPlate kind);
// Whether the row's plates carry the 不要 mark.
bool isUnneeded(const ListRegister& list, int row);

// One line per cable whose plate a print replaces with different texts:
// "No. 3: ケーブル種類 CV 3C → CV 5.5-3C, 行先(自) …"; new cables say 新規.
QStringList changesBeforePrint(const ListRegister& list, RegisterPlate kind, TextOrder order,
                               const std::vector<int>& rows);

// What went out: the rows printed, in order, each once.
struct Printed {
    RegisterPlate kind = RegisterPlate::TypeA;
    TextOrder order = TextOrder::Standard;
    bool workbook = false;
    QString target;
    int startLabel = 1;
    int copies = 1;
    std::vector<int> rows;
    bool reprint = false; // a damaged plate printed again: every plate 再印刷
    // The label of the same stock the next print starts at; 0 for a workbook,
    // which leaves the stock to the spreadsheet's own print.
    int nextLabel = 0;
};
// Appends the job to the register (not written) and keeps where its stock's
// next free label is: the job's number.
int record(ListRegister& list, const RecordSheet& sheet, const Printed& printed);

// The numbers held by more than one record row, each with its rows.
struct DuplicateNumber {
    QString number;
    std::vector<int> rows;
};
std::vector<DuplicateNumber> duplicateNumbers(const RecordSheet& sheet);
// "番号 3 が 2 行（3 行目, 7 行目）にあります。" per duplicate, for the question before a print.
QString duplicateNumbersReport(const std::vector<DuplicateNumber>& duplicates);
// The line said above that report.
QString duplicateNumbersHeading();

} // namespace ListPrints
