// The register beside the list, through the window: a status set from the
// grid's pop-up menu (one undo step), prints recorded, only what changed
// printed again after the changes were shown, removed cables left out and
// unneeded ones marked, and 開始位置 proposed where the last print stopped.
#include "WindowTestSupport.h"
#include "main/ListRegisterKeeper.h"
#include "main/UndoHistory.h"
#include "print/NextLabels.h"
#include "print/ui/LabelStockPanel.h"
#include "print/ui/PrintCommands.h"
#include "print/ui/StockPositionPicture.h"
#include "register/RegisterFile.h"

#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QLineEdit>
#include <QSpinBox>

namespace {

QString pdfText(const QString& pdf)
{
    QProcess process;
    process.start(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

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
        fx = std::make_unique<WindowFixture>();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, fx->path(u"config"_qs));
        QVERIFY(QFile::copy(QStringLiteral(TAGRIO_SAMPLES "/sample.kav"), listPath()));
        fx->show();
        QVERIFY(fx->window->openFile(listPath()));
        auto* commands = fx->window->findChild<PrintCommands*>();
        QVERIFY(commands);
        commands->setJobHooks({[this](QPrinter& printer) {
                                   printer.setOutputFormat(QPrinter::PdfFormat);
                                   printer.setOutputFileName(pdfPath());
                                   return true;
                               },
                               [](const QString& message) { QFAIL(qPrintable(message)); },
                               {},
                               {}});
        commands->confirmOverlong = [](const QString&) { return true; };
        clickCentre(fx->child<QPushButton>("outputPanelButton"));
    }

    QString printTypeA()
    {
        QFile::remove(pdfPath());
        clickCentre(fx->child<QPushButton>("typeAPrintButton"));
        return pdfText(pdfPath());
    }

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
        const QByteArray listBefore = [this] {
            QFile file(listPath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        setStatusOfRows(3, 4, int(CableStatus::Unneeded));
        QCOMPARE(tagOf(3), u"不"_qs);
        QCOMPARE(tagOf(4), u"不"_qs);
        QCOMPARE(tagOf(5), QString());
        const QModelIndex number = fx->grid()->model()->index(2, 0);
        QVERIFY(number.data(Qt::ToolTipRole).toString().contains(u"状態: 不要"_qs));
        const QString registerPath = RegisterFile::pathFor(listPath());
        QVERIFY(RegisterFile::read(registerPath).cables().size() >= 8);
        QCOMPARE(RegisterFile::read(registerPath).find(keeper().list().rowIds[3])->status, CableStatus::Unneeded);

        fx->window->undoHistory().undoAction()->trigger();
        QCOMPARE(tagOf(3), QString());
        QCOMPARE(RegisterFile::read(registerPath).find(keeper().list().rowIds[3])->status, CableStatus::InUse);
        fx->window->undoHistory().redoAction()->trigger();
        QCOMPARE(tagOf(4), u"不"_qs);
        // The record file is the other programs' and stays as it was.
        QFile list(listPath());
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(list.readAll(), listBefore);
        QVERIFY(!fx->window->document().isModified());
    }

    void onlyWhatChangedIsPrintedAgainAndRemovedCablesNever()
    {
        openSample();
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
        QCOMPARE(printFrom(u"1-3"_qs), 2);
        QCOMPARE(panel->startBox->value(), 5);
        QCOMPARE(printFrom(u"4-5"_qs), 5); // ends on the sheet's last label
        QCOMPARE(panel->startBox->value(), 1);
        QCOMPARE(printFrom(u"6"_qs), 1);
        QCOMPARE(panel->startBox->value(), 2);
        QCOMPARE(panel->picture->nextFreeDrawn(), 3); // after the one plate now chosen
        QCOMPARE(RegisterFile::read(RegisterFile::pathFor(listPath())).nextLabel(RegisterPlate::TypeA), 2);
        QCOMPARE(PrinterNextLabels().of(u"PDF"_qs, PlateKind::TypeA), 2);

        // Another list printed on the same PDF stock moves the printer's label on.
        const QString other = fx->path(u"別.kav"_qs);
        QVERIFY(QFile::copy(listPath(), other));
        QVERIFY(fx->window->openFile(other));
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

    void aCancelledListOfChangesPrintsNothing()
    {
        openSample();
        printTypeA();
        fx->editSheet([](RecordSheet& sheet) { sheet.setCell(ColCableType, 3, u"IV 5.5"_qs); });
        clickCentre(fx->child<LabelStockPanel>("LabelStockGroup")->changedRecords);
        fx->prompts.printAnswer = false;
        QFile::remove(pdfPath());
        clickCentre(fx->child<QPushButton>("typeAPrintButton"));
        QCOMPARE(fx->prompts.printDetails.size(), 1);
        QVERIFY(!QFile::exists(pdfPath()));
        QCOMPARE(keeper().list().cables.jobs().size(), size_t(1));
        QCOMPARE(tagOf(3), u"変"_qs);
    }
};

int runRegisterWindowTests(int argc, char** argv)
{
    RegisterWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RegisterWindowTest.moc"
