#pragma once
// How calls that arrive over the trunk are accepted. The two local addresses lean on the local
// controller: none reads as the controller's current address, and an RTP address set to the
// controller's own is kept as none so that it follows the controller. An address outside the
// controller's discovered addresses is kept as entered and reported by validation, so that it
// survives while discovery is incomplete.

#include "config/Forward.h"
#include "config/telephone/sip/IInboundTrunkConfiguration.h"
#include "config/telephone/sip/LocationState.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "core/tools/IpLocation.h"
#include "model/records/Trunk.h"

#include <QStringList>

#include <memory>

namespace ConfigurationObjects::Telephone::Trunks {

class InboundTrunkConfiguration : public GUI::QivViewModelBase,
                                  public IInboundTrunkConfiguration,
                                  public Interfaces::IModelParser<Model::Trunk> {
    Q_OBJECT
    /// The local controller's discovered addresses; empty without a local controller.
    QIV_COMPUTED(NONCONST, QStringList, DiscoveredIpAddresses)
    QIV_COMPUTED_AS(OVERRIDE, QString, DisplayString, QStringLiteral("Inbound"))
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Username)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Password)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint64>, Extension)
    QIV_STORED(OVERRIDE, TRACKED, bool, ExtensionAutoToUser, ExtensionProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<Types::TrunkAuthenticationChallengeRealmTypes>, ChallengeRealmType,
               CanSetChallengeRealmProperty, ChallengeRealmProperty)
    QIV_COMPUTED(OVERRIDE, bool, CanSetChallengeRealm)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, ChallengeRealm)
    QIV_STORED(OVERRIDE, TRACKED, bool, AuthenticateAllPackets)
    QIV_STORED(OVERRIDE, TRACKED, bool, AuthenticateCalls)
    /// Ports below 1024, 5060 and above 65535 read as 5080; no host reads as the controller's address.
    QIV_COMPUTED(OVERRIDE, std::shared_ptr<GUI::Tools::IpLocation>, Sip)
    QIV_WRITABLE(std::optional<QString>, RtpIpAddress)
    QIV_STORED(OVERRIDE, TRACKED, bool, DisableTranscoding)
    QIV_STORED(OVERRIDE, TRACKED, bool, RenegotiateCodecOnReinvite)
    QIV_STORED(OVERRIDE, TRACKED, bool, DisableRegister)
    QIV_STORED(OVERRIDE, TRACKED, Types::TrunkMultipleRegistrationTypes, MultipleRegistrations)
    QIV_STORED(OVERRIDE, TRACKED, bool, AcceptBlindRegistration)
    QIV_STORED(OVERRIDE, TRACKED, bool, InboundForceMatchingUsername)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, ForceExpireSeconds)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, ExpiresMaxDeviationSeconds)

public:
    static constexpr qint32 DefaultSipPort = 5080;
    /// The record's extension text that sends calls to the To user.
    static constexpr const char* AutoToUser = "auto_to_user";

    /// `owner` is non-owning; without one (a detached object) no controller address applies.
    explicit InboundTrunkConfiguration(ITrunkConfiguration* owner = nullptr);

    ITrunkConfiguration* Owner() override { return m_owner; }
    GUI::ViewModelList OwnedObjects() override { return {m_sip}; }
    /// None reads as the controller's address.
    std::optional<QString> RtpIpAddress() override;
    /// The controller's own address is kept as none.
    void SetRtpIpAddress(const std::optional<QString>& value) override;

    /// The stored RTP address and SIP host that hold `oldAddress` take `newAddress`.
    void ChangeLocalSystemIpAddress(const QString& oldAddress, const QString& newAddress);

    void ParseModel(const Model::Trunk& m) override;
    void ApplyToModel(Model::Trunk& m) override;

    const QList<GUI::EditedPart>& EditedParts() const override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateUserAndPassword(InboundTrunkConfiguration& settings);
    static GUI::DataAnnotations::ValidationResultPtr ValidateChallengeRealm(InboundTrunkConfiguration& settings);
    /// A SIP host or RTP address outside a non-empty list of the controller's addresses.
    static GUI::DataAnnotations::ValidationResultPtr ValidateAddresses(InboundTrunkConfiguration& settings);

private:
    static const GUI::RecordBinding<InboundTrunkConfiguration, Model::Trunk> recordBinding;

    LocationState sipState() { return LocationState::Of(*m_sip); }
    void restoreSip(const LocationState& state) { state.ApplyTo(*m_sip); }

    void parseExtension(const Model::Trunk& m);
    void applyExtension(Model::Trunk& m);
    void parseSip(const Model::Trunk& m);
    void applySip(Model::Trunk& m);

    std::shared_ptr<Controllers::ILocalMorvController> localController();
    std::optional<QString> controllerAddress();

    ITrunkConfiguration* m_owner;
    std::optional<QString> m_rtpIpAddress;
    std::shared_ptr<GUI::Tools::IpLocation> m_sip;
};

} // namespace ConfigurationObjects::Telephone::Trunks
