#include "config/telephone/SipConfiguration.h"

#include "core/RelayCommand.h"
#include "core/tools/IpLocation.h"

namespace ConfigurationObjects::Telephone {

SipConfiguration::SipConfiguration(ConfigurationObjects::IMorv* root)
    : m_root(root),
      m_proxy(std::make_shared<GUI::Tools::IpLocation>(true, 5060)),
      m_backupProxy(std::make_shared<GUI::Tools::IpLocation>(false, 5060)),
      m_outboundProxy(std::make_shared<GUI::Tools::IpLocation>(false, 5060)),
      m_stunServer(std::make_shared<GUI::Tools::IpLocation>(false, 3478)),
      m_noCommand(std::make_unique<GUI::RelayCommand>([] {}))
{
}

SipConfiguration::~SipConfiguration() = default;

Types::SipConfigurationModes SipConfiguration::SipConfigurationMode() { return Types::SipConfigurationModes::InternalOnly; }

} // namespace ConfigurationObjects::Telephone
