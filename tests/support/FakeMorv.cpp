#include "support/FakeMorv.h"

#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IEmailList.h"
#include "config/interfaces/IGlobalAction.h"
#include "config/interfaces/IMicPassword.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IScheduledAction.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/interfaces/IAlertImage.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/interfaces/ILanguageEntry.h"
#include "config/devices/interfaces/IRelayZone.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/faults/IFaultDescriptionManager.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IImageOwner.h"
#include "config/interfaces/IUserGroup.h"
#include "config/stations/IActionButton.h"
#include "config/stations/IButtonPage4ZoneGroupPicker.h"
#include "config/stations/IButtonPageIntercomMonitor.h"
#include "config/stations/IFixedActionButton.h"

#include <algorithm>

namespace TestSupport {

namespace {

template <class List>
qint32 largestId(const List& list)
{
    qint32 largest = 0;
    for (const auto& item : list)
        largest = std::max(largest, item->ID());
    return largest;
}

} // namespace

FakeMorv::FakeMorv() = default;
FakeMorv::~FakeMorv() = default;

QList<Types::ScheduleMode> FakeMorv::ScheduleModeList()
{
    return {Types::ScheduleMode::Daily, Types::ScheduleMode::Weekly, Types::ScheduleMode::Monthly,
            Types::ScheduleMode::Relative, Types::ScheduleMode::Yearly};
}

QList<ConfigurationObjects::EntryCodeRangeEntry> FakeMorv::EntryCodeRanges()
{
    return {{10, 1000}, {1801, 10999}, {12000, 32767}, {32801, 65535}};
}

void FakeMorv::AddMicPassword(const std::shared_ptr<ConfigurationObjects::Interfaces::IMicPassword>& login)
{
    if (!MicPasswordStore.contains(login))
        MicPasswordStore.Append(login);
}

qint32 FakeMorv::NextDeviceID() { return largestId(DeviceStore) + 1; }
qint32 FakeMorv::NextEventID()
{
    qint32 largest = 0;
    for (const auto& object : EventList) {
        if (auto* event = dynamic_cast<ConfigurationObjects::Interfaces::IEvent*>(object.get()))
            largest = std::max(largest, event->ID());
    }
    return largest + 1;
}
qint32 FakeMorv::NextGlobalActionID() { return largestId(GlobalActionStore) + 1; }
qint32 FakeMorv::NextScheduledActionID() { return largestId(ScheduledActionStore) + 1; }

qint32 FakeMorv::NextAnnouncementClassID(const ConfigurationObjects::Interfaces::IAnnouncementClass* cls)
{
    for (qint32 candidate = 1; candidate <= 254; ++candidate) {
        const bool used = std::any_of(AnnouncementClassStore.begin(), AnnouncementClassStore.end(),
                                      [&](const auto& other) { return other.get() != cls && other->ID() == candidate; });
        if (!used)
            return candidate;
    }
    return 1;
}

qint32 FakeMorv::NextZoneGroupID()
{
    // The built-in groups (all-call and the four local-microphone groups) do not count.
    qint32 largest = 0;
    for (const auto& group : ZoneGroupStore) {
        const qint32 id = group->ID();
        if (id != 12345 && (id < 65532 || id > 65535))
            largest = std::max(largest, id);
    }
    return largest + 1;
}
qint32 FakeMorv::NextTakeID() { return std::max({largestId(TakeStore), largestId(ChimeStore), largestId(TelephonePromptStore)}) + 1; }
qint32 FakeMorv::NextEmailListID() { return largestId(EmailListStore) + 1; }
qint32 FakeMorv::NextPasswordID() { return largestId(MicPasswordStore) + 1; }
qint32 FakeMorv::NextImageID() { return largestId(AlertImageStore) + 1; }
qint32 FakeMorv::NextTemplateID() { return largestId(MicTemplateM33Store) + 1; }
qint32 FakeMorv::NextSystemID()
{
    qint32 largest = 0;
    for (const auto& object : ControllerList) {
        if (auto* controller = dynamic_cast<ConfigurationObjects::Controllers::IController*>(object.get()))
            largest = std::max(largest, controller->ID());
    }
    return largest + 1;
}

qint32 FakeMorv::NextAlertImageCategoryID()
{
    // The reserved category 999 does not count.
    qint32 largest = 0;
    for (const auto& category : AlertImageCategoryStore) {
        if (const qint32 id = category->ID(); id != 999)
            largest = std::max(largest, id);
    }
    return largest + 1;
}

} // namespace TestSupport
