/*
 * Builds every widget of the entry form from the EntryFormLayout tables and registers each one in
 * a ControlIndex by object name, so that buttons can be fetched later by name. The layout gives
 * positions in form coordinates, so children of the top bar are shifted by the top bar's corner,
 * while children of the background use the rectangles as given. The widgets the form uses directly
 * are also kept in named pointers, and the data fields are kept in an array ordered by column.
 * columnOf and button are the lookups that EntryForm's event filter and its button connections
 * rely on.
 */
#include "EntryFormControls.h"

#include "EntryFormLayout.h"
#include "EntryFormPictures.h"
#include "ui/ControlBuilders.h"
#include "ui/InputMethodOff.h"
#include "ui/ScreenFonts.h"
#include "ui/SingleLineInput.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace L = EntryFormLayout;
using namespace UiStyle;

// A white-on-colour box with its text centred: the caption boxes and "No.".
QLineEdit* colouredBox(QWidget* parent, const char* name, QRect rect, int pixelSize, const QColor& ground)
{
    // Both the caption boxes and the No. box are made single-line and centred, with white text on
    // the given colour.
    QLineEdit* box = lineEdit(parent, name, rect, screenFont(pixelSize));
    setBoxColours(box, kWhite, ground);
    box->setAlignment(Qt::AlignCenter);
    makeSingleLineInput(box);
    return box;
}

QLabel* tableLabel(QWidget* parent, const L::Label& item, QPoint origin)
{
    // Subtracting origin turns a form-coordinate position into one relative to the label's parent.
    return label(parent, item.objectName, item.text, item.position - origin, screenFont(item.pixelSize, item.bold),
                 item.colour);
}

QLabel* picture(QWidget* parent, const char* name, QRect rect, const QPixmap& pixmap)
{
    QLabel* slot = pictureSlot(parent, name, rect);
    slot->setPixmap(pixmap);
    return slot;
}

} // namespace

EntryForm::Controls::Controls(QWidget* formWidget) : form(formWidget)
{
    // The background and the top bar come first, because every later widget is parented to one of
    // them.
    QWidget* background = index.add(colourFrame(form, "formBackground", L::kBackgroundPanel, L::kFormColour));
    QWidget* topBar = index.add(colourFrame(background, "topBar", L::kTopBar, L::kTopBarColour));
    // On the top bar, a child sits in the top bar's coordinates; anywhere else it sits in the
    // background's, taken as starting at the form's origin.
    const auto parentOn = [&](L::On on) { return on == L::On::TopBar ? topBar : background; };
    // Top bar children are laid out in form coordinates like everything else.
    const auto originOf = [&](L::On on) { return on == L::On::TopBar ? L::kTopBar.topLeft() : QPoint(0, 0); };

    for (const L::Frame& frame : L::kFrames)
        index.add(colourFrame(parentOn(frame.on), frame.objectName, frame.rect.translated(-originOf(frame.on)),
                              frame.colour));

    // The No. box is the same kind of box as the caption boxes, placed on the top bar in green.
    noBox = index.add(colouredBox(topBar, L::kNoBox.objectName, L::kNoBox.rect.translated(-L::kTopBar.topLeft()),
                                  L::kNoBoxPixelSize, kGreen));
    noBox->setText(L::kNoBoxText.toString());
    numberLabel = index.add(tableLabel(topBar, L::kNumberLabel, L::kTopBar.topLeft()));

    // The caption boxes stay in the layout's order, which is the order that loadCaptionBoxes maps
    // to captions 1 to 6.
    for (size_t i = 0; i < L::kCaptionBoxes.size(); ++i) {
        const L::CaptionBox& item = L::kCaptionBoxes[i];
        captionBoxes[i] = index.add(
            colouredBox(background, item.objectName, item.rect, L::kCaptionBoxPixelSize, L::kCaptionBoxColour));
    }
    for (const L::Label& item : L::kLabels)
        index.add(tableLabel(parentOn(item.on), item, originOf(item.on)));
    for (const L::DataField& item : L::kDataFields) {
        QLineEdit* edit =
            index.add(lineEdit(background, item.objectName, item.rect, screenFont(L::kDataFieldPixelSize)));
        makeSingleLineInput(edit);
        // Designations are Latin letters and digits: the Japanese input method
        // stays off here. The hints remain for on-screen keyboards.
        if (item.column == ColCableType) {
            edit->setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhPreferLatin);
            turnInputMethodOff(edit);
        }
        // The field is stored at column − ColFrom1, so every data field's column must fall within
        // the fields array.
        field(item.column) = edit;
    }
    for (const L::Button& item : L::kButtons) {
        QPushButton* pushButton = index.add(UiStyle::button(parentOn(item.on), item.objectName, item.text,
                                                            item.rect.translated(-originOf(item.on))));
        pushButton->setFont(screenFont(item.pixelSize, item.bold));
    }
    // These lookups only work if kButtons contains the names "helpButton" and "registerButton".
    helpButton = button("helpButton");
    registerButton = button("registerButton");

    index.add(picture(background, "smallPicture", L::kSmallPicture, entrySmallPicture(L::kSmallPictureSize)));

    index.add(tableLabel(background, L::kStatusLabel, QPoint(0, 0)));
    // The status box is created here directly, not through the table builders, but it is still
    // added to the index.
    statusBox = new QComboBox(background);
    statusBox->setObjectName(QStringLiteral("statusBox"));
    index.add(statusBox);
    statusBox->setGeometry(L::kStatusBox);
    statusBox->setFont(screenFont(L::kDataFieldPixelSize));
    // The items follow CableStatus order. EntryForm converts between status and item with
    // int(status) and CableStatus(currentIndex()), so this order must match the enum.
    for (const CableStatus status : {CableStatus::InUse, CableStatus::Planned, CableStatus::Unneeded, CableStatus::Removed})
        statusBox->addItem(statusText(status));
    statusNote = index.add(lineEdit(background, "statusNoteField", L::kStatusNoteField, screenFont(L::kDataFieldPixelSize)));
    statusNote->setPlaceholderText(L::kStatusNotePlaceholder.toString());
    makeSingleLineInput(statusNote);

    // The help panel starts hidden. toggleHelp shows it and hides the No. box and number label
    // while it is open.
    helpPanel = index.add(colourFrame(background, "helpPanel", L::kHelpPanel, L::kHelpPanelColour));
    index.add(picture(helpPanel, "helpPicture", L::kHelpPicture, entryHelpPicture(L::kHelpPicture.size())));
    index.add(tableLabel(helpPanel, L::kHelpLabel, QPoint(0, 0)));
    index.add(picture(helpPanel, "helpSmallPicture", L::kHelpSmallPicture, entrySmallPicture(L::kSmallPictureSize)));
    helpPanel->hide();

    // The tab order is set last, because every widget it names must already be in the index.
    index.setTabOrder(L::kTabOrder);
}

std::optional<Column> EntryForm::Controls::columnOf(const QObject* object) const
{
    // A linear scan over kDataColumns. Any object that is not a data field gives nullopt,
    // including the No. box.
    for (Column column : kDataColumns) {
        if (field(column) == object)
            return column;
    }
    return std::nullopt;
}

QPushButton* EntryForm::Controls::button(const char* objectName) const
{
    // The object name must be one added to the index while building the form.
    return index.get<QPushButton>(objectName);
}
