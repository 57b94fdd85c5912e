#pragma once
// One RTP audio stream a controller sends to the network: a multicast group and a UDP port. While
// none is stored, both follow the owning controller's system number and the transmitter's own
// ID, so that the streams of two systems never collide.

#include "config/controllers/IRtpTransmitter.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/RtpTransmitter.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class RtpTransmitter : public GUI::QivViewModelBase,
                       public Controllers::IRtpTransmitter,
                       public Interfaces::IModelParser<Model::RtpTransmitter> {
    Q_OBJECT
    QIV_WRITABLE(qint32, ID)
    QIV_WRITABLE(std::optional<QString>, AudioIP)
    QIV_WRITABLE(std::optional<qint32>, AudioPort)
    /// "239.192.0.<system number>"; none without an owner.
    QIV_COMPUTED(NONCONST, std::optional<QString>, DefaultAudioIp)
    /// (system number + 4) x 1000 + 2 x ID; 0 without an owner.
    QIV_COMPUTED(NONCONST, qint32, DefaultAudioPort)
    /// "<owner> - RTP Tx <ID>".
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `owner` is a non-owning back-link: the controller owns its transmitters. A transmitter
    /// without an owner has no default group and port 0.
    explicit RtpTransmitter(Controllers::IRtpTransmitterOwner* owner = nullptr);

    Controllers::IRtpTransmitterOwner* Owner() override { return m_owner; }
    /// The first read of an unset ID stores -1 while it asks the owner for the next one, so the
    /// first read of one new transmitter numbers every new transmitter of the owner.
    qint32 ID() override;
    /// Stores the ID without a change notice.
    void SetID(qint32 value) override { m_id = value; }
    /// The stored group, or the default while none (or a blank text) is stored.
    std::optional<QString> AudioIP() override;
    /// Stores none for the default group.
    void SetAudioIP(const std::optional<QString>& value) override;
    /// The stored port, or the default while none is stored.
    std::optional<qint32> AudioPort() override;
    /// Stores none for the default port.
    void SetAudioPort(const std::optional<qint32>& value) override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::RtpTransmitter& m) override;
    void ApplyToModel(Model::RtpTransmitter& m) override;
    /// A new transmitter of the same owner with this one's ID, group and port.
    std::shared_ptr<RtpTransmitter> Clone();

    /// The group must be a multicast address: "Must be a valid Multicast address" for another
    /// address, "Must be a valid IP address" for a text that is none.
    static GUI::DataAnnotations::ValidationResultPtr ValidateIpAddress(RtpTransmitter& transmitter);
    /// The port must be even and differ from every other transmitter's port of the owner:
    /// "Must be an even port", "Port must be unique".
    static GUI::DataAnnotations::ValidationResultPtr ValidatePort(RtpTransmitter& transmitter);

private:
    static const GUI::RecordBinding<RtpTransmitter, Model::RtpTransmitter> recordBinding;

    Controllers::IRtpTransmitterOwner* m_owner;
    qint32 m_id = 0;
    std::optional<QString> m_audioIp;
    std::optional<qint32> m_audioPort;
};

} // namespace ConfigurationObjects
