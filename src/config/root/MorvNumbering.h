#pragma once
// The numbers the configuration root hands out: object IDs, mic, frame, zone and bundle numbers,
// entry codes and IP addresses. Nothing here keeps a counter: every answer is derived from the
// objects the root holds at that moment, so a number freed by a deletion can come back and two
// calls without an insertion between them agree. Reading an unnumbered object's ID during a scan
// numbers that object first; the placeholders the ID getters store while they ask keep that
// nesting finite. Runs on the UI thread, like the root.

#include "core/EntryCodeRangeEntry.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace ConfigurationObjects {

class IMorv;

namespace Interfaces {
class IAnnouncementClass;
}
namespace Devices::Interfaces {
class IDevice;
}

class EntryCodeIndex;

class MorvNumbering {
public:
    MorvNumbering() = delete;

    /// The telephone prompts every system has built in, in the order they are added; they stay out
    /// of the take numbering and are never handed out to a new take.
    struct BuiltInPrompt {
        qint32 ID;
        const char* Text;
    };
    static constexpr std::array<BuiltInPrompt, 29> BuiltInTelephonePrompts{{
        {9100, "Welcome"},
        {9101, "Goodbye"},
        {9102, "Ding"},
        {9103, "Event Initiated"},
        {9104, "Silence"},
        {9105, "Intercom Request"},
        {9200, "For Live Paging Press 2"},
        {9201, "For Intercom Press 1"},
        {9202, "For Message Event Press 9"},
        {9203, "For Zone Paging Press 1"},
        {9204, "For Zone Group Paging Press 2"},
        {9205, "To Monitor Room Press 4"},
        {9206, "To Emergency Monitor Room Press 7"},
        {9207, "To Initiate Event Press 3"},
        {9208, "For Live Paging Press 2 (Second Attempt)"},
        {9300, "Enter Access Code"},
        {9301, "Enter Zone Number"},
        {9302, "Enter Room Number"},
        {9303, "Enter Event Code"},
        {9304, "Enter Entry Code"},
        {9305, "Enter Action ID"},
        {9306, "Enter Zone Group"},
        {9307, "Enter Zone Map"},
        {9308, "Enter Password"},
        {9400, "Invalid Entry"},
        {9401, "Incorrect Password"},
        {9402, "Waiting On Host"},
        {9403, "Cannot Start Announcement"},
        {9404, "Error Occurred"},
}};
    static constexpr std::array<qint32, 29> BuiltInTelephonePromptIDs = [] {
        std::array<qint32, 29> ids{};
        for (std::size_t i = 0; i < ids.size(); ++i)
            ids[i] = BuiltInTelephonePrompts[i].ID;
        return ids;
    }();
    /// The category every alert image falls back to; the category list drops it on reading.
    static constexpr qint32 ReservedAlertImageCategoryID = 999;
    /// The largest ordinary zone-group ID: the local-microphone groups take 65532 to 65535.
    static constexpr qint32 LargestZoneGroupID = 65531;
    /// What an entry-code allocator answers when no code is free: the "no code yet" of actions.
    static constexpr qint32 NoEntryCode = -1;
    /// The entry codes of the telephone prompts of paging stations.
    static constexpr qint32 FirstPromptEntryCode = 1701;
    static constexpr qint32 LastPromptEntryCode = 1800;

    /// The kinds numbered one above the largest ID of their list.
    enum class Kind {
        Password,
        Group,
        Device,
        Template,
        Image,
        AlertImageCategory,
        ScheduledAction,
        Event,
        EmailList,
        ToneTemplate,
        System,
        GlobalAction,
        TelephoneTemplate,
        Take,
        TouchMicTemplate,
        SIPExtension,
        ZoneGroup,
    };

    /// One above the largest ID of the kind's list, built-in IDs neither counted nor handed out.
    /// Past the kind's largest ID the lowest free ID is taken; 0 (reported) when none is left.
    static qint32 NextID(IMorv& root, Kind kind);

    /// The lowest positive ID that no action uses and no event, global action or scheduled action
    /// names; 0 when none is left.
    static qint32 NextActionID(IMorv& root);
    /// The action IDs that telephone menu nodes, touch buttons, actions' stops and SIP extensions
    /// name, whether or not an action of the root has them.
    static QSet<qint32> ActionIDsNamedElsewhere(IMorv& root);
    /// The action IDs the nodes of every telephone menu name, at any depth; each node is read
    /// once, so a node that holds itself ends the walk.
    static QSet<qint32> TelephoneMenuActionIDs(IMorv& root);
    /// The lowest value from 1 to 254 no class other than `asking` uses; 0 (reported) when all are
    /// used. A class reading a placeholder outside 1 to 254 (one that is asking itself) uses none.
    static qint32 NextAnnouncementClassID(IMorv& root, const Interfaces::IAnnouncementClass* asking);

    /// The first number after `start` of a run of `count` numbers no zone of another device uses.
    static qint32 NextZoneNumber(IMorv& root, qint32 start, qint32 count, const Devices::Interfaces::IDevice* asking);

    /// The lowest mic number from 1 to 240 (400 under 16-group numbering) no device holds.
    static std::optional<qint32> NextMicNumber(IMorv& root);
    /// The lowest mic number from 255 to 2096 no device holds.
    static std::optional<qint32> NextVirtualMicNumber(IMorv& root);
    /// The lowest frame number from 1 to 32 (64 under 16-group numbering or with a Dante card) no
    /// amplifier (or bridge) frame other than device `id` uses.
    static std::optional<qint32> NextFrameNumber(IMorv& root, qint32 id, bool bridgeFrames);

    static constexpr qint32 FirstRealMicNumber = 1;
    static constexpr qint32 FirstVirtualMicNumber = 255;
    static constexpr qint32 LastVirtualMicNumber = 2096;
    static qint32 LastRealMicNumber(IMorv& root);
    static qint32 LastFrameNumber(IMorv& root);
    /// The mic numbers the devices hold, as stored: reading the getters would hand out numbers.
    static QSet<qint32> MicNumbersInUse(IMorv& root);
    /// Per kind (0: amplifier frames, 1: bridge frames), each frame number the devices hold as
    /// stored, with the IDs of the devices that hold it.
    using FrameHolders = std::array<QHash<qint32, QList<qint32>>, 2>;
    static FrameHolders FramesInUse(IMorv& root);
    /// The lowest number from 1 to `last` that no frame but device `id` holds (a device's own
    /// number does not count against it).
    static std::optional<qint32> LowestFreeFrame(const QHash<qint32, QList<qint32>>& holders, qint32 id, qint32 last);

    /// Whether a device of that system other than a telephone interface sends that bundle.
    static bool BundleExists(IMorv& root, qint32 bundle, qint32 systemNumber);
    /// The first free bundle of the device's system; 0 when all 360 are taken.
    static qint32 NextBundleNumber(IMorv& root, Devices::Interfaces::IDevice& device);

    /// The first code of the root's entry-code ranges no action takes; -1 (reported) when none.
    static qint32 NextEntryCode(IMorv& root);
    /// The same, from the codes `inUse` counts over the root's actions.
    static qint32 NextEntryCode(IMorv& root, EntryCodeIndex& inUse);
    /// The first code from 1701 to 1800 no action takes; -1 (reported) when none.
    static qint32 NextPromptEntryCode(IMorv& root);
    static qint32 NextPromptEntryCode(EntryCodeIndex& inUse);
    /// The ranges the controller's settings text gives: items split at commas, an item is a code or
    /// two codes joined by a hyphen; blank items are skipped and items of three or more parts
    /// ignored. Throws Logging::LocatedException naming the item when a code is not a number.
    static QList<EntryCodeRangeEntry> ParseEntryCodeRanges(const QString& text);
    /// Replaces `ranges` by what the text gives; a malformed text throws and leaves them.
    static void BuildEntryCodeRanges(const QString& text, QList<EntryCodeRangeEntry>& ranges);
    /// The ranges a system works with until its controller's settings say otherwise.
    static QList<EntryCodeRangeEntry> DefaultEntryCodeRanges();

    /// Whether a device or a controller already uses the address (compared exactly).
    static bool IpExists(IMorv& root, const QString& address);
    /// The first address from the local controller's (0.0.0.0 without one) up that nobody uses;
    /// none when the address is malformed or the addresses above it run out.
    static std::optional<QString> NextIPAddress(IMorv& root);
    /// When both are IPv4 addresses, moves the local controller and the SIP proxy settings that
    /// hold the old address to the new one; everything else keeps its address.
    static void ChangeLocalSystemIpAddress(IMorv& root, const QString& oldAddress, const QString& newAddress);

    /// Reports an error and answers false when a device dials out through a button and no SIP
    /// extension may call out.
    static bool ValidateOutgoing(IMorv& root);
};

} // namespace ConfigurationObjects
