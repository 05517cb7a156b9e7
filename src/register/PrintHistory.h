#pragma once

#include "ListRegister.h"

#include <QStringList>

// The print history as the 印刷履歴 window lists it, newest first: the jobs,
// the plates of one job, and one cable's plates over time. Each row keeps
// what it is about (a job, a cable, a plate kind), so that a row chosen in
// the window names what to show next or to print again.
namespace PrintHistory {

struct Row {
    QStringList cells;
    int job = 0;       // the job the row is or belongs to
    qint64 cable = 0;  // the cable the row is about; 0 for a job row
    RegisterPlate kind = RegisterPlate::TypeA;
};

struct Table {
    QStringList headings;
    std::vector<Row> rows;
};

// ジョブ, 日時, 名板, 出力先, 開始位置, 部数, 枚数, 理由: one row per job, newest
// first; a workbook's target is marked ブック, the reasons are counted
// ("新規 5、変更 1").
Table jobs(const CableRegister& cables);

// No., 理由, 名板の今: the plates of one job in the order printed. No. is
// the number the record had when printed; 名板の今 tells whether that plate
// is still the one on site (its print state now) or was replaced later
// (交換済, ジョブ N).
Table jobPlates(const CableRegister& cables, int job);

// ジョブ, 日時, 名板, 理由, 出力先, 名板の今: every plate printed for one
// cable, newest first.
Table cablePlates(const CableRegister& cables, qint64 cable);

// "No. 3 の名板" for a cable's heading: its number in the list as it stands.
QString cableHeading(const CableRegister& cables, qint64 cable);

} // namespace PrintHistory
