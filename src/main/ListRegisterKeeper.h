#pragma once

#include "RowMarks.h"
#include "register/ListPrints.h"
#include "register/ListRegister.h"
#include "sheet/RecordDocument.h"

#include <QObject>

#include <functional>

class QMenu;
class UndoHistory;

// The register of the window's list: read beside the record file when the
// list is opened, its cables following the rows through every edit, written
// beside the list whenever it changes (a status, a print) and when the list
// is saved. A status change is one step of the undo history.
class ListRegisterKeeper : public QObject {
    Q_OBJECT
public:
    ListRegisterKeeper(RecordDocument& document, UndoHistory& undoHistory, QObject* parent = nullptr);

    // The list just opened from listPath (a record file; empty for a new or
    // imported list): the register beside it, or a new one. A damaged
    // register is reported through `problem` and the list opens anyway.
    // writable: false for a list another program holds, whose register
    // this window must not write either.
    void openFor(const QString& listPath, bool writable = true);
    // The list was saved as listPath: its register goes beside it.
    void savedAs(const QString& listPath);
    // The list was restored from the recovery copy at copyPath, whose
    // register lies beside it, and belongs to originalPath (empty: it never
    // had a file). A copy without a readable register takes the original's.
    void restoredFrom(const QString& copyPath, const QString& originalPath);
    // The register as it is now, for a recovery copy: the returned work makes
    // its file's bytes later, on any thread.
    std::function<QByteArray()> snapshot() const;

    const ListRegister& list() const { return list_; }
    RowMarks marksOf(int sheetRow) const;

    // Sets the status of sheet rows first..last as one undoable step; an
    // empty note keeps a cable's note when its status stays.
    void setStatus(int first, int last, CableStatus status, const QString& note = {});
    // A row's status and note: those of a new cable for a row past the records.
    std::pair<CableStatus, QString> statusOfRow(int sheetRow) const;
    // Runs `edit` (an edit of the list that leaves `sheetRow` a record) and
    // sets that row's status and note to exactly these, as one undoable step;
    // the edit alone when the row's status and note stay as they are.
    void editWithStatus(int sheetRow, CableStatus status, const QString& note, const std::function<void()>& edit);
    // Records a print or workbook of these rows and writes the register.
    void recordPrint(const ListPrints::Printed& printed);

    // Adds the 状態 submenu for the selected rows to the grid's pop-up menu.
    void addToMenu(QMenu* menu, std::function<std::optional<std::pair<int, int>>()> selectedRows);

    // Told a problem the user must read (a damaged or unwritable register).
    std::function<void(const QString& message)> problem;
    // Asked before writing over a register another program changed since it
    // was read here; no answer writes nothing.
    std::function<bool(const QString& question)> askOverwrite;

Q_SIGNALS:
    // The marks of some rows changed without the document changing.
    void marksChanged();
    // Another list's register took this one's place (opened, new or imported).
    void opened();

private:
    friend class StatusStep;
    void followEdits();
    bool holdsAnything() const;
    void writeIfKept();
    // Pushes the status change of rows first..last; noteOf gives each cable's new note.
    void pushStatus(int first, int last, CableStatus status, const std::function<QString(const CableEntry&)>& noteOf);

    RecordDocument& document_;
    UndoHistory& undoHistory_;
    ListRegister list_;
    QString listPath_; // the record file the register lives beside; empty while the list has none
    bool writable_ = true;
    std::vector<ListPrints::DuplicateNumber> duplicates_;
    std::vector<int> duplicateOfRow_; // per row: index into duplicates_ + 1, or 0
};
