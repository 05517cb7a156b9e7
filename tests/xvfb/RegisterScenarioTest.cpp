// A list kept as a register over time, driven by a real pointer under Xvfb:
// a first print of every plate, two cable types changed, one cable marked 不要
// and one 撤去済 from the grid's pop-up menu, a print of only what changed
// after its list of changes, and the list reopened after another program
// sorted and renumbered it. And the print history: a job chosen in the
// 印刷履歴 window and printed again.
#include "RealInput.h"
#include "main/ListRegisterKeeper.h"
#include "main/MainWindow.h"
#include "main/RecordSheetModel.h"
#include "main/RecordSheetView.h"
#include "register/ui/PrintHistoryDialog.h"
#include "../DocumentEdits.h"
#include "sheet/RecordFile.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QDialogButtonBox>

namespace {

QString pdfText(const QString& pdf)
{
    QProcess process;
    process.start(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
    process.waitForFinished(kStateTimeoutMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Answers what a print puts up, each with the pointer: the notice of a
// machine without printers, the list of changes (OK), and the print dialog,
// which opens on the PDF file last printed to (its Print button).
void answerPrintDialogs(QObject* context, int* printDialogs)
{
    onNextModal(context, [context, printDialogs](QWidget* modal) {
        if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            ++*printDialogs;
            const auto* buttons = dialog->findChild<QDialogButtonBox*>();
            clickLaterAt(centreOf(buttons->button(QDialogButtonBox::Ok)));
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            clickLaterAt(centreOf(ok ? ok : box->buttons().first()));
            // The print dialog comes after it.
            QTimer::singleShot(200, context, [context, printDialogs] { answerPrintDialogs(context, printDialogs); });
        }
    });
}

} // namespace

class RegisterScenarioTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printsOnlyWhatChangedAndKeepsStatesThroughAnotherProgramsSort();
    void aJobChosenInTheHistoryIsPrintedAgain();

private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
    MainWindowStartup startup() const { return {QDate(2026, 12, 11), {}, path(u"tagrio"_qs), path(u"kiroku.ggs"_qs)}; }

    // The sample copied as `name` (its path; empty when it could not be), with
    // the print dialog opening on `pdf`, as after a print to it.
    QString sampleList(const QString& name, const QString& pdf) const
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path(u"config"_qs));
        QSettings(QSettings::IniFormat, QSettings::UserScope, u"tagrio"_qs, u"printers"_qs)
            .setValue(u"lastDestination/pdfFile"_qs, pdf);
        const QString list = path(name);
        return QFile::copy(QStringLiteral(TAGRIO_SAMPLES "/sample.kav"), list) ? list : QString();
    }

    // Right-clicks sheet row `row` and chooses 状態 → `status` in the pop-up menu.
    void setStatusByMenu(MainWindow& window, int row, const QString& status)
    {
        auto* grid = window.findChild<RecordSheetView*>(u"recordGrid"_qs);
        const QPoint cell = grid->viewport()->mapToGlobal(
            grid->visualRect(grid->model()->index(RecordSheetModel::modelRow(row), 1)).center());
        clickAt(cell); // a right click keeps the selection: select first
        QTRY_COMPARE_WITH_TIMEOUT(grid->selectedSheetRows(), (std::optional<std::pair<int, int>>{{row, row}}), kStateTimeoutMs);
        xdotool({u"mousemove"_qs, u"--sync"_qs, QString::number(cell.x()), QString::number(cell.y()), u"click"_qs, u"3"_qs});
        auto* menu = window.findChild<QMenu*>(u"sheetMenu"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), kStateTimeoutMs);
        auto* statusMenu = window.findChild<QMenu*>(u"statusMenu"_qs);
        clickAt(menu->mapToGlobal(menu->actionGeometry(statusMenu->menuAction()).center()));
        QTRY_VERIFY_WITH_TIMEOUT(statusMenu->isVisible(), kStateTimeoutMs);
        for (QAction* action : statusMenu->actions()) {
            if (action->text() == status)
                clickAt(statusMenu->mapToGlobal(statusMenu->actionGeometry(action).center()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), kStateTimeoutMs);
    }

    void printTypeA(MainWindow& window, const QString& pdf, QString& text)
    {
        printBy(window.findChild<QPushButton*>(u"typeAPrintButton"_qs), pdf, text);
    }

    // Clicks a button that prints, answers what the print puts up and reads the PDF.
    void printBy(QPushButton* button, const QString& pdf, QString& text)
    {
        QFile::remove(pdf);
        int printDialogs = 0;
        answerPrintDialogs(this, &printDialogs);
        clickAt(centreOf(button));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pdf).size() > 0 && !QApplication::activeModalWidget(), kStateTimeoutMs);
        QCOMPARE(printDialogs, 1);
        text = pdfText(pdf);
    }
};

void RegisterScenarioTest::printsOnlyWhatChangedAndKeepsStatesThroughAnotherProgramsSort()
{
    const QString pdf = path(u"plates.pdf"_qs);
    const QString list = sampleList(u"工事.kav"_qs, pdf);
    QVERIFY(!list.isEmpty());

    auto window = std::make_unique<MainWindow>(startup());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(window->openFile(list));
    clickAt(centreOf(window->findChild<QPushButton*>(u"outputPanelButton"_qs)));

    QString first;
    printTypeA(*window, pdf, first);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(first.contains(u"No.8"_qs));

    // Two cable types changed (as the entry form would), then two statuses by
    // the menu, with the output panel closed off the sheet.
    clickAt(centreOf(window->findChild<QPushButton*>(u"outputPanelButton"_qs)));
    QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QWidget*>(u"outputPanel"_qs)->isHidden(), kStateTimeoutMs);
    editList(window->document(), [](RecordSheet& sheet) {
        sheet.setCell(ColCableType, 2, u"CV 60sq-3C"_qs);
        sheet.setCell(ColCableType, 4, u"CVT 150sq"_qs);
    });
    setStatusByMenu(*window, 6, u"不要"_qs);
    setStatusByMenu(*window, 7, u"撤去済"_qs);
    const ListRegisterKeeper& keeper = window->listRegister();
    QCOMPARE(keeper.marksOf(6).tag, u"不変"_qs); // its plate lacks the mark
    QVERIFY(keeper.marksOf(7).greyed);

    clickAt(centreOf(window->findChild<QPushButton*>(u"outputPanelButton"_qs)));
    QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QWidget*>(u"outputPanel"_qs)->isVisible(), kStateTimeoutMs);
    clickAt(centreOf(window->findChild<QRadioButton*>(u"ChangedRecordsButton"_qs)));
    QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QRadioButton*>(u"ChangedRecordsButton"_qs)->isChecked(), kStateTimeoutMs);
    QString changed;
    printTypeA(*window, pdf, changed);
    if (QTest::currentTestFailed())
        return;
    for (const QString& expected : {u"CV 60sq-3C"_qs, u"CVT 150sq"_qs, u"空調室外機"_qs, u"不"_qs, u"要"_qs})
        QVERIFY2(changed.contains(expected), qPrintable(expected));
    for (const QString& absent : {u"CV 14sq-3C"_qs, u"受電盤"_qs, u"EPS-3F"_qs})
        QVERIFY2(!changed.contains(absent), qPrintable(absent));

    const auto& jobs = keeper.list().cables.jobs();
    QCOMPARE(jobs.size(), size_t(2));
    QCOMPARE(jobs[0].plates.size(), size_t(8));
    QCOMPARE(jobs[0].plates[0].reason, PrintReason::New);
    QCOMPARE(jobs[1].plates.size(), size_t(3));
    for (const JobPlate& plate : jobs[1].plates)
        QCOMPARE(plate.reason, PrintReason::Changed);

    // Saved and closed; another program sorts the list backwards and renumbers it.
    window->document().save(list);
    window.reset();
    QString company;
    RecordSheet sheet;
    RecordFile::load(list, company, sheet);
    std::reverse(sheet.rows().begin() + 1, sheet.rows().begin() + 1 + sheet.recordCount);
    renumber(sheet);
    RecordFile::save(list, company, sheet);

    window = std::make_unique<MainWindow>(startup());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(window->openFile(list));
    const ListRegisterKeeper& reopened = window->listRegister();
    // Row 9 - n holds what was record n: every cable printed and up to date
    // (the removed one too, its last plate still its texts).
    for (int row = 1; row <= 8; ++row) {
        const CableEntry& cable = reopened.list().cableOfRow(row);
        QCOMPARE(reopened.list().cables.stateOf(cable, RegisterPlate::TypeA), PrintState::Printed);
    }
    QCOMPARE(reopened.list().cableOfRow(3).status, CableStatus::Unneeded);  // was No. 6
    QCOMPARE(reopened.list().cableOfRow(2).status, CableStatus::Removed);   // was No. 7
    QCOMPARE(reopened.marksOf(2).tag, u"撤済"_qs);
}

void RegisterScenarioTest::aJobChosenInTheHistoryIsPrintedAgain()
{
    const QString pdf = path(u"again.pdf"_qs);
    const QString list = sampleList(u"履歴.kav"_qs, pdf);
    QVERIFY(!list.isEmpty());
    MainWindow window(startup());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.openFile(list));
    clickAt(centreOf(window.findChild<QPushButton*>(u"outputPanelButton"_qs)));
    QString first;
    printTypeA(window, pdf, first);
    if (QTest::currentTestFailed())
        return;

    clickAt(centreOf(window.findChild<QPushButton*>(u"historyButton"_qs)));
    QTRY_VERIFY_WITH_TIMEOUT(window.printHistory() && window.printHistory()->isVisible(), kStateTimeoutMs);
    PrintHistoryDialog* history = window.printHistory();
    QVERIFY(QTest::qWaitForWindowExposed(history));
    auto* jobs = history->findChild<QTableView*>(u"historyJobs"_qs);
    QCOMPARE(jobs->model()->rowCount(), 1);
    auto* reprint = history->findChild<QPushButton*>(u"reprintJobButton"_qs);
    QTRY_VERIFY_WITH_TIMEOUT(!reprint->isEnabled(), kStateTimeoutMs);
    clickAt(jobs->viewport()->mapToGlobal(jobs->visualRect(jobs->model()->index(0, 2)).center()));
    QTRY_VERIFY_WITH_TIMEOUT(reprint->isEnabled(), kStateTimeoutMs);

    QString again;
    printBy(reprint, pdf, again);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(again.contains(u"No.1"_qs) && again.contains(u"No.8"_qs));
    QTRY_COMPARE_WITH_TIMEOUT(jobs->model()->rowCount(), 2, kStateTimeoutMs);
    QCOMPARE(jobs->model()->index(0, 0).data().toString(), u"2"_qs);
    QCOMPARE(jobs->model()->index(0, 7).data().toString(), u"再印刷 8"_qs);
    QCOMPARE(jobs->model()->index(0, 3).data().toString(), pdf);
}

QTEST_MAIN(RegisterScenarioTest)
#include "RegisterScenarioTest.moc"
