// The register beside the list, through the window: a status set from the
// grid's pop-up menu (one undo step), prints recorded, only what changed
// printed again after the changes were shown, removed cables left out and
// unneeded ones marked, and 開始位置 proposed where the last print stopped.
#include "WindowTestSupport.h"
#include "../StateTimeout.h"
#include "main/CrashRecovery.h"
#include "main/ListRegisterKeeper.h"
#include "main/UndoHistory.h"
#include "print/NextLabels.h"
#include "print/ui/LabelStockPanel.h"
#include "print/ui/PrintCommands.h"
#include "print/ui/StockPositionPicture.h"
#include "register/RegisterFile.h"
#include "register/ui/PrintHistoryDialog.h"
#include "sheet/RecoveryFiles.h"

#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QSettings>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>

namespace {

// Runs the external text extractor in layout mode, with "-" sending the text to standard output,
// and waits up to 60 seconds. A missing PDF gives empty text, so a failed print shows up as a
// failed content check.
QString pdfText(const QString& pdf)
{
    QProcess process;
    process.start(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Clicks the left button at the widget's centre with no keyboard modifiers.
void clickCentre(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

} // namespace

class RegisterWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;

    QString listPath() const { return fx->path(u"工事.kav"_qs); }
    QString pdfPath() const { return fx->path(u"plates.pdf"_qs); }
    ListRegisterKeeper& keeper() const { return fx->window->listRegister(); }
    QString tagOf(int row) const { return keeper().marksOf(row).tag; }

    // The sample list opened from the fixture's folder, printing to a PDF there.
    void openSample()
    {
        // Each test builds a fresh fixture. User-scope INI settings are redirected into the
        // fixture's folder, so values stored by one test do not reach another.
        fx = std::make_unique<WindowFixture>();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, fx->path(u"config"_qs));
        QVERIFY(QFile::copy(QStringLiteral(TAGRIO_SAMPLES "/sample.kav"), listPath()));
        fx->show();
        QVERIFY(fx->window->openFile(listPath()));
        auto* commands = fx->window->findChild<PrintCommands*>();
        QVERIFY(commands);
        // The first hook sends every print to a PDF at pdfPath and returns true to let the job go
        // on. The second hook turns any reported error into a test failure. The remaining two are
        // left empty.
        commands->setJobHooks({[this](QPrinter& printer) {
                                   printer.setOutputFormat(QPrinter::PdfFormat);
                                   printer.setOutputFileName(pdfPath());
                                   return true;
                               },
                               [](const QString& message) { QFAIL(qPrintable(message)); },
                               {},
                               {}});
        // Overlong texts are always confirmed, so they never stop a print.
        commands->confirmOverlong = [](const QString&) { return true; };
        clickCentre(fx->child<QPushButton>("outputPanelButton"));
    }

    QString printTypeA()
    {
        // The old PDF is removed first, so a print that writes nothing yields empty text instead
        // of the previous job's text.
        QFile::remove(pdfPath());
        clickCentre(fx->child<QPushButton>("typeAPrintButton"));
        return pdfText(pdfPath());
    }

    PrintHistoryDialog* openHistory()
    {
        // Returns null when the dialog is not visible after the action runs.
        fx->window->actions().showHistory->trigger();
        auto* history = fx->window->printHistory();
        return history && history->isVisible() ? history : nullptr;
    }

    // Clicks a button whose click prints, and reads the PDF it wrote.
    QString printBy(QAbstractButton* button)
    {
        QFile::remove(pdfPath());
        clickCentre(button);
        return pdfText(pdfPath());
    }

    const std::vector<PrintJobEntry>& jobs() const { return keeper().list().cables.jobs(); }

    static std::vector<PrintReason> reasonsOf(const PrintJobEntry& job)
    {
        std::vector<PrintReason> reasons;
        for (const JobPlate& plate : job.plates)
            reasons.push_back(plate.reason);
        return reasons;
    }

    // Selects the rows and triggers the pop-up menu action named after the status's integer value.
    // For that reason, callers pass a CableStatus cast to int.
    void setStatusOfRows(int first, int last, int statusIndex)
    {
        fx->grid()->selectSheetRows(first, last);
        auto* action = fx->window->findChild<QAction*>(u"statusAction%1"_qs.arg(statusIndex));
        QVERIFY(action);
        action->trigger();
    }

private Q_SLOTS:
    void aStatusIsOneUndoStepAndIsWrittenBesideTheList()
    {
        openSample();
        // The record file's bytes are captured before any status is set, for comparison at the
        // end.
        const QByteArray listBefore = [this] {
            QFile file(listPath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        // One action sets both rows 3 and 4. Rows 3 and 4 get the 不 tag, while row 5 stays
        // untagged.
        setStatusOfRows(3, 4, int(CableStatus::Unneeded));
        QCOMPARE(tagOf(3), u"不"_qs);
        QCOMPARE(tagOf(4), u"不"_qs);
        QCOMPARE(tagOf(5), QString());
        // Model row 2 is read as sheet row 3, the first row whose status was set.
        const QModelIndex number = fx->grid()->model()->index(2, 0);
        QVERIFY(number.data(Qt::ToolTipRole).toString().contains(u"状態: 不要"_qs));
        const QString registerPath = RegisterFile::pathFor(listPath());
        QVERIFY(RegisterFile::read(registerPath).cables().size() >= 8);
        // rowIds maps a sheet row to the cable id the register is keyed by.
        QCOMPARE(RegisterFile::read(registerPath).find(keeper().list().rowIds[3])->status, CableStatus::Unneeded);

        // A single undo reverts the whole two-row action, both in the marks and in the register on
        // disk.
        fx->window->undoHistory().undoAction()->trigger();
        QCOMPARE(tagOf(3), QString());
        QCOMPARE(RegisterFile::read(registerPath).find(keeper().list().rowIds[3])->status, CableStatus::InUse);
        fx->window->undoHistory().redoAction()->trigger();
        QCOMPARE(tagOf(4), u"不"_qs);
        // The record file is the other programs' and stays as it was.
        QFile list(listPath());
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(list.readAll(), listBefore);
        // The document stays unmodified, because only the register beside the list changed.
        QVERIFY(!fx->window->document().isModified());
    }

    void onlyWhatChangedIsPrintedAgainAndRemovedCablesNever()
    {
        openSample();
        // Printing every record marks the plates as printed (済) and records the first job.
        const QString all = printTypeA();
        QVERIFY(all.contains(u"No.8"_qs));
        QCOMPARE(tagOf(1), u"済"_qs);
        QCOMPARE(keeper().list().cables.jobs().size(), size_t(1));

        // Two cable types changed, one cable retired (不要), one removed (撤去済).
        fx->editSheet([](RecordSheet& sheet) {
            sheet.setCell(ColCableType, 2, u"CV 60sq-3C"_qs);
            sheet.setCell(ColCableType, 5, u"VVF 1.6-3C"_qs);
        });
        setStatusOfRows(6, 6, int(CableStatus::Unneeded));
        setStatusOfRows(7, 7, int(CableStatus::Removed));
        QCOMPARE(tagOf(2), u"変"_qs);
        QCOMPARE(tagOf(7), u"撤済"_qs);
        QVERIFY(keeper().marksOf(7).greyed);

        // The 不要 cable's plate is due again: the plate on site lacks the mark.
        clickCentre(fx->child<LabelStockPanel>("LabelStockGroup")->changedRecords);
        const QString changed = printTypeA();
        // Before printing, one detail prompt lists each change as old → new.
        QCOMPARE(fx->prompts.printDetails.size(), 1);
        QVERIFY2(fx->prompts.printDetails[0].contains(u"No. 2: ケーブル種類 「【 2 】 CV 38sq-3C」 → 「【 2 】 CV 60sq-3C」"_qs),
                 qPrintable(fx->prompts.printDetails[0]));
        QVERIFY2(fx->prompts.printDetails[0].contains(u"No. 5:"_qs), qPrintable(fx->prompts.printDetails[0]));
        QVERIFY(fx->prompts.printDetails[0].contains(u"No. 6: 表示 「」 → 「不要」"_qs));
        QVERIFY(!fx->prompts.printDetails[0].contains(u"No. 7"_qs));
        QVERIFY(changed.contains(u"CV 60sq-3C"_qs));
        QVERIFY(changed.contains(u"VVF 1.6-3C"_qs));
        QVERIFY2(!changed.contains(u"CV 14sq-3C"_qs), "an unchanged plate is not printed again");
        QVERIFY(changed.contains(u"空調室外機"_qs) && changed.contains(u"不"_qs)); // No. 6 with its mark
        QVERIFY(!changed.contains(u"受電盤"_qs));                                  // No. 7, removed
        QCOMPARE(keeper().list().cables.jobs().size(), size_t(2));
        QCOMPARE(keeper().list().cables.jobs().back().plates.size(), size_t(3));
        // The new job's plates carry the reason Changed, checked here on its first plate.
        QCOMPARE(keeper().list().cables.jobs().back().plates[0].reason, PrintReason::Changed);

        // A print of every record: the removed cable on no plate, the unneeded one marked.
        clickCentre(fx->child<LabelStockPanel>("LabelStockGroup")->allRecords);
        const QString everything = printTypeA();
        QVERIFY(!everything.contains(u"No.7"_qs));
        QVERIFY(everything.contains(u"No.6"_qs));
        QVERIFY(everything.contains(u"不"_qs) && everything.contains(u"要"_qs));
    }

    void theStartIsProposedWhereTheLastPrintStopped()
    {
        openSample();
        auto* panel = fx->child<LabelStockPanel>("LabelStockGroup");
        QCOMPARE(panel->startBox->value(), 1);
        clickCentre(panel->listedRecords);
        // Records listed from a start, on type A stock (six labels a sheet).
        const auto printFrom = [&](const QString& records) {
            typeInto(panel->listBox, records);
            printTypeA();
            return keeper().list().cables.jobs().back().startLabel;
        };
        typeInto(panel->startBox, u"2"_qs);
        // Starting at 2, three records use labels 2 to 4, so 5 is proposed next. Two records from
        // 5 fill labels 5 and 6 and end the sheet, so the proposal wraps to 1. One record from 1
        // moves it to 2.
        QCOMPARE(printFrom(u"1-3"_qs), 2);
        QCOMPARE(panel->startBox->value(), 5);
        QCOMPARE(printFrom(u"4-5"_qs), 5); // ends on the sheet's last label
        QCOMPARE(panel->startBox->value(), 1);
        QCOMPARE(printFrom(u"6"_qs), 1);
        QCOMPARE(panel->startBox->value(), 2);
        // The picture shows 3 as the next free label, because record 6, still listed, would take
        // label 2.
        QCOMPARE(panel->picture->nextFreeDrawn(), 3); // after the one plate now chosen
        // The next label is kept in two places: in the list's register and per printer, here under
        // "PDF", in PrinterNextLabels.
        QCOMPARE(RegisterFile::read(RegisterFile::pathFor(listPath())).nextLabel(RegisterPlate::TypeA), 2);
        QCOMPARE(PrinterNextLabels().of(u"PDF"_qs, PlateKind::TypeA), 2);

        // Another list printed on the same PDF stock moves the printer's label on.
        const QString other = fx->path(u"別.kav"_qs);
        QVERIFY(QFile::copy(listPath(), other));
        QVERIFY(fx->window->openFile(other));
        // This list has no next label of its own, so the panel proposes the printer's 2. Printing
        // record 7 there moves the printer's next label to 3.
        QCOMPARE(panel->startBox->value(), 2); // the printer's: this list was never printed
        QCOMPARE(printFrom(u"7"_qs), 2);
        QCOMPARE(PrinterNextLabels().of(u"PDF"_qs, PlateKind::TypeA), 3);

        // Reopened, the list proposes its own next label over the printer's.
        typeInto(panel->startBox, u"6"_qs);
        QVERIFY(fx->window->openFile(listPath()));
        QCOMPARE(panel->startBox->value(), 2);
        // Another stock keeps its own: nothing printed on branch stock yet.
        clickCentre(fx->child<QRadioButton>("trunkSizeChoice"));
        clickCentre(fx->child<QRadioButton>("branchSizeChoice"));
        QCOMPARE(panel->plateKind(), PlateKind::TypeBBranch);
        QCOMPARE(panel->startBox->value(), 1);
    }

    void aJobIsReprintedFromItsCablesPresentTextsAsItWasLaidOut()
    {
        openSample();
        printTypeA();
        fx->editSheet([](RecordSheet& sheet) { sheet.setCell(ColCableType, 2, u"CV 60sq-3C"_qs); });
        setStatusOfRows(7, 7, int(CableStatus::Removed));
        // The panel now says (自)→(至), 3 copies: the reprint keeps the job's order and copies.
        clickCentre(fx->child<QRadioButton>("fromToOrderChoice"));
        fx->child<LabelStockPanel>("LabelStockGroup")->copiesBox->setValue(3);

        PrintHistoryDialog* history = openHistory();
        QVERIFY(history);
        auto* jobsView = history->findChild<QTableView*>(u"historyJobs"_qs);
        QCOMPARE(jobsView->model()->rowCount(), 1);
        jobsView->selectRow(0);
        // The reprint takes the present texts but drops the removed cable. That leaves seven
        // plates in job order: No.2 is Changed because its type was edited, and the rest are
        // Reprint.
        const QString again = printBy(history->findChild<QPushButton*>(u"reprintJobButton"_qs));

        QCOMPARE(fx->prompts.printQuestions.size(), 1);
        QVERIFY2(fx->prompts.printDetails[0].contains(u"No. 2: ケーブル種類 「【 2 】 CV 38sq-3C」 → 「【 2 】 CV 60sq-3C」"_qs),
                 qPrintable(fx->prompts.printDetails[0]));
        QVERIFY(again.contains(u"CV 60sq-3C"_qs) && again.contains(u"No.8"_qs));
        QVERIFY(!again.contains(u"受電盤"_qs)); // the removed cable
        QVERIFY(!again.contains(u"(自)"_qs));
        QCOMPARE(jobs().size(), size_t(2));
        QCOMPARE(jobs()[1].order, TextOrder::Standard);
        QCOMPARE(jobs()[1].copies, 1);
        const std::vector<PrintReason> expected{PrintReason::Reprint, PrintReason::Changed, PrintReason::Reprint,
                                                PrintReason::Reprint, PrintReason::Reprint, PrintReason::Reprint,
                                                PrintReason::Reprint};
        QCOMPARE(reasonsOf(jobs()[1]), expected);
        // The window lists the new job first.
        QCOMPARE(jobsView->model()->rowCount(), 2);
        // The history lists the newest job first, so row 0 is job 2. Column 7 summarises its plate
        // reasons, as 1 changed and 6 reprinted.
        QCOMPARE(jobsView->model()->index(0, 0).data().toString(), u"2"_qs);
        QCOMPARE(jobsView->model()->index(0, 7).data().toString(), u"変更 1、再印刷 6"_qs);
    }

    void aDamagedPlateIsReprintedFromThePopUpMenuAndFromTheHistory()
    {
        openSample();
        printTypeA();
        // A damaged plate replaced is 再印刷 even where the texts changed since.
        fx->editSheet([](RecordSheet& sheet) { sheet.setCell(ColCableType, 4, u"CVT 150sq"_qs); });
        fx->grid()->selectSheetRows(3, 4);
        QFile::remove(pdfPath());
        // reprintAction0 reprints the selected rows 3 and 4 on the first plate kind. Both plates
        // get the reason Reprint, although row 4's type changed, and the prompt still lists that
        // change.
        fx->window->findChild<QAction*>(u"reprintAction0"_qs)->trigger();
        const QString damaged = pdfText(pdfPath());
        QVERIFY(damaged.contains(u"No.3"_qs) && damaged.contains(u"No.4"_qs) && damaged.contains(u"CVT 150sq"_qs));
        QVERIFY(!damaged.contains(u"No.5"_qs) && !damaged.contains(u"No.2"_qs));
        QVERIFY2(fx->prompts.printDetails.value(0).startsWith(u"前回の印刷からの変更:\nNo. 4: ケーブル種類"_qs),
                 qPrintable(fx->prompts.printDetails.value(0)));
        QCOMPARE(jobs().size(), size_t(2));
        QCOMPARE(reasonsOf(jobs()[1]), (std::vector<PrintReason>{PrintReason::Reprint, PrintReason::Reprint}));

        // No trunk plate was ever printed: nothing to print again.
        fx->window->findChild<QAction*>(u"reprintAction1"_qs)->trigger();
        QCOMPARE(fx->prompts.notices.size(), 1);
        QCOMPARE(jobs().size(), size_t(2));

        // The history follows the grid: row 5's plates, one of them printed again.
        PrintHistoryDialog* history = openHistory();
        QVERIFY(history);
        // The dialog opens on the cable of the first selected grid row, row 3.
        QCOMPARE(history->shownCable(), keeper().list().rowIds[3]); // the grid's rows 3-4
        // A plate chosen in a job's list shows that cable's plates.
        history->findChild<QTableView*>(u"historyJobs"_qs)->selectRow(1); // job 1, the older
        history->findChild<QTableView*>(u"historyJobPlates"_qs)->selectRow(1);
        QCOMPARE(history->shownCable(), keeper().list().rowIds[2]);
        // A new grid selection moves the shown cable again, here to row 5.
        fx->grid()->selectSheetRows(5, 5);
        QCOMPARE(history->shownCable(), keeper().list().rowIds[5]);
        auto* platesView = history->findChild<QTableView*>(u"historyCablePlates"_qs);
        QCOMPARE(platesView->model()->rowCount(), 1);
        const QString one = printBy(history->findChild<QPushButton*>(u"reprintPlateButton"_qs));
        // Index 1 is read because the damaged-plate print added index 0; the trunk notice added no
        // print details.
        QCOMPARE(fx->prompts.printDetails.value(1), u"前回の印刷から変更はありません。"_qs);
        QVERIFY(one.contains(u"No.5"_qs) && !one.contains(u"No.4"_qs));
        QCOMPARE(jobs().size(), size_t(3));
        QCOMPARE(jobs()[2].plates.size(), size_t(1));
        QCOMPARE(jobs()[2].plates[0].reason, PrintReason::Reprint);
        // The new plate is listed first among row 5's two plates, with the reason 再印刷.
        QCOMPARE(platesView->model()->rowCount(), 2);
        QCOMPARE(platesView->model()->index(0, 3).data().toString(), u"再印刷"_qs);
    }

    void aCancelledListOfChangesPrintsNothing()
    {
        openSample();
        printTypeA();
        fx->editSheet([](RecordSheet& sheet) { sheet.setCell(ColCableType, 3, u"IV 5.5"_qs); });
        clickCentre(fx->child<LabelStockPanel>("LabelStockGroup")->changedRecords);
        // Declining the prompt must leave no PDF and no new job. Row 3 keeps its changed tag.
        fx->prompts.printAnswer = false;
        QFile::remove(pdfPath());
        clickCentre(fx->child<QPushButton>("typeAPrintButton"));
        QCOMPARE(fx->prompts.printDetails.size(), 1);
        QVERIFY(!QFile::exists(pdfPath()));
        QCOMPARE(keeper().list().cables.jobs().size(), size_t(1));
        QCOMPARE(tagOf(3), u"変"_qs);
    }

    // A workbook records a job marked as one, without the removed cable;
    // like a print's, its record is on disk at once.
    void aWorkbookIsRecordedAsAWorkbookJob()
    {
        openSample();
        // A stand-in spreadsheet application that takes the workbook and ends.
        const QString bin = fx->path(u"bin"_qs);
        QVERIFY(QDir().mkpath(bin));
        QFile script(bin + u"/libreoffice"_qs);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit 0\n");
        script.close();
        // The script needs owner read and execute permission for the shell to run it.
        QVERIFY(QFile::setPermissions(bin + u"/libreoffice"_qs, QFile::ReadOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin) + ':' + path);
        const auto restorePath = qScopeGuard([path] { qputenv("PATH", path); });

        printTypeA();
        setStatusOfRows(6, 6, int(CableStatus::Unneeded));
        setStatusOfRows(7, 7, int(CableStatus::Removed));
        clickCentre(fx->child<QPushButton>("typeBWorkbookButton"));
        QVERIFY2(fx->prompts.errors.isEmpty(), qPrintable(fx->prompts.errors.join(u'\n')));

        // The register is read from disk right after the click, which shows that the workbook job
        // is written at once.
        const CableRegister written = RegisterFile::read(RegisterFile::pathFor(listPath()));
        QCOMPARE(written.jobs().size(), size_t(2));
        const PrintJobEntry& job = written.jobs().back();
        // The guard deletes the workbook's folder after the checks. It refers to job inside
        // written, which is declared earlier and so outlives the guard.
        const auto removeWorkbook = qScopeGuard([&job] { QDir(QFileInfo(job.target).path()).removeRecursively(); });
        QVERIFY(job.workbook);
        QCOMPARE(job.kind, RegisterPlate::Trunk);
        QVERIFY(QFile::exists(job.target));
        // The sample's eight records minus the removed No.7 give seven plates on trunk stock. The
        // Unneeded row 6 is among them and counts as printed.
        QCOMPARE(job.plates.size(), size_t(7));
        QVERIFY(std::none_of(job.plates.begin(), job.plates.end(), [](const JobPlate& plate) { return plate.number == u"7"_qs; }));
        QCOMPARE(keeper().list().cables.stateOf(keeper().list().cableOfRow(6), RegisterPlate::Trunk), PrintState::Printed);
    }

    // The recovery copy carries the register: a status set on a list never
    // saved comes back with the list, and goes beside it once it is saved.
    void aRecoveryCopyCarriesTheRegister()
    {
        fx = std::make_unique<WindowFixture>();
        fx->show();
        const QString folder = fx->path(u"recovery"_qs);
        CrashRecovery recovery(*fx->window, folder);
        fx->fillRecords(3);
        setStatusOfRows(2, 2, int(CableStatus::Unneeded));
        // The copy's register path follows the same rule as a list's, so a register beside the
        // copy is found the way one beside a list is.
        const RecoveryFiles::Copy copy = RecoveryFiles::copyFor(folder, QCoreApplication::applicationPid());
        QCOMPARE(RegisterFile::pathFor(copy.recordPath), copy.registerPath);
        // Counts the Unneeded cables in the copy's register. It returns -1 while the register
        // cannot be read, so the poll tries again.
        const auto statusOfCopy = [&copy] {
            try {
                const CableRegister carried = RegisterFile::read(copy.registerPath);
                return std::count_if(carried.cables().begin(), carried.cables().end(),
                                     [](const CableEntry& cable) { return cable.status == CableStatus::Unneeded; });
            } catch (...) {
                return std::ptrdiff_t(-1);
            }
        };
        QTRY_COMPARE_WITH_TIMEOUT(statusOfCopy(), std::ptrdiff_t(1), kStateTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(copy.infoPath), kStateTimeoutMs);

        PromptRecorder prompts;
        // A second window restores from the copy and must show row 2's status, not row 1's.
        MainWindow restored(fx->startup());
        restored.setPrompts(prompts.prompts());
        restored.restoreRecoveryCopy(copy.recordPath, QString());
        QCOMPARE(restored.listRegister().marksOf(2).tag, u"不"_qs);
        QCOMPARE(restored.listRegister().marksOf(1).tag, QString());

        // saveAnswer supplies the path the save prompt returns. After saving, the status must be
        // in the register beside the new file.
        prompts.saveAnswer = fx->path(u"restored.kav"_qs);
        QVERIFY(restored.saveRecordFile());
        const CableRegister beside = RegisterFile::read(RegisterFile::pathFor(prompts.saveAnswer));
        QCOMPARE(beside.find(restored.listRegister().list().rowIds[2])->status, CableStatus::Unneeded);
    }

    // Two programs editing one list: a register the other wrote since it was
    // read here is never written over without asking.
    void aRegisterChangedByAnotherProgramIsNotOverwrittenSilently()
    {
        openSample();
        PromptRecorder secondPrompts;
        // The second window is told to edit despite the lock warning it gets for the already open
        // list.
        secondPrompts.lockedAnswer = LockedListChoice::Edit;
        MainWindow second(fx->startup());
        second.setPrompts(secondPrompts.prompts());
        QVERIFY(second.openFile(listPath()));
        QCOMPARE(secondPrompts.lockWarnings.size(), 1);

        const QString registerPath = RegisterFile::pathFor(listPath());
        // Reads the register from disk on every call, so each check sees what was actually
        // written.
        const auto statusOnDisk = [&](int row) {
            return RegisterFile::read(registerPath).find(keeper().list().rowIds[size_t(row)])->status;
        };
        setStatusOfRows(3, 3, int(CableStatus::Unneeded)); // the first window writes
        QCOMPARE(statusOnDisk(3), CableStatus::Unneeded);

        ListRegisterKeeper& other = second.listRegister();
        // The first window wrote after the second read the register, so the second asks first. Its
        // default answer declines, and nothing reaches the disk.
        other.setStatus(4, 4, CableStatus::Planned);
        QCOMPARE(secondPrompts.questions.size(), 1);
        QVERIFY2(secondPrompts.questions[0].contains(u"は他のプログラムで変更されています。上書きしますか？"_qs),
                 qPrintable(secondPrompts.questions[0]));
        QVERIFY(secondPrompts.questions[0].contains(registerPath));
        QCOMPARE(statusOnDisk(3), CableStatus::Unneeded); // declined: nothing written
        QCOMPARE(statusOnDisk(4), CableStatus::InUse);

        // Accepting writes the second window's whole state. Row 4 becomes Planned from the earlier
        // declined edit kept in memory, and row 3 returns to InUse, because the second window
        // never saw the first window's change.
        secondPrompts.answerYes = true;
        other.setStatus(5, 5, CableStatus::Planned);
        QCOMPARE(secondPrompts.questions.size(), 2);
        QCOMPARE(statusOnDisk(4), CableStatus::Planned);
        QCOMPARE(statusOnDisk(3), CableStatus::InUse); // the user chose to write over it

        // Written here since: the second window writes on without asking,
        // and the first is asked in turn.
        other.setStatus(6, 6, CableStatus::Planned);
        QCOMPARE(secondPrompts.questions.size(), 2);
        setStatusOfRows(7, 7, int(CableStatus::Planned));
        QCOMPARE(fx->prompts.questions.size(), 1);
    }

    // The record file is the same bytes whatever its register holds, and a
    // list whose register was deleted opens with every cable unprinted.
    void theRecordFileIgnoresTheRegister_data()
    {
        // A count of 0 opens the sample as it is. A positive count replaces its records with
        // generated ones and saves them first.
        QTest::addColumn<int>("generated"); // records filled in; 0: the sample
        QTest::newRow("sample") << 0;
        QTest::newRow("1,000 records") << 1000;
    }

    void theRecordFileIgnoresTheRegister()
    {
        QFETCH(int, generated);
        openSample();
        if (generated > 0) {
            fx->editSheet([generated](RecordSheet& sheet) {
                sheet.setRowCount(generated + 1);
                for (int row = 1; row <= generated; ++row)
                    sheet.editRow(row) = {QString::number(row), u"盤%1"_qs.arg(row), u"L-%1"_qs.arg(row % 7),
                                          u"分電盤"_qs, {}, QString::number(row), u"VVF 2.0-3C"_qs};
                sheet.recordCount = generated;
            });
            fx->prompts.saveAnswer = listPath();
            QVERIFY(fx->window->saveRecordFile());
        }
        const auto bytes = [this] {
            QFile file(listPath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        fx->prompts.saveAnswer = listPath();
        // The baseline is saved before any register exists, and no register file may appear with
        // it.
        QVERIFY(fx->window->saveRecordFile());
        const QByteArray withoutRegister = bytes();
        const QString registerPath = RegisterFile::pathFor(listPath());
        QVERIFY(!QFile::exists(registerPath));

        setStatusOfRows(2, 2, int(CableStatus::Unneeded));
        setStatusOfRows(3, 3, int(CableStatus::Removed));
        // A print of rows 1, 2 and 4 is recorded directly, without printing, so the register gains
        // one job.
        ListPrints::Printed printed;
        printed.target = pdfPath();
        printed.rows = {1, 2, 4};
        keeper().recordPrint(printed);
        QVERIFY(fx->window->saveRecordFile());
        QVERIFY(RegisterFile::read(registerPath).jobs().size() == 1);
        // The record file's bytes must be identical to the baseline, although the register now
        // holds statuses and a job.
        QCOMPARE(bytes(), withoutRegister);

        QVERIFY(QFile::remove(registerPath));
        // With the register deleted, reopening must give every cable InUse and Unprinted on all
        // plate kinds, with no error prompt.
        QVERIFY(fx->window->reopenFile());
        const ListRegister& list = keeper().list();
        // rowIds has one entry more than the output records, because the rows checked start at 1.
        QCOMPARE(int(list.rowIds.size()), fx->window->document().sheet().outputRecordCount() + 1);
        for (int row = 1; row < int(list.rowIds.size()); ++row) {
            const CableEntry& cable = list.cableOfRow(row);
            QCOMPARE(cable.status, CableStatus::InUse);
            for (RegisterPlate kind : kRegisterPlates)
                QCOMPARE(list.cables.stateOf(cable, kind), PrintState::Unprinted);
        }
        QVERIFY(fx->prompts.errors.isEmpty());
    }
};

int runRegisterWindowTests(int argc, char** argv)
{
    RegisterWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RegisterWindowTest.moc"
