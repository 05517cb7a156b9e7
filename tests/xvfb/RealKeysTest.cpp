// The keys a user of any list program presses, typed for real under Xvfb:
// Enter and Delete in the grid, Escape in the entry form, a full-width digit
// in a number box, and the open dialog as it first shows.
#include "RealInput.h"

#include "entry/EntryForm.h"
#include "main/JapaneseTranslation.h"
#include "main/MainWindow.h"
#include "main/OpenDialogMemory.h"
#include "main/RecordSheetModel.h"
#include "main/RecordSheetView.h"
#include "spreadsheet/DocumentFiles.h"
#include "spreadsheet/TableFile.h"
#include "spreadsheet/ui/ImportPreviewDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolTip>

namespace {

void pressKey(const QString& key) { xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key}); }

void typeText(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

// The names a file dialog lists in the folder it shows.
QStringList listedNames(const QFileDialog* dialog)
{
    const auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    for (int row = 0; view && row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    return names;
}

} // namespace

class RealKeysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The open dialog's memory goes to this run's folder, not the user's.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.filePath(QStringLiteral("config")));
    }
    void enterOpensTheFormAndEscapeClosesItWithoutRegistering();
    void deleteRemovesTheSelectedRowsAfterTheSameQuestion();
    void aFullWidthDigitTypedIntoTheStartPositionIsRead();
    void theOpenDialogShowsAWorkbookAtOnceAndRemembersWhere();
    void aCutCellShowsItsWholeTextUnderThePointer();

private:
    QTemporaryDir dir_;

    MainWindowStartup startup() const
    {
        return {QDate(2026, 12, 10), {}, dir_.filePath(QStringLiteral("tagrio")),
                dir_.filePath(QStringLiteral("kiroku.ggs"))};
    }

    static void fillRecords(MainWindow& window, int count)
    {
        QString rows;
        for (int r = 1; r <= count; ++r)
            rows += QStringLiteral("%1\t盤%1\r\n").arg(r);
        window.document().pasteText(1, rows);
    }

    // Clicks a record cell, which gives the grid the keyboard.
    static void clickCell(const MainWindow& window, int column, int sheetRow)
    {
        RecordSheetView* grid = window.controls().recordGrid;
        const QRect cell = grid->visualRect(grid->model()->index(RecordSheetModel::modelRow(sheetRow), column));
        clickAt(grid->viewport()->mapToGlobal(cell.center()));
        QTRY_VERIFY_WITH_TIMEOUT(grid->hasFocus() && grid->anchorSheetRow() == sheetRow, kStateTimeoutMs);
    }
};

void RealKeysTest::enterOpensTheFormAndEscapeClosesItWithoutRegistering()
{
    MainWindow window(startup());
    EntryForm form(window.document());
    window.setEntryForm(&form);
    fillRecords(window, 5);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const RecordSheet before = window.document().sheet();

    for (const QString& enter : {QStringLiteral("Return"), QStringLiteral("KP_Enter")}) {
        QString shownNumber;
        bool escaped = false;
        onNextModal(this, [&](QWidget* modal) {
            QCOMPARE(modal, &form);
            shownNumber = form.findChild<QLabel*>(QStringLiteral("recordNumberLabel"))->text();
            auto* from1 = form.findChild<QLineEdit*>(QStringLiteral("from1Field"));
            clickAt(centreOf(from1));
            QTRY_VERIFY_WITH_TIMEOUT(from1->hasFocus(), kStateTimeoutMs);
            typeText(QStringLiteral("x"));
            QTRY_COMPARE_WITH_TIMEOUT(from1->text(), QStringLiteral("盤3x"), kStateTimeoutMs);
            pressKey(QStringLiteral("Escape"));
            escaped = true;
        });
        clickCell(window, 1, 3);
        pressKey(enter);
        QTRY_VERIFY_WITH_TIMEOUT(escaped && !form.isVisible() && !QApplication::activeModalWidget(), kStateTimeoutMs);
        QCOMPARE(shownNumber, QStringLiteral("3"));
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(window.document().sheet() == before);
    }
}

void RealKeysTest::deleteRemovesTheSelectedRowsAfterTheSameQuestion()
{
    MainWindow window(startup());
    fillRecords(window, 5);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // One row asks first; Enter takes the default いいえ and keeps it.
    QString question;
    onNextModal<QMessageBox>(this, [&](QMessageBox* box) {
        question = box->text();
        const QWidget* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        clickAt(centreOf(text));
        QTRY_VERIFY_WITH_TIMEOUT(box->isActiveWindow(), kStateTimeoutMs);
        pressKey(QStringLiteral("Return"));
    });
    clickCell(window, 1, 2);
    pressKey(QStringLiteral("Delete"));
    QTRY_VERIFY_WITH_TIMEOUT(!question.isEmpty() && !QApplication::activeModalWidget(), kStateTimeoutMs);
    QCOMPARE(window.document().sheet().cell(ColFrom1, 2), QStringLiteral("盤2"));

    // Rows 3 and 4, selected with Shift+Down, go without a question.
    clickCell(window, 1, 3);
    pressKey(QStringLiteral("shift+Down"));
    QTRY_COMPARE_WITH_TIMEOUT(window.controls().recordGrid->selectedSheetRows(), std::optional(std::make_pair(3, 4)),
                              kStateTimeoutMs);
    pressKey(QStringLiteral("Delete"));
    QTRY_COMPARE_WITH_TIMEOUT(window.document().sheet().recordCount, 3, kStateTimeoutMs);
    QCOMPARE(window.document().sheet().cell(ColFrom1, 3), QStringLiteral("盤5"));
}

void RealKeysTest::aFullWidthDigitTypedIntoTheStartPositionIsRead()
{
    MainWindow window(startup());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.runOutputPanelToggle());
    auto* start = window.findChild<QSpinBox*>(QStringLiteral("StartPositionBox"));
    QVERIFY(start);
    QTRY_VERIFY_WITH_TIMEOUT(start->isVisible(), kStateTimeoutMs);
    clickAt(centreOf(start));
    QTRY_VERIFY_WITH_TIMEOUT(start->hasFocus(), kStateTimeoutMs);
    pressKey(QStringLiteral("ctrl+a"));
    // A keyboard whose key gives "５", as the input method's full-width mode
    // does. xdotool would otherwise map a spare key for the one press and
    // take it back at once, before Qt has read the keyboard's new map.
    QCOMPARE(QProcess::execute(QStringLiteral("xmodmap"), {QStringLiteral("-e"), QStringLiteral("keycode 97 = UFF15")}), 0);
    typeText(QStringLiteral("５"));
    QTRY_COMPARE_WITH_TIMEOUT(start->value(), 5, kStateTimeoutMs);
    QCOMPARE(start->text(), QStringLiteral("5"));
}

void RealKeysTest::theOpenDialogShowsAWorkbookAtOnceAndRemembersWhere()
{
    const QString folder = dir_.filePath(QStringLiteral("received"));
    QVERIFY(QDir().mkpath(folder));
    const QString workbook = folder + QStringLiteral("/cables.xlsx");
    {
        RecordDocument sample;
        sample.pasteText(1, QStringLiteral("1\t受電盤\t\t変圧器盤\r\n"));
        TableFile::write(workbook, sample.sheet());
    }
    QFile note(folder + QStringLiteral("/memo.txt"));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.close();

    MainWindow window(startup());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QString firstFilter;
    QStringList listed;
    onNextModal<QFileDialog>(this, [&](QFileDialog* dialog) {
        firstFilter = dialog->selectedNameFilter();
        auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameBox);
        clickAt(centreOf(nameBox));
        QTRY_VERIFY_WITH_TIMEOUT(nameBox->hasFocus(), kStateTimeoutMs);
        // Into the folder, as a user types it, then the workbook shown there.
        typeText(folder);
        pressKey(QStringLiteral("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(listedNames(dialog).contains(QStringLiteral("cables.xlsx")), kStateTimeoutMs);
        listed = listedNames(dialog);
        typeText(QStringLiteral("cables.xlsx"));
        pressKey(QStringLiteral("Return"));
    });
    bool imported = false;
    onNextModal<ImportPreviewDialog>(this, [&](ImportPreviewDialog* check) {
        for (QAbstractButton* button : check->findChildren<QAbstractButton*>()) {
            if (plainText(button) == QStringLiteral("OK"))
                clickLaterAt(centreOf(button));
        }
        imported = true;
    });
    clickAt(centreOf(window.controls().openButton));
    QTRY_VERIFY_WITH_TIMEOUT(imported && !QApplication::activeModalWidget(), kStateTimeoutMs);
    QCOMPARE(firstFilter, QStringLiteral("読み込めるファイル (*.kav *.xlsx *.csv)"));
    QVERIFY2(!listed.contains(QStringLiteral("memo.txt")), qPrintable(listed.join(u',')));
    QTRY_COMPARE_WITH_TIMEOUT(window.document().sheet().cell(ColFrom1, 1), QStringLiteral("受電盤"), kStateTimeoutMs);

    // The next run's dialog starts there, with the same type.
    const OpenDialogMemory memory;
    QCOMPARE(memory.startFolder({}), folder);
    QCOMPARE(memory.startFilter(DocumentFiles::openFilters().split(QStringLiteral(";;"))), firstFilter);
}

// A text cut by its column shows whole in a tooltip under the pointer. With
// TAGRIO_SCREENSHOT_DIR set, the screen is saved there as cut-cell-tooltip.png.
void RealKeysTest::aCutCellShowsItsWholeTextUnderThePointer()
{
    MainWindow window(startup());
    const QString cut = QStringLiteral("1F電灯分電盤 L-1");
    window.document().pasteText(1, QStringLiteral("1\t電気室\t\t%1\t\t1\tEM-CE 5.5sq-3C\t給湯室 コンセント\r\n"
                                                  "2\t電気室\t\t2F電灯分電盤 L-2\t\t2\tEM-CE 3.5sq-3C\t廊下 照明\r\n")
                                       .arg(cut));
    window.show();
    window.move(0, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RecordSheetView* grid = window.controls().recordGrid;
    const QRect cell = grid->visualRect(grid->model()->index(RecordSheetModel::modelRow(1), ColTo1));
    const QPoint at = grid->viewport()->mapToGlobal(cell.center());
    // Tooltips show in the active window: without a window manager a click
    // makes it so. It goes to the company name: after a click on the grid no
    // tooltip came in this test's runs. Then the pointer rests on the cut cell.
    clickAt(centreOf(window.controls().companyNameEdit));
    QTRY_VERIFY_WITH_TIMEOUT(window.isActiveWindow(), kStateTimeoutMs);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())});
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), kStateTimeoutMs);
    QVERIFY2(QToolTip::text().contains(cut), qPrintable(QToolTip::text()));

    if (const QString folder = qEnvironmentVariable("TAGRIO_SCREENSHOT_DIR"); !folder.isEmpty()) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->inherits("QTipLabel"))
                QVERIFY(QTest::qWaitForWindowExposed(top));
        }
        const QRect shot = QRect(window.frameGeometry().topLeft(), QSize(window.frameGeometry().width(), 200));
        const QPixmap screen = window.screen()->grabWindow(0, shot.x(), shot.y(), shot.width(), shot.height());
        QVERIFY(screen.save(folder + QStringLiteral("/cut-cell-tooltip.png")));
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tagrio-real-keys-tests"));
    if (!installJapaneseTranslation(app)) {
        qCritical("Qt's Japanese translation (qtbase_ja) is missing");
        return 1;
    }
    RealKeysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RealKeysTest.moc"
