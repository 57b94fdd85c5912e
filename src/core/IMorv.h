#pragma once
// The configuration root as other parts of the console see it. The root (`Morv`) implements it.
//
// The untyped collections are snapshots in configuration order, handed out as configuration
// objects so that generic machinery (the uniqueness rule of the annotations) can look into them by
// name. The typed lists are live read-only views of the root's own lists: slot collections watch
// them. Objects reach the root through a non-owning pointer: the root outlives everything it holds.

#include "core/EntryCodeRangeEntry.h"
#include "core/GenderLanguagePair.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/TtsVoiceDefaults.h"
#include "core/types/Enumerations.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class MorvAction;

namespace Interfaces {
class IAlertImage;
class IAlertImageCategory;
class IAnnouncementClass;
class IEmailList;
class IEvent;
class IGlobalAction;
class ILanguageEntry;
class IMicPassword;
class IMorvTake;
class IScheduledAction;
class IUserGroup;
class IZoneGroup;
} // namespace Interfaces
namespace Devices::Interfaces {
class IDevice;
}
namespace Controllers {
class ILocalMorvController;
}
namespace Faults {
class IFaultDescriptionManager;
}
namespace MicTemplates {
class IMicM33Template;
class ITouchMicTemplate;
} // namespace MicTemplates
namespace Telephone {
class ITelephoneTemplate;
}

class IMorv {
public:
    template <class T>
    using View = GUI::ReadOnlyObservableList<std::shared_ptr<T>>;
    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;

    virtual ~IMorv() = default;

    /// Every controller of the configuration, the local one included.
    virtual GUI::ViewModelList Controllers() = 0;
    /// Every event of the configuration.
    virtual GUI::ViewModelList Events() = 0;
    /// Every object that has IPv4 addresses (controllers and devices); each exposes its addresses
    /// as the property `AllIpAddresses`.
    virtual GUI::ViewModelList IPv4Devices() = 0;

    // Lists.
    /// Every configured action, whoever owns it.
    virtual const View<MorvAction>& ActionList() = 0;
    virtual const View<Interfaces::IEmailList>& EmailLists() = 0;
    virtual const View<Interfaces::IZoneGroup>& ZoneGroups() = 0;
    /// Recorded messages.
    virtual const View<Interfaces::IMorvTake>& Takes() = 0;
    /// Chimes and tones.
    virtual const View<Interfaces::IMorvTake>& Chimes() = 0;
    virtual const View<Interfaces::IMorvTake>& TelephonePrompts() = 0;
    virtual const View<Interfaces::IGlobalAction>& GlobalActions() = 0;
    virtual const View<Interfaces::IScheduledAction>& ScheduledActions() = 0;
    virtual const View<Interfaces::IAnnouncementClass>& AnnouncementClasses() = 0;
    virtual const View<Interfaces::IAlertImageCategory>& AllAlertImageCategories() = 0;
    /// The categories the operator edits; the first read makes sure the built-in slots 1 to 8 exist.
    virtual const View<Interfaces::IAlertImageCategory>& AlertImageCategories() = 0;
    virtual const View<Interfaces::IAlertImage>& AlertImages() = 0;
    virtual const View<MicTemplates::ITouchMicTemplate>& TouchMicTemplates() = 0;
    virtual const View<MicTemplates::IMicM33Template>& MicTemplatesM33() = 0;
    virtual const View<Telephone::ITelephoneTemplate>& TelephoneTemplates() = 0;
    /// One built-in default device per device type, carrying that type's default actions.
    virtual QList<DevicePtr> DefaultDeviceList() = 0;
    virtual const View<Devices::Interfaces::IDevice>& DeviceList() = 0;
    virtual const View<Interfaces::IUserGroup>& GroupList() = 0;
    virtual const View<Interfaces::IMicPassword>& MicPasswordList() = 0;
    /// Devices usable as stop sources.
    virtual const View<Devices::Interfaces::IDevice>& ActionSources() = 0;
    /// Devices usable as alternate sources, the controller's local input (mic number 65534) included.
    virtual const View<Devices::Interfaces::IDevice>& AlternateSources() = 0;
    virtual const GUI::ReadOnlyObservableList<GenderLanguagePair>& GenderLanguagePairs() = 0;
    virtual QList<Types::ScheduleMode> ScheduleModeList() = 0;
    /// The ranges an ordinary entry code must lie in.
    virtual QList<EntryCodeRangeEntry> EntryCodeRanges() = 0;

    // Single objects and values.
    virtual std::shared_ptr<Controllers::ILocalMorvController> LocalSystem() = 0;
    /// The default class of the telephone interface's actions.
    virtual std::shared_ptr<Interfaces::IAnnouncementClass> TelephoneAnnouncementClass() = 0;
    virtual QDateTime CurrentSystemTime() = 0;
    virtual bool IsCobranet() = 0;
    virtual Faults::IFaultDescriptionManager* FaultManager() = 0;
    virtual std::shared_ptr<Interfaces::IMicPassword> CurrentlySelectedMicPassword() = 0;
    virtual void SetCurrentlySelectedMicPassword(const std::shared_ptr<Interfaces::IMicPassword>& value) = 0;
    /// Appends the login unless the list holds it already.
    virtual void AddMicPassword(const std::shared_ptr<Interfaces::IMicPassword>& login) = 0;

    // Allocators.
    /// The lowest positive ID no action uses; 0 when none is left.
    virtual qint32 NextActionID() = 0;
    virtual qint32 NextDeviceID() = 0;
    virtual qint32 NextEventID() = 0;
    virtual qint32 NextGlobalActionID() = 0;
    virtual qint32 NextScheduledActionID() = 0;
    /// The lowest number from 1 to 254 no class other than `cls` uses; 1 when all are used.
    virtual qint32 NextAnnouncementClassID(const Interfaces::IAnnouncementClass* cls) = 0;
    virtual qint32 NextZoneGroupID() = 0;
    virtual qint32 NextTakeID() = 0;
    virtual qint32 NextEmailListID() = 0;
    virtual qint32 NextPasswordID() = 0;
    virtual qint32 NextImageID() = 0;
    virtual qint32 NextAlertImageCategoryID() = 0;
    /// The first code of the entry-code ranges no action uses; 1 when every code is taken.
    virtual qint32 NextEntryCode() = 0;
    /// The lowest code from 1701 to 1800 no action uses; 0 when all are taken.
    virtual qint32 NextPromptEntryCode() = 0;

    // Button/LCD station templates (their list is MicTemplatesM33, their actions ActionList).
    /// One more than the largest template ID, 0 counted; a template whose ID is being assigned
    /// counts as -1.
    virtual qint32 NextTemplateID() = 0;

    // Controllers (controller subsystem): their list is `Controllers`, the local one `LocalSystem`.
    /// One more than the largest controller ID, 0 counted; a controller whose ID is being assigned
    /// counts as -1.
    virtual qint32 NextSystemID() = 0;
    /// When false, controllers skip the rule that system numbers are unique.
    virtual bool RequireSystemNumberUniqueness() = 0;
    /// When both texts are IPv4 addresses, moves the settings that hold the local controller's old
    /// address (the local controller itself, the SIP and trunk settings) to the new one.
    virtual void ChangeLocalSystemIpAddress(const QString& oldAddress, const QString& newAddress) = 0;
    /// Adds the devices the local controller and its stand-by system imply and removes the implied
    /// devices no longer wanted.
    virtual void FillOutDevices() = 0;
    /// The languages of the system, in list order.
    virtual const View<Interfaces::ILanguageEntry>& Languages() = 0;
    /// What text-to-speech voices read while unset; kept with the root's record.
    virtual TtsVoiceDefaults VoiceDefaults() = 0;
};

} // namespace ConfigurationObjects

Q_DECLARE_METATYPE(ConfigurationObjects::IMorv*)
