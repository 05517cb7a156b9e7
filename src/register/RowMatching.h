#pragma once

#include "CableRegister.h"

#include <vector>

// Which cable each record row is. Rows are found again by what they hold, so
// a list sorted, renumbered or edited by another program keeps its cables'
// histories; a row that cannot be told apart from a different cable becomes a
// new cable rather than inherit another one's plates.
enum class MatchMode {
    // The list was read from its file: the rows and the register were last
    // seen together when the register was written, and any program may have
    // changed the file since.
    Reopened,
    // The list was edited here: row i was cable previous[i] before the edit.
    Edited,
};

// The identity of record rows 1..sheet.outputRecordCount() (index 0 is the
// header and holds 0). Unmatched rows get new cables in the register;
// matched cables take the rows' present texts.
//
// Rows are matched in passes, each only among rows and cables still free:
//   1. the same number and the same texts;
//   2. the same texts under another number (a sort or a renumbering);
//   3. Reopened: the same number and the same route (columns 1 to 4, not all
//      empty): the cable's other texts were edited; then the same route and
//      circuit number (columns 1 to 5) where exactly one row and one cable
//      have them: renumbered and edited at once.
//      Edited: the same number in the same row as before the edit.
std::vector<qint64> matchRows(CableRegister& cableRegister, const RecordSheet& sheet, MatchMode mode,
                              const std::vector<qint64>& previous = {});
