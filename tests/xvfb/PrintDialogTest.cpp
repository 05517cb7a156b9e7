// The print dialog driven by a real pointer and keys under Xvfb, against a
// CUPS of the test's own (tests/printsystem/private-cups.sh, system default
// PCLQ with 12.7 mm top and bottom margins): its プロパティ in Japanese and on
// A4 for a printer whose own default is US Letter, and a print after
// switching to another queue in the dialog landing at that queue's margin.
// With TAGRIO_SCREENSHOTS set, the dialog and its プロパティ are written there.
#include "RealInput.h"
#include "main/MainWindow.h"
#include "print/OutputOptions.h"
#include "print/PrinterOutput.h"
#include "print/ui/PrintCommands.h"
#include "printsystem/PrivateCups.h"
#include "printsystem/ShiftedWords.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

PrivateCups* cups = nullptr;

void saveScreenshot(QWidget* widget, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("TAGRIO_SCREENSHOTS"); !folder.isEmpty())
        QVERIFY(widget->grab().save(QDir(folder).filePath(name)));
}

QAbstractButton* buttonNamed(const QWidget* parent, const QString& text)
{
    for (QAbstractButton* button : parent->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && plainText(button) == text)
            return button;
    }
    return nullptr;
}

// Opens the combo box's list with the pointer and picks the queue with the keys.
void chooseQueue(QComboBox* printers, const QString& queue)
{
    const int from = printers->currentIndex();
    const int to = printers->findText(queue);
    QVERIFY2(to >= 0, qPrintable(queue));
    clickAt(centreOf(printers));
    QTRY_VERIFY_WITH_TIMEOUT(printers->view()->isVisible(), kStateTimeoutMs);
    QStringList keys{QStringLiteral("key")};
    for (int step = from; step != to; step += to > from ? 1 : -1)
        keys << (to > from ? QStringLiteral("Down") : QStringLiteral("Up"));
    xdotool(keys << QStringLiteral("Return"));
    QTRY_COMPARE_WITH_TIMEOUT(printers->currentText(), queue, kStateTimeoutMs);
}

} // namespace

class PrintDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void propertiesSpeakJapaneseOnA4AndTheSwitchedPrinterGetsThePlates();

private:
    QTemporaryDir dir_;
};

void PrintDialogTest::propertiesSpeakJapaneseOnA4AndTheSwitchedPrinterGetsThePlates()
{
    // A copy: the print is recorded in a register beside the list.
    const QString list = dir_.filePath(QStringLiteral("sample.kav"));
    QVERIFY(QFile::copy(QStringLiteral(TAGRIO_SAMPLES "/sample.kav"), list));
    MainWindowStartup start{QDate(2026, 12, 10), {list}, dir_.filePath(QStringLiteral("tagrio")),
                            dir_.filePath(QStringLiteral("kiroku.ggs"))};
    MainWindow window(start);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(window.commandLineFileOpened(), kStateTimeoutMs);
    clickAt(centreOf(window.controls().outputPanelButton));
    QTRY_VERIFY_WITH_TIMEOUT(window.controls().outputPanel->isVisible(), kStateTimeoutMs);

    // The plates as printed straight to a PDF, without any printer's margin.
    const QString direct = dir_.filePath(QStringLiteral("direct.pdf"));
    {
        const auto* commands = window.findChild<PrintCommands*>();
        QVERIFY(commands);
        auto plates = platesFor(commands->options(), window.document().sheet(), PlateKind::TypeBTrunk);
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(direct);
        PrinterOutput::setUpPage(pdf);
        QCOMPARE(PrinterOutput::drawDocument(pdf, std::get<std::unique_ptr<PlatePrint>>(plates)->pages()),
                 PrinterOutput::Outcome::Printed);
    }

    QStringList seen;
    bool printed = false;
    onNextModal<QPrintDialog>(this, [&](QPrintDialog* dialog) {
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        QVERIFY(printers);
        QCOMPARE(printers->currentText(), QStringLiteral("PCLQ"));

        // プロパティ of the Letter-default queue: A4, and the driver's options in Japanese.
        chooseQueue(printers, QStringLiteral("LTRQ"));
        bool propertiesSeen = false;
        onNextModal<QDialog>(this, [&](QDialog* properties) {
            auto* size = properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
            QVERIFY(size);
            seen << size->currentText();
            auto* tabs = properties->findChild<QTabWidget*>();
            QVERIFY(tabs);
            for (int i = 0; i < tabs->count(); ++i)
                seen << tabs->tabText(i);
            saveScreenshot(properties, QStringLiteral("print-properties-page.png"));
            tabs->setCurrentIndex(tabs->count() - 1);
            for (const QGroupBox* group : tabs->currentWidget()->findChildren<QGroupBox*>())
                seen << group->title();
            for (const QLabel* label : tabs->currentWidget()->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    seen << label->text();
            }
            for (const QComboBox* box : tabs->currentWidget()->findChildren<QComboBox*>())
                seen << box->currentText();
            saveScreenshot(properties, QStringLiteral("print-properties.png"));
            clickLaterAt(centreOf(buttonNamed(properties, QStringLiteral("キャンセル"))));
            propertiesSeen = true;
        }, dialog);
        clickAt(centreOf(buttonNamed(dialog, QStringLiteral("プロパティ(R)"))));
        QTRY_VERIFY_WITH_TIMEOUT(propertiesSeen && QApplication::activeModalWidget() == dialog, kStateTimeoutMs);

        // The options pane: page list and two-sided printing.
        clickAt(centreOf(buttonNamed(dialog, QStringLiteral("オプション(O) >>"))));
        QAbstractButton* pages = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((pages = dialog->findChild<QRadioButton*>(QStringLiteral("pagesRadioButton")))
                                     && pages->isVisible(),
                                 kStateTimeoutMs);
        seen << pages->text();
        for (const char* name : {"duplex", "noDuplex", "duplexLong", "duplexShort"}) {
            if (auto* group = dialog->findChild<QGroupBox*>(QLatin1String(name)))
                seen << group->title();
            else if (auto* button = dialog->findChild<QAbstractButton*>(QLatin1String(name)))
                seen << button->text();
        }
        saveScreenshot(dialog, QStringLiteral("print-dialog.png"));
        if (auto* options = pages->window()->findChild<QTabWidget*>(QStringLiteral("tabs"))) {
            options->setCurrentIndex(options->count() - 1);
            saveScreenshot(dialog, QStringLiteral("print-dialog-options.png"));
            options->setCurrentIndex(0);
        }

        chooseQueue(printers, QStringLiteral("ESCPQ"));
        clickLaterAt(centreOf(buttonNamed(dialog, QStringLiteral("印刷(P)"))));
        printed = true;
    });
    const auto before = cups->lastJob(QStringLiteral("ESCPQ"));
    clickAt(centreOf(window.controls().trunkPrintButton));
    QTRY_VERIFY_WITH_TIMEOUT(printed && !QApplication::activeModalWidget(), kStateTimeoutMs);

    QCOMPARE(seen.join(u' '), (QStringList{QStringLiteral("A4"), QStringLiteral("ページ"), QStringLiteral("ジョブオプション"),
                                QStringLiteral("詳細設定"), QStringLiteral("一般"), QStringLiteral("給紙方法"),
                                QStringLiteral("プリンターの既定値"), QStringLiteral("ページ指定"),
                                QStringLiteral("両面印刷"), QStringLiteral("しない"), QStringLiteral("長辺綴じ"),
                                QStringLiteral("短辺綴じ")}.join(u' ')));

    // What ESCPQ received: the direct PDF moved by its 6.35 mm margins, nothing on the default queue.
    std::optional<int> job;
    QTRY_VERIFY_WITH_TIMEOUT((job = cups->lastJob(QStringLiteral("ESCPQ"))) && job != before, kStateTimeoutMs);
    constexpr double kEscpMarginPt = 18;
    const QString mismatch = ShiftedWords::mismatch(direct, cups->documentOf(*job), kEscpMarginPt, kEscpMarginPt);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY(!cups->lastJob(QStringLiteral("PCLQ")));
}

int main(int argc, char** argv)
{
    // Before the application: the print system and the settings folder are
    // read from the environment once.
    PrivateCups privateCups;
    if (!privateCups.started()) {
        qCritical("the tests' own CUPS did not start:\n%s", qPrintable(privateCups.startLog()));
        return 1;
    }
    cups = &privateCups;
    return runInJapanese<PrintDialogTest>("tagrio-print-dialog-tests", argc, argv);
}

#include "PrintDialogTest.moc"
