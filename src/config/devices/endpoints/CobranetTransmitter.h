#pragma once
// One CobraNet bundle a device sends: its number, channel count and role. The role is kept as the
// member name the record carries and read from it each time; a transmitter in the role Unused
// carries no bundle and reads number and count 0 while keeping what it stored.

#include "config/devices/endpoints/ICobranetTransmitter.h"
#include "config/devices/interfaces/ICobranetTransmitterOwner.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/Transmitter.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class CobranetTransmitter : public GUI::QivViewModelBase,
                            public Interfaces::ICobranetTransmitter,
                            public ConfigurationObjects::Interfaces::IModelParser<Model::Transmitter> {
    Q_OBJECT
    QIV_WRITABLE(qint32, ID)
    QIV_STORED(OWN, QUIET, std::optional<QString>, TypeString)
    // Declared in the order a cancelled edit restores them: the role first, so that a role Unused
    // zeroes the number and count before their kept values come back.
    QIV_WRITABLE(Types::CobranetTransmitterTypes, Type)
    QIV_SHOWN(OVERRIDE, TRACKED, qint32, Bundle)
    QIV_SHOWN(OVERRIDE, TRACKED, qint32, NumberOfChannels)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `owner` is non-owning: the device holds its transmitters.
    explicit CobranetTransmitter(Interfaces::ICobranetTransmitterOwner* owner = nullptr);
    ~CobranetTransmitter() override;

    Interfaces::ICobranetTransmitterOwner* Owner() override { return m_owner; }
    /// Assigned from the owner when first read while none is stored.
    qint32 ID() override;
    void SetID(qint32 value) override { m_id = value; }
    qint32 StoredID() override { return m_id; }
    /// The stored name read as a role: a member name in any letter case or a decimal value;
    /// LocalOnly when it is neither.
    Types::CobranetTransmitterTypes Type() override;
    /// Unused zeroes the number and count first; leaving Unused does not bring them back.
    void SetType(Types::CobranetTransmitterTypes value) override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::Transmitter& record) override;
    void ApplyToModel(Model::Transmitter& record) override;
    std::shared_ptr<CobranetTransmitter> Clone();

    /// The whole-object rule: a unique bundle number, one remote role per device, 0 to 8 channels.
    static GUI::DataAnnotations::ValidationResultPtr ValidateTransmitter(CobranetTransmitter& transmitter);

    /// A role text as a role: member names in any letter case, or a decimal value.
    static std::optional<Types::CobranetTransmitterTypes> ParseRole(const QString& text);
    /// The name a role is stored under: its member name, or its number for a value with no member.
    static QString RoleName(Types::CobranetTransmitterTypes role);

private:
    static const GUI::RecordBinding<CobranetTransmitter, Model::Transmitter> recordBinding;

    Interfaces::ICobranetTransmitterOwner* m_owner;
    qint32 m_id = 0;
};

} // namespace ConfigurationObjects::Devices
