#pragma once
// A panel of tiles: a header over a grid of tiles, ObjectsPerRow to a row. The tile list tells its
// viewers of every rebuild; the panel tells them of header and row-width changes through
// PropertyChanged(name). UI thread only.

#include "core/ObservableList.h"
#include "ui/monitor/tiles/IDeviceObjectDataContext.h"

#include <QObject>
#include <QString>

#include <memory>

namespace ViewModels::Devices {

class IDeviceObjectControlDataContext : public QObject {
    Q_OBJECT

public:
    using TilePtr = std::shared_ptr<IDeviceObjectDataContext>;

    ~IDeviceObjectControlDataContext() override = default;

    virtual QString Header() const = 0;
    virtual const GUI::ReadOnlyObservableList<TilePtr>& Objects() const = 0;
    /// Tiles per row of the panel's grid.
    virtual qint32 ObjectsPerRow() const { return 8; }

signals:
    void PropertyChanged(const QString& name);
};

} // namespace ViewModels::Devices
