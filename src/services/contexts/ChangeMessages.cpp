#include "services/contexts/ChangeMessages.h"

#include "config/actions/DayNightEntry.h"
#include "config/actions/MorvAction.h"
#include "config/controllers/IController.h"
#include "config/devices/Device.h"
#include "config/interfaces/IAlertImage.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IEmailList.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IScheduledAction.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "core/IModelParser.h"
#include "core/QivViewModelBase.h"
#include "core/types/EnumNames.h"
#include "model/xml/actions/AlertImageXmlSerializer.h"
#include "model/xml/actions/AnnouncementClassXmlSerializer.h"
#include "model/xml/actions/DayNightEntryXmlSerializer.h"
#include "model/xml/actions/EmailListXmlSerializer.h"
#include "model/xml/actions/EventXmlSerializer.h"
#include "model/xml/actions/MorvActionXmlSerializer.h"
#include "model/xml/actions/MorvTakeXmlSerializer.h"
#include "model/xml/actions/ScheduledActionXmlSerializer.h"
#include "model/xml/actions/ZoneGroupXmlSerializer.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/controllers/MorvSystemXmlSerializer.h"
#include "model/xml/devices/DeviceXmlSerializer.h"
#include "model/xml/telephone/TelephoneTemplateXmlSerializer.h"
#include "model/xml/templates/MicM33TemplateXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateXmlSerializer.h"

#include <stdexcept>

namespace Repositories {

namespace {

using namespace ConfigurationObjects;
using GUI::ViewModelPtr;
using Kind = ChangeMessages::Kind;
using Source = ChangeMessages::Source;
using Command = ChangeMessages::Command;
using Types::DeviceTypes;

/// Where the text after a kind's prefix comes from.
enum class NameFrom { Description, DisplayString };

template <class Record>
Record recordOf(const ViewModelPtr& object, const char* objects)
{
    auto* parser = dynamic_cast<Interfaces::IModelParser<Record>*>(object.get());
    if (!parser)
        throw std::runtime_error(std::string("one of the ") + objects + " (\"" + object->DisplayString().toStdString()
                                 + "\") cannot be written as its record");
    Record record{};
    parser->ApplyToModel(record);
    return record;
}

/// A row whose objects are `Object`s (those that `also` accepts) written by `Serializer`.
template <class Object, class Record, class Serializer>
Kind row(const char* objects, Source from, Command sent, const char* prefix, NameFrom name, const char* idLabel, const char* updateWord,
         std::function<bool(Object&)> also = {})
{
    Kind kind{objects, from, sent, prefix, idLabel, updateWord, {}, {}, {}, {}};
    kind.Selects = [also](const ViewModelPtr& object) {
        const auto typed = std::dynamic_pointer_cast<Object>(object);
        return typed && (!also || also(*typed));
    };
    kind.Element = [objects](const ViewModelPtr& object) {
        Record record = recordOf<Record>(object, objects);
        return Serializer(record).BuildXml();
    };
    kind.Name = [=](const ViewModelPtr& object) {
        if constexpr (requires(Object& o) { o.Description(); }) {
            if (name == NameFrom::Description)
                return std::dynamic_pointer_cast<Object>(object)->Description().value_or(QString());
        }
        return object->DisplayString();
    };
    if constexpr (requires(Object& o) { o.ID(); })
        kind.Id = [](const ViewModelPtr& object) { return qint32(std::dynamic_pointer_cast<Object>(object)->ID()); };
    return kind;
}

std::function<bool(Interfaces::IMorvTake&)> takesOfType(Types::TakeTypes type)
{
    return [type](Interfaces::IMorvTake& take) { return take.TakeType() == type; };
}

std::vector<Kind> buildKinds()
{
    namespace S = Model::Serialization;
    using Devices::Interfaces::IDevice;
    std::vector<Kind> kinds;
    kinds.push_back(row<Controllers::IController, Model::MorvController, S::MorvSystemXmlSerializer>(
        "controllers", Source::All, Command::ByState, "Controller Name: ", NameFrom::DisplayString, " - Controller ID:", " was changed."));

    // Deleted devices: without their zone documents, named by their record.
    Kind deletedDevices = row<IDevice, Model::Devices::Device, S::Devices::DeviceXmlSerializer>(
        "devices", Source::Deleted, Command::DeleteOnly, "Device Name: ", NameFrom::Description, " - Device ID:", " was deleted.");
    deletedDevices.Element = [](const ViewModelPtr& object) {
        const Model::Devices::Device record = recordOf<Model::Devices::Device>(object, "devices");
        return S::Devices::DeviceXmlSerializer(record).BuildXml(false);
    };
    deletedDevices.Name = [](const ViewModelPtr& object) {
        return recordOf<Model::Devices::Device>(object, "devices").Description.value_or(QString());
    };
    kinds.push_back(std::move(deletedDevices));

    Kind changedDevices = row<Devices::Device, Model::Devices::Device, S::Devices::DeviceXmlSerializer>(
        "devices", Source::Dirty, Command::DeviceConfiguration, "Device Name: ", NameFrom::Description, " - Device ID:", " was changed.");
    changedDevices.Element = nullptr;
    kinds.push_back(std::move(changedDevices));

    kinds.push_back(row<MorvAction, Model::MorvAction, S::MorvActionXmlSerializer>(
        "actions", Source::All, Command::ByState, "Action: ", NameFrom::Description, " - Action ID:", " was updated."));
    kinds.push_back(row<Interfaces::IZoneGroup, Model::ZoneGroup, S::ZoneGroupXmlSerializer>(
        "zone groups", Source::All, Command::ByState, "Zone Group: ", NameFrom::Description, " - Zone Group ID:", " was updated."));
    kinds.push_back(row<Interfaces::IEvent, Model::Event, S::EventXmlSerializer>(
        "events", Source::All, Command::ByState, "Event: ", NameFrom::Description, " - Event ID:", " was updated."));
    kinds.push_back(row<Interfaces::IAnnouncementClass, Model::AnnouncementClass, S::AnnouncementClassXmlSerializer>(
        "announcement classes", Source::All, Command::ByState, "Announcement: ", NameFrom::Description, " - Announcement ID:",
        " was updated."));
    kinds.push_back(row<Interfaces::IScheduledAction, Model::ScheduledAction, S::ScheduledActionXmlSerializer>(
        "scheduled actions", Source::All, Command::ByState, "Scheduled Action: ", NameFrom::Description, " - Scheduled Action ID:",
        " was updated."));
    kinds.push_back(row<Interfaces::IEmailList, Model::EmailList, S::EmailListXmlSerializer>(
        "e-mail lists", Source::All, Command::ByState, "Email List: ", NameFrom::DisplayString, " - Email List ID:", " was updated."));
    kinds.push_back(row<Interfaces::IAlertImage, Model::AlertImage, S::AlertImageXmlSerializer>(
        "alert images", Source::All, Command::ByState, "Alert Image: ", NameFrom::Description, " - Alert Image ID:", " was updated."));
    kinds.push_back(row<MicTemplates::IMicM33Template, Model::MicTemplates::MicM33Template, S::MicTemplates::MicM33TemplateXmlSerializer>(
        "button/LCD templates", Source::All, Command::ByState, "Mic M33 Template: ", NameFrom::Description, " - Mic M33 Template ID:",
        " was updated."));
    kinds.push_back(row<Interfaces::IMorvTake, Model::MorvTake, S::MorvTakeXmlSerializer>(
        "chimes", Source::All, Command::ByState, "Chime: ", NameFrom::Description, " - Chime ID:", " was updated.",
        takesOfType(Types::TakeTypes::Chime)));
    kinds.push_back(row<Interfaces::IMorvTake, Model::MorvTake, S::MorvTakeXmlSerializer>(
        "takes", Source::All, Command::ByState, "Take: ", NameFrom::Description, " - Take ID:", " was updated.",
        takesOfType(Types::TakeTypes::Take)));
    kinds.push_back(row<DayNightEntry, Model::DayNightEntry, S::DayNightEntryXmlSerializer>(
        "day/night entries", Source::All, Command::UpdateOnly, "Schedule ", NameFrom::DisplayString, nullptr, " was updated."));
    kinds.push_back(row<Telephone::ITelephoneTemplate, Model::TelephoneTemplate, S::TelephoneTemplateXmlSerializer>(
        "telephone templates", Source::All, Command::ByState, "Telephone Template: ", NameFrom::Description, " - Telephone Template ID:",
        " was updated."));
    kinds.push_back(row<MicTemplates::ITouchMicTemplate, Model::MicTemplates::TouchMicTemplate, S::MicTemplates::TouchMicTemplateXmlSerializer>(
        "touch-screen templates", Source::All, Command::ByState, "Touch Mic Template: ", NameFrom::DisplayString,
        " - Touch Mic Template ID:", " was updated."));
    return kinds;
}

bool sendsDelete(const Kind& kind, bool deleted)
{
    return kind.Sent == Command::DeleteOnly || (kind.Sent == Command::ByState && deleted);
}

/// What a changed device of a type does to the save's notices; the types not listed follow the
/// rule for Dante devices.
enum class TypeEffect { Template, Listeners, SourcesWithoutOwner };
struct DeviceTypeRow {
    DeviceTypes Type;
    TypeEffect Effect;
};
constexpr DeviceTypeRow DeviceTypeRows[] = {
    {DeviceTypes::NomraTouchStation, TypeEffect::Template},
    {DeviceTypes::TouchStationM61, TypeEffect::Template},
    {DeviceTypes::StationM36Cobranet, TypeEffect::Template},
    {DeviceTypes::StationM36Dante, TypeEffect::Template},
    {DeviceTypes::NetSpeaker, TypeEffect::Listeners},
    {DeviceTypes::QivIPSpeaker, TypeEffect::Listeners},
    {DeviceTypes::PCI_1, TypeEffect::SourcesWithoutOwner},
    {DeviceTypes::USB_1, TypeEffect::SourcesWithoutOwner},
    {DeviceTypes::InternalAudioDevice, TypeEffect::SourcesWithoutOwner},
};

} // namespace

const std::vector<ChangeMessages::Kind>& ChangeMessages::Kinds()
{
    static const std::vector<Kind> kinds = buildKinds();
    return kinds;
}

QString ChangeMessages::CommandText(const Kind& kind, const GUI::ViewModelPtr& object, bool deleted)
{
    if (!kind.Element)
        throw std::logic_error(std::string("the ") + kind.Objects + " send no change command of their own");
    const pugi::xml_document element = kind.Element(object);
    return Wrapped(sendsDelete(kind, deleted) ? "DeleteData" : "UpdateData", element.document_element());
}

QString ChangeMessages::LogLine(const Kind& kind, const GUI::ViewModelPtr& object, bool deleted)
{
    QString line = QLatin1String(kind.LogPrefix) + kind.Name(object);
    if (kind.IdLabel)
        line += QLatin1String(kind.IdLabel) + QString::number(kind.Id(object));
    return line + (sendsDelete(kind, deleted) ? QStringLiteral(" was deleted.") : QLatin1String(kind.UpdateWord));
}

ChangeMessages::DeviceEffect ChangeMessages::EffectOf(ConfigurationObjects::Devices::Device& device)
{
    DeviceEffect effect;
    const std::optional<DeviceTypes> type = device.Type();
    if (!type)
        return effect;
    for (const DeviceTypeRow& row : DeviceTypeRows) {
        if (row.Type != type)
            continue;
        switch (row.Effect) {
        case TypeEffect::Template:
            effect.Template = true;
            return effect;
        case TypeEffect::Listeners:
            effect.Listeners = true;
            return effect;
        case TypeEffect::SourcesWithoutOwner:
            if (device.OwnerDeviceID() == -1) {
                effect.Sources = true;
                return effect;
            }
            break;
        }
    }
    if (ConfigurationObjects::Devices::Device::DanteDeviceTypes().contains(*type)) {
        effect.Listeners = device.ListensToBgm();
        effect.Sources = device.IsBGMSource().value_or(false);
    }
    return effect;
}

QString ChangeMessages::ReinitializeBgmCommand(bool restartSources)
{
    return QStringLiteral("<ReinitializeBgm restartSources=\"%1\" />").arg(restartSources ? QStringLiteral("True") : QStringLiteral("False"));
}

QString ChangeMessages::UpdateFileCommand(const QString& path)
{
    return QStringLiteral("<UPDATEFILE Filename=\"%1\" UpdateType=\"New\"/>").arg(path);
}

QString ChangeMessages::SendAllConfigCommand() { return QStringLiteral("<SendAllConfig />"); }

QString ChangeMessages::StationUpdateCommand(Types::DeviceTypes stationType)
{
    return QStringLiteral("<UpdateMic Type=\"%1\" />").arg(Types::EnumNames::toName(stationType));
}

QString ChangeMessages::Wrapped(const char* name, pugi::xml_node element)
{
    pugi::xml_document wrapper;
    pugi::xml_node outer = wrapper.append_child(name);
    if (element)
        outer.append_copy(element);
    return Text(outer);
}

QString ChangeMessages::Text(pugi::xml_node element)
{
    return QString::fromStdString(Model::Serialization::XmlValues::PrintedKeepingLineEnds(element, "  ", pugi::format_indent));
}

} // namespace Repositories
