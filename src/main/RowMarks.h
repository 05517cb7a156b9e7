#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

// How the grid shows one record row beside its texts, within the No. column's
// width: a bar for the cable's status, a corner for its plates' state, a
// tooltip that spells both out, grey texts for a removed cable and a red
// number where another row has the same one.
struct RowMarks {
    QString tag;     // the marks in short: 計, 不, 撤 (status), 変, 済 (plates), 重 (number)
    QString tooltip;
    QColor stripe;   // status; invalid: in use
    QColor corner;   // plates; invalid: none printed
    bool greyed = false;
    bool duplicateNumber = false;

    // The item data role under which the No. cell carries its marks.
    static constexpr int kRole = 0x0100 + 17; // Qt::UserRole + 17
};
Q_DECLARE_METATYPE(RowMarks)
