#include "config/telephone/sip/TrunkConfiguration.h"

namespace ConfigurationObjects::Telephone::Trunks {

TrunkConfiguration::TrunkConfiguration(IMorv* system)
    : m_parentSystem(system),
      m_inbound(std::make_shared<InboundTrunkConfiguration>(this)),
      m_outbound(std::make_shared<OutboundTrunkConfiguration>(this)),
      m_common(std::make_shared<CommonTrunkConfiguration>())
{
}

void TrunkConfiguration::BeginEdit()
{
    m_common->BeginEdit();
    m_inbound->BeginEdit();
    m_outbound->BeginEdit();
    GUI::QivViewModelBase::BeginEdit();
}

void TrunkConfiguration::ParseModel(const Model::Trunk& m)
{
    m_common->ParseModel(m);
    m_inbound->ParseModel(m);
    m_outbound->ParseModel(m);
}

void TrunkConfiguration::ApplyToModel(Model::Trunk& m)
{
    m_common->ApplyToModel(m);
    m_inbound->ApplyToModel(m);
    m_outbound->ApplyToModel(m);
}

} // namespace ConfigurationObjects::Telephone::Trunks

#include "moc_TrunkConfiguration.cpp"
