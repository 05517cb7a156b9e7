#pragma once

#include "CableRegister.h"
#include "sheet/FileStamp.h"

#include <optional>

// A list's register as a program opening the list finds it: read from beside
// the record file, its cables matched to the rows. A damaged register never
// keeps the list from opening: the list opens with a new register and the
// problem is reported; the damaged file is moved aside on the next write
// rather than overwritten, so nothing in it is lost.
struct ListRegister {
    QString path;
    CableRegister cables;
    std::vector<qint64> rowIds; // per record row, index 0 unused
    std::optional<QString> problem;
    // The file as it was read or last written here.
    FileStamp stamp;

    static ListRegister open(const QString& listPath, const RecordSheet& sheet);
    // Writes the register beside the list (moving a damaged one aside first).
    void write();
    // Whether another program wrote the register since it was read or
    // written here: writing now would undo that program's work.
    bool changedOnDisk() const { return stamp.changedOnDisk(path); }

    const CableEntry& cableOfRow(int row) const { return *cables.find(rowIds[size_t(row)]); }
};
