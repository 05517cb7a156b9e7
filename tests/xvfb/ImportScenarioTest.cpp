// An office list opened with a real pointer on a 1366×768 screen: the import
// check shows every column the list fills, the user moves a column to another
// record column, changes the sheet and back, takes a remark row and leaves a
// record out, and OK puts exactly those records in the grid.
#include "main/MainWindow.h"
#include "sheet/RecordSheet.h"
#include "spreadsheet/ui/ImportPreviewDialog.h"
#include "RealInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

class ImportScenarioTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void anOfficeListIsCheckedAndFixedByPointerBeforeItBecomesTheList();

private:
    QTemporaryDir dir_;
};

namespace {

// Opens a choice box with the pointer and clicks the item with that text.
void chooseByPointer(QComboBox* box, const QString& text)
{
    clickLaterAt(centreOf(box));
    QTRY_VERIFY_WITH_TIMEOUT(box->view()->isVisible(), kStateTimeoutMs);
    const int index = box->findText(text);
    QVERIFY(index >= 0);
    QAbstractItemView* view = box->view();
    view->scrollTo(view->model()->index(index, 0));
    const QRect item = view->visualRect(view->model()->index(index, 0));
    clickLaterAt(view->viewport()->mapToGlobal(item.center()));
    QTRY_COMPARE_WITH_TIMEOUT(box->currentText(), text, kStateTimeoutMs);
}

// Clicks the switch of the listed row with that spreadsheet number.
void clickRowSwitch(ImportPreviewDialog* dialog, qint64 number)
{
    QTableWidget* rows = dialog->rowsTable();
    for (int line = 0; line < rows->rowCount(); ++line) {
        if (dialog->rowNumberAt(line) == number) {
            const Qt::CheckState before = rows->item(line, 0)->checkState();
            clickLaterAt(rows->viewport()->mapToGlobal(rows->visualItemRect(rows->item(line, 0)).center()));
            QTRY_VERIFY_WITH_TIMEOUT(rows->item(line, 0)->checkState() != before, kStateTimeoutMs);
            return;
        }
    }
    QFAIL("no such row");
}

// What the user does in the import check, OK last.
void fixByPointer(ImportPreviewDialog* dialog)
{
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Every column the list fills lies in view: the last, L, included.
    QTableWidget* rows = dialog->rowsTable();
    QVERIFY(dialog->frameGeometry().right() < 1366);
    QVERIFY(rows->columnViewportPosition(12) + rows->columnWidth(12) <= rows->viewport()->width());

    chooseByPointer(dialog->sheetChoice(), QStringLiteral("集計"));
    QTRY_COMPARE_WITH_TIMEOUT(dialog->columnHeads()->columnCount(), 3, kStateTimeoutMs);
    chooseByPointer(dialog->sheetChoice(), QStringLiteral("ケーブル一覧"));
    QTRY_COMPARE_WITH_TIMEOUT(dialog->columnHeads()->columnCount(), 13, kStateTimeoutMs);

    chooseByPointer(dialog->columnChoice(10), QStringLiteral("用途")); // K 備考 joins 用途
    clickRowSwitch(dialog, 10);                                       // the remark is taken
    clickRowSwitch(dialog, 5);                                        // the first record is not
    clickRowSwitch(dialog, 11);                                       // the totals row on,
    clickRowSwitch(dialog, 11);                                       // and off again
    QCOMPARE(dialog->summaryLabel()->text(), QStringLiteral("3 行を記録にします。3 行は取り込みません。"));

    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isEnabled());
    clickLaterAt(centreOf(ok));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), kStateTimeoutMs);
}

} // namespace

void ImportScenarioTest::initTestCase()
{
    // The dialog keeps its size in the user's settings: here, the test's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
}

void ImportScenarioTest::anOfficeListIsCheckedAndFixedByPointerBeforeItBecomesTheList()
{
    QCOMPARE(QApplication::primaryScreen()->size(), QSize(1366, 768));
    MainWindowStartup start{QDate(2026, 12, 10), {QStringLiteral(TAGRIO_TEST_DATA "/spreadsheet/office-list.xlsx")},
                            dir_.filePath(QStringLiteral("tagrio")), dir_.filePath(QStringLiteral("kiroku.ggs"))};
    MainWindow window(start);
    bool answered = false;
    QString notes;
    onNextModal<ImportPreviewDialog>(this, [&](ImportPreviewDialog* dialog) {
        fixByPointer(dialog);
        // A check that failed leaves the dialog to be closed, not waited on.
        if (QTest::currentTestFailed())
            dialog->reject();
        // The import's notes follow in a message box.
        onNextModal<QMessageBox>(this, [&](QMessageBox* box) {
            notes = box->text();
            clickLaterAt(centreOf(box->buttons().front()));
            answered = true;
        });
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(answered && !QApplication::activeModalWidget() && window.document().sheet().recordCount == 3,
                             kStateTimeoutMs);

    const std::vector<Record> expected = {
        {u"1"_qs, u"受変電設備"_qs, {}, u"1F動力盤"_qs, {}, u"P-1"_qs, u"CV 22sq-3C"_qs, u"動力 予備含む"_qs,
         u"令和6年4月10日"_qs, u"甲電設"_qs, u"令和2年"_qs},
        {u"2"_qs, u"1F電灯盤"_qs, {}, u"2F電灯盤"_qs, {}, u"L-2"_qs, u"VVF 2.0-3C"_qs, u"照明"_qs, u"令和6年4月11日"_qs,
         u"乙電工"_qs, u"令和3年"_qs},
        {u"3"_qs, u"※ 2F電灯盤は既設"_qs},
    };
    const RecordSheet& sheet = window.document().sheet();
    for (int r = 1; r <= 3; ++r)
        QCOMPARE(sheet.row(r), expected[static_cast<size_t>(r - 1)]);
    QCOMPARE(sheet.row(4), Record{});
    QVERIFY2(notes.contains(QStringLiteral("取り込まない行: 5 行目（外しました）、8 行目（区切りの見出し）、11 行目（合計の行）。")),
             qPrintable(notes));
}

QTEST_MAIN(ImportScenarioTest)
#include "ImportScenarioTest.moc"
