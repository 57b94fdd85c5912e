#pragma once
// Draws one tile panel: its header, then its tiles as coloured squares with their names, painted
// with QPainter (no widget per tile, so thousands of tiles cost one paint each). A click on a
// tile runs its ClickCommand; hovering shows its Comments. The changes of the panel and its tiles
// in one turn of the event loop make one repaint, of the part of the panel on screen then (Qt
// paints the rest when it comes into view).
//
// The panel is held weakly: once its owner dropped it, the widget draws nothing. UI thread only.

#include "ui/monitor/tiles/IDeviceObjectControlDataContext.h"
#include "ui/monitor/tiles/TileGeometry.h"

#include <QWidget>

#include <memory>

namespace Controls::Devices {

class DeviceObjectPanel : public QWidget {
    Q_OBJECT

public:
    using PanelPtr = std::shared_ptr<ViewModels::Devices::IDeviceObjectControlDataContext>;

    explicit DeviceObjectPanel(QWidget* parent = nullptr);

    PanelPtr Panel() const { return m_panel.lock(); }
    void SetPanel(const PanelPtr& panel);
    ViewModels::Devices::TileGeometry Geometry() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void watchTiles();
    void changed();
    void repaintShown();
    /// The part of the panel not clipped away by its parents, in its own coordinates.
    QRect shownRect() const;

    std::weak_ptr<ViewModels::Devices::IDeviceObjectControlDataContext> m_panel;
    /// Ends the tile connections of the previous panel or tile list.
    std::unique_ptr<QObject> m_tileWatch;
    GUI::ListSubscription m_listSubscription;
    bool m_repaintDue = false;
};

} // namespace Controls::Devices
