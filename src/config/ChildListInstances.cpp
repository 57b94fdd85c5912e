// The child lists of the configuration objects, compiled once: the header of each class that
// declares one names it with QIV_CHILD_LIST_EXTERN (core/ChildList.h), so that no other unit
// instantiates the list's members again.

#include "config/actions/EmailList.h"
#include "config/actions/ZoneGroup.h"
#include "config/controllers/LocalMorvController.h"
#include "config/controllers/SkerritConfig.h"
#include "config/devices/BrantisNoiseSensorGroup.h"
#include "config/devices/Device.h"
#include "config/devices/RelayZone.h"
#include "config/devices/endpoints/DanteModule.h"
#include "config/devices/endpoints/VisScreen.h"
#include "config/devices/interfaces/IDeviceRecordHost.h"
#include "config/devices/monitor/MonitorTest.h"
#include "config/devices/monitor/MonitorTestRun.h"
#include "config/faults/FaultDescriptionManager.h"
#include "config/root/Morv.h"
#include "config/schedules/DaySchedule.h"
#include "config/schedules/DayTemplate.h"
#include "config/schedules/ToneTemplate.h"
#include "config/stations/MicM33ScrollBox.h"
#include "config/stations/MicM33Template.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "config/stations/touch/TouchMicTemplateIconPanel.h"
#include "config/stations/touch/TouchMicTemplatePage.h"
#include "config/telephone/ITelephoneTemplateNode.h"
#include "config/telephone/TemplateNodeList.h"

// Emits the member code of the configuration child lists in this one unit, one line per element
// type; the other units only refer to it and get it at link time. A type that a header names with
// QIV_CHILD_LIST_EXTERN therefore needs its line here, or the units using that list fail to link.
// Each element type may appear once, since C++ allows a single explicit instantiation definition
// of a specialisation in a program. The lines are sorted by qualified name, which makes a double
// or a gap easy to spot, and their order has no effect. GlimsyPlaylist stands apart at the end
// because its list goes through the value list macro.
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::AudioBusEntry)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Controllers::IController)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::DayNightEntry)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::BrantisNoiseSensor)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::CoController)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::IAmpSlot)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::IAudioSource)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::IBrantisMonitorPoint)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::IBrantisNoiseSensorGroup)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::ICobranetReceiver)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::ICobranetTransmitter)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::IDanteModule)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::IDanteReceiver)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::IDanteTransmitter)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::IDevice)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::IExtM920Zone)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::IIntercomButtonAction)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::ILogicInput)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::IMonitorTestRun)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::IMonitorTestSubEntry)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::ISipExtension)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::IVisScreen)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::IVisScreenMessage)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Devices::Interfaces::IZone)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::DisplayFault)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::EmailAddress)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Faults::FaultDescription)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Faults::Interfaces::IFaultTriggerKey)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Interfaces::IAlertImage)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Interfaces::IAlertImageCategory)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Interfaces::IAnnouncementClass)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Interfaces::IEmailList)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Interfaces::IEvent)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Interfaces::IGlobalAction)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Interfaces::ILanguageEntry)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Interfaces::IMicPassword)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Interfaces::IMorvTake)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Interfaces::IRemoteMorvSystem)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Interfaces::IScheduledAction)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Interfaces::ISnmpEndpoint)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Interfaces::IUserGroup)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Interfaces::IZoneGroup)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::MicTemplates::IMicM33Template)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::MicTemplates::ITouchMicTemplate)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::MicTemplates::StationM33::MicM33Button)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollItem)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::MicTemplates::StationM33::MicM33TextTableEntry)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::MicTemplates::Touch::ActionIcon)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::MicTemplates::Touch::TouchMicTemplateObject)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::MicTemplates::Touch::TouchMicTemplatePage)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::MorvAction)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::RemoteZoneGroup)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Telephone::ITelephoneTemplate)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::Telephone::Templates::ITelephoneTemplateNode)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::ToneSchedules::DayTemplate)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::ToneSchedules::Interfaces::IToneTemplate)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::ToneSchedules::Tone)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::ToneSchedules::ToneChange)
QIV_CHILD_LIST_INSTANTIATE(ConfigurationObjects::TtsVoice)
QIV_VALUE_LIST_INSTANTIATE(ConfigurationObjects::Devices::GlimsyPlaylist)
