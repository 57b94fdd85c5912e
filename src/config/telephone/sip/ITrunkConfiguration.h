#pragma once
// The SIP trunk settings in three parts: common to both directions, inbound and outbound.

#include "core/Forward.h"

namespace ConfigurationObjects::Telephone::Trunks {

class ICommonTrunkConfiguration;
class IInboundTrunkConfiguration;
class IOutboundTrunkConfiguration;

class ITrunkConfiguration {
public:
    virtual ~ITrunkConfiguration() = default;
    virtual IMorv* ParentSystem() = 0;
    virtual ICommonTrunkConfiguration* Common() = 0;
    virtual IInboundTrunkConfiguration* Inbound() = 0;
    virtual IOutboundTrunkConfiguration* Outbound() = 0;
};

} // namespace ConfigurationObjects::Telephone::Trunks
