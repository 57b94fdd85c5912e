/*
 * Keeps a colour, its palette record and the brush painted for it in step, and runs the dialog
 * that changes them. In palette mode a new colour looks up its record, and a changed record pushes
 * its own colour back through SetSelectedColor. The two setters therefore call each other, and the
 * exchange ends when one is given the value it already holds. A click only queues the dialog; its
 * coroutine applies the answer through the same setters.
 */
#include "ui/editors/stations/MicColorPicker.h"

#include "config/stations/MicM33Colors.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "platform/ContentDialogHost.h"
#include "ui/editors/stations/MicColorMath.h"
#include "ui/editors/stations/MicColorPickerDialog.h"
#include "ui/framework/converters/ValueConverter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace Controls::MicTemplates {

namespace {

QBrush transparentBrush()
{
    GUI::Converters::ValueConverter converter("Converters::BrushConverter");
    converter.Properties.TransparentStripe = true;
    return converter.Convert(QVariant::fromValue(MicColorMath::Transparent())).value<QBrush>();
}

} // namespace

MicColorPicker::MicColorPicker(QWidget* parent)
    : QWidget(parent), m_useRecord(true), m_palette(ConfigurationObjects::MicTemplates::StationM33::MicM33Colors::QivColorList())
{
    setObjectName(QStringLiteral("Me"));
    setCursor(Qt::PointingHandCursor);
}

MicColorPicker::~MicColorPicker() = default;

// Throws when the palette has no entries, and the exception passes out through the setters.
std::optional<MicColorPicker::Record> MicColorPicker::calculate(const QColor& color) const
{
    return MicColorMath::CalculateM33ColorRecord(color, m_palette);
}

void MicColorPicker::SetSelectedColor(const QColor& value)
{
    if (m_color == value)
        return;
    const QColor old = m_color;
    // Stored before the signal and the follow-up, since nested calls compare against it to know
    // when to stop. A colour that gets snapped is therefore signalled twice: first as given, then
    // as the palette entry's.
    m_color = value;
    emit SelectedColorChanged(m_color);
    selectedColorChanged(old, value);
}

void MicColorPicker::selectedColorChanged(const QColor&, const QColor& newValue)
{
    // A colour without alpha is made opaque first, which comes back here.
    if (newValue.alpha() == 0 && !MicColorMath::IsTransparent(newValue)) {
        SetSelectedColor(MicColorMath::Opaque(newValue));
        return;
    }
    colorChanged(newValue);
}

void MicColorPicker::colorChanged(const QColor& color)
{
    if (!color.isValid())
        return;
    if (!MicColorMath::IsTransparent(color) && color.alpha() == 0) {
        SetSelectedColor(MicColorMath::Opaque(color));
    } else if (m_useRecord) {
        SetSelectedColorRecord(calculate(m_color));
    }
    // Built from m_color rather than the argument, because the calls above may have replaced the
    // colour meanwhile.
    m_brush = MicColorMath::IsTransparent(m_color) ? transparentBrush() : QBrush(m_color);
    update();
}

void MicColorPicker::SetSelectedColorRecord(const std::optional<Record>& value)
{
    if (m_record == value)
        return;
    const auto old = m_record;
    m_record = value;
    emit SelectedColorRecordChanged();
    if (m_useRecord)
        colorRecordChanged(old, value);
}

void MicColorPicker::colorRecordChanged(const std::optional<Record>& oldValue, const std::optional<Record>& newValue)
{
    // The empty record is already stored and signalled here, so listeners hear two changes: none,
    // then the old record again.
    if (!newValue && oldValue) {
        SetSelectedColorRecord(oldValue);
        return;
    }
    SetSelectedColor(newValue ? newValue->RealColor() : MicColorMath::Transparent());
}

void MicColorPicker::ChooseColor()
{
    // Queued so that the mouse handler returns before the dialog opens; Qt drops the call if the
    // picker is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(ChooseColorAsync()); },
        Qt::QueuedConnection);
}

QCoro::Task<> MicColorPicker::ChooseColorAsync()
{
    // The picker can be destroyed while the coroutine waits, so it is held weakly and checked
    // before its members are touched again. The kept values live in the coroutine and serve the
    // rollback below.
    const QPointer<MicColorPicker> self(this);
    const QColor keptColor = m_color;
    const auto keptRecord = m_record;
    const QBrush keptBrush = m_brush;
    // Owned here; held weakly, as the window it is modal to may take it down with itself.
    const QPointer<MicColorPickerDialog> dialog = new MicColorPickerDialog(window());
    dialog->SetPrimaryButtonText(tr("Choose"));
    dialog->SetSecondaryButtonText(tr("Cancel"));
    dialog->SetDefaultButton(Platform::ContentDialogButton::Primary);
    dialog->SetSelectedColor(m_color);
    try {
        // Held in a local so that a host made here lives until the dialog has closed.
        std::shared_ptr<Platform::IContentDialogHost> host = GUI::Messages::DialogHost();
        if (!host)
            host = std::make_shared<Platform::ContentDialogHost>(window());
        QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
        const Platform::ContentDialogResult result = co_await std::move(shown);
        // A swatch closes the dialog without the Primary result, so Selected() has to be asked as
        // well.
        if (self && dialog && (result == Platform::ContentDialogResult::Primary || dialog->Selected().value_or(false))) {
            SetSelectedColor(dialog->SelectedColor());
            // SetSelectedColor does nothing for the colour already held, so a record still unset
            // is looked up here.
            if (m_useRecord)
                SetSelectedColorRecord(calculate(m_color));
        }
    } catch (const std::exception&) {
        // The fields are written directly: an exception may have come from the setters after
        // m_color had changed, and going through them again could throw once more.
        if (self) {
            // The picker keeps the colour and record it had.
            m_color = keptColor;
            m_record = keptRecord;
            m_brush = keptBrush;
            emit SelectedColorChanged(m_color);
            emit SelectedColorRecordChanged();
            update();
        }
        GUI::Messages::SendError(tr("Error choosing color"));
    }
    if (dialog)
        dialog->deleteLater();
}

void MicColorPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A one-pixel outline reaches one pixel beyond the rectangle's size: at 48 by 24 the box is 47
    // by 23, which keeps the right and bottom edges inside the widget.
    const QRect box = rect().adjusted(0, 0, -1, -1);
    // The brush has no style until a colour is first set, and the box is then white.
    painter.fillRect(box, m_brush.style() == Qt::NoBrush ? QBrush(Qt::white) : m_brush);
    painter.setPen(QColor(0x70, 0x70, 0x70));
    painter.drawRect(box);
}

void MicColorPicker::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the control before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        ChooseColor();
    QWidget::mouseReleaseEvent(event);
}

} // namespace Controls::MicTemplates

#include "moc_MicColorPicker.cpp"
