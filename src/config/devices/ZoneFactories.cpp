/*
 * Looks up the installed maker for a zone kind and calls it, answering null when there is none.
 * Registrations swap makers in and out of one shared pair of slots, so nested registrations must
 * end in reverse order or an outdated maker is put back.
 */
#include "config/devices/ZoneFactories.h"

namespace ConfigurationObjects::Devices {

ZoneFactories::Makers& ZoneFactories::installed()
{
    // Built on first use, so a static Registration in another source file can use it whatever the
    // initialisation order.
    static Makers makers;
    return makers;
}

std::shared_ptr<Interfaces::IZone> ZoneFactories::MakeRelayZone(Interfaces::IZoneOwner* owner, qint32 id, std::optional<QString> description)
{
    const auto& maker = installed().Relay;
    return maker ? maker(owner, id, std::move(description)) : nullptr;
}

std::shared_ptr<Interfaces::IExtM920Zone> ZoneFactories::MakeExtM920Zone(Interfaces::IZoneOwner* device)
{
    const auto& maker = installed().External;
    return maker ? maker(device) : nullptr;
}

ZoneFactories::Registration::Registration(RelayZoneMaker relay, ExtM920ZoneMaker external)
    : m_previousRelay(installed().Relay), m_previousExternal(installed().External), m_relay(bool(relay)), m_external(bool(external))
{
    // The flags were set before the move empties `relay`; the destructor relies on them to restore
    // only the slots replaced here.
    if (m_relay)
        installed().Relay = std::move(relay);
    if (m_external)
        installed().External = std::move(external);
}

ZoneFactories::Registration::Registration(ExtM920ZoneMaker external) : Registration(RelayZoneMaker(), std::move(external)) {}

ZoneFactories::Registration::~Registration()
{
    if (m_relay)
        installed().Relay = std::move(m_previousRelay);
    if (m_external)
        installed().External = std::move(m_previousExternal);
}

} // namespace ConfigurationObjects::Devices
