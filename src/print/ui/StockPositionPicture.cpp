/*
 * Draws the first sheet of label stock for a plate kind: an A4 page scaled to the widget, with
 * each plate frame coloured as used before the start, printed by this print, the next free label,
 * or left free. showSheet stores four values (kind, clamped start position, printed count, and
 * whether the last sheet is filled), sets a tooltip summary and asks for a repaint. The count
 * helpers and paintEvent derive everything from those four fields.
 */
#include "StockPositionPicture.h"

#include "print/LayoutSurface.h"
#include "print/PlateSequence.h"

#include <QPainter>

#include <algorithm>

namespace {

// An A4 page in layout units.
constexpr QSizeF kPageUnits{210 / 25.4 * kLayoutUnitsPerInch, 297 / 25.4 * kLayoutUnitsPerInch};

} // namespace

StockPositionPicture::StockPositionPicture(QWidget* parent) : QWidget(parent) {}

void StockPositionPicture::showSheet(PlateKind kind, int startPosition, int platesPrinted, bool fillsLastSheet)
{
    kind_ = kind;
    // Clamping keeps usedUp between 0 and one less than the labels on a sheet, so at least one
    // frame is always free to print on.
    startPosition_ = std::clamp(startPosition, 1, platesPerPage(kind));
    // A negative count is treated as nothing printed.
    platesPrinted_ = std::max(platesPrinted, 0);
    fillsLastSheet_ = fillsLastSheet;
    setToolTip(u"灰色: 使用済みのラベル　紺色: 今回印刷するラベル　黄色: 次に使うラベル　白: 空いたままのラベル\n"
               u"用紙 %1 枚、最後の用紙に空きラベル %2 枚、次の開始位置 %3"_qs.arg(sheetCount())
                   .arg(freeOnLastSheet())
                   .arg(nextFree()));
    update();
}

int StockPositionPicture::nextFree() const
{
    return nextFreeLabel(startPosition_, platesPrinted_, platesPerPage(kind_), fillsLastSheet_);
}

std::optional<int> StockPositionPicture::nextFreeDrawn() const
{
    // After a print that ends on a later sheet, or fills this one, the next
    // free label is not on the sheet drawn.
    if (sheetCount() > 1 || usedUp() + printedOnFirstSheet() >= nextFree())
        return std::nullopt;
    return nextFree();
}

int StockPositionPicture::printedOnFirstSheet() const
{
    // A print that fills its last sheet with numbered plates fills the first too.
    const int free = platesPerPage(kind_) - usedUp();
    // When the last sheet is filled, every free label on the first sheet counts as printed, even
    // if platesPrinted alone is smaller than that.
    return fillsLastSheet_ && platesPrinted_ > 0 ? free : std::min(platesPrinted_, free);
}

int StockPositionPicture::sheetCount() const
{
    const int perSheet = platesPerPage(kind_);
    // This is ceiling division over the used labels plus the printed ones. With 10 per sheet,
    // start 4 (3 used) and 12 printed, (3+12+9)/10 gives 2 sheets.
    return platesPrinted_ == 0 ? 0 : (usedUp() + platesPrinted_ + perSheet - 1) / perSheet;
}

int StockPositionPicture::freeOnLastSheet() const
{
    if (platesPrinted_ == 0 || fillsLastSheet_)
        return 0;
    // Continuing the example: 2*10-3-12 leaves 5 free labels on the last sheet.
    return sheetCount() * platesPerPage(kind_) - usedUp() - platesPrinted_;
}

void StockPositionPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The smaller of the two ratios fits the whole page inside the widget and keeps A4
    // proportions.
    const double scale = std::min(area.width() / kPageUnits.width(), area.height() / kPageUnits.height());
    const QPointF origin = area.topLeft();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(origin, kPageUnits * scale));

    // Frames are scaled from the page's top-left by the same factor as kPageUnits, so they are
    // taken to be in layout units.
    const std::vector<QRect> frames = plateFrames(kind_);
    const int printedEnd = usedUp() + printedOnFirstSheet();
    // When no next free label is drawn, the index becomes -1, which no frame matches.
    const int nextFreeIndex = nextFreeDrawn().value_or(0) - 1;
    for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
        const QRect& f = frames[static_cast<size_t>(i)];
        // The tests run in order, so a used label is never recoloured as printed, and a printed
        // one never as the next free label.
        const QColor fill = i < usedUp()    ? QColor(Qt::lightGray)
            : i < printedEnd                ? QColor(0, 0, 128)
            : i == nextFreeIndex            ? kNextFreeColour
                                            : QColor(Qt::white);
        painter.setBrush(fill);
        painter.setPen(QPen(Qt::darkGray, 0));
        painter.drawRect(QRectF(origin + QPointF(f.x(), f.y()) * scale, QSizeF(f.size()) * scale));
    }

    // The sheet count sits on a white patch so it reads over navy labels too.
    const QString sheets = u"%1枚"_qs.arg(sheetCount());
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const QRectF page(origin, kPageUnits * scale);
    // The text box is widened by 2 pixels on each side so the white patch extends past the glyphs.
    QRectF box = painter.fontMetrics().boundingRect(sheets).toRectF().adjusted(-2, 0, 2, 0);
    box.moveBottomRight(page.bottomRight());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, sheets);
}
