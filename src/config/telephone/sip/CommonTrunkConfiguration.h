/*
 * Declares the stored form of the two-way trunk settings: an observable object whose properties
 * are generated by macros, which implements the settings interface and can read itself from, and
 * write itself to, a Trunk record.
 */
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

// Callers may hold it as a view model, as the plain settings interface or as a record parser.
// OptionPingIntervalSeconds is declared without OVERRIDE because the interface lacks it, so code
// that needs it must hold this class.
class CommonTrunkConfiguration : public GUI::QivViewModelBase,
                                 public ICommonTrunkConfiguration,
                                 public Interfaces::IModelParser<Model::Trunk> {
    Q_OBJECT
    QIV_STORED(OVERRIDE, TRACKED, qint32, TcpKeepAlive)
    QIV_STORED(OVERRIDE, TRACKED, bool, InboundUseCallIdAsUuid)
    QIV_STORED(OVERRIDE, TRACKED, bool, OutboundUseCallIdAsUuid)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, InboundCodecPreferences)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, OutboundCodecPreferences)
    QIV_STORED(OVERRIDE, TRACKED, Types::TrunkCodecNegotiationStrategies, InboundCodecNegotiationStrategy)
    QIV_STORED(OVERRIDE, TRACKED, bool, InboundLateNegotiation)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<bool>, InboundBypassMedia)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<bool>, InboundProxyMedia)
    QIV_STORED(OVERRIDE, TRACKED, bool, DisableRtpAutoAdjust)
    QIV_STORED(OVERRIDE, TRACKED, bool, Ignore183NoSdp)
    QIV_STORED(OVERRIDE, TRACKED, bool, EnableSoa)
    QIV_STORED(OVERRIDE, TRACKED, bool, DisableTransfer)
    QIV_STORED(OVERRIDE, TRACKED, bool, UnregisterOnOptionsFail)
    QIV_STORED(OVERRIDE, TRACKED, bool, OptionsPing)
    QIV_PROPERTY(qint32, OptionPingIntervalSeconds)
    QIV_STORED(OVERRIDE, TRACKED, qint32, RegistrationThreadFrequencySeconds)
    QIV_STORED(OVERRIDE, TRACKED, qint32, NonceTtlSeconds)
    QIV_STORED(OVERRIDE, TRACKED, bool, EnableSessionTimers)
    QIV_STORED(OVERRIDE, TRACKED, qint32, SessionTimeoutSeconds)
    QIV_STORED(OVERRIDE, TRACKED, bool, Enable100Rel)
    QIV_STORED(OVERRIDE, TRACKED, qint32, MinimumSessionExpiresSeconds)
    QIV_STORED(OVERRIDE, TRACKED, bool, Respond503OnBusy)
    QIV_COMPUTED_AS(OVERRIDE, QString, DisplayString, QStringLiteral("Common Trunk"))

public:
    // Fills in the starting values of a new trunk; parsing a record replaces them.
    CommonTrunkConfiguration();

    // Empty because every setting is a plain value; a nested configuration object added later
    // would have to be listed.
    GUI::ViewModelList OwnedObjects() override { return {}; }

    // The record is only read; the values land in this object.
    void ParseModel(const Model::Trunk& m) override;
    // Changes the given record in place.
    void ApplyToModel(Model::Trunk& m) override;

private:
    // Static, so all instances share one table; the object to read or fill is passed in with each
    // call.
    static const GUI::RecordBinding<CommonTrunkConfiguration, Model::Trunk> recordBinding;

public:
};

} // namespace ConfigurationObjects::Telephone::Trunks
