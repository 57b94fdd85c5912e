#include "config/root/MorvRecordWriter.h"

#include "config/root/Morv.h"
#include "config/root/RecordParts.h"

#include "config/actions/DayNightEntry.h"
#include "config/actions/MorvAction.h"
#include "config/actions/ZoneGroup.h"
#include "config/controllers/IController.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/faults/IFaultDescriptionManager.h"
#include "config/interfaces/IAlertImage.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IEmailList.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IGlobalAction.h"
#include "config/interfaces/ILanguageEntry.h"
#include "config/interfaces/IMicPassword.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IScheduledAction.h"
#include "config/interfaces/IUserGroup.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IToneTemplate.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/telephone/ISipConfiguration.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "model/records/Morv.h"

#include <algorithm>

namespace ConfigurationObjects {

namespace {

using RecordParts::written;

/// The one record an owned single object writes.
template <class R, class T>
R writtenSingle(const char* part, T* object)
{
    R record;
    RecordParts::within(QString::fromLatin1(part), [&] { RecordParts::parserOf<R>(object).ApplyToModel(record); });
    return record;
}

/// The local-microphone groups every root creates on reading its zone groups; only the all-call
/// group of the built-in ones is stored.
bool isLocalMicGroup(qint32 id)
{
    return id == ZoneGroup::MicLocal1 || id == ZoneGroup::MicLocal2 || id == ZoneGroup::MicLocal3 || id == ZoneGroup::MicLocal4;
}

} // namespace

void MorvRecordWriter::Write(Model::Morv& record)
{
    Morv& root = m_root;
    Model::Morv out;

    out.UId = root.UId();
    out.Actions = written<Model::MorvAction>(QStringLiteral("Actions"), root.ActionList().items());
    out.AlertImageCategories = written<Model::AlertImageCategory>(QStringLiteral("AlertImageCategories"), root.AlertImageCategories().items());
    out.AlertImages = written<Model::AlertImage>(QStringLiteral("AlertImages"), root.AlertImages().items());
    out.AnnouncementClasses = written<Model::AnnouncementClass>(QStringLiteral("AnnouncementClasses"), root.AnnouncementClasses().items());
    out.Chimes = written<Model::MorvTake>(QStringLiteral("Chimes"), root.Chimes().items());
    out.Controllers = written<Model::MorvController>(QStringLiteral("Controllers"), root.ControllerList().items());

    auto entries = root.DayNightSchedule().items();
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->WeekDay()) < static_cast<int>(b->WeekDay());
    });
    out.DayNightSchedule = written<Model::DayNightEntry>(QStringLiteral("DayNightSchedule"), entries);

    const auto voices = root.VoiceDefaults();
    out.DefaultTTSSpeed = voices.Speed;
    out.DefaultTTSBitRate = voices.BitRate;
    out.DefaultTTSGender = voices.Gender;
    out.DefaultTTSSampleRate = voices.SampleRate;
    out.DefaultTTSVolume = voices.Volume;

    // The implied devices are written with the others; the default devices are no configuration.
    out.Devices = written<Model::Devices::Device>(QStringLiteral("Devices"), root.DeviceList().items());
    out.EmailLists = written<Model::EmailList>(QStringLiteral("EmailLists"), root.EmailLists().items());
    out.Events = written<Model::Event>(QStringLiteral("Events"), root.EventList().items());
    out.GlobalActions = written<Model::GlobalAction>(QStringLiteral("GlobalActions"), root.GlobalActions().items());
    out.UserGroups = written<Model::UserGroup>(QStringLiteral("UserGroups"), root.GroupList().items());
    out.Languages = written<Model::LanguageEntry>(QStringLiteral("Languages"), root.Languages().items());
    out.MicPasswords = written<Model::MicPassword>(QStringLiteral("MicPasswords"), root.MicPasswordList().items());
    out.MicM33Templates = written<Model::MicTemplates::MicM33Template>(QStringLiteral("MicM33Templates"), root.MicTemplatesM33().items());
    out.TouchMicTemplates = written<Model::MicTemplates::TouchMicTemplate>(QStringLiteral("TouchMicTemplates"), root.TouchMicTemplates().items());
    out.SipConfiguration = writtenSingle<Model::Trunk>("SipConfiguration", root.SipConfiguration().get());
    out.ScheduledActions = written<Model::ScheduledAction>(QStringLiteral("ScheduledActions"), root.ScheduledActions().items());
    out.Takes = written<Model::MorvTake>(QStringLiteral("Takes"), root.Takes().items());
    out.TelephonePrompts = written<Model::MorvTake>(QStringLiteral("TelephonePrompts"), root.TelephonePrompts().items());

    auto menus = root.TelephoneTemplates().items();
    std::stable_sort(menus.begin(), menus.end(), [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
    out.TelephoneTemplates = written<Model::TelephoneTemplate>(QStringLiteral("TelephoneTemplates"), menus);

    out.ToneScheduleDays = written<Model::ToneSchedules::DaySchedule>(QStringLiteral("ToneScheduleDays"), root.ToneScheduleDays().items());
    out.ToneTemplates = written<Model::ToneSchedules::ToneTemplate>(QStringLiteral("ToneTemplates"), root.ToneScheduleTemplates().items());

    auto groups = root.ZoneGroups().items();
    groups.removeIf([](const auto& group) { return isLocalMicGroup(group->ID()); });
    out.ZoneGroups = written<Model::ZoneGroup>(QStringLiteral("ZoneGroups"), groups);

    out.FaultDescriptionManager = writtenSingle<Model::FaultDescriptionManager>("FaultDescriptionManager", root.FaultManager());

    record = std::move(out);
}

} // namespace ConfigurationObjects
