#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Dates and years read from other programs' lists, written the way the entry
// form writes them: 令和6年4月10日 and 令和1年.
namespace ImportValues {

struct ImportedValue {
    QString text;  // the cell's text for the record
    QString note;  // why the era is not the one the text names; empty otherwise
    bool changed = false;
};

// A cell's text for a record column: a date in column 8 (2024/6/10,
// 2024-06-10, 2024.6.10, 2024年6月10日, R6.4.10, 令和6年4月10日, full-width
// digits) becomes the era date; a year in column 10 (2019, 2019年, R1,
// 令和元年) the era year. A year in two eras takes the era of its end, and the
// note says so. Any other text, column or impossible date comes back as it is.
ImportedValue inEntryFormStyle(int recordColumn, const QString& text);

// The day a spreadsheet date serial stands for (its time of day dropped);
// nothing for a serial outside the workbook's date system.
std::optional<QDate> dateOfExcelSerial(double serial, bool dates1904 = false);

// The era date of a spreadsheet date serial: 46366 → 令和8年12月10日.
std::optional<QString> eraDateOfExcelSerial(double serial, bool dates1904 = false);

} // namespace ImportValues
