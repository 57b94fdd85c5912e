/*
 * Holds the service names as compile-time text constants, with no logic of its own.
 */
#pragma once

#include <QStringView>

namespace Types {

/// Names of the controller's services, as its restart-service operation expects them.
/// Config and DeviceConfig name the same service.
class ServiceNames {
public:
    // The texts follow no common pattern, in spacing or in prefix, so none can be derived from its
    // constant: SNMP stands for "SnmpAgentService", IntercomService for "Intercom Service".
    static constexpr QStringView MORV = u"QIV Morv";
    static constexpr QStringView Msg = u"QIV MSG";
    static constexpr QStringView Updater = u"svcCalderixUpdater";
    static constexpr QStringView SNMP = u"SnmpAgentService";
    static constexpr QStringView SystemSupervision = u"SystemSupervisionService";
    static constexpr QStringView Regurgitator = u"QIVMorvRegurgitator";
    static constexpr QStringView Qivnet = u"svcQIVNet";
    static constexpr QStringView LIR = u"M347LirService";
    static constexpr QStringView Disco = u"svcMorvDiscovery";
    static constexpr QStringView Config = u"QIV Device Config Service";
    static constexpr QStringView TelService = u"TelephoneService";
    static constexpr QStringView DeviceControlService = u"QIV Device Control Service";
    static constexpr QStringView DataService = u"QIV Calderix Data Service";
    static constexpr QStringView SipServer = u"QIV SIP Server";
    static constexpr QStringView IntercomService = u"Intercom Service";
    static constexpr QStringView Freeswitch = u"FreeSWITCH";
    // Equal to Config, so comparing by text cannot tell the two apart, and a list of all constants
    // would hold this service twice. Change both together.
    static constexpr QStringView DeviceConfig = u"QIV Device Config Service";
    static constexpr QStringView Dante = u"Dante Service";
};

} // namespace Types
