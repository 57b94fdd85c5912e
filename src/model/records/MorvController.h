#pragma once
#include "core/types/SystemEnumerations.h"
#include "model/records/AudioBusEntry.h"
#include "model/records/OutOfLineMembers.h"
#include "model/records/RtpTransmitter.h"
#include "model/records/TtsVoice.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One controller: the local one, a remote one or a stand-by controller.
struct MorvController {
    MORV_RECORD_MEMBERS_OUT_OF_LINE(MorvController);

    Types::AnnouncementControllerType Type = {};
    qint32 SystemNumber = 0;
    std::optional<bool> IgnoreBrantisMonitorTest;
    std::optional<bool> UnicastAnnouncementReport;
    std::optional<bool> PushTakes;
    std::optional<QString> Description;
    bool IsMe = false;
    std::optional<qint32> ButtonTemplateID;
    std::optional<qint32> RemoteBusPriorityID;
    std::optional<QString> Gateway;
    std::optional<QString> Netmask;
    std::optional<QString> IP2;
    std::optional<QString> IP;
    std::optional<QString> LCDPassword;
    qint32 ID = 0;
    std::optional<QString> AASManagerIP;
    std::optional<qint32> EmergencyBundle;
    std::optional<QString> DhcpLowRange;
    std::optional<QString> DhcpHighRange;
    bool DisableDhcpServer = false;
    std::optional<qint32> TxBundle;
    std::optional<qint32> RemoteTx;
    std::optional<qint32> BridgeDeviceID;
    std::optional<bool> IsBGMSource;
    std::optional<qint32> BGMChannel;
    std::optional<qint32> SkerritID;
    std::optional<bool> KillSkerrit;
    std::optional<quint32> WCFPort;
    std::optional<bool> UseMultiM87K;
    std::optional<qint32> CalibrationTake;
    std::optional<qint32> BusRouterDeviceID;
    std::optional<QList<AudioBusEntry>> BusEntries;
    std::optional<qint32> LocalBusPriorityID;
    std::optional<qint32> ToneSchedulePriorityID;
    std::optional<QString> SmtpServer;
    std::optional<QString> SmtpUserName;
    std::optional<QString> SmtpPassword;
    std::optional<qint32> SmtpPort;
    std::optional<QString> FromEmailAddress;
    Types::AudioTransportType AudioTransport = {};
    std::optional<quint32> AudioBusId;
    std::optional<QList<RtpTransmitter>> RtpTransmitters;
    std::optional<bool> PushConfig;
    std::optional<QList<TtsVoice>> TtsVoices;
    std::optional<QString> SoundCardIP;
    std::optional<QString> SoundCardIP2;
    std::optional<QString> Broadcast;
    std::optional<bool> IsM347;

    template <class V> void Fields(V& v)
    {
        v("Type", Type);
        v("SystemNumber", SystemNumber);
        v("IgnoreBrantisMonitorTest", IgnoreBrantisMonitorTest);
        v("UnicastAnnouncementReport", UnicastAnnouncementReport);
        v("PushTakes", PushTakes);
        v("Description", Description);
        v("IsMe", IsMe);
        v("ButtonTemplateID", ButtonTemplateID);
        v("RemoteBusPriorityID", RemoteBusPriorityID);
        v("Gateway", Gateway);
        v("Netmask", Netmask);
        v("IP2", IP2);
        v("IP", IP);
        v("LCDPassword", LCDPassword);
        v("ID", ID);
        v("AASManagerIP", AASManagerIP);
        v("EmergencyBundle", EmergencyBundle);
        v("DhcpLowRange", DhcpLowRange);
        v("DhcpHighRange", DhcpHighRange);
        v("DisableDhcpServer", DisableDhcpServer);
        v("TxBundle", TxBundle);
        v("RemoteTx", RemoteTx);
        v("BridgeDeviceID", BridgeDeviceID);
        v("IsBGMSource", IsBGMSource);
        v("BGMChannel", BGMChannel);
        v("SkerritID", SkerritID);
        v("KillSkerrit", KillSkerrit);
        v("WCFPort", WCFPort);
        v("UseMultiM87K", UseMultiM87K);
        v("CalibrationTake", CalibrationTake);
        v("BusRouterDeviceID", BusRouterDeviceID);
        v("BusEntries", BusEntries);
        v("LocalBusPriorityID", LocalBusPriorityID);
        v("ToneSchedulePriorityID", ToneSchedulePriorityID);
        v("SmtpServer", SmtpServer);
        v("SmtpUserName", SmtpUserName);
        v("SmtpPassword", SmtpPassword);
        v("SmtpPort", SmtpPort);
        v("FromEmailAddress", FromEmailAddress);
        v("AudioTransport", AudioTransport);
        v("AudioBusId", AudioBusId);
        v("RtpTransmitters", RtpTransmitters);
        v("PushConfig", PushConfig);
        v("TtsVoices", TtsVoices);
        v("SoundCardIP", SoundCardIP);
        v("SoundCardIP2", SoundCardIP2);
        v("Broadcast", Broadcast);
        v("IsM347", IsM347);
    }

    // Value equality over every field; the three lists count as equal only when both are absent
    // or both hold the very same list data (a copy of a record shares its lists until changed).
    friend bool operator==(const MorvController& a, const MorvController& b);
    // Consistent with operator==: running hash * 397 XOR the next field's hash.
    qint32 GetHashCode() const;
};

inline size_t qHash(const MorvController& controller, size_t seed = 0) noexcept
{
    return size_t(quint32(controller.GetHashCode())) ^ seed;
}

} // namespace Model
