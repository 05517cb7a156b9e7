#pragma once

#include "Workbook.h"
#include "sheet/EraDate.h"
#include "sheet/PlateSize.h"
#include "sheet/RecordSheet.h"
#include "sheet/SettingsFile.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The three workbook outputs as the window's buttons and tagrio-cli xlsx both
// make them: which builder, under which name, with how many progress steps,
// and what the user is told once the workbook is made.
enum class WorkbookKind { Template, TypeA, TypeB };

struct WorkbookOutput {
    QString fileName; // the name the workbook is handed to the user under
    int progressMaximum = 0;
    std::function<void(Workbook&, const ProgressStep&)> build;
    QString notice; // told after the workbook is made; empty: nothing to tell
    std::vector<int> rows; // the list's rows on its nameplates, in order (none for the template)
    WorkbookKind kind = WorkbookKind::Template;
    PlateSize size = PlateSize::Trunk; // of type B plates
};

// What the list's register asks of the nameplate workbooks: rows left out
// (removed cables) and rows whose plates carry the 不要 mark, by list row.
// Empty: every row, none marked.
struct WorkbookRows {
    std::function<bool(int row)> leftOut;
    std::function<bool(int row)> unneeded;
};

// The workbook the records make; none when kind needs records and the sheet
// has none. captions: the company name (template) and the captions (type A)
// in force; noBoxText and size: the type B plates. The output keeps its own
// copies of the captions and the No. text; the records and today must outlive
// it. A nameplate workbook whose rows are all left out is none.
std::optional<WorkbookOutput> workbookOutput(WorkbookKind kind, const RecordSheet& records, const Settings& captions,
                                             const QString& noBoxText, PlateSize size, const EraDate& today,
                                             const WorkbookRows& listRows = {});

// What a missing output says: the list holds no record.
QString noRecordsMessage();
