#pragma once
// The zone picker's tile of one zone: a tap adds the zone to the attached action or takes it out;
// the tile shows full while the action holds the zone, faint while it does not, and almost
// hidden while the zone is out of use (and then ignores taps). It follows the action's zone list
// through one subscription, moved along when another action is attached.
//
// The zone belongs to the configuration, which a reload replaces: the tile holds it weakly and
// ignores taps once it is gone. UI thread only.

#include "config/Forward.h"
#include "config/actions/MorvAction.h"
#include "ui/monitor/tiles/ITypedDeviceObjectDataContext.h"

#include <memory>

namespace ViewModels::Devices {

class ZoneSelectionDataContext final : public ITypedDeviceObjectDataContext<ConfigurationObjects::MorvAction> {
    Q_OBJECT

public:
    using ZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>;
    static constexpr double DisabledOpacity = 0.1;
    static constexpr double NotHeldOpacity = 0.3;
    static constexpr double HeldOpacity = 1.0;

    explicit ZoneSelectionDataContext(const ZonePtr& zone);

    ZonePtr ZoneContext() const { return m_zone.lock(); }

    ObjectPtr AttachedObject() const override { return m_attached; }
    void SetAttachedObjectValue(const ObjectPtr& value) override;
    ObjectPtr SelectedObject() const override { return m_selected; }
    void SetSelectedObject(const ObjectPtr& value) override;
    /// The attached action's zone numbers; none without an action.
    const GUI::ReadOnlyObservableList<qint32>* ZoneNumbers() const { return m_zoneNumbers; }

    QString Name() const override;
    QString Description() const override;
    QString Comments() const override { return Description(); }
    QColor BackgroundBrush() const override { return QColor::fromRgba(0xFFA9A9A9); }
    QColor BorderBrush() const override { return QColor::fromRgba(0xFF000000); }
    GUI::RelayCommand& ClickCommand() override { return m_click; }
    double BaseOpacity() const override { return m_baseOpacity; }

    void MatchOpacity();

private:
    void toggle();
    void setBaseOpacity(double value);

    std::weak_ptr<ConfigurationObjects::Devices::Interfaces::IZone> m_zone;
    GUI::RelayCommand m_click;
    ObjectPtr m_attached;
    ObjectPtr m_selected;
    const GUI::ReadOnlyObservableList<qint32>* m_zoneNumbers = nullptr;
    GUI::ListSubscription m_zoneNumbersSubscription;
    double m_baseOpacity = 0.0;
};

} // namespace ViewModels::Devices
