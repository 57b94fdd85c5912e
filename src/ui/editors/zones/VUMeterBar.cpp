/*
 * Paints the geometry it was last given and does no level arithmetic itself. New geometry or
 * brushes are stored and a repaint is scheduled, while a resize is reported through SizeChanged so
 * that the owner can supply fresh heights.
 */
#include "ui/editors/zones/VUMeterBar.h"

#include <QPainter>

namespace Controls::Devices {

VUMeterBar::VUMeterBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("brdVU"));
}

void VUMeterBar::SetGeometry(const VUMeterGeometry& geometry)
{
    m_geometry = geometry;
    update();
}

void VUMeterBar::SetBrushes(const Brushes& brushes)
{
    m_brushes = brushes;
    update();
}

void VUMeterBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit SizeChanged();
}

void VUMeterBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF bar = rect();
    painter.setClipRect(bar);
    // Listed from the bottom up, since each segment is stacked on the one before it.
    const struct {
        double Height;
        double Mask;
        const QBrush& Fill;
    } segments[] = {
        {m_geometry.GreenHeight, m_geometry.GreenMask, m_brushes.Green},
        {m_geometry.YellowHeight, m_geometry.YellowMask, m_brushes.Yellow},
        {m_geometry.RedHeight, m_geometry.RedMask, m_brushes.Red},
    };
    // For a QRectF this is top plus height, so a bar 200 high starts stacking at 200, not 199.
    double bottom = bar.bottom();
    for (const auto& segment : segments) {
        const QRectF area(bar.left(), bottom - segment.Height, bar.width(), segment.Height);
        painter.fillRect(area, segment.Fill);
        // Limited to the segment's height so that a mask cannot cover the segment below.
        painter.fillRect(QRectF(area.left(), area.top(), area.width(), std::min(segment.Mask, segment.Height)),
                         m_brushes.Mask);
        bottom = area.top();
    }
    painter.setClipping(false);
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline extends one pixel past the given size; shrinking it keeps the right and
    // bottom edges visible.
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
}

} // namespace Controls::Devices

#include "moc_VUMeterBar.cpp"
