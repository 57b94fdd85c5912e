/*
 * Gathers the lists and defaults of a whole system into one root record, from which the other
 * records are reached. A visitor given to Fields receives each top-level member with its name, and
 * goes deeper by visiting the elements it finds. Entries refer to one another by number, as Event
 * does with its ActionIDs, rather than by pointer. Nothing in the record checks those numbers, so
 * code that removes or renumbers an entry has to deal with the places that mention it.
 */
#pragma once
#include "core/types/SystemEnumerations.h"
#include "model/records/AlertImage.h"
#include "model/records/AlertImageCategory.h"
#include "model/records/AnnouncementClass.h"
#include "model/records/DayNightEntry.h"
#include "model/records/DaySchedule.h"
#include "model/records/Device.h"
#include "model/records/EmailList.h"
#include "model/records/Event.h"
#include "model/records/FaultDescriptionManager.h"
#include "model/records/GlobalAction.h"
#include "model/records/LanguageEntry.h"
#include "model/records/MicM33Template.h"
#include "model/records/MicPassword.h"
#include "model/records/MorvAction.h"
#include "model/records/MorvController.h"
#include "model/records/MorvTake.h"
#include "model/records/OutOfLineMembers.h"
#include "model/records/Record.h"
#include "model/records/ScheduledAction.h"
#include "model/records/TelephoneTemplate.h"
#include "model/records/ToneTemplate.h"
#include "model/records/TouchMicTemplate.h"
#include "model/records/Trunk.h"
#include "model/records/UserGroup.h"
#include "model/records/ZoneGroup.h"

#include <QList>
#include <QUuid>
#include <QtGlobal>
#include <optional>

namespace Model {

// One system's whole configuration: what the controller's data service returns and accepts, and
// what "morv.json" holds. Member names that are also type names are why those types are spelled in full.
struct Morv {
    // The matching definitions are in Morv.cpp, so a source file that only uses a Morv need not
    // generate them.
    MORV_RECORD_MEMBERS_OUT_OF_LINE(Morv);

    std::optional<QList<MicTemplates::TouchMicTemplate>> TouchMicTemplates;
    std::optional<QList<MicTemplates::MicM33Template>> MicM33Templates;
    std::optional<QList<ScheduledAction>> ScheduledActions;
    // Inside this struct the member name Devices hides the namespace Devices. The leading ::
    // starts the lookup at global scope, where the member cannot interfere.
    std::optional<QList<::Model::Devices::Device>> Devices;
    std::optional<QList<MorvAction>> Actions;
    std::optional<QList<EmailList>> EmailLists;
    std::optional<QList<Event>> Events;
    std::optional<QList<GlobalAction>> GlobalActions;
    std::optional<QList<ZoneGroup>> ZoneGroups;
    std::optional<QList<AnnouncementClass>> AnnouncementClasses;
    std::optional<QList<MorvController>> Controllers;
    std::optional<QList<AlertImage>> AlertImages;
    std::optional<QList<AlertImageCategory>> AlertImageCategories;
    std::optional<QList<TelephoneTemplate>> TelephoneTemplates;
    std::optional<QList<DayNightEntry>> DayNightSchedule;
    std::optional<QList<LanguageEntry>> Languages;
    // A single record rather than a list, held through Nested like FaultDescriptionManager below.
    Nested<Trunk> SipConfiguration;
    // Prompts, chimes and takes share one element type but stay in three lists, so a number alone
    // does not tell which list to search.
    std::optional<QList<MorvTake>> TelephonePrompts;
    std::optional<QList<MorvTake>> Chimes;
    std::optional<QList<MorvTake>> Takes;
    Types::Genders DefaultTTSGender = {};
    // The numeric speech defaults are plain integers starting at 0, which cannot be told apart
    // from a 0 that was stored on purpose.
    qint32 DefaultTTSBitRate = 0;
    qint32 DefaultTTSSampleRate = 0;
    qint32 DefaultTTSVolume = 0;
    qint32 DefaultTTSSpeed = 0;
    std::optional<QList<ToneSchedules::DaySchedule>> ToneScheduleDays;
    std::optional<QList<ToneSchedules::ToneTemplate>> ToneTemplates;
    std::optional<QList<UserGroup>> UserGroups;
    std::optional<QList<MicPassword>> MicPasswords;
    // Unset is distinct from a null QUuid, so code that needs an identifier may have to check for
    // both.
    std::optional<QUuid> UId;
    Nested<::Model::FaultDescriptionManager> FaultDescriptionManager;

    // A new member needs a line here as well as its declaration; without it the code still
    // compiles, but visitors never see the field. The text is independent of the member's name, so
    // renaming a member leaves the name given to visitors as it was. The method is not const, so
    // it cannot be called on a const Morv.
    template <class V> void Fields(V& v)
    {
        v("TouchMicTemplates", TouchMicTemplates);
        v("MicM33Templates", MicM33Templates);
        v("ScheduledActions", ScheduledActions);
        v("Devices", Devices);
        v("Actions", Actions);
        v("EmailLists", EmailLists);
        v("Events", Events);
        v("GlobalActions", GlobalActions);
        v("ZoneGroups", ZoneGroups);
        v("AnnouncementClasses", AnnouncementClasses);
        v("Controllers", Controllers);
        v("AlertImages", AlertImages);
        v("AlertImageCategories", AlertImageCategories);
        v("TelephoneTemplates", TelephoneTemplates);
        v("DayNightSchedule", DayNightSchedule);
        v("Languages", Languages);
        v("SipConfiguration", SipConfiguration);
        v("TelephonePrompts", TelephonePrompts);
        v("Chimes", Chimes);
        v("Takes", Takes);
        v("DefaultTTSGender", DefaultTTSGender);
        v("DefaultTTSBitRate", DefaultTTSBitRate);
        v("DefaultTTSSampleRate", DefaultTTSSampleRate);
        v("DefaultTTSVolume", DefaultTTSVolume);
        v("DefaultTTSSpeed", DefaultTTSSpeed);
        v("ToneScheduleDays", ToneScheduleDays);
        v("ToneTemplates", ToneTemplates);
        v("UserGroups", UserGroups);
        v("MicPasswords", MicPasswords);
        v("UId", UId);
        v("FaultDescriptionManager", FaultDescriptionManager);
    }
};

} // namespace Model
