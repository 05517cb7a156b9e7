/*
 * Keeps the list's register of cable statuses and prints, matched to the sheet's rows, and writes
 * it beside the record file. openFor, savedAs and restoredFrom replace or move the register;
 * followEdits matches the rows again and recounts duplicate numbers after every document change.
 * Status changes go onto the undo history as StatusStep commands, whose undo and redo both write
 * the register and emit marksChanged. marksOf turns one row's cable into the grid's stripe,
 * corner, tag and tooltip.
 */
#include "ListRegisterKeeper.h"

#include "register/RegisterFile.h"
#include "register/RowMatching.h"
#include "sheet/Failure.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QUndoCommand>
#include "UndoHistory.h"

// One status change of some cables: undo puts back each cable's status,
// date and note as they were.
class StatusStep : public QUndoCommand {
public:
    // One cable's status, date and note, keyed by the cable's id rather than its row.
    struct Change {
        qint64 id = 0;
        CableStatus status;
        QDate date;
        QString note;
    };

    StatusStep(ListRegisterKeeper& keeper, std::vector<Change> before, std::vector<Change> after, const QString& text)
        : QUndoCommand(text), keeper_(keeper), before_(std::move(before)), after_(std::move(after))
    {
    }

    void undo() override { apply(before_); }
    void redo() override { apply(after_); }

private:
    // Writes each change straight into the register, not through pushStatus, so undo and redo add
    // no step of their own; then it writes the file and tells the grid.
    void apply(const std::vector<Change>& changes)
    {
        for (const Change& change : changes)
            keeper_.list_.cables.setStatus(change.id, change.status, change.date, change.note);
        keeper_.writeIfKept();
        Q_EMIT keeper_.marksChanged();
    }

    ListRegisterKeeper& keeper_;
    std::vector<Change> before_, after_;
};

ListRegisterKeeper::ListRegisterKeeper(RecordDocument& document, UndoHistory& undoHistory, QObject* parent)
    : QObject(parent), document_(document), undoHistory_(undoHistory)
{
    // The empty register is first matched as a reopened list, so that followEdits has row ids to
    // carry over.
    list_.rowIds = matchRows(list_.cables, document_.sheet(), MatchMode::Reopened);
    connect(&document_, &RecordDocument::changed, this, &ListRegisterKeeper::followEdits);
    followEdits();
}

void ListRegisterKeeper::openFor(const QString& listPath, bool writable)
{
    listPath_ = listPath;
    writable_ = writable;
    if (listPath.isEmpty()) {
        list_ = ListRegister{};
        list_.rowIds = matchRows(list_.cables, document_.sheet(), MatchMode::Reopened);
    } else {
        list_ = ListRegister::open(listPath, document_.sheet());
        // A damaged register is reported only when a problem handler is set; the list opens either
        // way.
        if (list_.problem && problem)
            problem(*list_.problem);
    }
    // Rows and duplicates are brought up to date before the signals, so marksOf already sees the
    // new register when the grid repaints.
    followEdits();
    Q_EMIT marksChanged();
    Q_EMIT opened();
}

void ListRegisterKeeper::savedAs(const QString& listPath)
{
    // A list saved under a new name takes its history along, over the
    // register of any list that file held before (the save asked about it).
    listPath_ = listPath;
    writable_ = true;
    // Only a different register path moves the register and retakes its stamp from the file at
    // that path; saving under the same name leaves both as they were.
    if (const QString path = RegisterFile::pathFor(listPath); path != list_.path) {
        list_.path = path;
        list_.stamp = FileStamp::of(path);
    }
    writeIfKept();
}

void ListRegisterKeeper::restoredFrom(const QString& copyPath, const QString& originalPath)
{
    ListRegister restored = ListRegister::open(copyPath, document_.sheet());
    // A copy whose register is damaged or absent falls back to the original's own register, or to
    // a new one when originalPath is empty.
    if (restored.problem || !QFile::exists(restored.path)) {
        openFor(originalPath);
        return;
    }
    // The copy's register takes the place of the one beside the original,
    // keeping any print the original's recorded after the copy was made.
    if (!originalPath.isEmpty()) {
        try {
            restored.cables.takeLaterJobs(RegisterFile::read(RegisterFile::pathFor(originalPath)));
        } catch (const Failure&) {
            // A damaged register beside the original has nothing to add.
        }
    }
    listPath_ = originalPath;
    writable_ = true;
    list_ = std::move(restored);
    // The path and stamp then point at the original's register, so the next write goes beside the
    // original, not the copy; with no original both stay empty and writeIfKept writes nothing
    // until the list is saved.
    list_.path = originalPath.isEmpty() ? QString() : RegisterFile::pathFor(originalPath);
    list_.stamp = originalPath.isEmpty() ? FileStamp() : FileStamp::of(list_.path);
    followEdits();
    Q_EMIT marksChanged();
}

std::function<QByteArray()> ListRegisterKeeper::snapshot() const
{
    // The cables are copied into the lambda now, so the returned work makes this moment's register
    // even if later edits change list_, and reads nothing of the keeper.
    return [cables = list_.cables] { return RegisterFile::toJson(cables); };
}

void ListRegisterKeeper::followEdits()
{
    // Edited mode is given the previous row ids, so each cable keeps following its row through the
    // edit.
    list_.rowIds = matchRows(list_.cables, document_.sheet(), MatchMode::Edited, list_.rowIds);
    duplicates_ = ListPrints::duplicateNumbers(document_.sheet());
    // Per row, the index into duplicates_ plus one, 0 for none; e.g. rows 4 and 9 of the second
    // duplicate group both get 2.
    duplicateOfRow_.assign(list_.rowIds.size(), 0);
    for (size_t i = 0; i < duplicates_.size(); ++i) {
        for (int row : duplicates_[i].rows)
            duplicateOfRow_[size_t(row)] = int(i) + 1;
    }
}

bool ListRegisterKeeper::holdsAnything() const
{
    // A register is worth a file only when it records a print job or a cable not in use.
    if (!list_.cables.jobs().empty())
        return true;
    return std::any_of(list_.cables.cables().begin(), list_.cables.cables().end(),
                       [](const CableEntry& cable) { return cable.status != CableStatus::InUse; });
}

void ListRegisterKeeper::writeIfKept()
{
    if (listPath_.isEmpty() || !writable_)
        return; // a new list's register is written when the list first is
    if (!holdsAnything() && !QFile::exists(list_.path))
        return; // no register file for a list with nothing to keep
    if (list_.changedOnDisk()
        && !(askOverwrite
             && askOverwrite(u"台帳 %1 は他のプログラムで変更されています。上書きしますか？"_qs.arg(
                 QDir::toNativeSeparators(list_.path)))))
        return; // kept here, and asked again at the next write
    try {
        // A failed write is reported through problem when it is set; the register in memory keeps
        // the change either way.
        list_.write();
    } catch (const Failure& failure) {
        if (problem)
            problem(failure.message());
    }
}

RowMarks ListRegisterKeeper::marksOf(int sheetRow) const
{
    RowMarks marks;
    // Row 0 and any row at or past rowIds' size have no cable and get empty marks.
    if (sheetRow < 1 || sheetRow >= int(list_.rowIds.size()))
        return marks;
    const CableEntry& cable = list_.cableOfRow(sheetRow);
    QStringList tags;
    QStringList lines;
    // Indexed by int(status); only statuses other than InUse reach the lookup.
    static const QColor kStatusColours[] = {QColor(), QColor(0x2f, 0x6f, 0xd0), QColor(0xe0, 0x80, 0x10),
                                            QColor(0x80, 0x80, 0x80)};
    if (cable.status != CableStatus::InUse) {
        // The tag takes the first character of the status's text.
        tags << statusText(cable.status).left(1);
        marks.stripe = kStatusColours[int(cable.status)];
        QString line = u"状態: "_qs + statusText(cable.status);
        if (cable.statusDate.isValid())
            line += u"（%1）"_qs.arg(cable.statusDate.toString(u"yyyy-MM-dd"_qs));
        if (!cable.note.isEmpty())
            line += u" "_qs + cable.note;
        lines << line;
    }
    bool changed = false;
    bool printed = false;
    // Every plate kind adds a tooltip line; a Changed plate wins over a Printed one, so a cable
    // with one changed and one printed plate shows 変 in red.
    for (RegisterPlate kind : kRegisterPlates) {
        const PrintState state = list_.cables.stateOf(cable, kind);
        changed = changed || state == PrintState::Changed;
        printed = printed || state == PrintState::Printed;
        lines << u"%1: %2"_qs.arg(plateKindText(kind), printStateText(state));
    }
    if (changed) {
        tags << u"変"_qs;
        marks.corner = QColor(0xd0, 0x20, 0x20);
    } else if (printed) {
        tags << u"済"_qs;
        marks.corner = QColor(0x20, 0x90, 0x40);
    }
    // A nonzero value names that row's group, and only that group is reported in the tooltip.
    if (const int duplicate = sheetRow < int(duplicateOfRow_.size()) ? duplicateOfRow_[size_t(sheetRow)] : 0) {
        marks.duplicateNumber = true;
        tags << u"重"_qs;
        lines << ListPrints::duplicateNumbersReport({duplicates_[size_t(duplicate - 1)]});
    }
    // The tags join with no separator; e.g. a non-InUse cable with a changed plate and a repeated
    // number shows its status's first character followed by 変重.
    marks.tag = tags.join(QString());
    marks.tooltip = lines.join(u'\n');
    // Only a removed cable is greyed.
    marks.greyed = cable.status == CableStatus::Removed;
    return marks;
}

void ListRegisterKeeper::setStatus(int first, int last, CableStatus status, const QString& note)
{
    pushStatus(first, last, status, [&](const CableEntry& cable) {
        // An empty note keeps the old note only when the status stays: a cable already Planned
        // with note A, set to Planned with no note, keeps A; set to Removed with no note, its note
        // is cleared.
        return note.isEmpty() && cable.status == status ? cable.note : note;
    });
}

void ListRegisterKeeper::pushStatus(int first, int last, CableStatus status,
                                    const std::function<QString(const CableEntry&)>& noteOf)
{
    std::vector<StatusStep::Change> before, after;
    // Every cable in the range gets today's date as its status date, even one whose status stays.
    const QDate today = QDate::currentDate();
    // Row 0 is skipped and the range is clipped to rows that have cables; e.g. first 0 and last
    // 100 with six row ids covers rows 1 to 5. A range with no such row pushes nothing.
    for (int row = std::max(first, 1); row <= last && row < int(list_.rowIds.size()); ++row) {
        const CableEntry& cable = list_.cableOfRow(row);
        before.push_back({cable.id, cable.status, cable.statusDate, cable.note});
        after.push_back({cable.id, status, today, noteOf(cable)});
    }
    if (after.empty())
        return;
    undoHistory_.push(new StatusStep(*this, std::move(before), std::move(after), u"状態: "_qs + statusText(status)));
}

std::pair<CableStatus, QString> ListRegisterKeeper::statusOfRow(int sheetRow) const
{
    // A row without a cable reads as a new cable would: InUse with no note.
    if (sheetRow < 1 || sheetRow >= int(list_.rowIds.size()))
        return {CableStatus::InUse, QString()};
    const CableEntry& cable = list_.cableOfRow(sheetRow);
    return {cable.status, cable.note};
}

void ListRegisterKeeper::editWithStatus(int sheetRow, CableStatus status, const QString& note,
                                        const std::function<void()>& edit)
{
    // Status and note are compared together; e.g. a form write that leaves a row Planned with the
    // same note makes no status step.
    if (statusOfRow(sheetRow) == std::pair(status, note)) {
        edit();
        return;
    }
    // The edit runs first because the row may have no cable until it does; both then undo as one
    // step.
    undoHistory_.asOneStep(u"状態: "_qs + statusText(status), [&] {
        edit();
        pushStatus(sheetRow, sheetRow, status, [&](const CableEntry&) { return note; });
    });
}

void ListRegisterKeeper::recordPrint(const ListPrints::Printed& printed)
{
    // A print is not an undo step: it is written at once and only the marks repaint.
    ListPrints::record(list_, document_.sheet(), printed);
    writeIfKept();
    Q_EMIT marksChanged();
}

void ListRegisterKeeper::addToMenu(QMenu* menu, std::function<std::optional<std::pair<int, int>>()> selectedRows)
{
    QMenu* statusMenu = menu->addMenu(u"状態"_qs);
    statusMenu->setObjectName(u"statusMenu"_qs);
    for (const CableStatus status : {CableStatus::InUse, CableStatus::Planned, CableStatus::Unneeded, CableStatus::Removed}) {
        QAction* action = statusMenu->addAction(statusText(status));
        action->setObjectName(u"statusAction%1"_qs.arg(int(status)));
        // The selection is asked for when the action fires, not when the menu is built; with no
        // selection nothing happens.
        connect(action, &QAction::triggered, this, [this, status, selectedRows] {
            if (const auto rows = selectedRows())
                setStatus(rows->first, rows->second, status);
        });
    }
}
