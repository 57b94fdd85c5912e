/*
 * Introduces class names as incomplete types, grouped by namespace, so that a header can hold
 * pointers and references to them without pulling in their definitions. Code that calls a member,
 * derives from a class, takes its size or casts to it with dynamic_cast still has to include the
 * defining header. Each name must stay in the namespace of its definition: declared elsewhere it
 * compiles, but as a different type that is never completed.
 */
#pragma once
// The classes of morv_config (the configuration objects and their interfaces) that headers name
// without needing their definitions. Include this instead of declaring them again.

namespace ConfigurationObjects {
class AlertImage;
class DayNightEntry;
class DisplayFault;
class EmailAddress;
class EmailList;
class GlobalAction;
class MicPassword;
class Morv;
class MorvAction;
class RemoteZoneGroup;
class TtsVoice;
} // namespace ConfigurationObjects

namespace ConfigurationObjects::Controllers {
class IController;
class ILocalMorvController;
// The interface is declared in Controllers, while the class TtsVoice is declared directly in
// ConfigurationObjects.
class ITtsVoice;
} // namespace ConfigurationObjects::Controllers

namespace ConfigurationObjects::Devices {
class BrantisOneNoiseSensor;
class Device;
class GlimsyPlaylistMapping;
class StubDevice;
} // namespace ConfigurationObjects::Devices

namespace ConfigurationObjects::Devices::Ambient::Interfaces {
class IAmbient;
class IBrantisAmbient;
class IBrantisOneAmbient;
class ICrovelNoiseSensorOwner;
} // namespace ConfigurationObjects::Devices::Ambient::Interfaces

namespace ConfigurationObjects::Devices::EQ::Interfaces {
class IEQBand;
class IEQObject;
class ISoundMaskEQObject;
} // namespace ConfigurationObjects::Devices::EQ::Interfaces

namespace ConfigurationObjects::Devices::Interfaces {
class IAudioZone;
class IAudioZoneOwner;
class IBrantisMonitorPoint;
class IBrantisNoiseSensor;
class IBrantisNoiseSensorGroup;
class IBrantisOneNoiseSensor;
// ActionIndex.cpp shows the limit of this declaration: it includes IDevice.h because its
// dynamic_cast to IDevice needs the complete type.
class IDevice;
class IGlimsyDevice;
class IMonitorTest;
class IMonitorTestOwner;
class IMonitorTestRun;
class INoiseSensor;
class IRelayZone;
class ISipExtension;
class ISipExtensionOwner;
class IZone;
class IZoneOwner;
} // namespace ConfigurationObjects::Devices::Interfaces

namespace ConfigurationObjects::Faults {
class FaultDescription;
class FaultDescriptionManager;
// Declared in Faults itself and not in Faults::Interfaces, unlike IFaultDescription below.
class IFaultDescriptionManager;
} // namespace ConfigurationObjects::Faults

namespace ConfigurationObjects::Faults::Interfaces {
class IFaultDescription;
class IFaultTriggerKey;
}

namespace ConfigurationObjects::Interfaces {
class IAlertImage;
class IAlertImageCategory;
class IAnnouncementClass;
class IEvent;
class IGlobalAction;
class ILanguageEntry;
class IMorvTake;
class IRemoteMorvSystem;
class IUserGroup;
class IZoneGroup;
} // namespace ConfigurationObjects::Interfaces

namespace ConfigurationObjects::MicTemplates {
// The interfaces of the microphone templates sit at this level, the classes in StationM33 and
// Touch, so a pair such as IMicM33ScrollBox and MicM33ScrollBox spans two namespaces.
class IMicM33ScrollBox;
class IMicM33Template;
class ITouchMicTemplate;
class ITouchMicTemplatePage;
} // namespace ConfigurationObjects::MicTemplates

namespace ConfigurationObjects::MicTemplates::StationM33 {
class MicM33Button;
class MicM33ScrollBox;
class MicM33ScrollItem;
} // namespace ConfigurationObjects::MicTemplates::StationM33

namespace ConfigurationObjects::MicTemplates::Touch {
class ActionIcon;
class TouchMicTemplate;
class TouchMicTemplateObject;
class TouchMicTemplatePage;
class ZoneGroupPicker;
} // namespace ConfigurationObjects::MicTemplates::Touch

namespace ConfigurationObjects::Telephone {
class ITelephoneTemplate;
}

namespace ConfigurationObjects::Telephone::Trunks {
class ITrunkConfiguration;
}

namespace ConfigurationObjects::ToneSchedules {
class DaySchedule;
class DayTemplate;
class Tone;
class ToneChange;
class ToneEvent;
} // namespace ConfigurationObjects::ToneSchedules

namespace ConfigurationObjects::ToneSchedules::Interfaces {
class IDaySchedule;
class IToneEvent;
class IToneTemplate;
} // namespace ConfigurationObjects::ToneSchedules::Interfaces

namespace ViewModels {
// The one name here from outside ConfigurationObjects.
class MicTemplatesConfiguration;
}
