#pragma once
// One transmit channel of a Dante module: a number and a Dante name.

#include "config/devices/endpoints/IDanteChannel.h"
#include "core/IModelParser.h"
#include "core/QivViewModelBase.h"
#include "model/records/DanteTransmitter.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class DanteTransmitter : public GUI::QivViewModelBase,
                         public Interfaces::IDanteTransmitter,
                         public ConfigurationObjects::Interfaces::IModelParser<Model::Devices::DanteTransmitter> {
    Q_OBJECT
    Q_PROPERTY(std::optional<QString> Name READ Name WRITE SetName)
    Q_PROPERTY(qint32 Number READ Number WRITE SetNumber)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    /// `owner` is non-owning: the module holds its channels.
    explicit DanteTransmitter(Interfaces::IDanteTransmitterOwner* owner = nullptr) : m_owner(owner) {}

    Interfaces::IDanteTransmitterOwner* Owner() override { return m_owner; }
    std::optional<QString> Name() override { return m_name; }
    void SetName(const std::optional<QString>& value) override;
    qint32 Number() override { return m_number; }
    void SetNumber(qint32 value) override;
    /// The module's display text, ": " and the name.
    QString DisplayString() override;
    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::Devices::DanteTransmitter& record) override;
    void ApplyToModel(Model::Devices::DanteTransmitter& record) override;
    /// A new transmitter of the same module with the same number and name.
    std::shared_ptr<DanteTransmitter> Clone();

private:
    Interfaces::IDanteTransmitterOwner* m_owner;
    std::optional<QString> m_name;
    qint32 m_number = 0;
};

} // namespace ConfigurationObjects::Devices
