#pragma once
// One entry of the fault catalogue. Its kind follows the list that holds it; equality and order
// go by the keys and the kind, never by the text.

#include "config/faults/interfaces/IFaultDescription.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/FaultDescription.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Faults {

class FaultDescription : public GUI::QivViewModelBase,
                         public Interfaces::IFaultDescription,
                         public ConfigurationObjects::Interfaces::IModelParser<Model::FaultDescription> {
    Q_OBJECT
    QIV_STORED(OVERRIDE, TRACKED, Types::FaultDescriptionType, Type, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, FaultType, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, FaultNumber, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<Types::DeviceTypes>, DeviceFaultType, DeviceTypeNameProperty, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, FaultDeviceID, FaultDeviceProperty, FaultDeviceNameProperty)
    /// Never absent: an absent text reads (and is kept) as the empty text.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, Description, DisplayStringProperty)
    /// The member name of the device type (its number when it has no member), "None..." without one.
    QIV_COMPUTED(OVERRIDE, QString, DeviceTypeName)
    /// The device's display text, "None..." when it does not resolve.
    QIV_COMPUTED(OVERRIDE, QString, FaultDeviceName)
    /// "(ft/fn): text", or "[type](ft/fn) text" with a device type.
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `manager` is a non-owning back-link: the manager's lists hold their entries.
    explicit FaultDescription(FaultDescriptionManager* manager = nullptr,
                              Types::FaultDescriptionType type = Types::FaultDescriptionType::Generic);

    FaultDescriptionManager* ParentManager() override { return m_manager; }

    /// The device of the manager's device list with `FaultDeviceID`; none when it is gone.
    DevicePtr FaultDevice() override;
    void SetFaultDevice(const DevicePtr& value) override;

    /// Same kind and keys; the text does not count.
    bool Equals(const QivViewModelBase& other) const override;
    bool ComparesByValue() const override { return true; }
    qint32 GetHashCode() const;
    /// Orders by (device type, device ID, fault type, fault number), absent as 0.
    int CompareTo(const FaultDescription& other) const;

    /// The decimal text, "*" when absent.
    static QString ConvertToStar(const std::optional<qint32>& value);
    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// Tidies the description to its kind, then checks what the kind needs.
    static GUI::DataAnnotations::ValidationResultPtr ValidateFaultDescription(FaultDescription& description);

    std::shared_ptr<FaultDescription> Clone();

    void ParseModel(const Model::FaultDescription& m) override;
    void ApplyToModel(Model::FaultDescription& m) override;

private:
    static const GUI::RecordBinding<FaultDescription, Model::FaultDescription> recordBinding;

    FaultDescriptionManager* m_manager;
};

} // namespace ConfigurationObjects::Faults
