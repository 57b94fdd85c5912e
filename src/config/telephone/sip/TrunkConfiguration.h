#pragma once
// The SIP trunk settings: the common, inbound and outbound parts, shown as three forms. They read
// and write their own fields of the SIP configuration's record.

#include "config/telephone/sip/CommonTrunkConfiguration.h"
#include "config/telephone/sip/ITrunkConfiguration.h"
#include "config/telephone/sip/InboundTrunkConfiguration.h"
#include "config/telephone/sip/OutboundTrunkConfiguration.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/Trunk.h"

#include <memory>

namespace ConfigurationObjects::Telephone::Trunks {

class TrunkConfiguration : public GUI::QivViewModelBase,
                           public ITrunkConfiguration,
                           public Interfaces::IModelParser<Model::Trunk> {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, QString, DisplayString, QStringLiteral("Trunk Configuration"))

public:
    /// `system` is a non-owning back-link: the root owns the SIP configuration, which owns this.
    explicit TrunkConfiguration(IMorv* system);

    IMorv* ParentSystem() override { return m_parentSystem; }
    CommonTrunkConfiguration* Common() override { return m_common.get(); }
    InboundTrunkConfiguration* Inbound() override { return m_inbound.get(); }
    OutboundTrunkConfiguration* Outbound() override { return m_outbound.get(); }

    /// Inbound, outbound, common.
    GUI::ViewModelList OwnedObjects() override { return {m_inbound, m_outbound, m_common}; }
    /// Each part keeps its own snapshot; cancelling and ending reach them as owned objects.
    void BeginEdit() override;

    /// Common, inbound, outbound, each with the same record.
    void ParseModel(const Model::Trunk& m) override;
    void ApplyToModel(Model::Trunk& m) override;

private:
    IMorv* m_parentSystem;
    std::shared_ptr<InboundTrunkConfiguration> m_inbound;
    std::shared_ptr<OutboundTrunkConfiguration> m_outbound;
    std::shared_ptr<CommonTrunkConfiguration> m_common;
};

} // namespace ConfigurationObjects::Telephone::Trunks
