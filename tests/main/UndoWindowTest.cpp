/*
 * Drives a MainWindow through WindowFixture to check its undo history: the sheet popup menu's
 * layout and when undo and redo are enabled, that a paste with sort and renumber is undone and
 * redone as one step by shortcuts, and that undoing back to a freshly opened file leaves nothing
 * to ask at close. It also checks that opening a file empties the history, that typing a company
 * name is one step and that UndoHistory::kStepLimit edits can all be undone. Each slot builds its
 * own fixture, so windows, temporary folders and recorded prompts are never shared between tests.
 * Snapshot captures the document state that the steps are compared against.
 */
#include "WindowTestSupport.h"

#include "main/UndoHistory.h"
#include "sheet/RecordFile.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace {

// Holds the two parts of a document that these tests expect undo to restore, the sheet and the
// company name, as value members, so later edits to the document leave a snapshot unchanged; the
// defaulted operator== compares both members.
struct Snapshot {
    RecordSheet sheet;
    QString company;
    explicit Snapshot(const RecordDocument& d) : sheet(d.sheet()), company(d.companyName()) {}
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Flattens a menu into one string per action, with "-" for each separator, so the whole layout can
// be checked with one QCOMPARE against a list.
QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? u"-"_qs : action->text());
    return texts;
}

// Shortcuts reach the window the way the keyboard does: as key presses on
// the widget that has the focus.
void pressKeys(MainWindow& window, QKeyCombination keys)
{
    // Key clicks go to the focus widget of the active window, so the window is activated and
    // awaited first; a failed QVERIFY here returns from pressKeys only, but the failure is still
    // recorded for the running test.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Falls back to the window itself when no widget has the focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    // The combination is split into key and modifiers, e.g. Ctrl+Shift+Z becomes Key_Z with
    // Control and Shift held.
    QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
}

} // namespace

// QTest::qExec runs each private slot as one test function, in declaration order.
class UndoWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void popupMenuEndsWithUndoAndRedo();
    void shortcutsUndoAndRedoAPasteAsOneStep();
    void undoingBackToTheOpenedFileLeavesNothingToAskAtClose();
    void openingAFileStartsAFreshHistory();
    void typingACompanyNameIsOneStep();
    void aHundredStepsCanBeUndone();
};

void UndoWindowTest::popupMenuEndsWithUndoAndRedo()
{
    WindowFixture f;
    MainWindow& window = f.create();
    const auto* menu = f.child<QMenu>("sheetMenu");
    // The full expected list is compared, so an added, removed or reordered entry or separator
    // fails the test.
    QCOMPARE(menuTexts(menu), (QStringList{u"コピー"_qs, u"貼り付け"_qs, u"-"_qs, u"行削除"_qs, u"-"_qs, u"全削除"_qs, u"-"_qs, u"状態"_qs,
                                           u"再印刷"_qs, u"印刷履歴…"_qs, u"-"_qs, u"元に戻す"_qs, u"やり直し"_qs}));
    QAction* undo = window.undoHistory().undoAction();
    QAction* redo = window.undoHistory().redoAction();
    // A fresh window has nothing to undo or redo.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    f.fillRecords(3);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // One undo turns undo off again and redo on, which shows that fillRecords pushed exactly one
    // step.
    undo->trigger();
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
}

void UndoWindowTest::shortcutsUndoAndRedoAPasteAsOneStep()
{
    WindowFixture f;
    MainWindow& window = f.show();
    f.fillRecords(3);
    const Snapshot before(window.document());
    // Selects column 1 of sheet row 2 as the place the paste starts.
    f.clickCell(1, 2);
    // Two tab-separated rows with CRLF endings: the first carries a number and a text, the second
    // no number and a text.
    QGuiApplication::clipboard()->setText(u"9\t新規\r\n\t番号なし\r\n"_qs);
    window.pasteSortAndRenumber();
    const Snapshot after(window.document());
    // Guards against a paste that changed nothing, which would let every undo and redo check below
    // pass trivially.
    QVERIFY(!(after == before));
    // Sorted and renumbered: 新規 keeps row 2 as record 2, the row pasted
    // without a number comes last as record 3.
    QCOMPARE(window.document().sheet().cell(ColNumber, 2), u"2"_qs);
    QCOMPARE(window.document().sheet().cell(ColFrom1, 2), u"新規"_qs);
    QCOMPARE(window.document().sheet().cell(ColFrom1, 3), u"番号なし"_qs);
    QCOMPARE(window.document().sheet().recordCount, 3);

    // Each entry pairs a shortcut with the state expected after it; expected refers to the two
    // snapshots above, which live to the end of the test.
    const struct {
        const char* name;
        QKeyCombination keys;
        const Snapshot& expected;
    } presses[] = {
        {"Ctrl+Z", Qt::CTRL | Qt::Key_Z, before},
        {"Ctrl+Y", Qt::CTRL | Qt::Key_Y, after},
        {"Ctrl+Z again", Qt::CTRL | Qt::Key_Z, before},
        {"Ctrl+Shift+Z", Qt::CTRL | Qt::SHIFT | Qt::Key_Z, after},
    };
    // Undo and redo alternate twice, so both Ctrl+Y and Ctrl+Shift+Z are checked as redo, and the
    // second Ctrl+Z shows the step still undoes after being redone.
    for (const auto& press : presses) {
        pressKeys(window, press.keys);
        // QVERIFY2 labels a failure with the shortcut's name.
        QVERIFY2(Snapshot(window.document()) == press.expected, press.name);
    }
}

void UndoWindowTest::undoingBackToTheOpenedFileLeavesNothingToAskAtClose()
{
    WindowFixture f;
    // A one-record sheet saved under a company name gives a file with known content to open.
    RecordSheet sheet;
    sheet.editRow(1) = Record{u"1"_qs, u"盤A"_qs};
    sheet.recordCount = 1;
    RecordFile::save(f.path(u"list.kav"_qs), u"甲電設"_qs, sheet);
    MainWindow& window = f.show();
    // The opened file becomes the unmodified state that the undos below must return to.
    QVERIFY(window.openFile(f.path(u"list.kav"_qs)));

    // Two edits, the deletion and the company name change, so two undos are expected to reach the
    // opened state again.
    window.deleteAllRecords();
    f.child<QLineEdit>("companyNameEdit")->setText(u"乙電設"_qs);
    QVERIFY(window.document().isModified());
    window.undoHistory().undoAction()->trigger();
    window.undoHistory().undoAction()->trigger();
    // The modified flag must follow the history back to the opened file, not stay set just because
    // edits were made.
    QVERIFY(!window.document().isModified());
    // Undo must also write the old company name back into the edit box.
    QCOMPARE(f.child<QLineEdit>("companyNameEdit")->text(), u"甲電設"_qs);

    // With unsavedAnswer left at Discard, close succeeds even if asked, so the prompt count below
    // is the real check.
    QVERIFY(window.close());
    QCOMPARE(f.prompts.unsavedAsked, 0);
}

void UndoWindowTest::openingAFileStartsAFreshHistory()
{
    WindowFixture f;
    RecordFile::save(f.path(u"list.kav"_qs), u"甲電設"_qs, RecordSheet());
    MainWindow& window = f.create();
    // Edits made before opening give the history something that opening must discard.
    f.fillRecords(2);
    QVERIFY(window.undoHistory().undoAction()->isEnabled());
    QVERIFY(window.openFile(f.path(u"list.kav"_qs)));
    QVERIFY(!window.undoHistory().undoAction()->isEnabled());
    // The count is checked as well because a disabled undo action alone would also fit a history
    // whose steps were all undone and left for redo.
    QCOMPARE(window.undoHistory().stack().count(), 0);
}

void UndoWindowTest::typingACompanyNameIsOneStep()
{
    WindowFixture f;
    MainWindow& window = f.show();
    const QString original = window.document().companyName();
    auto* edit = f.child<QLineEdit>("companyNameEdit");
    edit->setFocus();
    // keyClicks sends three separate key events; the test expects them merged into one step.
    QTest::keyClicks(edit, u"abc"_qs);
    QCOMPARE(window.undoHistory().stack().count(), 1);
    window.undoHistory().undoAction()->trigger();
    // Both the document and the edit box must return to the original name.
    QCOMPARE(window.document().companyName(), original);
    QCOMPARE(edit->text(), original);
}

void UndoWindowTest::aHundredStepsCanBeUndone()
{
    WindowFixture f;
    MainWindow& window = f.create();
    const Snapshot start(window.document());
    // Writes kStepLimit different numbers into rows 1 to 50 in turn, e.g. i = 1 goes to row 2, i =
    // 49 to row 50, i = 50 to row 1, so rows are rewritten but each edit changes the value.
    for (int i = 1; i <= UndoHistory::kStepLimit; ++i)
        f.editSheet([i](RecordSheet& s) { s.setCell(ColFrom1, i % 50 + 1, QString::number(i)); });
    // Exactly kStepLimit undos must restore the starting state, so no step may have been dropped,
    // and the disabled action afterwards shows none remain.
    for (int i = 0; i < UndoHistory::kStepLimit; ++i)
        window.undoHistory().undoAction()->trigger();
    QVERIFY(Snapshot(window.document()) == start);
    QVERIFY(!window.undoHistory().undoAction()->isEnabled());
}

// Runs every slot of a fresh test object with the program's arguments and returns qExec's result,
// zero when all pass.
int runUndoWindowTests(int argc, char** argv)
{
    UndoWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "UndoWindowTest.moc"
