/*
 * Drives the main window's record sheet grid through mouse, keyboard, menu actions and direct
 * calls. It checks selection, copy, paste with sort and renumber, deletes, the popup menu, the
 * entry form, tooltips and the row cap. Each test builds a WindowFixture, shows the window, fills
 * or edits the sheet and acts. It then checks the document's sheet, the grid model and the
 * questions and errors the fixture's prompts recorded. Where two ways do the same thing, each runs
 * in its own fixture and the results are compared. Sheet row 0 is the header; the grid model's
 * rows start from sheet row 1.
 */
#include "WindowTestSupport.h"
#include "../StateTimeout.h"

#include "entry/EntryForm.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <functional>

namespace {

// Builds one clipboard line as copy writes it: the given cells padded with empty strings to
// kColumnCount, joined by tabs and ended by CRLF; row({"3","盤3"}) gives 3, a tab, 盤3, then empty
// tab-separated cells up to the column count.
QString row(std::initializer_list<QString> cells)
{
    QStringList texts(cells);
    while (texts.size() < kColumnCount)
        texts << QString();
    return texts.join(u'\t') + u"\r\n"_qs;
}

// Reads a cell as the grid shows it; modelRow maps the sheet row to the model's row, since the
// grid has one row fewer than the sheet.
QString cellText(const WindowFixture& fx, int column, int sheetRow)
{
    return fx.grid()->model()->index(RecordSheetModel::modelRow(sheetRow), column).data().toString();
}

// Loads the settings file into a zero-initialised value and returns its first line, which the test
// compares with the company name; the load result is not checked.
QString readSettingsCompany(const QString& path)
{
    Settings settings{};
    SettingsFile::load(path, settings);
    return settings.lines[0];
}

} // namespace

class RecordSheetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void leftDragSelectsRowsAndTheHeaderSelectsNothing();
    void shiftDownSelectsTheRowsThatDeleteAndCopyUse();
    void rightClickOpensThePopupAndChangesNothing();
    void popupOpensAtTheComputedScreenPoint();
    void copyPutsTheSelectedRowsOnTheClipboard();
    void ctrlVPastesAtTheCurrentRowAsTheMenuDoes();
    void pasteFromTheMenuSortsAndRenumbers();
    void pasteStartsAtTheCurrentRowAndGrowsTheSheet();
    void pastePastTheRowCapIsRefused();
    void singleRowDeleteAsksFirst();
    void rangeDeleteDoesNotAsk();
    void deleteFromTheHeaderRowDoesNothing();
    void deleteAllEmptiesTheRecordRows();
    void deleteKeyDeletesTheSelectedRowsAsTheMenuDoes();
    void doubleClickOrEnterOpensTheEntryFormOnTheCurrentRow();
    void doubleClickOffTheCellsDoesNothing();
    void doubleClickOnTheHeaderRowOpensTheEntryFormOnRowZero();
    void registerRefreshesTheGrid();
    void aCutCellShowsItsWholeTextInATooltip();
    void hundredThousandRowsNeedNoPerRowWork();
    void namedActionsRunTheirOperations();
};

void RecordSheetTest::leftDragSelectsRowsAndTheHeaderSelectsNothing()
{
    WindowFixture fx;
    fx.show();
    fx.fillRecords(10);

    // A drag from row 5 up to row 3 selects 3..5; the selection began at 5.
    fx.pressCell(2, 5);
    // The mouse move between press and release makes this a drag, so the release row extends the
    // selection from the press row.
    QTest::mouseMove(fx.viewport(), fx.cellCentre(4, 3));
    fx.releaseCell(4, 3);
    QCOMPARE(fx.grid()->selectedSheetRows(), std::optional(std::make_pair(3, 5)));
    QCOMPARE(fx.grid()->anchorSheetRow(), 5);

    // The header row is row 0 for the mouse: it selects nothing.
    QHeaderView* header = fx.grid()->horizontalHeader();
    // A point 5 pixels into header section 3, halfway down the header.
    const QPoint onHeader(header->sectionViewportPosition(3) + 5, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, onHeader);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, onHeader);
    QCOMPARE(fx.grid()->selectedSheetRows(), std::optional(std::make_pair(3, 5)));
    // Mapped into grid coordinates less the frame, the header point is row 0, column 3, as cellAt
    // reports it.
    QCOMPARE(fx.grid()->cellAt(header->mapTo(fx.grid(), onHeader) - QPoint(fx.grid()->frameWidth(), fx.grid()->frameWidth())),
             (SheetCell{3, 0}));

    // Below the last row there is no cell.
    fx.editSheet([](RecordSheet& s) { s.setRowCount(4); });
    // Three row heights below row 3 of a four-row sheet lies past the last row, so cellAt must
    // return the default SheetCell there.
    const QPoint belowRows(fx.cellCentre(1, 3) + QPoint(0, 3 * MainWindowRules::kRowHeight));
    const QPoint frame(fx.grid()->frameWidth(), fx.grid()->frameWidth());
    QCOMPARE(fx.grid()->cellAt(fx.viewport()->mapTo(fx.grid(), belowRows) - frame), SheetCell{});
}

void RecordSheetTest::shiftDownSelectsTheRowsThatDeleteAndCopyUse()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    fx.fillRecords(8);
    fx.clickCell(1, 3);
    // Two Shift+Down presses from row 3 extend the selection to 3..5.
    QTest::keyClick(fx.grid(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(fx.grid(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(fx.grid()->selectedSheetRows(), std::optional(std::make_pair(3, 5)));

    fx.child<QAction>("copyAction")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             row({u"3"_qs, u"盤3"_qs}) + row({u"4"_qs, u"盤4"_qs}) + row({u"5"_qs, u"盤5"_qs}));

    // Three selected rows are deleted without a question; rows 6 to 8 move up to 3 to 5 and are
    // renumbered, leaving row 6 empty and five records.
    fx.child<QAction>("deleteRowsAction")->trigger();
    QVERIFY(fx.prompts.questions.isEmpty());
    QStringList left;
    for (int r = 1; r <= 6; ++r)
        left << w.document().sheet().cell(ColNumber, r) + w.document().sheet().cell(ColFrom1, r);
    QCOMPARE(left, (QStringList{u"1盤1"_qs, u"2盤2"_qs, u"3盤6"_qs, u"4盤7"_qs, u"5盤8"_qs, QString()}));
    QCOMPARE(w.document().sheet().recordCount, 5);
}

void RecordSheetTest::rightClickOpensThePopupAndChangesNothing()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    fx.fillRecords(10);
    // A drag from 5 to 8, then a click on 3 and a Shift-click on 4, leaves 3..4 selected with
    // anchor 3; the right click below must keep both.
    fx.pressCell(1, 5);
    fx.releaseCell(1, 8);
    fx.clickCell(1, 3);
    fx.clickCell(1, 4, Qt::ShiftModifier);
    const auto selected = fx.grid()->selectedSheetRows();
    QCOMPARE(selected, std::optional(std::make_pair(3, 4)));

    // A right press and release on row 7, outside the selection.
    fx.pressCell(6, 7, Qt::RightButton);
    fx.releaseCell(6, 7, Qt::RightButton);
    auto* menu = fx.child<QMenu>("sheetMenu");
    // QTRY_VERIFY polls until the popup is visible; hiding it afterwards closes it before the
    // checks.
    QTRY_VERIFY(menu->isVisible());
    menu->hide();

    QCOMPARE(fx.grid()->selectedSheetRows(), selected);
    QCOMPARE(fx.grid()->anchorSheetRow(), 3);

    QStringList items;
    // Separators are written as -- so the item order, separators included, is compared in one
    // list.
    for (const QAction* action : menu->actions())
        items << (action->isSeparator() ? u"--"_qs : action->text());
    QCOMPARE(items, (QStringList{u"コピー"_qs, u"貼り付け"_qs, u"--"_qs, u"行削除"_qs, u"--"_qs, u"全削除"_qs, u"--"_qs,
                                 u"状態"_qs, u"再印刷"_qs, u"印刷履歴…"_qs, u"--"_qs, u"元に戻す"_qs, u"やり直し"_qs}));
}

void RecordSheetTest::popupOpensAtTheComputedScreenPoint()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    // The window is moved to the screen origin and the test waits until it arrives, so the window
    // origin passed to popupScreenPoint is known.
    w.move(0, 0);
    QTRY_COMPARE(w.frameGeometry().topLeft(), QPoint(0, 0));
    const QPoint inViewport = fx.cellCentre(0, 1);
    const int frame = fx.grid()->frameWidth();
    // Viewport point to grid coordinates less the frame: the sheet point the rule takes.
    const QPoint sheetPoint = fx.viewport()->mapTo(fx.grid(), inViewport) - QPoint(frame, frame);

    // A right release alone opens the popup.
    QTest::mouseRelease(fx.viewport(), Qt::RightButton, {}, inViewport);
    auto* menu = fx.child<QMenu>("sheetMenu");
    QTRY_VERIFY(menu->isVisible());
    // The menu's position must equal MainWindowRules::popupScreenPoint for that sheet point and
    // window origin.
    QCOMPARE(menu->pos(), MainWindowRules::popupScreenPoint(sheetPoint, QPoint(0, 0), QPoint(11, 45)));
    menu->hide();
}

void RecordSheetTest::copyPutsTheSelectedRowsOnTheClipboard()
{
    // The menu's コピー and Ctrl+C in the sheet copy the same rows.
    const std::function<void(WindowFixture&)> copyCommands[] = {
        [](WindowFixture& fx) { fx.child<QAction>("copyAction")->trigger(); },
        [](WindowFixture& fx) { QTest::keyClick(fx.grid(), Qt::Key_C, Qt::ControlModifier); },
    };
    // Each copy command gets a fresh fixture; the clipboard holds other text first, so a copy that
    // does nothing fails the comparison.
    for (const auto& copy : copyCommands) {
        WindowFixture fx;
        fx.show();
        fx.fillRecords(5);
        fx.clickCell(3, 2);
        fx.clickCell(3, 3, Qt::ShiftModifier);
        QGuiApplication::clipboard()->setText(u"old"_qs);

        copy(fx);
        // Rows 2..3 selected from column 3 still copy whole rows, padded to every column.
        QCOMPARE(QGuiApplication::clipboard()->text(), row({u"2"_qs, u"盤2"_qs}) + row({u"3"_qs, u"盤3"_qs}));
    }
}

void RecordSheetTest::ctrlVPastesAtTheCurrentRowAsTheMenuDoes()
{
    const std::function<void(WindowFixture&)> pasteCommands[] = {
        [](WindowFixture& fx) { fx.child<QAction>("pasteAction")->trigger(); },
        [](WindowFixture& fx) { QTest::keyClick(fx.grid(), Qt::Key_V, Qt::ControlModifier); },
    };
    QList<RecordSheet> results;
    for (const auto& paste : pasteCommands) {
        WindowFixture fx;
        MainWindow& w = fx.show();
        fx.fillRecords(3);
        fx.clickCell(2, 2);
        QGuiApplication::clipboard()->setText(u"9\t盤X\r\n"_qs);
        paste(fx);
        // Each way's resulting sheet is kept so the two can be compared whole.
        results << w.document().sheet();
    }
    // Pasted over the current row 2, then sorted and renumbered: 1, 3, 9 → 1, 2, 3.
    QCOMPARE(results[0].row(3)[0], u"3"_qs);
    QCOMPARE(results[0].row(3)[1], u"盤X"_qs);
    // Ctrl+V must leave exactly the same sheet as the menu item.
    QVERIFY(results[1] == results[0]);
}

void RecordSheetTest::pasteFromTheMenuSortsAndRenumbers()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    // Three lines: 3 C, an unnumbered B, and 1 A.
    QGuiApplication::clipboard()->setText(u"3\tC\r\n\tB\r\n1\tA\r\n"_qs);
    w.pasteSortAndRenumber(); // the current row is row 1 until the user picks another

    // Sorted by number, 1 A and 3 C come first and are renumbered 1 and 2.
    QCOMPARE(w.document().sheet().row(1)[0], u"1"_qs);
    QCOMPARE(w.document().sheet().row(1)[1], u"A"_qs);
    QCOMPARE(w.document().sheet().row(2)[0], u"2"_qs);
    QCOMPARE(w.document().sheet().row(2)[1], u"C"_qs);
    // A pasted row with text but no number is numbered after the others: every row prints.
    QCOMPARE(w.document().sheet().row(3)[0], u"3"_qs);
    QCOMPARE(w.document().sheet().row(3)[1], u"B"_qs);
    QCOMPARE(w.document().sheet().recordCount, 3);
    QCOMPARE(cellText(fx, 1, 1), u"A"_qs); // the grid shows it
    QVERIFY(w.document().isModified());
}

void RecordSheetTest::pasteStartsAtTheCurrentRowAndGrowsTheSheet()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    fx.clickCell(0, 98);
    fx.clickCell(0, 99, Qt::ShiftModifier); // extends the selection, keeps the current row
    QCOMPARE(fx.grid()->anchorSheetRow(), 98);
    // The lines end in LF, CR and nothing: three rows a/x, b/y and c/z, starting at the anchor row
    // 98.
    QGuiApplication::clipboard()->setText(u"a\tx\nb\ty\rc\tz"_qs);

    w.pasteFromClipboard();
    // Row 100 is past the default 100-row sheet, so the sheet grows by one to 101 rows and the
    // grid to 100 model rows.
    QCOMPARE(w.document().sheet().rowCount(), 101);
    QCOMPARE(fx.grid()->model()->rowCount(), 100);
    QCOMPARE(w.document().sheet().row(98)[1], u"x"_qs);
    QCOMPARE(w.document().sheet().row(99)[1], u"y"_qs);
    QCOMPARE(w.document().sheet().row(100)[1], u"z"_qs);
    QCOMPARE(cellText(fx, 1, 100), u"z"_qs);
    QVERIFY(fx.prompts.errors.isEmpty());

    // An empty clipboard pastes nothing and changes nothing.
    WindowFixture fresh;
    MainWindow& clean = fresh.show();
    // An empty clipboard through the paste-sort-renumber item must leave the row count and
    // modified state untouched and report no error.
    QGuiApplication::clipboard()->clear();
    clean.pasteSortAndRenumber();
    QCOMPARE(clean.document().sheet().rowCount(), 100);
    QVERIFY(!clean.document().isModified());
    QVERIFY(fresh.prompts.errors.isEmpty());
}

void RecordSheetTest::pastePastTheRowCapIsRefused()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    fx.editSheet([](RecordSheet& s) {
        // A full sheet whose rows 1 and 2 are numbered 2 and 1, out of order, so any sort or
        // renumber after the paste would show.
        s.setRowCount(kMaxRowCount);
        s.setCell(0, 1, u"2"_qs);
        s.setCell(0, 2, u"1"_qs);
    });
    // Two lines pasted from the last row would need one row past kMaxRowCount.
    fx.grid()->selectSheetRows(kMaxRowCount - 1, kMaxRowCount - 1);
    QGuiApplication::clipboard()->setText(u"a\r\nb\r\n"_qs);

    w.pasteSortAndRenumber();
    QCOMPARE(fx.prompts.errors.size(), 1);
    QCOMPARE(w.document().sheet().rowCount(), kMaxRowCount);
    // Not even the first line is written: the last row stays empty.
    QCOMPARE(w.document().sheet().row(kMaxRowCount - 1)[0], QString());
    // The refused paste ends the menu item: no sort, no renumber.
    QCOMPARE(w.document().sheet().row(1)[0], u"2"_qs);
    QCOMPARE(w.document().sheet().row(2)[0], u"1"_qs);
}

void RecordSheetTest::singleRowDeleteAsksFirst()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    fx.fillRecords(8);
    // Row 8's number becomes 20, so the declined delete can show the renumber still runs.
    fx.editSheet([](RecordSheet& s) { s.setCell(0, 8, u"20"_qs); });
    fx.clickCell(1, 6);

    fx.prompts.answerYes = false;
    // Declined: the question names No. 6, and row 6 keeps its record.
    w.deleteSelectedRows();
    QCOMPARE(fx.prompts.questions, QStringList{u"No. 6 を削除しますか？"_qs});
    QCOMPARE(w.document().sheet().row(6)[1], u"盤6"_qs);
    QCOMPARE(w.document().sheet().row(8)[0], u"8"_qs); // renumbered all the same

    fx.prompts.answerYes = true;
    fx.clickCell(1, 6);
    // Accepted: row 7's record moves up to row 6 and is numbered 6, row 8 empties and seven
    // records remain, in the document and in the grid.
    w.deleteSelectedRows();
    QCOMPARE(fx.prompts.questions.size(), 2);
    QCOMPARE(w.document().sheet().row(6)[1], u"盤7"_qs);
    QCOMPARE(w.document().sheet().row(6)[0], u"6"_qs);
    QCOMPARE(w.document().sheet().row(8)[1], QString());
    QCOMPARE(w.document().sheet().recordCount, 7);
    QCOMPARE(cellText(fx, 1, 6), u"盤7"_qs);
    QVERIFY(w.document().isModified());
}

void RecordSheetTest::rangeDeleteDoesNotAsk()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    fx.fillRecords(10);
    fx.pressCell(1, 5);
    QTest::mouseMove(fx.viewport(), fx.cellCentre(1, 8));
    fx.releaseCell(1, 8);
    // A right click in between leaves the rows to delete alone.
    fx.pressCell(1, 2, Qt::RightButton);
    fx.releaseCell(1, 2, Qt::RightButton);
    fx.child<QMenu>("sheetMenu")->hide();

    // Rows 5..8 go without a question; 盤9 and 盤10 move up to rows 5 and 6, six records remain and
    // the row count stays 100.
    fx.child<QAction>("deleteRowsAction")->trigger();
    QVERIFY(fx.prompts.questions.isEmpty());
    QCOMPARE(w.document().sheet().row(4)[1], u"盤4"_qs);
    QCOMPARE(w.document().sheet().row(5)[1], u"盤9"_qs);
    QCOMPARE(w.document().sheet().row(6)[1], u"盤10"_qs);
    QCOMPARE(w.document().sheet().row(6)[0], u"6"_qs);
    QCOMPARE(w.document().sheet().row(7)[1], QString());
    QCOMPARE(w.document().sheet().recordCount, 6);
    QCOMPARE(fx.grid()->selectedSheetRows(), std::optional(std::make_pair(5, 5))); // the rows that moved up
    QCOMPARE(w.document().sheet().rowCount(), 100);
}

void RecordSheetTest::deleteFromTheHeaderRowDoesNothing()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    fx.fillRecords(3);
    const RecordSheet before = w.document().sheet();
    QHeaderView* header = fx.grid()->horizontalHeader();
    // A press on the header and a release on a cell select nothing, so the delete has no rows and
    // asks nothing.
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    fx.releaseCell(1, 2);
    w.deleteSelectedRows();
    QVERIFY(w.document().sheet() == before);
    QVERIFY(fx.prompts.questions.isEmpty());
}

void RecordSheetTest::deleteAllEmptiesTheRecordRows()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    fx.fillRecords(5);
    // Extra empty rows beyond the default show that the row count is kept, not reset.
    fx.editSheet([](RecordSheet& s) { s.setRowCount(120); });

    // No question is asked; every record row empties, row 0 keeps the header texts and the grid
    // shows the change.
    fx.child<QAction>("deleteAllAction")->trigger();
    QVERIFY(fx.prompts.questions.isEmpty());
    QCOMPARE(w.document().sheet().recordCount, 0);
    QCOMPARE(w.document().sheet().rowCount(), 120);
    QCOMPARE(w.document().sheet().row(0), RecordSheet::headerTexts());
    for (int r = 1; r < 120; ++r)
        QVERIFY(w.document().sheet().row(r) == Record{});
    QCOMPARE(cellText(fx, 1, 1), QString());
    QVERIFY(w.document().isModified());
}

void RecordSheetTest::deleteKeyDeletesTheSelectedRowsAsTheMenuDoes()
{
    const std::function<void(WindowFixture&)> deleteCommands[] = {
        [](WindowFixture& fx) { fx.child<QAction>("deleteRowsAction")->trigger(); },
        [](WindowFixture& fx) { QTest::keyClick(fx.grid(), Qt::Key_Delete); },
    };
    QList<RecordSheet> results;
    QList<QStringList> questions;
    for (const auto& deleteRows : deleteCommands) {
        WindowFixture fx;
        MainWindow& w = fx.show();
        fx.fillRecords(8);
        // One row asks first; "no" keeps it.
        fx.clickCell(1, 2);
        deleteRows(fx);
        QCOMPARE(w.document().sheet().cell(ColFrom1, 2), u"盤2"_qs);
        fx.clickCell(1, 3);
        // Rows 3..5 then go without a question, so exactly one question is recorded for each way.
        fx.clickCell(1, 5, Qt::ShiftModifier);
        deleteRows(fx);
        results << w.document().sheet();
        questions << fx.prompts.questions;
    }
    // Rows 6 to 8 move up to 3 to 5, so row 3 holds 盤6 and five records remain; the Delete key
    // must match the menu in both sheet and questions.
    QCOMPARE(results[0].cell(ColFrom1, 3), u"盤6"_qs);
    QCOMPARE(results[0].recordCount, 5);
    QCOMPARE(questions[0].size(), 1);
    QVERIFY(results[1] == results[0]);
    QCOMPARE(questions[1], questions[0]);
}

void RecordSheetTest::doubleClickOrEnterOpensTheEntryFormOnTheCurrentRow()
{
    // Double-click, Return and keypad Enter must each open the form on the current row.
    const std::function<void(WindowFixture&)> openers[] = {
        [](WindowFixture& fx) { QTest::mouseDClick(fx.viewport(), Qt::LeftButton, {}, fx.cellCentre(1, 8)); },
        [](WindowFixture& fx) { QTest::keyClick(fx.grid(), Qt::Key_Return); },
        [](WindowFixture& fx) { QTest::keyClick(fx.grid(), Qt::Key_Enter, Qt::KeypadModifier); },
    };
    for (const auto& open : openers) {
        WindowFixture fx;
        MainWindow& w = fx.show();
        fx.fillRecords(5);
        // The company box text is expected in the form's constructor field.
        fx.child<QLineEdit>("companyNameEdit")->setText(u"双葉電気"_qs);
        EntryForm form2(w.document());
        w.setEntryForm(&form2);

        QWidget* shownModal = nullptr;
        QStringList fields;
        // The zero-delay timer runs once control returns to an event loop, which is the form's own
        // loop while it is modal; it notes the active modal widget, reads the fields and rejects
        // the form so the open call returns.
        QTimer::singleShot(0, &form2, [&] {
            shownModal = QApplication::activeModalWidget();
            fields << form2.findChild<QLabel*>(u"recordNumberLabel"_qs)->text();
            for (const char* name : {"from1Field", "constructionDateField", "constructorField", "manufactureYearField"})
                fields << form2.findChild<QLineEdit*>(QLatin1String(name))->text();
            form2.reject();
        });
        // Row 8 lies past the five records; the form is expected to show number 6, an empty 盤
        // field, the company name and the listed date and year texts.
        fx.clickCell(1, 8);
        open(fx);

        QCOMPARE(shownModal, &form2);
        QCOMPARE(fields, (QStringList{u"6"_qs, QString(), u"令和5年4月1日"_qs, u"双葉電気"_qs, u"令和5年"_qs}));
    }
}

void RecordSheetTest::doubleClickOnTheHeaderRowOpensTheEntryFormOnRowZero()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    fx.fillRecords(2);
    EntryForm form2(w.document());
    w.setEntryForm(&form2);

    QWidget* shownModal = nullptr;
    QString numberField;
    QTimer::singleShot(0, &form2, [&] {
        shownModal = QApplication::activeModalWidget();
        numberField = form2.findChild<QLabel*>(u"recordNumberLabel"_qs)->text();
        form2.reject();
    });
    // A header's mouse events arrive at its viewport, as the window system delivers them.
    QWidget* header = fx.grid()->horizontalHeader()->viewport();
    // x 10 in the header's viewport falls in the number column.
    const QPoint onNumberColumn(10, header->height() / 2);
    // A single click comes before the double-click, as in a real double-click sequence.
    QTest::mouseClick(header, Qt::LeftButton, {}, onNumberColumn);
    QTest::mouseDClick(header, Qt::LeftButton, {}, onNumberColumn);

    QCOMPARE(shownModal, &form2);
    // Row 0 is the header row, so the form's number label shows the header text No.
    QCOMPARE(numberField, u"No."_qs);
}

void RecordSheetTest::doubleClickOffTheCellsDoesNothing()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    // A three-row sheet, so four row heights below row 2 falls off the cells.
    fx.editSheet([](RecordSheet& s) { s.setRowCount(3); });
    EntryForm form2(w.document());
    w.setEntryForm(&form2);

    bool modalSeen = false;
    // If a modal widget is active when the timer fires, it is noted and closed so the test cannot
    // hang.
    QTimer::singleShot(0, &form2, [&] {
        if (QApplication::activeModalWidget()) {
            modalSeen = true;
            QApplication::activeModalWidget()->close();
        }
    });
    const QPoint belowRows = fx.cellCentre(1, 2) + QPoint(0, 4 * MainWindowRules::kRowHeight);
    QTest::mouseClick(fx.viewport(), Qt::LeftButton, {}, belowRows);
    QTest::mouseDClick(fx.viewport(), Qt::LeftButton, {}, belowRows);
    // The short wait lets the timer and any queued open run before the check.
    QTest::qWait(20);
    QVERIFY(!modalSeen);
}

void RecordSheetTest::aCutCellShowsItsWholeTextInATooltip()
{
    WindowFixture fx;
    fx.show();
    // Long enough to be cut in its column, and holding markup, so a tooltip that did not escape it
    // would lose the tags.
    const QString cut = u"1F電灯分電盤 L-1 <b>東</b>"_qs;
    fx.editSheet([&](RecordSheet& s) {
        s.setCell(ColNumber, 1, u"1"_qs);
        s.setCell(ColTo1, 1, cut);
        s.setCell(ColTo2, 1, u"盤"_qs);
        s.recordCount = 1;
    });
    // The window system sends a tooltip request to the viewport under the pointer.
    const auto tooltipAt = [&](int column) {
        // Any earlier tooltip is hidden and its disappearance awaited, so a stale tip cannot pass
        // for the new one.
        QToolTip::hideText();
        QTest::qWaitFor([] { return !QToolTip::isVisible(); }, kStateTimeoutMs);
        const QPoint at = fx.cellCentre(column, 1);
        QHelpEvent help(QEvent::ToolTip, at, fx.viewport()->mapToGlobal(at));
        QApplication::sendEvent(fx.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QString tip = tooltipAt(ColTo1);
    QTextDocument shown;
    // Parsed as HTML, the tip must read back as the exact cell text, tags included.
    shown.setHtml(tip);
    QCOMPARE(shown.toPlainText(), cut);
    QCOMPARE(tooltipAt(ColTo2), QString()); // a text that fits needs none
    // ColFrom1 is empty in row 1, so it gets no tip.
    QCOMPARE(tooltipAt(ColFrom1), QString());
}

void RecordSheetTest::registerRefreshesTheGrid()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    EntryForm form2(w.document());
    w.setEntryForm(&form2);
    // A new record past the last row grows the sheet, as a register from the
    // entry form does through the document; the grid follows.
    fx.editSheet([](RecordSheet& s) {
        s.setRowCount(101);
        s.setCell(0, 100, u"1"_qs);
        s.setCell(1, 100, u"受電盤"_qs);
    });
    // Sheet row 100 becomes the 100th model row and shows its text with no explicit refresh.
    QCOMPARE(fx.grid()->model()->rowCount(), 100);
    QCOMPARE(cellText(fx, 1, 100), u"受電盤"_qs);
    QVERIFY(w.document().isModified());
}

void RecordSheetTest::hundredThousandRowsNeedNoPerRowWork()
{
    WindowFixture fx;
    fx.show();
    fx.editSheet([](RecordSheet& s) {
        // The largest sheet, with text only in its last row.
        s.setRowCount(kMaxRowCount);
        s.setCell(ColCableType, kMaxRowCount - 1, u"CVT 60sq"_qs);
    });

    QHeaderView* rows = fx.grid()->verticalHeader();
    QCOMPARE(fx.grid()->model()->rowCount(), kMaxRowCount - 1);
    // Fixed-size rows with the row height as the default size let the header compute its length as
    // rows times height, with no per-row measuring.
    QCOMPARE(rows->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(rows->defaultSectionSize(), MainWindowRules::kRowHeight);
    QCOMPARE(fx.grid()->rowHeight(kMaxRowCount - 2), MainWindowRules::kRowHeight);
    QCOMPARE(rows->length(), (kMaxRowCount - 1) * MainWindowRules::kRowHeight);
    // The last row is still reachable through the model.
    QCOMPARE(cellText(fx, ColCableType, kMaxRowCount - 1), u"CVT 60sq"_qs);
}

void RecordSheetTest::namedActionsRunTheirOperations()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    // Triggers an action by object name; a missing name fails the test with that name.
    const auto click = [&](const char* name) {
        QAction* action = fx.child<QAction>(name);
        QVERIFY2(action, name);
        action->trigger();
    };

    // Paste, sort and renumber, one named operation at a time.
    QGuiApplication::clipboard()->setText(u"7\tB\r\n3\tA\r\n"_qs);
    // Paste-here writes at row 1 without sorting, so 7 B stays first.
    click("pasteHereAction");
    QCOMPARE(w.document().sheet().row(1)[0], u"7"_qs);
    click("sortAction");
    QCOMPARE(w.document().sheet().row(1)[1], u"A"_qs);
    click("renumberAction");
    QCOMPARE(w.document().sheet().row(2)[0], u"2"_qs);
    QCOMPARE(w.document().sheet().recordCount, 2);
    QCOMPARE(cellText(fx, 0, 2), u"2"_qs);

    // Selecting row 1 alone makes the copy a single line and the delete a single-row delete with
    // its question.
    fx.clickCell(1, 1);
    click("copyAction");
    QCOMPARE(QGuiApplication::clipboard()->text(), row({u"1"_qs, u"A"_qs}));

    fx.prompts.answerYes = true;
    click("deleteRowsAction"); // the selected row, after asking
    QCOMPARE(fx.prompts.questions, QStringList{u"No. 1 を削除しますか？"_qs});
    QCOMPARE(w.document().sheet().row(1)[1], u"B"_qs);

    // Saving settings must write the company name into the settings file's first line.
    click("saveSettingsAction");
    QCOMPARE(readSettingsCompany(fx.settingsPath()), w.document().companyName());
}

int runRecordSheetTests(int argc, char** argv)
{
    // Runs this object's slots and returns QTest::qExec's result.
    RecordSheetTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RecordSheetTest.moc"
