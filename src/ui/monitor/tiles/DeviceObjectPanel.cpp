/*
 * Draws a whole panel of tiles in one widget and routes clicks and tooltips to the tile under the
 * pointer, with TileGeometry supplying the rectangles for both painting and hit tests. The panel
 * is held weakly, so each entry point locks it and copes with its absence. Changes in the list,
 * the panel or a tile end in changed(), which queues a single repaint of the visible part.
 */
#include "ui/monitor/tiles/DeviceObjectPanel.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace Controls::Devices {

using ViewModels::Devices::IDeviceObjectControlDataContext;
using ViewModels::Devices::IDeviceObjectDataContext;
using ViewModels::Devices::TileGeometry;

DeviceObjectPanel::DeviceObjectPanel(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DeviceObjectPanel::SetPanel(const PanelPtr& panel)
{
    // The old panel's list must be let go before the new one is watched. watchTiles runs for a
    // null panel too, so the size and picture of the old one are dropped.
    m_listSubscription.Disconnect();
    m_panel = panel;
    if (panel) {
        m_listSubscription = panel->Objects().Subscribe(this, [this](const GUI::ListChange<IDeviceObjectControlDataContext::TilePtr>& change) {
            if (change.Phase == GUI::ListChangePhase::After)
                watchTiles();
        });
    }
    watchTiles();
}

TileGeometry DeviceObjectPanel::Geometry() const
{
    TileGeometry geometry;
    if (auto panel = m_panel.lock()) {
        geometry.Count = qint32(panel->Objects().size());
        geometry.PerRow = panel->ObjectsPerRow();
    }
    return geometry;
}

QSize DeviceObjectPanel::sizeHint() const { return Geometry().TotalSize(); }

void DeviceObjectPanel::watchTiles()
{
    // This object is the context of the connections below, so replacing it cuts the previous ones
    // in one step. Without that, tiles that stay in the list would be connected once more at each
    // change.
    m_tileWatch = std::make_unique<QObject>();
    if (auto panel = m_panel.lock()) {
        connect(panel.get(), &IDeviceObjectControlDataContext::PropertyChanged, m_tileWatch.get(), [this] {
            updateGeometry();
            changed();
        });
        for (const auto& tile : panel->Objects())
            connect(tile.get(), &IDeviceObjectDataContext::PropertyChanged, m_tileWatch.get(), [this] { changed(); });
    }
    updateGeometry();
    changed();
}

void DeviceObjectPanel::changed()
{
    // A tile raises several names per change, and the page changes many tiles at once; a panel
    // scrolled out of sight repaints nothing (each dirty widget costs a walk over its siblings).
    if (m_repaintDue)
        return;
    m_repaintDue = true;
    QMetaObject::invokeMethod(this, &DeviceObjectPanel::repaintShown, Qt::QueuedConnection);
}

void DeviceObjectPanel::repaintShown()
{
    // Cleared first, so a change raised from here on queues a new pass.
    m_repaintDue = false;
    const QRect shown = shownRect();
    if (!shown.isEmpty())
        update(shown);
}

QRect DeviceObjectPanel::shownRect() const
{
    QRect shown = rect();
    QPoint offset;
    // offset is this widget's position within the ancestor at hand, so translating by -offset
    // brings the ancestor's rectangle into this widget's coordinates. A 300x200 panel at y -150 in
    // a 300x100 parent keeps its rows 150 to 199.
    for (const QWidget* w = this; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        offset += w->pos();
        shown &= w->parentWidget()->rect().translated(-offset);
        if (shown.isEmpty())
            return {};
    }
    return shown;
}

void DeviceObjectPanel::paintEvent(QPaintEvent* event)
{
    auto panel = m_panel.lock();
    if (!panel)
        return;
    const TileGeometry geometry = Geometry();
    QPainter painter(this);
    const QRect header = geometry.HeaderRect();
    if (event->rect().intersects(header)) {
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(header.adjusted(geometry.Spacing, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(panel->Header(), Qt::ElideRight, header.width() - geometry.Spacing));
        // Back to the normal font, or the tile names would be drawn bold.
        painter.setFont(font());
    }
    const auto& tiles = panel->Objects();
    // last is exclusive; tiles outside the area to repaint are skipped.
    const auto [first, last] = geometry.TilesIn(event->rect());
    for (qint32 i = first; i < last; ++i) {
        const auto& tile = *tiles.at(i);
        const QRect rect = geometry.TileRect(i);
        painter.setOpacity(tile.BaseOpacity());
        painter.fillRect(rect, tile.BackgroundBrush());
        painter.setPen(QPen(tile.BorderBrush(), 2));
        // The 2-pixel pen straddles its line, so the inset of 1 keeps the border inside the tile.
        painter.drawRect(rect.adjusted(1, 1, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(rect, Qt::AlignCenter, tile.Name());
    }
}

void DeviceObjectPanel::mouseReleaseEvent(QMouseEvent* event)
{
    auto panel = m_panel.lock();
    const auto index = panel && event->button() == Qt::LeftButton ? Geometry().TileAt(event->position().toPoint()) : std::nullopt;
    if (!index) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The command may rebuild the panel: keep the tile alive while it runs.
    const auto tile = panel->Objects().at(*index);
    tile->ClickCommand().Execute();
}

bool DeviceObjectPanel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        auto panel = m_panel.lock();
        const auto index = panel ? Geometry().TileAt(help->pos()) : std::nullopt;
        // The text is fetched only when a tooltip is due. Passing the tile's rectangle makes Qt
        // hide it once the pointer leaves that tile.
        if (index)
            QToolTip::showText(help->globalPos(), panel->Objects().at(*index)->Comments(), this, Geometry().TileRect(*index));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace Controls::Devices

#include "moc_DeviceObjectPanel.cpp"
