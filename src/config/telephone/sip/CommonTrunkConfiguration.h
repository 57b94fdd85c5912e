#pragma once
// The trunk settings for both call directions. The controller's SIP engine gives the values their
// meaning; the console stores them and hands them on unchanged.

#include "config/telephone/sip/ICommonTrunkConfiguration.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/Trunk.h"

namespace ConfigurationObjects::Telephone::Trunks {

class CommonTrunkConfiguration : public GUI::QivViewModelBase,
                                 public ICommonTrunkConfiguration,
                                 public Interfaces::IModelParser<Model::Trunk> {
    Q_OBJECT
    QIV_PROPERTY_OVERRIDE(qint32, TcpKeepAlive)
    QIV_PROPERTY_OVERRIDE(bool, InboundUseCallIdAsUuid)
    QIV_PROPERTY_OVERRIDE(bool, OutboundUseCallIdAsUuid)
    QIV_PROPERTY_OVERRIDE(std::optional<QString>, InboundCodecPreferences)
    QIV_PROPERTY_OVERRIDE(std::optional<QString>, OutboundCodecPreferences)
    QIV_PROPERTY_OVERRIDE(Types::TrunkCodecNegotiationStrategies, InboundCodecNegotiationStrategy)
    QIV_PROPERTY_OVERRIDE(bool, InboundLateNegotiation)
    QIV_PROPERTY_OVERRIDE(std::optional<bool>, InboundBypassMedia)
    QIV_PROPERTY_OVERRIDE(std::optional<bool>, InboundProxyMedia)
    QIV_PROPERTY_OVERRIDE(bool, DisableRtpAutoAdjust)
    QIV_PROPERTY_OVERRIDE(bool, Ignore183NoSdp)
    QIV_PROPERTY_OVERRIDE(bool, EnableSoa)
    QIV_PROPERTY_OVERRIDE(bool, DisableTransfer)
    QIV_PROPERTY_OVERRIDE(bool, UnregisterOnOptionsFail)
    QIV_PROPERTY_OVERRIDE(bool, OptionsPing)
    QIV_PROPERTY(qint32, OptionPingIntervalSeconds)
    QIV_PROPERTY_OVERRIDE(qint32, RegistrationThreadFrequencySeconds)
    QIV_PROPERTY_OVERRIDE(qint32, NonceTtlSeconds)
    QIV_PROPERTY_OVERRIDE(bool, EnableSessionTimers)
    QIV_PROPERTY_OVERRIDE(qint32, SessionTimeoutSeconds)
    QIV_PROPERTY_OVERRIDE(bool, Enable100Rel)
    QIV_PROPERTY_OVERRIDE(qint32, MinimumSessionExpiresSeconds)
    QIV_PROPERTY_OVERRIDE(bool, Respond503OnBusy)
    QIV_DERIVED_OVERRIDE_AS(QString, DisplayString, QStringLiteral("Common Trunk"))

public:
    CommonTrunkConfiguration();

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::Trunk& m) override;
    void ApplyToModel(Model::Trunk& m) override;

private:
    static const GUI::RecordBinding<CommonTrunkConfiguration, Model::Trunk> recordBinding;
};

} // namespace ConfigurationObjects::Telephone::Trunks
