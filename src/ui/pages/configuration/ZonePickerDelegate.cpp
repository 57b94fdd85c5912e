/*
 * Paints the picker's rows and turns mouse clicks on a device row into a signal or an open filter
 * editor. LayoutDeviceRow alone decides where the parts of a device row go; painting, hit testing
 * and editor placement all call it, so what is seen and what reacts stay in step. The two buttons
 * are only drawn, with no widget behind them. Filter text goes from the line editor through
 * setModelData to the model, and comes back through setEditorData. Zone rows are left to the base
 * class, with an indented rectangle.
 */
#include "ui/pages/configuration/ZonePickerDelegate.h"

#include "ui/pages/configuration/ZonePickerModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace Views::Configuration {

namespace {

const QString SelectAllText = QStringLiteral("Select all");
const QString ClearAllText = QStringLiteral("Clear all");
const QString FilterPlaceholder = QStringLiteral("Filter zones");

bool isDeviceRow(const QModelIndex& index)
{
    return index.data(ZonePickerModel::IsDeviceRole).toBool();
}

// Used for painting and for mouse events alike: the base class looks for the check box inside the
// rectangle it is given, so indenting only one of the two would put the clickable box beside the
// drawn one.
QStyleOptionViewItem zoneOption(const QStyleOptionViewItem& option)
{
    QStyleOptionViewItem shifted(option);
    shifted.rect.adjust(ZonePickerDelegate::ZoneIndent, 0, 0, 0);
    return shifted;
}

void drawButton(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect, const QString& text)
{
    QStyleOptionButton button;
    button.rect = rect;
    button.text = text;
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.palette = option.palette;
    button.fontMetrics = option.fontMetrics;
    // An option without a widget falls back to the application's style.
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
}

} // namespace

// Works from the right edge inwards. A row 600 wide and 28 high at 0,0 gives an inner area from x
// 3 to 596; Clear all takes 517 to 596, Select all 434 to 513, the filter 271 to 430 and the name
// 3 to 267.
ZonePickerDelegate::DeviceRowLayout ZonePickerDelegate::LayoutDeviceRow(const QRect& row)
{
    constexpr int margin = 3;
    constexpr int buttonWidth = 80;
    constexpr int filterWidth = 160;
    const QRect inner = row.adjusted(margin, margin, -margin, -margin);
    DeviceRowLayout layout;
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 here and the - 1 on the
    // right edges below.
    layout.ClearAll = QRect(inner.right() - buttonWidth + 1, inner.top(), buttonWidth, inner.height());
    layout.SelectAll = layout.ClearAll.translated(-(buttonWidth + margin), 0);
    const int filterRight = layout.SelectAll.left() - margin;
    // The name keeps about a third of the row, so in a narrow row the filter shrinks instead. At a
    // width of 400 the filter starts at 134, not at 71, and is 97 wide.
    const int filterLeft = std::max(inner.left() + inner.width() / 3, filterRight - filterWidth);
    layout.Filter = QRect(QPoint(filterLeft, inner.top()), QPoint(filterRight - 1, inner.bottom()));
    layout.Name = QRect(QPoint(inner.left(), inner.top()), QPoint(layout.Filter.left() - margin - 1, inner.bottom()));
    return layout;
}

void ZonePickerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!isDeviceRow(index)) {
        QStyledItemDelegate::paint(painter, zoneOption(option), index);
        return;
    }
    const DeviceRowLayout layout = LayoutDeviceRow(option.rect);
    // Pen and font are changed below; the view paints other rows with the same painter, so they
    // are restored before returning.
    painter->save();
    painter->fillRect(option.rect, option.palette.alternateBase());
    painter->setPen(option.palette.mid().color());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(option.palette.text().color());
    const QString name = index.data(Qt::DisplayRole).toString();
    painter->drawText(layout.Name, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                      QFontMetrics(bold).elidedText(name, Qt::ElideRight, layout.Name.width()));
    painter->setFont(option.font);

    // The filter looks like the line editor that opens on it.
    QStyleOptionFrame frame;
    frame.rect = layout.Filter;
    frame.state = QStyle::State_Enabled | QStyle::State_Sunken;
    frame.palette = option.palette;
    frame.lineWidth = 1;
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, painter, option.widget);
    const QString filter = index.data(ZonePickerModel::FilterTextRole).toString();
    painter->setPen(filter.isEmpty() ? option.palette.placeholderText().color() : option.palette.text().color());
    painter->drawText(layout.Filter.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                      filter.isEmpty() ? FilterPlaceholder : filter);
    painter->restore();

    drawButton(painter, option, layout.SelectAll, SelectAllText);
    drawButton(painter, option, layout.ClearAll, ClearAllText);
}

// The height is the same for any index and the model is not asked. The width of 400 serves only
// when the option carries no rectangle yet.
QSize ZonePickerDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width() > 0 ? option.rect.width() : 400, RowHeight);
}

bool ZonePickerDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index)
{
    if (!isDeviceRow(index))
        return QStyledItemDelegate::editorEvent(event, model, zoneOption(option), index);
    // The buttons act on release. Press and double click are reported as handled, so a double
    // click on a device row does not go on to the view's own edit triggers.
    if (event->type() != QEvent::MouseButtonRelease)
        return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    // The cast holds because only a button release gets this far.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const DeviceRowLayout layout = LayoutDeviceRow(option.rect);
    const QPoint at = mouse->position().toPoint();
    if (layout.SelectAll.contains(at)) {
        emit AllZonesRequested(index.row(), true);
        return true;
    }
    if (layout.ClearAll.contains(at)) {
        emit AllZonesRequested(index.row(), false);
        return true;
    }
    if (layout.Filter.contains(at)) {
        // The option hands the widget over as const, while edit() changes the view. This call
        // opens the editor whatever edit triggers the view has, but it needs the ItemIsEditable
        // flag that the model gives to device rows.
        if (auto* view = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(option.widget)))
            view->edit(index);
        return true;
    }
    return false;
}

// Returning null for a zone row means that no editor opens there.
QWidget* ZonePickerDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (!isDeviceRow(index))
        return nullptr;
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("ZoneFilter"));
    editor->setPlaceholderText(FilterPlaceholder);
    editor->setFrame(true);
    // The filter applies at every keystroke, not when the editor closes.
    connect(editor, &QLineEdit::textEdited, this, [this, editor] { emit const_cast<ZonePickerDelegate*>(this)->commitData(editor); });
    return editor;
}

// Each keystroke leads back here: the commit changes the device's filter, the model reports the
// header row as changed, and the view refreshes the open editor. Setting equal text again would
// move the caret to the end in the middle of typing, hence the comparison.
void ZonePickerDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    const QString text = index.data(ZonePickerModel::FilterTextRole).toString();
    if (line && line->text() != text)
        line->setText(text);
}

void ZonePickerDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        model->setData(index, line->text(), ZonePickerModel::FilterTextRole);
}

// Puts the editor exactly over the painted filter; the base class would place it by the item's
// ordinary text area.
void ZonePickerDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(LayoutDeviceRow(option.rect).Filter);
}

} // namespace Views::Configuration

#include "moc_ZonePickerDelegate.cpp"
