/*
 * Gives tests a sheet of three records and a ListRegister whose rowIds come from matching that
 * sheet. edit sets one cell and then matches again in Edited mode with the current ids, so an
 * edited row keeps its cable.
 */
#pragma once

#include "register/ListRegister.h"
#include "register/RowMatching.h"

// A list of three cables with its register, edited as the window edits it.
struct ThreeCables {
    RecordSheet sheet;
    ListRegister list;

    ThreeCables()
    {
        sheet.setRowCount(4);
        sheet.editRow(1) = Record{u"1"_qs, u"東棟"_qs, {}, u"西棟"_qs, {}, {}, u"CV 3C"_qs};
        sheet.editRow(2) = Record{u"2"_qs, u"北棟"_qs, {}, u"南棟"_qs, {}, {}, u"VVF 2C"_qs};
        sheet.editRow(3) = Record{u"3"_qs, u"ポンプ室"_qs, {}, u"屋上"_qs, {}, {}, u"CVT 14"_qs};
        sheet.recordCount = 3;
        list.rowIds = matchRows(list.cables, sheet, MatchMode::Reopened);
    }

    void edit(int row, int column, const QString& text)
    {
        sheet.setCell(column, row, text);
        list.rowIds = matchRows(list.cables, sheet, MatchMode::Edited, list.rowIds);
    }
};
