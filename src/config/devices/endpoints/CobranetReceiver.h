#pragma once
// One CobraNet bundle a device receives: its number, channel count and role. The role is kept as
// the member name the record carries and read from it each time, with the exact letter case.

#include "config/devices/endpoints/ICobranetReceiver.h"
#include "config/devices/interfaces/ICobranetReceiverOwner.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/Receiver.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class CobranetReceiver : public GUI::QivViewModelBase,
                         public Interfaces::ICobranetReceiver,
                         public ConfigurationObjects::Interfaces::IModelParser<Model::Receiver> {
    Q_OBJECT
    QIV_WRITABLE(qint32, ID)
    Q_PROPERTY(std::optional<QString> strType READ strType WRITE SetStrType)
    QIV_WRITABLE(Types::CobranetReceiverTypes, Type)
    QIV_STORED(OVERRIDE, TRACKED, qint32, Bundle)
    QIV_STORED(OVERRIDE, TRACKED, qint32, NumberOfChannels)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `owner` is non-owning: the device holds its receivers.
    explicit CobranetReceiver(Interfaces::ICobranetReceiverOwner* owner = nullptr);
    ~CobranetReceiver() override;

    Interfaces::ICobranetReceiverOwner* Owner() override { return m_owner; }
    /// Assigned from the owner when first read while none is stored.
    qint32 ID() override;
    void SetID(qint32 value) override { m_id = value; }
    qint32 StoredID() override { return m_id; }
    std::optional<QString> strType() const { return m_strType; }
    void SetStrType(const std::optional<QString>& value) { m_strType = value; }
    /// The stored name read as a role: a member name with its exact letter case or a decimal value;
    /// LocalOnly when it is neither.
    Types::CobranetReceiverTypes Type() override;
    void SetType(Types::CobranetReceiverTypes value) override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::Receiver& record) override;
    void ApplyToModel(Model::Receiver& record) override;
    std::shared_ptr<CobranetReceiver> Clone();

    static std::optional<Types::CobranetReceiverTypes> ParseRole(const QString& text);

private:
    static const GUI::RecordBinding<CobranetReceiver, Model::Receiver> recordBinding;

    Interfaces::ICobranetReceiverOwner* m_owner;
    qint32 m_id = 0;
    std::optional<QString> m_strType;

public:
    QIV_PROPERTY_NAME(strType)
};

} // namespace ConfigurationObjects::Devices
