/*
 * Paints each record-sheet cell in two passes: the style draws background, selection and focus
 * with the text blanked, then the delegate draws the row marks and the text itself, in its own
 * cached face with a one-pixel margin, shortened by shownText when too wide. helpEvent runs the
 * same fontFor and shownText test as paint, so a cell gets a tooltip exactly when it shows an
 * ellipsis or carries marks.
 */
#include "SheetCellDelegate.h"

#include "ui/ScreenFonts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

QFont SheetCellDelegate::cellFont(int pixelSize) { return UiStyle::screenFont(UiStyle::Face::Gothic, pixelSize); }

QString SheetCellDelegate::shownText(const QFontMetrics& metrics, const QString& text, int cellWidth)
{
    // The room is the cell width minus the margin: in an 80-pixel cell a 79-pixel text shows whole
    // and an 80-pixel one is elided.
    const int room = cellWidth - kTextMargin;
    // elidedText would also shorten a text that fits to the pixel.
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, room);
}

const QFont& SheetCellDelegate::fontFor(const QStyleOptionViewItem& option) const
{
    // The cache is keyed on pixel size alone and is mutable because paint and helpEvent are const.
    if (font_.pixelSize() != option.font.pixelSize())
        font_ = cellFont(option.font.pixelSize());
    return font_;
}

void SheetCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    // initStyleOption fills in the text, alignment, state and palette from the index; the text is
    // then taken out so the style draws everything but it.
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    // Without a widget in the option the application style draws the cell.
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    const bool selected = cell.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QFont& font = fontFor(cell);
    // Saved and restored so the font, pen, brush and clip set here do not carry over to the next
    // cell painted.
    painter->save();
    // Marks go under the text; a cell without RowMarks data yields default marks with invalid
    // colours, so nothing is drawn.
    paintMarks(painter, cell.rect, index.data(RowMarks::kRole).value<RowMarks>());
    painter->setFont(font);
    const QVariant foreground = index.data(Qt::ForegroundRole);
    // A selected cell always uses the highlighted-text colour, even when the model gives a
    // foreground such as grey.
    painter->setPen(selected || !foreground.isValid()
                        ? cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text)
                        : foreground.value<QColor>());
    painter->setClipRect(cell.rect);
    const bool right = cell.displayAlignment & Qt::AlignRight;
    // The margin sits only on the side the text starts from: a right-aligned text keeps one pixel
    // at the right edge, a left-aligned one at the left.
    painter->drawText(cell.rect.adjusted(right ? 0 : kTextMargin, 0, right ? -kTextMargin : 0, 0),
                      int(cell.displayAlignment) | Qt::TextSingleLine,
                      shownText(QFontMetrics(font), text, cell.rect.width()));
    painter->restore();
}

void SheetCellDelegate::paintMarks(QPainter* painter, const QRect& rect, const RowMarks& marks)
{
    // At the cell's edges, clear of the number: a bar along the bottom for
    // the status, a triangle in the top right corner for the plates.
    if (marks.stripe.isValid())
        painter->fillRect(QRect(rect.left(), rect.bottom() - 2, rect.width(), 3), marks.stripe);
    if (marks.corner.isValid()) {
        // The triangle's legs are 8 pixels, or half the row height when that is less: a 12-pixel
        // row gets 6.
        const int size = std::min(8, rect.height() / 2);
        const QPolygon corner({rect.topRight() - QPoint(size, 0), rect.topRight(), rect.topRight() + QPoint(0, size)});
        painter->setPen(Qt::NoPen);
        painter->setBrush(marks.corner);
        painter->drawPolygon(corner);
        painter->setBrush(Qt::NoBrush);
    }
}

bool SheetCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    // Only tooltip events are handled here; other help events go to the base delegate.
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QString marks = index.data(Qt::ToolTipRole).toString();
    const bool cut = shownText(QFontMetrics(fontFor(option)), text, option.rect.width()) != text;
    if (!cut && marks.isEmpty()) {
        // Hiding and still returning true clears a tooltip left over from another cell.
        QToolTip::hideText();
        return true;
    }
    // As rich text that keeps the text's own spaces and never wraps: a cell
    // such as "<b>盤</b>" shows as typed, not as markup.
    QStringList lines;
    if (cut)
        lines << text.toHtmlEscaped();
    if (!marks.isEmpty())
        lines << marks.toHtmlEscaped().replace(u'\n', u"<br>"_qs);
    const QString tip = QStringLiteral("<p style='white-space:pre'>%1</p>").arg(lines.join(u"<br>"_qs));
    // Passing the cell rectangle makes the tooltip close once the pointer leaves the cell.
    QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
    return true;
}
