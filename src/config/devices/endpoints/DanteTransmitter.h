#pragma once
// One transmit channel of a Dante module: a number and a Dante name.

#include "config/devices/endpoints/IDanteChannel.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/DanteTransmitter.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class DanteTransmitter : public GUI::QivViewModelBase,
                         public Interfaces::IDanteTransmitter,
                         public ConfigurationObjects::Interfaces::IModelParser<Model::Devices::DanteTransmitter> {
    Q_OBJECT
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Name, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, qint32, Number, DisplayStringProperty)
    /// The module's display text, ": " and the name.
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `owner` is non-owning: the module holds its channels.
    explicit DanteTransmitter(Interfaces::IDanteTransmitterOwner* owner = nullptr) : m_owner(owner) {}

    Interfaces::IDanteTransmitterOwner* Owner() override { return m_owner; }
    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::Devices::DanteTransmitter& record) override;
    void ApplyToModel(Model::Devices::DanteTransmitter& record) override;
    /// A new transmitter of the same module with the same number and name.
    std::shared_ptr<DanteTransmitter> Clone();

private:
    Interfaces::IDanteTransmitterOwner* m_owner;
};

} // namespace ConfigurationObjects::Devices
