// The window's output panel and tagrio-cli's options fill the same options
// value: for the same choices both make the same plates, drawn alike, or are
// refused with the same message. Also: the label stock picture follows the
// type B size chosen and the output printed.
#include "WindowTestSupport.h"
#include "../print/RecordingSurface.h"
#include "main/cli/CliOutputOptions.h"
#include "print/ui/LabelStockPanel.h"
#include "print/ui/PrintCommands.h"
#include "sheet/RecordFile.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Clicks the middle of a widget with the left button, as a user clicks a radio or push button.
void clickCentre(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// One set of choices, made in the window and given to tagrio-cli.
struct OptionSet {
    // Label used in failure messages, with the plate kind appended.
    const char* name;
    const char* orderButton;   // the type A text order in the window
    const char* recordsButton; // AllRecordsButton, SelectedRecordsButton or ListedRecordsButton
    QString list;              // the 番号指定 box
    // Typed into the panel's start box; the box must accept it unchanged.
    int start;
    int copies;
    QStringList cliOptions;    // the same choices on tagrio-cli's command line
};

// What a page draws, as comparable text: every text with its place and size, every line.
QStringList drawing(const PageSource& pages, int page)
{
    // Draws one page into a recording surface and lists its texts first, then its lines, each with
    // device positions; the order follows the surface, so two drawings compare equal only when
    // they draw the same things in the same order.
    RecordingSurface surface;
    pages.drawPage(surface, page);
    QStringList drawn;
    for (const SurfaceText& text : surface.texts())
        drawn << u"%1 @%2,%3 %4pt"_qs.arg(text.text).arg(text.device.x()).arg(text.device.y()).arg(text.points);
    for (const SurfaceLine& line : surface.lines())
        drawn << u"line %1,%2 %3,%4 %5"_qs.arg(line.deviceFrom.x())
                     .arg(line.deviceFrom.y())
                     .arg(line.deviceTo.x())
                     .arg(line.deviceTo.y())
                     .arg(line.penDots);
    return drawn;
}

// The plates one way made, as comparable text; a refusal as its message.
QStringList describedPlates(const std::variant<std::unique_ptr<PlatePrint>, ChoiceProblem>& made)
{
    // A refusal collapses to one line holding its message, so the window and tagrio-cli must
    // refuse with the same words.
    if (const ChoiceProblem* problem = std::get_if<ChoiceProblem>(&made))
        return {u"refused: "_qs + problem->message};
    const PlatePrint& plates = *std::get<std::unique_ptr<PlatePrint>>(made);
    QStringList described;
    QStringList rows;
    for (int row : plates.rows())
        rows << QString::number(row);
    // One summary line of start position, copies and the comma-joined row numbers, followed by
    // every page's drawing from page 1 to pageCount.
    described << u"start %1, copies %2, rows %3"_qs.arg(plates.selection().startPosition)
                     .arg(plates.selection().copies)
                     .arg(rows.join(u','));
    for (int page = 1; page <= plates.pages().pageCount(); ++page)
        described << drawing(plates.pages(), page);
    return described;
}

} // namespace

class OutputOptionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void panelAndCommandLineMakeTheSamePlates()
    {
        // Six choice sets: defaults, a listed range with start and copies, the sheet selection, a
        // start past the smaller stocks, and two problem lists.
        const std::vector<OptionSet> sets = {
            {"defaults", "standardOrderChoice", "AllRecordsButton", {}, 1, 1, {}},
            {"listed from a start, copies", "fromToOrderChoice", "ListedRecordsButton", u"3-4,9"_qs, 2, 2,
             {u"--order"_qs, u"from-to"_qs, u"--records"_qs, u"3-4,9"_qs, u"--start"_qs, u"2"_qs, u"--copies"_qs,
              u"2"_qs}},
            // The rows selected in the sheet are the records a list names on the command line.
            {"selected rows", "toFromOrderChoice", "SelectedRecordsButton", {}, 5, 3,
             {u"--order"_qs, u"to-from"_qs, u"--records"_qs, u"5-6"_qs, u"--start"_qs, u"5"_qs, u"--copies"_qs,
              u"3"_qs}},
            // Past type A's six plates and trunk's 24: only branch stock takes it.
            {"start only on branch stock", "standardOrderChoice", "AllRecordsButton", {}, 30, 1,
             {u"--start"_qs, u"30"_qs}},
            {"unreadable list", "standardOrderChoice", "ListedRecordsButton", u"3-x"_qs, 1, 1,
             {u"--records"_qs, u"3-x"_qs}},
            {"list naming no record", "standardOrderChoice", "ListedRecordsButton", u"40-50"_qs, 1, 1,
             {u"--records"_qs, u"40-50"_qs}},
        };
        for (const OptionSet& set : sets) {
            // A fresh fixture per set, so selection, panel state and settings from one set cannot
            // leak into the next.
            WindowFixture fx;
            Settings captions = Settings::defaults();
            // Two caption lines are changed and saved before the window is shown; tagrio-cli reads
            // the same file through --settings, so both sides draw the same captions.
            captions.lines[0] = u"東工業"_qs;
            captions.lines[2] = u"行先"_qs;
            SettingsFile::save(fx.settingsPath(), captions);
            fx.show();
            // Forty records, with a long To1 text in row 4 and a cable type in row 5, give the
            // drawings text worth comparing.
            fx.fillRecords(40);
            fx.editSheet([](RecordSheet& sheet) {
                sheet.setCell(ColTo1, 4, u"西棟第二電気室"_qs);
                sheet.setCell(ColCableType, 5, u"CV 3C-60sq"_qs);
            });
            // Row 5, then a Shift-click on row 6, selects rows 5..6; the set that uses selected
            // records passes --records 5-6 to tagrio-cli for the same rows.
            fx.clickCell(1, 5);
            fx.clickCell(1, 6, Qt::ShiftModifier);

            clickCentre(fx.child<QPushButton>("outputPanelButton"));
            auto* panel = fx.child<LabelStockPanel>("LabelStockGroup");
            QVERIFY(panel && panel->isVisible());
            clickCentre(fx.child<QRadioButton>(set.orderButton));
            clickCentre(fx.child<QRadioButton>(set.recordsButton));
            panel->listBox->setText(set.list);
            panel->startBox->setValue(set.start);
            panel->copiesBox->setValue(set.copies);
            // Checks the start box took the value without clamping, so a start of 30 really
            // reaches the options.
            QCOMPARE(panel->startBox->value(), set.start);
            // The options are read from PrintCommands only after every control is set; tagrio-cli
            // gets the same choices on its command line below.
            const OutputOptions fromPanel = fx.window->findChild<PrintCommands*>()->options();

            const QString recordFile = fx.path(u"list.kav"_qs);
            // The window's current sheet and company are saved to a record file, so tagrio-cli
            // loads exactly the list the window holds.
            RecordFile::save(recordFile, fx.window->document().companyName(), fx.window->document().sheet());
            // Each set is compared for type A, trunk and branch stock, since a choice can be
            // accepted for one stock and refused for another.
            for (const char* kind : {"a", "b-trunk", "b-branch"}) {
                const CliCommandLine line = CliCommandLine::parse(
                    QStringList{u"tagrio-cli"_qs, u"pdf"_qs, QString::fromLatin1(kind), recordFile, u"-o"_qs,
                                fx.path(u"out.pdf"_qs), u"--settings"_qs, fx.settingsPath()}
                    + set.cliOptions);
                const auto document = line.document(recordFile);
                const OutputOptions fromCommandLine = outputOptionsOf(line, *document);
                // The kind word on the command line, limited to the three listed output kinds,
                // becomes the plate kind both sides are asked to make.
                const PlateKind plateKind = plateKindOf(line.outputKind(0, {OutputKind::TypeA, OutputKind::TypeBTrunk,
                                                                            OutputKind::TypeBBranch}));

                const QStringList windowPlates = describedPlates(platesFor(fromPanel, fx.window->document().sheet(), plateKind));
                const QStringList cliPlates = describedPlates(platesFor(fromCommandLine, document->sheet(), plateKind));
                const QByteArray where = QByteArray(set.name) + " / " + kind;
                // Guards against an empty match: the window must either have drawn pages beyond
                // the summary line or have refused.
                QVERIFY2(windowPlates.size() > 1 || windowPlates.value(0).startsWith(u"refused"_qs), where);
                // On a difference, the message shows the first three lines from each side.
                QVERIFY2(windowPlates == cliPlates,
                         where + "\nwindow: " + windowPlates.mid(0, 3).join(u" | "_qs).toUtf8()
                             + "\ncli: " + cliPlates.mid(0, 3).join(u" | "_qs).toUtf8());
            }
        }
    }

    void stockPictureFollowsTheSizeAndTheOutputPrinted()
    {
        WindowFixture fx;
        fx.show();
        fx.fillRecords(3);
        auto* commands = fx.window->findChild<PrintCommands*>();
        int dialogs = 0;
        // The first job hook stands in the print dialog's place: it counts each call and returns
        // false, so no print runs; the other three hooks are left empty.
        commands->setJobHooks({[&dialogs](QPrinter&) {
                                   ++dialogs;
                                   return false; // cancelled: only the picture matters here
                               },
                               {}, {}, {}});
        // Overlong texts are confirmed without asking, so no question can stop a print click.
        commands->confirmOverlong = [](const QString&) { return true; };
        clickCentre(fx.child<QPushButton>("outputPanelButton"));
        auto* panel = fx.child<LabelStockPanel>("LabelStockGroup");

        struct Step {
            const char* control;
            PlateKind shown;
        };
        // Each step clicks a size choice or a print button, and the stock picture must switch to
        // the matching plate kind; printing type A between size changes shows type A stock, and
        // the next trunk or branch print switches it back.
        const Step steps[] = {
            {"branchSizeChoice", PlateKind::TypeBBranch},
            {"typeAPrintButton", PlateKind::TypeA},
            {"branchPrintButton", PlateKind::TypeBBranch},
            {"trunkSizeChoice", PlateKind::TypeBTrunk},
            {"typeAPrintButton", PlateKind::TypeA},
            {"trunkPrintButton", PlateKind::TypeBTrunk},
        };
        int prints = 0;
        for (const Step& step : steps) {
            clickCentre(fx.child<QWidget>(step.control));
            QCOMPARE(panel->plateKind(), step.shown);
            if (QByteArray(step.control).startsWith("Button"))
                QCOMPARE(dialogs, ++prints);
        }
    }
};

int main(int argc, char** argv)
{
    // Widgets need a QApplication before any test creates a window.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tagrio-output-options-tests"));
    OutputOptionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "OutputOptionsTest.moc"
