#pragma once
// How the system registers with the trunk and calls out through it. Three texts fall back when
// left empty (the authentication and From user names to the user name, the From domain to the
// realm), when read and when written to the record; what is stored stays as entered, so a cancel
// brings an empty one back empty.

#include "config/telephone/sip/IOutboundTrunkConfiguration.h"
#include "config/telephone/sip/LocationState.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "core/tools/IpLocation.h"
#include "model/records/Trunk.h"

#include <memory>

namespace ConfigurationObjects::Telephone::Trunks {

class ITrunkConfiguration;

class OutboundTrunkConfiguration : public GUI::QivViewModelBase,
                                   public IOutboundTrunkConfiguration,
                                   public Interfaces::IModelParser<Model::Trunk> {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, QString, DisplayString, QStringLiteral("Outbound Trunk"))
    QIV_STORED(OVERRIDE, TRACKED, bool, Register)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<Types::TrunkAuthenticationSchema>, Schema)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Realm, FromDomainProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Username, AuthenticationUsernameProperty, FromUsernameProperty)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, AuthenticationUsername)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Password)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, DistinctTo)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<bool>, CallerIdInFrom)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Extension)
    QIV_STORED(OVERRIDE, TRACKED, bool, ExtensionInContact)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Proxy)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, ExpireSeconds)
    QIV_STORED(OVERRIDE, TRACKED, qint32, RetrySeconds)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, FromUsername)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, FromDomain)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<Types::TrunkAuthenticationRegisterTransports>, RegisterTransport)
    QIV_STORED(OVERRIDE, TRACKED, Types::CallerIdTypes, CallerIdType)
    QIV_STORED(OVERRIDE, TRACKED, bool, PassCalleeId)
    QIV_STORED(OVERRIDE, TRACKED, bool, ManualRedirect)
    QIV_STORED(OVERRIDE, TRACKED, std::shared_ptr<GUI::Tools::IpLocation>, OutboundProxy)
    QIV_STORED(OVERRIDE, TRACKED, bool, SendDisplayUpdate)

public:
    /// `parent` is non-owning; without one (a detached object) the trunk-mode proxy rule is skipped.
    explicit OutboundTrunkConfiguration(ITrunkConfiguration* parent = nullptr);

    ITrunkConfiguration* Parent() { return m_parent; }
    GUI::ViewModelList OwnedObjects() override;

    void ParseModel(const Model::Trunk& m) override;
    void ApplyToModel(Model::Trunk& m) override;

    const QList<GUI::EditedPart>& EditedParts() const override;

    /// The proxy's text form: host, then ':' and a port. A port that is not a number from 1 to 65535
    /// is left off (its text goes to `badPort`); the host is kept. An empty text: an empty host.
    static std::shared_ptr<GUI::Tools::IpLocation> ParseProxyText(const QString& text, bool required,
                                                                  std::optional<qint32> defaultPort,
                                                                  std::optional<QString>* badPort = nullptr);

    static GUI::DataAnnotations::ValidationResultPtr ValidateAuthenticationCredentials(OutboundTrunkConfiguration& settings);

private:
    static const GUI::RecordBinding<OutboundTrunkConfiguration, Model::Trunk> recordBinding;

    /// None while there is no proxy.
    std::optional<LocationState> proxyState();
    void restoreProxy(const std::optional<LocationState>& state);

    void parseOutboundProxy(const Model::Trunk& m);
    void applyOutboundProxy(Model::Trunk& m);
    /// `stored`, or `fallback` while it is none or empty (the stored text while the base reads
    /// stored values).
    std::optional<QString> withFallback(const std::optional<QString>& stored, const std::optional<QString>& fallback) const;

    ITrunkConfiguration* m_parent;
};

} // namespace ConfigurationObjects::Telephone::Trunks
