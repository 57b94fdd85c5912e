#pragma once
// One tile of a tile panel: a small coloured square with a name, a tooltip and a tap. The live
// monitor's zone, input and extension tiles and the zone picker's tiles all offer this face, so
// one panel widget draws them all. A tile tells its viewers of every change of what it shows
// through PropertyChanged(name). UI thread only.

#include "core/RelayCommand.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace ViewModels::Devices {

class IDeviceObjectDataContext : public QObject {
    Q_OBJECT

public:
    ~IDeviceObjectDataContext() override = default;

    virtual QString Name() const = 0;
    virtual QString Description() const = 0;
    /// The tooltip.
    virtual QString Comments() const = 0;
    virtual QColor BackgroundBrush() const = 0;
    virtual QColor BorderBrush() const = 0;
    /// What a tap on the tile does.
    virtual GUI::RelayCommand& ClickCommand() = 0;
    virtual double BaseOpacity() const = 0;

signals:
    void PropertyChanged(const QString& name);
};

} // namespace ViewModels::Devices
