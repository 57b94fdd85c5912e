/*
 * Draws a template page without keeping any state: the methods are static and work from their
 * arguments alone. Render creates an image and hands it to Paint. Paint takes the fixed panel
 * layout from Geometry, maps that panel onto the target through the painter's transform, then lays
 * down background, header and objects in that order, each over what came before.
 */
#include "ui/editors/stations/TouchPagePainter.h"

#include "config/stations/touch/TouchMicTemplate.h"
#include "config/stations/touch/TouchMicTemplateObject.h"
#include "config/stations/touch/TouchMicTemplatePage.h"

#include <QPainter>

namespace Controls::MicTemplates {

using ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate;
using ConfigurationObjects::MicTemplates::Touch::TouchMicTemplateObject;
using ConfigurationObjects::MicTemplates::Touch::TouchMicTemplatePage;

// Horizontal gives an 800 x 480 panel, so the page area is 800 x 424 from y = 56 and the title is
// 768 wide from x = 16. Vertical gives 480 x 800 with a 480 x 744 page area.
TouchPagePainter::Layout TouchPagePainter::Geometry(bool horizontal)
{
    Layout layout;
    layout.Panel = horizontal ? QRect(0, 0, LongSide, ShortSide) : QRect(0, 0, ShortSide, LongSide);
    layout.Header = QRect(0, 0, layout.Panel.width(), HeaderHeight);
    layout.PageArea = QRect(0, HeaderHeight, layout.Panel.width(), layout.Panel.height() - HeaderHeight);
    layout.Title = layout.Header.adjusted(Margin, 0, -Margin, 0);
    return layout;
}

QRect TouchPagePainter::ObjectRect(const Layout& layout, int left, int top, int width, int height)
{
    // An object at (10, 20) lands at (10, 76) on the panel; nothing here clips it to the page
    // area.
    return QRect(layout.PageArea.left() + left, layout.PageArea.top() + top, width, height);
}

QString TouchPagePainter::captionOf(TouchMicTemplateObject& object)
{
    // Each kind names its caption differently; the first one it has is shown.
    for (const char* name : {"PreviewCaption", "Caption", "HeaderText", "Prompt"}) {
        const QVariant value = object.property(name);
        if (value.isValid() && !value.toString().isEmpty())
            return value.toString();
    }
    return object.DisplayString();
}

void TouchPagePainter::Paint(QPainter& painter, const QRect& target, TouchMicTemplate& owner, TouchMicTemplatePage& page)
{
    const Layout layout = Geometry(owner.IsHorizontal());
    painter.save();
    painter.translate(target.topLeft());
    // From here on coordinates, pen widths and font pixel sizes are panel units: a 400 x 240
    // target halves them for a horizontal template. The axes scale separately, so a target of
    // other proportions stretches the page.
    painter.scale(double(target.width()) / layout.Panel.width(), double(target.height()) / layout.Panel.height());
    painter.setRenderHint(QPainter::Antialiasing);

    const QByteArray bytes =
        owner.IsHorizontal() ? owner.HorizontalBackgroundImageBytes() : owner.VerticalBackgroundImageBytes();
    QImage background;
    if (bytes.isEmpty() || !background.loadFromData(bytes))
        painter.fillRect(layout.Panel, owner.BackgroundColor());
    else
        painter.drawImage(layout.Panel, background);

    painter.fillRect(layout.Header, owner.HeaderBackgroundColor());
    QFont font = painter.font();
    font.setPixelSize(24);
    painter.setFont(font);
    painter.setPen(owner.HeaderTextColor());
    painter.drawText(layout.Title, Qt::AlignVCenter | Qt::AlignLeft, owner.Name().trimmed());

    font.setPixelSize(20);
    painter.setFont(font);
    for (const auto& object : page.ObjectList()) {
        const QRect r = ObjectRect(layout, object->Left(), object->Top(), object->Width(), object->Height());
        const QColor fill = object->property("BackgroundColor").value<QColor>();
        const QColor text = object->property("TextColor").value<QColor>();
        // An object without the property yields an invalid QColor, which selects the grey here and
        // black for the text below.
        painter.setBrush(fill.isValid() ? fill : QColor(0xB0, 0xB0, 0xB0));
        painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
        painter.drawRoundedRect(r, 6, 6);
        painter.setPen(text.isValid() ? text : QColor(Qt::black));
        painter.drawText(r.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, captionOf(*object));
    }
    painter.restore();
}

QImage TouchPagePainter::Render(const QSize& size, TouchMicTemplate& owner, TouchMicTemplatePage& page)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Paint(painter, QRect(QPoint(0, 0), size), owner, page);
    return image;
}

} // namespace Controls::MicTemplates
