/*
 * Paints one page of a touch template scaled to the widget and turns mouse presses into the object
 * under the pointer. Painting and hit testing both start from the same target rectangle, so a
 * press finds what is drawn there even when the page is shrunk. Panel coordinates come from the
 * painter's geometry, which depends on the template's orientation; without a template the
 * horizontal one is used.
 */
#include "ui/pages/configuration/TouchPageCanvas.h"

#include "config/stations/touch/TouchMicTemplate.h"
#include "config/stations/touch/TouchMicTemplateObject.h"
#include "config/stations/touch/TouchMicTemplatePage.h"
#include "ui/editors/stations/TouchPagePainter.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace Views::Configuration {

using Controls::MicTemplates::TouchPagePainter;

TouchPageCanvas::TouchPageCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageCanvas"));
}

TouchPageCanvas::~TouchPageCanvas() = default;

void TouchPageCanvas::Show(TemplatePtr owner, PagePtr page)
{
    m_owner = std::move(owner);
    // The owner is assigned first because this line tests the member: a page without its template
    // is dropped.
    m_page = m_owner ? std::move(page) : nullptr;
    // The size hint depends on the template's orientation, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QRect TouchPageCanvas::Target() const
{
    const bool horizontal = !m_owner || m_owner->IsHorizontal();
    const QRect panel = TouchPagePainter::Geometry(horizontal).Panel;
    const double scale = shownScale();
    return QRect(0, 0, int(panel.width() * scale), int(panel.height() * scale));
}

double TouchPageCanvas::shownScale() const
{
    // The page at its usual scale, smaller when the canvas has less room than that (never larger).
    const bool horizontal = !m_owner || m_owner->IsHorizontal();
    const QRect panel = TouchPagePainter::Geometry(horizontal).Panel;
    // Guards the divisions below against an empty panel and keeps the scale above zero for a
    // widget that has no size yet.
    if (panel.isEmpty() || width() <= 0 || height() <= 0)
        return Scale;
    // One factor for both directions keeps the proportions. A panel of 800 by 480 on a canvas of
    // 400 by 480 gives min(0.75, 0.5, 1.0) = 0.5, so the page is drawn 400 by 240.
    return std::min({Scale, double(width()) / panel.width(), double(height()) / panel.height()});
}

QSize TouchPageCanvas::sizeHint() const
{
    const bool horizontal = !m_owner || m_owner->IsHorizontal();
    const QRect panel = TouchPagePainter::Geometry(horizontal).Panel;
    return {int(panel.width() * Scale), int(panel.height() * Scale)};
}

QSize TouchPageCanvas::minimumSizeHint() const { return sizeHint() / 2; }

TouchPageCanvas::ObjectPtr TouchPageCanvas::ObjectAt(ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate& owner,
                                                     ConfigurationObjects::MicTemplates::Touch::TouchMicTemplatePage& page,
                                                     const QRect& target, const QPoint& point)
{
    const auto layout = TouchPagePainter::Geometry(owner.IsHorizontal());
    if (target.isEmpty())
        return nullptr;
    // Maps widget pixels back to panel pixels. With a target of 600 by 360 at the origin and a
    // panel of 800 by 480, the point (300, 180) becomes (400, 240).
    const QPointF panelPoint((point.x() - target.left()) * double(layout.Panel.width()) / target.width(),
                             (point.y() - target.top()) * double(layout.Panel.height()) / target.height());
    const auto& objects = page.ObjectList();
    // Walks backwards so that, where objects overlap, the later one in the list wins.
    for (qsizetype i = objects.size() - 1; i >= 0; --i) {
        const auto& object = objects.at(i);
        if (object && TouchPagePainter::ObjectRect(layout, object->Left(), object->Top(), object->Width(), object->Height())
                          .contains(panelPoint.toPoint()))
            return object;
    }
    return nullptr;
}

void TouchPageCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect target = Target();
    if (!m_owner || !m_page) {
        painter.fillRect(target, QColor(0xE0, 0xE0, 0xE0));
        painter.drawText(target, Qt::AlignCenter, tr("No page selected"));
        return;
    }
    TouchPagePainter::Paint(painter, target, *m_owner, *m_page);
    const auto editing = m_owner->CurrentlyEditingObject();
    const auto layout = TouchPagePainter::Geometry(m_owner->IsHorizontal());
    for (const auto& object : m_page->ObjectList()) {
        // Compares identity, so only the very object being edited is outlined; when none is being
        // edited, no object matches.
        if (!object || object.get() != editing.get())
            continue;
        const QRect r = TouchPagePainter::ObjectRect(layout, object->Left(), object->Top(), object->Width(), object->Height());
        const double scale = shownScale();
        const QRect shown(int(r.left() * scale), int(r.top() * scale), int(r.width() * scale), int(r.height() * scale));
        painter.setPen(QPen(QColor(0xFF, 0x8C, 0x00), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(shown.translated(target.topLeft()));
    }
}

void TouchPageCanvas::mousePressEvent(QMouseEvent* event)
{
    if (!m_owner || !m_page)
        return;
    // A press on a spot without an object emits nothing, so the current editing object stays as it
    // is.
    if (auto object = ObjectAt(*m_owner, *m_page, Target(), event->position().toPoint()))
        emit ObjectPressed(object);
}

} // namespace Views::Configuration

#include "moc_TouchPageCanvas.cpp"
