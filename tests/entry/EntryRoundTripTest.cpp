/*
 * Qt Test cases that drive the main window and an EntryForm through real key, mouse and clipboard
 * events, then check the document's sheet, company name, list status and undo stack. Each case
 * builds a WindowFixture, shows the window and attaches a form on the stack. The form is opened by
 * double-clicking a cell, so the actions inside it are queued beforehand on a zero-delay timer.
 * The first case also saves and reloads the record file to check that nothing changes on the way
 * through disk.
 */
#include "../main/WindowTestSupport.h"

#include "entry/EntryFormLayout.h"
#include "entry/EntryRecord.h"
#include "entry/EntryForm.h"
#include "main/ListRegisterKeeper.h"
#include "main/UndoHistory.h"
#include "sheet/RecordFile.h"
#include "sheet/SingleLineText.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Chooses how enter() delivers text: as one key event or through the clipboard.
enum class Delivery { Typed, Pasted };

// Puts text into a box as the user would: typed (one key event carrying the
// text, as a keyboard or input method delivers it) or pasted with Ctrl+V over
// the whole old text.
void enter(QLineEdit* box, const QString& text, Delivery delivery)
{
    // Focus comes first so the key events reach this box; selecting all makes the new text replace
    // the old rather than add to it.
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    if (delivery == Delivery::Pasted) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else {
        // Key_unknown with a text payload sends the whole string in one event, so a
        // multi-character string with breaks arrives at once.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
    }
}

} // namespace

class EntryRoundTripTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lineBreaksNeverReachTheSavedFile_data();
    void lineBreaksNeverReachTheSavedFile();
    void newRecordKeepsRowsPastedWithoutNumbers();
    void companyNameBoxKeepsLongNamesWhole();
    void statusIsRegisteredWithTheRecordAsOneUndoStep();
};

// Four break kinds, each typed and pasted, give eight rows; U+2028 is the Unicode line separator.
void EntryRoundTripTest::lineBreaksNeverReachTheSavedFile_data()
{
    QTest::addColumn<QString>("lineBreak");
    QTest::addColumn<Delivery>("delivery");
    const std::pair<const char*, QString> breaks[] = {
        {"CR LF", u"\r\n"_qs}, {"LF", u"\n"_qs}, {"CR", u"\r"_qs}, {"U+2028", u"\u2028"_qs}};
    for (const auto& [name, lineBreak] : breaks) {
        QTest::addRow("%s typed", name) << lineBreak << Delivery::Typed;
        QTest::addRow("%s pasted", name) << lineBreak << Delivery::Pasted;
    }
}

// Every field of record 3 and the company name get a text with a break inside
// and one at the end; the saved file must read back as exactly the sheet.
void EntryRoundTripTest::lineBreaksNeverReachTheSavedFile()
{
    QFETCH(QString, lineBreak);
    QFETCH(Delivery, delivery);

    WindowFixture fx;
    MainWindow& w = fx.show();
    fx.fillRecords(5);
    EntryForm form2(w.document());
    w.setEntryForm(&form2);

    const auto withBreaks = [&](const QString& first, const QString& second) {
        return first + lineBreak + second + lineBreak;
    };
    enter(fx.child<QLineEdit>("companyNameEdit"), withBreaks(u"タグリオ"_qs, u"電設"_qs), delivery);

    // The lambda runs on a later event loop pass. The test expects that pass to come while the
    // form opened by the double-click below is showing.
    QTimer::singleShot(0, &form2, [&] {
        for (const EntryFormLayout::DataField& item : EntryFormLayout::kDataFields) {
            auto* box = form2.findChild<QLineEdit*>(QLatin1String(item.objectName));
            enter(box, withBreaks(u"CVT 60sq"_qs, QString::number(item.column)), delivery);
        }
        QPushButton* registerButton = form2.findChild<QPushButton*>(u"registerButton"_qs);
        QTest::mouseClick(registerButton, Qt::LeftButton);
    });
    fx.clickCell(1, 3);
    QTest::mouseDClick(fx.viewport(), Qt::LeftButton, {}, fx.cellCentre(1, 3));

    // A break inside a field becomes one space and a trailing one is dropped. For column 5, "CVT
    // 60sq" + break + "5" + break must end as "CVT 60sq 5". The record number "3" stays in the
    // first slot.
    Record expected3{u"3"_qs};
    for (Column column : kDataColumns)
        expected3[column] = u"CVT 60sq "_qs + QString::number(column);
    QCOMPARE(w.document().sheet().row(3), expected3);
    QCOMPARE(w.document().companyName(), u"タグリオ 電設"_qs);

    // The prompt answers without an extension and the file is reloaded as plan.kav, so saving is
    // expected to add it.
    fx.prompts.saveAnswer = fx.path(u"plan"_qs);
    QVERIFY(w.saveRecordFile());
    QVERIFY(fx.prompts.errors.isEmpty());

    QString company;
    RecordSheet reread;
    RecordFile::load(fx.path(u"plan.kav"_qs), company, reread);
    QCOMPARE(company, u"タグリオ 電設"_qs);
    // Registering on existing record 3 must not add a record, so the count stays at the five from
    // fillRecords.
    QCOMPARE(reread.recordCount, 5);
    QCOMPARE(reread.rowCount(), w.document().sheet().rowCount());
    for (int r = 0; r < reread.rowCount(); ++r)
        QCOMPARE(reread.row(r), w.document().sheet().row(r));
}

void EntryRoundTripTest::newRecordKeepsRowsPastedWithoutNumbers()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    EntryForm form2(w.document());
    w.setEntryForm(&form2);

    // Columns B to K of three records, copied from a spreadsheet.
    QStringList lines;
    for (int r = 1; r <= 3; ++r) {
        // The leading empty cell leaves the number column blank on each pasted row.
        QStringList cells{QString()};
        for (int column = ColFrom1; column <= ColManufactureYear; ++column)
            cells << u"r%1c%2"_qs.arg(r).arg(column);
        lines << cells.join(u'\t');
    }
    fx.clickCell(1, 1);
    // Rows end in CR LF, including the last, as copied from a spreadsheet.
    QGuiApplication::clipboard()->setText(lines.join(u"\r\n"_qs) + u"\r\n"_qs);
    QTest::keyClick(fx.grid(), Qt::Key_V, Qt::ControlModifier);
    // A copy is taken because the sheet is read again after the form registers.
    const RecordSheet pasted = w.document().sheet();
    QCOMPARE(pasted.row(3)[ColManufactureYear], u"r3c10"_qs);

    QString proposedNumber;
    QTimer::singleShot(0, &form2, [&] {
        proposedNumber = form2.findChild<QLabel*>(u"recordNumberLabel"_qs)->text();
        enter(form2.findChild<QLineEdit*>(u"from1Field"_qs), u"新しい盤"_qs, Delivery::Typed);
        QTest::mouseClick(form2.findChild<QPushButton*>(u"registerButton"_qs), Qt::LeftButton);
    });
    // Row 8 lies past the three records, yet the new record is expected at row 4 with number "4".
    fx.clickCell(1, 8);
    QTest::mouseDClick(fx.viewport(), Qt::LeftButton, {}, fx.cellCentre(1, 8));

    const RecordSheet& sheet = w.document().sheet();
    for (int r = 1; r <= 3; ++r)
        QCOMPARE(sheet.row(r), pasted.row(r));
    QCOMPARE(sheet.row(4)[ColNumber], u"4"_qs);
    QCOMPARE(sheet.row(4)[ColFrom1], u"新しい盤"_qs);
    QCOMPARE(sheet.recordCount, 4);
    // Only checks that the form showed some number, not its value.
    QVERIFY(!proposedNumber.isEmpty());
}

void EntryRoundTripTest::companyNameBoxKeepsLongNamesWhole()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    // 40000 characters is above QLineEdit's default maximum length of 32767, so the sizes match
    // only if the box allows more.
    const QString longName = QString(40000, u'社');
    enter(fx.child<QLineEdit>("companyNameEdit"), longName, Delivery::Pasted);
    QCOMPARE(w.document().companyName().size(), longName.size());
}

// 状態 and its note, set in the form, go with 登録 into one step of 元に戻す,
// for a record of the list and for a new one.
void EntryRoundTripTest::statusIsRegisteredWithTheRecordAsOneUndoStep()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    fx.fillRecords(5);
    EntryForm form2(w.document());
    w.setEntryForm(&form2);
    ListRegisterKeeper& keeper = w.listRegister();
    keeper.setStatus(2, 2, CableStatus::Planned, u"来期"_qs);
    const QUndoStack& steps = w.undoHistory().stack();
    // The step count and row 2 are taken after setStatus, so later checks measure only what
    // registering adds.
    const int stepsBefore = steps.count();
    const Record row2 = w.document().sheet().row(2);

    // Opens the form on a row, notes the status it shows, types a cable type,
    // moves the status `down` places, types a note and registers.
    const auto registerOnRow = [&](int row, int down, const QString& note) {
        // Filled inside the timer lambda and read after the double-click returns.
        QString shown;
        QTimer::singleShot(0, &form2, [&] {
            auto* statusBox = form2.findChild<QComboBox*>(u"statusBox"_qs);
            auto* noteField = form2.findChild<QLineEdit*>(u"statusNoteField"_qs);
            shown = statusBox->currentText() + u'/' + noteField->text();
            enter(form2.cableTypeField(), u"CV 22sq-3C"_qs, Delivery::Typed);
            statusBox->setFocus();
            for (int i = 0; i < down; ++i)
                QTest::keyClick(statusBox, Qt::Key_Down);
            enter(noteField, note, Delivery::Typed);
            QTest::mouseClick(form2.findChild<QPushButton*>(u"registerButton"_qs), Qt::LeftButton);
        });
        fx.clickCell(1, row);
        QTest::mouseDClick(fx.viewport(), Qt::LeftButton, {}, fx.cellCentre(1, row));
        return shown;
    };

    // One step down from 計画 gives Unneeded, which carries the note 撤去予定.
    QCOMPARE(registerOnRow(2, 1, u"撤去予定"_qs), u"計画/来期"_qs);
    QCOMPARE(w.document().sheet().cell(ColCableType, 2), u"CV 22sq-3C"_qs);
    QCOMPARE(keeper.statusOfRow(2), std::pair(CableStatus::Unneeded, u"撤去予定"_qs));
    // The cell edit and the status change must make one undo step, not two.
    QCOMPARE(steps.count(), stepsBefore + 1);
    // A single undo must restore both the row and the earlier status with its note.
    w.undoHistory().undoAction()->trigger();
    QCOMPARE(w.document().sheet().row(2), row2);
    QCOMPARE(keeper.statusOfRow(2), std::pair(CableStatus::Planned, u"来期"_qs));
    w.undoHistory().redoAction()->trigger();
    QCOMPARE(w.document().sheet().cell(ColCableType, 2), u"CV 22sq-3C"_qs);
    QCOMPARE(keeper.statusOfRow(2), std::pair(CableStatus::Unneeded, u"撤去予定"_qs));

    // A new record opens as 使用中 and takes the status chosen.
    QCOMPARE(registerOnRow(6, 1, QString()), u"使用中/"_qs);
    QCOMPARE(w.document().sheet().recordCount, 6);
    QCOMPARE(keeper.statusOfRow(6), std::pair(CableStatus::Planned, QString()));
    QCOMPARE(steps.count(), stepsBefore + 2);
    // Undoing the new record's step must remove it, bringing the count back to five.
    w.undoHistory().undoAction()->trigger();
    QCOMPARE(w.document().sheet().recordCount, 5);
}

// Creates the application object and runs every private slot as a test.
QTEST_MAIN(EntryRoundTripTest)
#include "EntryRoundTripTest.moc"
