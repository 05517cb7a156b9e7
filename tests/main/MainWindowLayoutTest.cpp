/*
 * Qt Test checks of the main window against the control table in MainWindowLayout, the size rules
 * in MainWindowRules and the help picture's text boxes. Each test builds its own WindowFixture, so
 * no state passes between tests. A test either only creates the window (fx.create) or shows it
 * (fx.show); only shown windows go through the resize rules. The first two tests walk
 * MainWindowLayout::kControls row by row and look up each widget by its object name. The later
 * tests drive the panel toggles, the size choices and the window system's own resizing, waiting
 * with QTRY where the window reacts asynchronously.
 */
#include "WindowTestSupport.h"

#include "../LayoutInvariants.h"
#include "main/MainWindowLayout.h"
#include "main/MainWindowPictures.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

namespace {

using MainWindowLayout::Control;
using MainWindowLayout::Kind;

// The class a table row's kind builds.
const char* classOf(Kind kind)
{
    // Gives the class name that inherits() is checked against for a row's kind. Label and Picture
    // both build a QLabel, and CaptionBox and TextBox both build a QLineEdit, so this check alone
    // cannot tell those pairs apart.
    switch (kind) {
    case Kind::Panel:
        return "QFrame";
    case Kind::Backdrop:
        return "QWidget";
    case Kind::Button:
        return "QPushButton";
    case Kind::RadioButton:
        return "QRadioButton";
    case Kind::Label:
    case Kind::Picture:
        return "QLabel";
    case Kind::CaptionBox:
    case Kind::TextBox:
        return "QLineEdit";
    case Kind::Sheet:
        return "RecordSheetView";
    }
    // Reached only if kind holds a value that no case names.
    return "";
}

// Reads the generic "text" property, so labels, buttons and line edits share one accessor.
QString textOf(const QWidget* widget) { return widget->property("text").toString(); }

} // namespace

// QTest runs the private slots in the order they are declared. The _data slot feeds rows to the
// test slot of the same name.
class MainWindowLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyControlSitsWhereTheLayoutPutsIt();
    void layoutInvariants();
    void coloursFontsAndCursors();
    void stateAfterCreation();
    void resizeKeepsTheWidthAndStretchesTheSheet();
    void aWidthImposedByTheWindowSystemSnapsBack();
    void maximisingGrowsOnlyTheHeight();
    void panelTogglesDisableTheOtherCommands_data();
    void panelTogglesDisableTheOtherCommands();
    void toggleWithAForeignCaptionDoesNothing();
    void branchSizeSwapsThePrintButtons();
    void clickingTheCompanyCaptionMovesFocusToOpen();
    void pictureSlotsAreFilled();
    void theHelpPictureShowsEveryTextWhole();
};

void MainWindowLayoutTest::everyControlSitsWhereTheLayoutPutsIt()
{
    WindowFixture fx;
    MainWindow& w = fx.create(); // before the first resize, as created
    for (const Control& row : MainWindowLayout::kControls) {
        const QString name = row.name.toString();
        const QByteArray tag = name.toUtf8();
        // A missing widget fails here, with the row's name as the message, before any later line
        // dereferences it.
        const QWidget* widget = w.findChild<QWidget*>(name);
        QVERIFY2(widget, tag);
        QVERIFY2(widget->inherits(classOf(row.kind)), tag);
        // The parent is matched by its object name against the row's parent field, not by pointer.
        QVERIFY2(widget->parentWidget()->objectName() == row.parent, tag);
        QVERIFY2(widget->pos() == row.rect.topLeft(), tag);
        // A label's size follows its text.
        const QSize size = row.kind == Kind::Label ? widget->sizeHint() : row.rect.size();
        QVERIFY2(widget->size() == size, tag);
        // A row with null text skips this comparison. Text that is set but empty is still
        // compared.
        if (!row.text.isNull())
            QCOMPARE(textOf(widget), row.text.toString());
        // A zero pixelSize in a row means the window-wide default pixel size.
        const int pixelSize = row.pixelSize ? row.pixelSize : MainWindowLayout::kWindowPixelSize;
        QVERIFY2(widget->font().pixelSize() == pixelSize, tag);
        QVERIFY2(widget->isHidden() == row.hidden, tag);
        // Only panels and backdrops are checked for a filled background and the Window colour.
        // Labels are checked for WindowText below, and only when the row gives a valid colour.
        if (row.kind == Kind::Panel || row.kind == Kind::Backdrop) {
            QVERIFY2(widget->autoFillBackground(), tag);
            QVERIFY2(widget->palette().color(QPalette::Window) == row.colour, tag);
        }
        if (row.kind == Kind::Label && row.colour.isValid())
            QVERIFY2(widget->palette().color(QPalette::WindowText) == row.colour, tag);
        // qobject_cast returns null for every widget that is not a radio button, so the checked
        // state is compared only on radio buttons.
        if (const auto* choice = qobject_cast<const QRadioButton*>(widget))
            QVERIFY2(choice->isChecked() == row.checked, tag);
    }

    // The busy banner and the bar sit at the bottom of the output panel.
    QCOMPARE(fx.child("busyBanner")->geometry(), MainWindowLayout::kBusyBanner.translated(0, 480));
    // The bar gets the same downward offset as the banner above it.
    QCOMPARE(fx.child("outputProgress")->geometry(), MainWindowLayout::kProgressBar.translated(0, 480));
    QCOMPARE(textOf(fx.child("busyBanner")), MainWindowLayout::kBusyBannerText.toString());
}

void MainWindowLayoutTest::layoutInvariants()
{
    WindowFixture fx;
    MainWindow& w = fx.create();

    // Every named control comes from the table, but for the few built beside it.
    QSet<QString> listed{u"sheetMenu"_qs, u"statusMenu"_qs, u"reprintMenu"_qs, u"historyButton"_qs, u"busyBanner"_qs,
                         u"outputProgress"_qs};
    // Collects the names of Backdrop rows, which are handed to overlappingSiblings below.
    QSet<QString> backdrops;
    for (const Control& row : MainWindowLayout::kControls) {
        // The name is checked before it is inserted. A duplicate row, or a row reusing one of the
        // six controls built outside the table, fails here with that name.
        QVERIFY2(!listed.contains(row.name.toString()), qPrintable(row.name.toString())); // names are unique
        listed << row.name.toString();
        if (row.kind == Kind::Backdrop)
            backdrops << row.name.toString();
    }
    // The label stock group lays out its own controls.
    const QWidget* labelStock = fx.child("LabelStockGroup");
    // The group's own name and its named children are added so that the window-wide scan below
    // accepts them.
    listed << labelStock->objectName();
    for (const QWidget* widget : LayoutInvariants::namedControls(labelStock))
        listed << widget->objectName();
    // Every named widget in the window must be listed. A control added without a table row, or not
    // in the extras above, fails here.
    for (const QWidget* widget : LayoutInvariants::namedControls(&w))
        QVERIFY2(listed.contains(widget->objectName()), qPrintable(widget->objectName()));

    // The three text orders stand closer than their height, and the plate
    // holders' names stand under their size choice.
    const std::vector<LayoutInvariants::NamePair> placedOver{
        {u"standardOrderChoice"_qs, u"fromToOrderChoice"_qs},
        {u"fromToOrderChoice"_qs, u"toFromOrderChoice"_qs},
        {u"trunkSizeChoice"_qs, u"trunkStockLabel"_qs},
        {u"branchSizeChoice"_qs, u"branchStockLabel"_qs},
    };
    // The result must be empty. Any name it returns makes the comparison fail and shows up in the
    // message.
    QCOMPARE(LayoutInvariants::overlappingSiblings(&w, backdrops, placedOver), QStringList());
}

void MainWindowLayoutTest::coloursFontsAndCursors()
{
    WindowFixture fx;
    MainWindow& w = fx.create();
    // The program's caption comes first; the list's file follows it.
    QVERIFY(w.windowTitle().startsWith(QStringLiteral("ケーブル名板作成支援ソフトウェア  /  タグリオ   Ver1.05 - ")));
    QVERIFY(w.autoFillBackground());
    QCOMPARE(w.palette().color(QPalette::Window), QColor(207, 205, 173));
    QCOMPARE(fx.child("outputPanel")->palette().color(QPalette::Window), QColor(192, 220, 192));
    QCOMPARE(fx.child("typeAPrintFrame")->palette().color(QPalette::Window), QColor(128, 128, 0));

    QCOMPARE(w.font().pixelSize(), 11);
    QCOMPARE(w.font().families().value(0), QStringLiteral("Tahoma"));
    QVERIFY(w.font().families().size() > 1); // a free face stands in where Tahoma is missing
    QCOMPARE(fx.grid()->font().pixelSize(), 11);
    QCOMPARE(fx.child("companyCaption")->font().pixelSize(), 16);
    QCOMPARE(fx.child("companyNameEdit")->font().pixelSize(), 16);
    QCOMPARE(fx.child("HelpTitle")->font().pixelSize(), 27);
    QCOMPARE(fx.child("HelpTitle")->palette().color(QPalette::WindowText), QColor(255, 251, 240));
    QCOMPARE(fx.child("trunkStockLabel")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    // The alignment is masked so that only the horizontal centring matters, whatever vertical flag
    // is set.
    QCOMPARE(fx.child<QLineEdit>("companyCaption")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    for (const char* name : {"MainWindow", "openButton", "outputPanelButton", "typeAPrintButton", "recordGrid", "trunkSizeChoice"})
        QVERIFY2(fx.child(name)->cursor().shape() == Qt::PointingHandCursor, name);
    // The output panel keeps the plain arrow cursor.
    QCOMPARE(fx.child("outputPanel")->cursor().shape(), Qt::ArrowCursor);
}

void MainWindowLayoutTest::stateAfterCreation()
{
    WindowFixture fx;
    MainWindow& w = fx.create();
    // This is the size as created. Once the window is shown, the resize rules bring the width to
    // 1076 (see the resize test).
    QCOMPARE(w.size(), QSize(1082, 600));
    QCOMPARE(w.document().sheet().recordCount, 0);
    QCOMPARE(w.document().sheet().rowCount(), 100);
    QCOMPARE(w.document().companyName(), QStringLiteral("〇〇〇〇株式会社"));
    QCOMPARE(w.document().settings().lines, Settings::defaults().lines);
    QCOMPARE(w.today().hizuke1, QStringLiteral("令和5年4月1日"));
    QVERIFY(!w.commandLineFileOpened());
    QVERIFY(w.fileName().isEmpty());

    // The header row is the grid's fixed row, showing the sheet's row 0.
    QHeaderView* header = fx.grid()->horizontalHeader();
    QVERIFY(!header->isHidden());
    for (int c = 0; c < kColumnCount; ++c)
        QCOMPARE(fx.grid()->model()->headerData(c, Qt::Horizontal).toString(), RecordSheet::headerTexts()[c]);
    // The sheet has 100 rows. Row 0 is shown as the header, which leaves 99 rows in the grid's
    // model.
    QCOMPARE(fx.grid()->model()->rowCount(), 99);

    // Column widths before the first resize.
    const int creationWidths[] = {40, 75, 75, 75, 75, 60, 150, 150, 90, 150, 90};
    for (int c = 0; c < kColumnCount; ++c)
        QCOMPARE(fx.grid()->columnWidth(c), creationWidths[c]);

    for (const char* hidden : {"helpPanel", "outputPanel", "branchPrintButton", "busyBanner", "outputProgress", "resolutionXLabel", "resolutionYLabel"})
        QVERIFY2(fx.child(hidden)->isHidden(), hidden);
    for (const char* shown : {"trunkPrintButton", "typeAPreviewButton", "typeBPreviewButton", "recordGrid"})
        QVERIFY2(!fx.child(shown)->isHidden(), shown);
    QVERIFY(fx.child<QRadioButton>("standardOrderChoice")->isChecked());
    QVERIFY(fx.child<QRadioButton>("trunkSizeChoice")->isChecked());
    QCOMPARE(fx.child<QProgressBar>("outputProgress")->minimum(), 0);
}

void MainWindowLayoutTest::resizeKeepsTheWidthAndStretchesTheSheet()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    QTRY_COMPARE(w.width(), 1076);
    // After the resize, each of the first ten columns is one pixel narrower than at creation (40
    // becomes 39, 150 becomes 149), and the last widens from 90 to 95.
    const int afterResize[] = {39, 74, 74, 74, 74, 59, 149, 149, 89, 149, 95};
    for (int c = 0; c < kColumnCount; ++c)
        QCOMPARE(fx.grid()->columnWidth(c), afterResize[c]);
    QCOMPARE(fx.grid()->geometry(), QRect(11, 45, 1054, 545));

    // The requested width is ignored while the height is followed. The grid keeps its width of
    // 1054 and grows to 745 tall at a window height of 800.
    w.resize(1400, 800);
    QTRY_COMPARE(w.height(), 800);
    QCOMPARE(w.width(), 1076);
    QCOMPARE(fx.grid()->size(), QSize(1054, 745));
    QCOMPARE(fx.child("helpPanel")->size(), fx.grid()->size());
    QCOMPARE(fx.child("outputPanel")->size(), fx.grid()->size());
    // The busy banner and the bar stay at the bottom of the output panel.
    const QWidget* bar = fx.child("outputProgress");
    // The bar's bottom edge must fall within the last 40 pixels of the 745-pixel output panel.
    QVERIFY(bar->geometry().bottom() < 745 && bar->geometry().bottom() > 745 - 40);

    // Asks for a height of 10. The window must come back taller and keep the sheet at least
    // kMinSheetHeight tall.
    w.resize(900, 10); // lower than one row
    QTRY_VERIFY(w.height() < 800);
    QCOMPARE(w.width(), 1076);
    QVERIFY(fx.grid()->height() >= MainWindowRules::kMinSheetHeight);
    // The grid's height must equal the rule's value for whatever height the window ended at.
    QCOMPARE(fx.grid()->height(), MainWindowRules::sheetHeight(w.height()));
}

void MainWindowLayoutTest::aWidthImposedByTheWindowSystemSnapsBack()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    QTRY_COMPARE(w.width(), MainWindowRules::clientWidth());
    // A tiling window manager sets the window's size without asking the
    // widget, past its size hints.
    for (const QSize imposed : {QSize(1400, 700), QSize(800, 650)}) {
        // Resizing the native QWindow bypasses QWidget::resize. The height must be kept, and the
        // width must snap back both on the widget and on the native window.
        w.windowHandle()->resize(imposed);
        QTRY_COMPARE(w.height(), imposed.height());
        QTRY_COMPARE(w.width(), MainWindowRules::clientWidth());
        QTRY_COMPARE(w.windowHandle()->width(), MainWindowRules::clientWidth());
        QCOMPARE(fx.grid()->size(), QSize(MainWindowRules::sheetWidth(), MainWindowRules::sheetHeight(imposed.height())));
    }
}

void MainWindowLayoutTest::maximisingGrowsOnlyTheHeight()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    // The window offers no maximise button.
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    // A window system that maximises all the same fills the screen's height.
    w.showMaximized();
    // A maximise request must not leave the window in the maximised state.
    QTRY_VERIFY(!w.isMaximized());
    const QRect available = w.screen()->availableGeometry();
    const QMargins frame = w.windowHandle()->frameMargins();
    // The height that fills the screen is the available height minus the top and bottom frame
    // margins.
    QTRY_COMPARE(w.height(), available.height() - frame.top() - frame.bottom());
    QCOMPARE(w.width(), MainWindowRules::clientWidth());
    QCOMPARE(w.frameGeometry().top(), available.top());
    QCOMPARE(w.frameGeometry().bottom(), available.bottom());
    // The sheet follows the same width and height rules as in an ordinary resize.
    QCOMPARE(fx.grid()->size(), QSize(MainWindowRules::sheetWidth(), MainWindowRules::sheetHeight(w.height())));
}

void MainWindowLayoutTest::panelTogglesDisableTheOtherCommands_data()
{
    // Each row gives the toggle button, the panel it shows, the other panel's toggle, and the
    // caption the toggle shows while its panel is closed.
    QTest::addColumn<QString>("toggle");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("otherToggle");
    QTest::addColumn<QString>("caption");
    QTest::newRow("help") << u"helpButton"_qs << u"helpPanel"_qs << u"outputPanelButton"_qs << u"HELP"_qs;
    QTest::newRow("output") << u"outputPanelButton"_qs << u"outputPanel"_qs << u"helpButton"_qs << u"ｹｰﾌﾞﾙ名板   出力"_qs;
}

void MainWindowLayoutTest::panelTogglesDisableTheOtherCommands()
{
    QFETCH(QString, toggle);
    QFETCH(QString, panel);
    QFETCH(QString, otherToggle);
    QFETCH(QString, caption);
    WindowFixture fx;
    MainWindow& w = fx.show();
    auto* toggleButton = w.findChild<QPushButton*>(toggle);
    QWidget* panelWidget = w.findChild<QWidget*>(panel);
    // The other toggle is in this list, so while one panel is shown the other cannot be opened.
    const QList<QWidget*> disabledWhileShown{fx.child("openButton"), fx.child("saveButton"), w.findChild<QWidget*>(otherToggle)};

    QTest::mouseClick(toggleButton, Qt::LeftButton);
    QVERIFY(panelWidget->isVisible());
    QCOMPARE(toggleButton->text(), QStringLiteral("閉じる"));
    for (QWidget* button : disabledWhileShown)
        QVERIFY(!button->isEnabled());
    // The panel covers the sheet exactly.
    QCOMPARE(panelWidget->geometry(), fx.grid()->geometry());

    // A second click closes the panel, restores the row's caption and enables the commands again.
    QTest::mouseClick(toggleButton, Qt::LeftButton);
    QVERIFY(!panelWidget->isVisible());
    QCOMPARE(toggleButton->text(), caption);
    for (QWidget* button : disabledWhileShown)
        QVERIFY(button->isEnabled());
}

void MainWindowLayoutTest::toggleWithAForeignCaptionDoesNothing()
{
    WindowFixture fx;
    MainWindow& w = fx.create();
    auto* help = fx.child<QPushButton>("helpButton");
    // With a caption the toggle does not recognise, the test expects the toggle to leave the
    // panel, the caption and the open button exactly as they were.
    help->setText(QStringLiteral("ヘルプ"));
    w.toggleHelpPanel();
    QVERIFY(fx.child("helpPanel")->isHidden());
    QCOMPARE(help->text(), QStringLiteral("ヘルプ"));
    QVERIFY(fx.child("openButton")->isEnabled());

    // The outputs close the panel through the toggle and learn its state.
    QVERIFY(w.runOutputPanelToggle());
    QVERIFY(!w.runOutputPanelToggle());
    QVERIFY(fx.child("outputPanel")->isHidden());
}

void MainWindowLayoutTest::branchSizeSwapsThePrintButtons()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    // Opens the output panel, which holds the size choices and the print buttons.
    w.toggleOutputPanel();
    QWidget* trunk = fx.child("trunkPrintButton");
    QWidget* branch = fx.child("branchPrintButton");
    // The two print buttons share one geometry, and the test expects only one of them to be shown
    // at a time.
    QCOMPARE(trunk->geometry(), branch->geometry());

    // Clicks at a fixed point inside the radio button instead of at its centre.
    QTest::mouseClick(fx.child("branchSizeChoice"), Qt::LeftButton, {}, QPoint(8, 16));
    QVERIFY(fx.child<QRadioButton>("branchSizeChoice")->isChecked());
    QVERIFY(trunk->isHidden());
    QVERIFY(branch->isVisible());

    QTest::mouseClick(fx.child("trunkSizeChoice"), Qt::LeftButton, {}, QPoint(8, 14));
    QVERIFY(trunk->isVisible());
    QVERIFY(branch->isHidden());
}

void MainWindowLayoutTest::clickingTheCompanyCaptionMovesFocusToOpen()
{
    WindowFixture fx;
    MainWindow& w = fx.show();
    w.activateWindow();
    // The focus checks need the window to be active first.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Focus starts in the name edit, so reaching openButton shows that the caption click moved it.
    fx.child("companyNameEdit")->setFocus();
    QTest::mouseClick(fx.child("companyCaption"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), fx.child("openButton"));
    QCOMPARE(textOf(fx.child("companyCaption")), QStringLiteral("会社名"));
    // The caption is a read-only line edit, so clicking it cannot put text into it.
    QVERIFY(fx.child<QLineEdit>("companyCaption")->isReadOnly());
}

void MainWindowLayoutTest::pictureSlotsAreFilled()
{
    WindowFixture fx;
    fx.create();
    for (const char* name : {"HelpPicture", "HelpIcon", "OutputIcon"}) {
        const QPixmap picture = fx.child<QLabel>(name)->pixmap();
        QVERIFY2(!picture.isNull(), name);
        QVERIFY2(picture.size() == fx.child(name)->size(), name);
        // Something was drawn: the picture is not one flat colour.
        const QImage image = picture.toImage();
        // The reference pixel is taken from the middle of the image. The loops sample every third
        // pixel in both directions and stop at the first one that differs.
        const QRgb corner = image.pixel(image.width() / 2, image.height() / 2);
        bool varied = false;
        for (int y = 0; y < image.height() && !varied; y += 3)
            for (int x = 0; x < image.width() && !varied; x += 3)
                varied = image.pixel(x, y) != corner;
        QVERIFY2(varied, name);
    }
}

// Each heading and text of the help picture lies inside the picture, clear of
// the others, and the picture inside the help panel as the window opens.
void MainWindowLayoutTest::theHelpPictureShowsEveryTextWhole()
{
    WindowFixture fx;
    fx.show();
    const QWidget* picture = fx.child("HelpPicture");
    QVERIFY(fx.child("helpPanel")->rect().contains(picture->geometry()));
    const std::vector<QRect> boxes = MainWindowPictures::helpTextBoxes(picture->size());
    // That makes 20 boxes in all.
    QCOMPARE(boxes.size(), size_t(2 + 2 * 9)); // two column titles, nine steps of heading and text
    // Each box must stay at least 4 pixels inside the picture's edge.
    const QRect inside = picture->rect().adjusted(4, 4, -4, -4);
    for (size_t i = 0; i < boxes.size(); ++i) {
        QVERIFY2(inside.contains(boxes[i]), qPrintable(u"box %1"_qs.arg(i)));
        // Starting j after i checks each pair of boxes once.
        for (size_t j = i + 1; j < boxes.size(); ++j)
            QVERIFY2(!boxes[i].intersects(boxes[j]), qPrintable(u"boxes %1 and %2"_qs.arg(i).arg(j)));
    }
}

// Runs every slot of the test class and returns the result of QTest::qExec, which is zero when all
// tests pass. The .moc include at the end is needed because the Q_OBJECT class is declared in this
// file.
int runMainWindowLayoutTests(int argc, char** argv)
{
    MainWindowLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowLayoutTest.moc"
