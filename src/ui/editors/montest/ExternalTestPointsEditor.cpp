/*
 * Shows the external monitor points in a grid of three columns, two bound to properties by name
 * and one computed from the point's zone. Setting the ExternalMonitorPoints property leads to
 * showPoints, which hands the grid a new source made from the list.
 */
#include "ui/editors/montest/ExternalTestPointsEditor.h"

#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IBrantisMonitorPoint.h"
#include "core/IQivViewModelBase.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"

#include <QVBoxLayout>

namespace Controls::Devices::MonTest {

namespace {

namespace DI = ConfigurationObjects::Devices::Interfaces;
using GUI::DataGrid::SourceItem;

} // namespace

ExternalTestPointsEditor::ExternalTestPointsEditor(QWidget* parent)
    : QWidget(parent), m_grid(new GUI::DataGrid::QivDataGrid(this))
{
    setObjectName(QStringLiteral("Me"));
    m_grid->setObjectName(QStringLiteral("GrdExternalPoints"));
    m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QStringLiteral("Description"), QStringLiteral("Description")));
    m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QStringLiteral("Point Type"), QStringLiteral("PointType")));
    m_grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTemplateColumn>(
        QStringLiteral("Test Zone"), [](const SourceItem& item, int role) -> QVariant {
            // The grid passes a general object, so its kind is checked before use; other objects,
            // and roles other than the display text, get an empty variant.
            auto* point = dynamic_cast<DI::IBrantisMonitorPoint*>(item.Object);
            if (role != Qt::DisplayRole || !point)
                return {};
            // Held in a local so that the raw pointer taken from it below stays valid while the
            // text is read.
            const auto zone = point->TestZone();
            auto* shown = dynamic_cast<GUI::IQivViewModelBase*>(zone.get());
            // A point without a zone, or a zone that is no view model, shows an empty cell.
            return shown ? shown->DisplayString() : QString();
        }));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

ExternalTestPointsEditor::~ExternalTestPointsEditor() = default;

// Replaces the whole source at each change of the property rather than adjusting the old one.
void ExternalTestPointsEditor::showPoints()
{
    m_grid->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(m_ExternalMonitorPoints));
}

} // namespace Controls::Devices::MonTest

#include "moc_ExternalTestPointsEditor.cpp"
