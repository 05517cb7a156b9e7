/*
 * While an instance lives, it watches every event in the application. When Qt's printer properties
 * dialog is shown, it selects A4 in the page-size list and replaces known driver texts on group
 * boxes, labels and list items with Japanese from a fixed table. japaneseOf is the lookup into
 * that table, and any text not in the table is left as it is.
 */
#include "PrinterPropertiesAsPrinted.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPageSize>

#include <utility>

namespace {

// Option groups, options and choices as office printers' drivers name them.
constexpr std::pair<const char*, const char16_t*> kDriverTexts[] = {
    {"General", u"一般"},
    {"Media Source", u"給紙方法"},
    {"Paper Source", u"給紙方法"},
    {"Printer Default", u"プリンターの既定値"},
    {"Auto Select", u"自動選択"},
    {"Manual Feed", u"手差し"},
    {"Media Type", u"用紙の種類"},
    {"Plain Paper", u"普通紙"},
    {"Resolution", u"解像度"},
    {"Print Quality", u"印刷品質"},
    {"Color Mode", u"カラーモード"},
    {"Color Model", u"カラーモード"},
    {"Grayscale", u"グレースケール"},
    {"Color", u"カラー"},
    {"Output Mode", u"出力モード"},
    {"Normal", u"標準"},
    {"Draft", u"ドラフト"},
    {"Best", u"高品質"},
};

// The dialog of the print dialog's プロパティ button (Qt's own class).
bool isPrinterProperties(const QObject* object)
{
    // The dialog is recognised by its meta-object class name, so no declaration of that class is
    // needed.
    return qstrcmp(object->metaObject()->className(), "QPrintPropertiesDialog") == 0;
}

// Its page tab lists the driver's paper sizes and starts from the driver's default.
void chooseA4(QWidget* dialog)
{
    // If the dialog has no page-size combo, the driver's selection is left alone.
    auto* sizes = dialog->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    if (!sizes)
        return;
    for (int i = 0; i < sizes->count(); ++i) {
        const QVariant size = sizes->itemData(i);
        // An item matches either by QPageSize data with the A4 id or by the plain text A4; the
        // first match wins, and with no match the driver's default stays selected.
        if ((size.canConvert<QPageSize>() && size.value<QPageSize>().id() == QPageSize::A4)
            || sizes->itemText(i) == u"A4") {
            sizes->setCurrentIndex(i);
            return;
        }
    }
}

void putInJapanese(QWidget* dialog)
{
    // A text with no Japanese entry keeps its original wording.
    const auto translated = [](const QString& text) {
        const QString japanese = PrinterPropertiesAsPrinted::japaneseOf(text);
        return japanese.isEmpty() ? text : japanese;
    };
    for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
        group->setTitle(translated(group->title()));
    for (QLabel* label : dialog->findChildren<QLabel*>())
        label->setText(translated(label->text()));
    // The choices keep their data, which tells the driver's choice.
    for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
        for (int i = 0; i < box->count(); ++i)
            box->setItemText(i, translated(box->itemText(i)));
    }
}

} // namespace

// Filtering on qApp lets the filter see the properties dialog, which is created inside Qt's print
// dialog; the destructor removes the filter, tying it to this object's lifetime.
PrinterPropertiesAsPrinted::PrinterPropertiesAsPrinted() { qApp->installEventFilter(this); }

PrinterPropertiesAsPrinted::~PrinterPropertiesAsPrinted() { qApp->removeEventFilter(this); }

QString PrinterPropertiesAsPrinted::japaneseOf(const QString& driverText)
{
    for (const auto& [english, japanese] : kDriverTexts) {
        // The match is exact and case-sensitive, so only texts spelled as in the table are
        // translated.
        if (driverText == QLatin1String(english))
            return QString::fromUtf16(japanese);
    }
    return {};
}

bool PrinterPropertiesAsPrinted::eventFilter(QObject* watched, QEvent* event)
{
    // The check runs on every Show, so the dialog is adjusted each time it opens, not just the
    // first time.
    if (event->type() == QEvent::Show && watched->isWidgetType() && isPrinterProperties(watched)) {
        chooseA4(static_cast<QWidget*>(watched));
        putInJapanese(static_cast<QWidget*>(watched));
    }
    // Returning false passes every event on untouched, so the dialog still shows normally.
    return false;
}
