#pragma once

#include "sheet/CsvTable.h"
#include "spreadsheet/TableImport.h"

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "取り込みの確認": before a table becomes the list, the user sees it as the
// file holds it — each column under its letter and own heading, every column
// and row — and makes the import's choices on it: the sheet, the heading row,
// the record column of each table column, each row taken or left out (with
// the reason the rules left it out), 和暦にそろえる. The choices go straight
// into the TableImport; OK takes it, キャンセル takes nothing.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // How many rows the dialog lists; the rules decide for the rest.
    static constexpr int kShownRows = 2000;

    // format: how the text was read, none for a workbook. settingsFile: where
    // the dialog's size is kept (empty: the user's settings).
    ImportPreviewDialog(TableImport& import, const std::optional<CsvTable::TextFormat>& format,
                        QWidget* parent = nullptr, const QString& settingsFile = {});

    QComboBox* sheetChoice() const { return sheetChoice_; }
    QComboBox* headingChoice() const { return headingChoice_; }
    // The choice box of a table column (A = 0): the record column names,
    // then "取り込まない".
    QComboBox* columnChoice(int tableColumn) const;
    // The header row of the columns: each column's label and its choice box.
    QTableWidget* columnHeads() const { return heads_; }
    // The rows below the heading: column 0 the switch (checked when taken)
    // with the row's number and reason, then the table's cells. A press on
    // the switch cell (each press, even the second of a double click) takes
    // or leaves out the row.
    QTableWidget* rowsTable() const { return rows_; }
    QCheckBox* eraStyleBox() const { return eraStyle_; }
    QLabel* summaryLabel() const { return summary_; }
    QLabel* notesLabel() const { return notes_; }
    // The spreadsheet row number of a line of rowsTable().
    qint64 rowNumberAt(int line) const { return shownRows_.at(static_cast<size_t>(line)); }

protected:
    void done(int result) override;

private:
    void showSheet();
    void showHeadingChoice();
    void showColumns();
    void showRows();
    void showCellTexts();
    void showRowStates();
    void showFindings();
    void syncColumnWidths();
    void sizeToColumns();

    TableImport& import_;
    QString settingsFile_;
    QComboBox* sheetChoice_ = nullptr;
    QComboBox* headingChoice_ = nullptr;
    QTableWidget* heads_ = nullptr;
    QTableWidget* rows_ = nullptr;
    QCheckBox* eraStyle_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* notes_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::vector<QComboBox*> choices_;
    std::vector<qint64> shownRows_;
};
