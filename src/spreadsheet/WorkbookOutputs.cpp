#include "WorkbookOutputs.h"

#include "TemplateSheet.h"
#include "TypeASheet.h"
#include "TypeBSheet.h"
#include "WorkbookHandOff.h"

namespace {

// Past 1,023 pages the type B plates go on on further sheets; the user is told.
QString splitNotice(int pages, int sheets)
{
    return QStringLiteral("ページ数が %1 ページと多いため、%2 枚のシートに分けて作成しました"
                          "（1 枚のシートは %3 ページまで）。")
        .arg(pages)
        .arg(sheets)
        .arg(TypeBSheet::kMaxPagesPerSheet);
}

// The records a nameplate workbook shows: the list's own sheet while no row
// is left out (so such a workbook is the one made without a register), else
// a sheet of the rows kept, in order; and the 不要 mark by that sheet's rows.
struct PlateRecords {
    std::shared_ptr<const RecordSheet> kept; // null: the list's sheet
    std::vector<int> rows;                   // list row of each of its rows
    std::function<bool(int row)> unneeded;
};

PlateRecords plateRecords(const RecordSheet& records, const WorkbookRows& listRows)
{
    PlateRecords plates;
    for (int row = 1; row <= records.outputRecordCount(); ++row) {
        if (!listRows.leftOut || !listRows.leftOut(row))
            plates.rows.push_back(row);
    }
    if (int(plates.rows.size()) != records.outputRecordCount()) {
        auto kept = std::make_shared<RecordSheet>();
        kept->setRowCount(int(plates.rows.size()) + 1);
        kept->rows()[0] = records.rows()[0];
        for (size_t i = 0; i < plates.rows.size(); ++i)
            kept->rows()[i + 1] = records.rows()[size_t(plates.rows[i])];
        kept->recordCount = int(plates.rows.size());
        plates.kept = std::move(kept);
    }
    if (listRows.unneeded) {
        plates.unneeded = [rows = plates.rows, unneeded = listRows.unneeded](int row) {
            return row >= 1 && row <= int(rows.size()) && unneeded(rows[size_t(row - 1)]);
        };
    }
    return plates;
}

} // namespace

std::optional<WorkbookOutput> workbookOutput(WorkbookKind kind, const RecordSheet& listRecords,
                                             const Settings& captions, const QString& noBoxText, PlateSize size,
                                             const EraDate& today, const WorkbookRows& listRows)
{
    PlateRecords plates = kind == WorkbookKind::Template ? PlateRecords{} : plateRecords(listRecords, listRows);
    // The builders run later: a sheet of the rows kept lives in the output.
    const std::shared_ptr<const RecordSheet> kept = plates.kept;
    const RecordSheet* records = kept ? kept.get() : &listRecords;
    const int recordCount = records->outputRecordCount();
    switch (kind) {
    case WorkbookKind::Template:
        return WorkbookOutput{QString::fromUtf16(WorkbookHandOff::kTemplateFileName), TemplateSheet::kProgressSteps,
                              [company = captions.companyName(), &today](Workbook& workbook, const ProgressStep& step) {
                                  TemplateSheet::build(workbook, company, today, step);
                              },
                              {}, {}, kind};
    case WorkbookKind::TypeA:
        if (recordCount <= 0)
            return std::nullopt;
        return WorkbookOutput{QString::fromUtf16(WorkbookHandOff::kTypeAFileName),
                              TypeASheet::progressMaximum(recordCount),
                              [records, kept, captions, unneeded = plates.unneeded](Workbook& workbook,
                                                                                    const ProgressStep& step) {
                                  TypeASheet::build(workbook, *records, captions, step, unneeded);
                              },
                              {}, plates.rows, kind};
    case WorkbookKind::TypeB: {
        if (recordCount <= 0)
            return std::nullopt;
        const int sheets = TypeBSheet::sheetCount(recordCount);
        return WorkbookOutput{QString::fromUtf16(WorkbookHandOff::kTypeBFileName),
                              TypeBSheet::progressMaximum(recordCount, size),
                              [records, kept, noBoxText, size, unneeded = plates.unneeded](
                                  Workbook& workbook, const ProgressStep& step) {
                                  TypeBSheet::build(workbook, *records, noBoxText, size, step, unneeded);
                              },
                              sheets > 1 ? splitNotice(TypeBSheet::pageCount(recordCount), sheets) : QString(),
                              plates.rows, kind, size};
    }
    }
    return std::nullopt;
}

QString noRecordsMessage() { return QStringLiteral("出力するレコードがありません。"); }
