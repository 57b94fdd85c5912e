#pragma once
// The external monitor points of a frame's monitor-point expansion: text, point type and the zone
// each tests. UI thread only.

#include "config/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/controls/ControlProperty.h"

#include <QList>
#include <QWidget>

#include <memory>

namespace Controls::Devices::MonTest {

class ExternalTestPointsEditor : public QWidget {
    Q_OBJECT

public:
    using PointList = QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IBrantisMonitorPoint>>;

private:
    QIV_CONTROL_PROPERTY(PointList, ExternalMonitorPoints, {}, showPoints)

public:
    explicit ExternalTestPointsEditor(QWidget* parent = nullptr);
    ~ExternalTestPointsEditor() override;

    GUI::DataGrid::QivDataGrid* Grid() const { return m_grid; }

private:
    void showPoints();

    GUI::DataGrid::QivDataGrid* m_grid;
};

} // namespace Controls::Devices::MonTest
