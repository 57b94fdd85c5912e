#pragma once
// One receive channel of a Dante module: a number and a Dante name.

#include "config/devices/endpoints/IDanteChannel.h"
#include "core/IModelParser.h"
#include "core/QivViewModelBase.h"
#include "model/records/DanteReceiver.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class DanteReceiver : public GUI::QivViewModelBase,
                      public Interfaces::IDanteReceiver,
                      public ConfigurationObjects::Interfaces::IModelParser<Model::Devices::DanteReceiver> {
    Q_OBJECT
    Q_PROPERTY(std::optional<QString> Name READ Name WRITE SetName)
    Q_PROPERTY(qint32 Number READ Number WRITE SetNumber)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    /// `owner` is non-owning: the module holds its channels.
    explicit DanteReceiver(Interfaces::IDanteReceiverOwner* owner = nullptr) : m_owner(owner) {}

    Interfaces::IDanteReceiverOwner* Owner() override { return m_owner; }
    std::optional<QString> Name() override { return m_name; }
    void SetName(const std::optional<QString>& value) override;
    qint32 Number() override { return m_number; }
    void SetNumber(qint32 value) override;
    QString DisplayString() override;
    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::Devices::DanteReceiver& record) override;
    void ApplyToModel(Model::Devices::DanteReceiver& record) override;
    std::shared_ptr<DanteReceiver> Clone();

private:
    Interfaces::IDanteReceiverOwner* m_owner;
    std::optional<QString> m_name;
    qint32 m_number = 0;
};

} // namespace ConfigurationObjects::Devices
