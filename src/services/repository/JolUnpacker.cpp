/*
 * Rebuilds a configuration root from a backup, one XML text whose `document` elements each wrap
 * one document and its path. The text is split into documents, then the DocumentKinds table is run
 * through in order, each kind picking its documents by file name or path and applying them. All
 * steps share one Unpacking: the root document fills its record and root first, and the side
 * documents then land on objects the root already has. A side document whose target is not there
 * is passed over, while a reading that throws ends the whole unpacking.
 */
#include "services/repository/JolUnpacker.h"

#include "services/contexts/ZoneLookup.h"

#include "config/devices/Device.h"
#include "config/devices/ambient/AmbientBase.h"
#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/eq/interfaces/IEQObject.h"
#include "config/devices/eq/interfaces/IEQOwner.h"
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"
#include "config/devices/eq/interfaces/ISoundMaskEQOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/faults/IFaultDescriptionManager.h"
#include "config/root/Morv.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/ITouchMicTemplate.h"
#include "core/IModelParser.h"
#include "model/records/Ambient.h"
#include "model/records/EQ.h"
#include "model/records/FaultDescriptionManager.h"
#include "model/records/MicM33Template.h"
#include "model/records/MonitorTest.h"
#include "model/records/SoundMaskEQ.h"
#include "model/records/TouchMicTemplate.h"
#include "model/xml/common/XmlDocumentText.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/devices/AmbientXmlSerializer.h"
#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/devices/MonitorTestXmlSerializer.h"
#include "model/xml/devices/SoundMaskEQXmlSerializer.h"
#include "model/xml/faults/FaultDescriptionManagerXmlSerializer.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "model/xml/templates/MicM33TemplateXmlSerializer.h"
#include "model/xml/templates/TouchMicTemplateXmlSerializer.h"

#include <QByteArray>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Repositories {

namespace {

using ConfigurationObjects::Interfaces::IModelParser;
using Document = JolUnpacker::Document;

/// What the steps of one reading share: the new root, and the root document's record with the
/// serializer over it (the side documents of the root are read into the same record).
struct Unpacking {
    std::shared_ptr<ConfigurationObjects::Morv> Root = std::make_shared<ConfigurationObjects::Morv>();
    Model::Morv Record;
    // Declared after Record because members are initialised in that order, and the serializer is
    // built over the record.
    Model::Serialization::MorvXmlSerializer Serializer{Record};
};

/// Paths are matched with one kind of separator.
QString withBackslashes(QString path) { return path.replace(u'/', u'\\'); }

// Prints an element back to UTF-8 text, without added indentation, for the serializer's
// side-document loaders, which are handed text where LoadXml is handed a node.
QByteArray textOf(pugi::xml_node element)
{
    struct Collect : pugi::xml_writer {
        QByteArray text;
        // pugixml may deliver the output in several pieces, so each is appended.
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), qsizetype(size)); }
    } collect;
    element.print(collect, "", pugi::format_raw, pugi::encoding_utf8);
    return collect.text;
}

/// Applies `record` to `object` when the object reads records of that kind.
template <class Record, class Object>
void applyTo(const std::shared_ptr<Object>& object, const Record& record)
{
    // The cast of a null object is null as well, so an owner that has no such object is passed
    // over like one that does not read this record.
    if (auto* parser = dynamic_cast<IModelParser<Record>*>(object.get()))
        parser->ParseModel(record);
}

// Reads one document into a fresh record. The record's type is whatever the serializer's model()
// returns, less const and reference, so a caller names only the serializer; model() is not called
// for this. The serializer fills the local record, which is then returned by value.
template <class Serializer>
auto readRecord(const Document& document)
{
    std::remove_cvref_t<decltype(std::declval<Serializer&>().model())> record{};
    Serializer reader(record);
    reader.LoadXml(document.Element);
    return record;
}

/// The sound card the root document's devices need: Dante before CobraNet; the switcher and the
/// CobraNet-Dante bridge say nothing about it.
Types::SoundcardTypes soundcardOf(const Model::Morv& record)
{
    using ConfigurationObjects::Devices::Device;
    using Types::DeviceTypes;
    // Both flags are gathered over all devices before choosing, so the order of the devices does
    // not matter.
    bool dante = false;
    bool cobranet = false;
    // A record without a device list counts as an empty one and ends in None.
    for (const auto& device : record.Devices.value_or(QList<Model::Devices::Device>())) {
        if (!device.Type || *device.Type == DeviceTypes::TovekSwitcher || *device.Type == DeviceTypes::AudioBridgeCobranetDante)
            continue;
        dante = dante || Device::DanteDeviceTypes().contains(*device.Type);
        cobranet = cobranet || Device::CobranetDeviceTypes().contains(*device.Type);
    }
    // One Dante and five CobraNet devices give DanteSoundcard8Channel; without the Dante one the
    // answer is CobranetSoundcard8Channel; a switcher alone gives None.
    if (dante)
        return Types::SoundcardTypes::DanteSoundcard8Channel;
    return cobranet ? Types::SoundcardTypes::CobranetSoundcard8Channel : Types::SoundcardTypes::None;
}

// Has to run before the other steps: templates, zones and devices are looked up in the root that
// this fills.
void applyRoot(Unpacking& u, const Document& document)
{
    u.Serializer.LoadXml(document.Element);
    // Before the record: the Dante module lists and the remote transports follow the sound card.
    u.Root->SetSoundcardType(soundcardOf(u.Record));
    u.Root->ParseModel(u.Record);
}

// Reads into the record that the root document already filled, then has the root take over the
// groups from it. The tone schedules and the logins follow the same two steps.
void applyGroups(Unpacking& u, const Document& document)
{
    u.Serializer.LoadGroupXML(textOf(document.Element));
    u.Root->ParseGroupsModel(u.Record);
}

void applyToneSchedules(Unpacking& u, const Document& document)
{
    u.Serializer.LoadToneScheduleXML(textOf(document.Element));
    u.Root->ParseToneScheduleModel(u.Record);
}

void applyMicPasswords(Unpacking& u, const Document& document)
{
    u.Serializer.LoadMicPasswordXML(textOf(document.Element));
    u.Root->ParseMicPasswordsModel(u.Record);
}

void applyFaults(Unpacking& u, const Document& document)
{
    const auto record = readRecord<Model::Serialization::FaultDescriptionManagerXmlSerializer>(document);
    // FaultManager() gives a plain pointer, so the cast is made here instead of through applyTo,
    // which takes a shared one.
    if (auto* parser = dynamic_cast<IModelParser<Model::FaultDescriptionManager>*>(u.Root->FaultManager()))
        parser->ParseModel(record);
}

/// Applies a template record to the template of the same ID in `templates`, when there is one.
template <class Record, class Templates>
void applyToTemplate(const Templates& templates, const Record& record)
{
    // The search ends at the first template with the ID. A record whose ID is not among the root's
    // templates changes nothing, and no template is created for it.
    for (const auto& item : templates) {
        if (item && item->ID() == record.ID) {
            applyTo(item, record);
            return;
        }
    }
}

void applyTouchTemplate(Unpacking& u, const Document& document)
{
    applyToTemplate(u.Root->TouchMicTemplates(), readRecord<Model::Serialization::MicTemplates::TouchMicTemplateXmlSerializer>(document));
}

void applyM33Template(Unpacking& u, const Document& document)
{
    applyToTemplate(u.Root->MicTemplatesM33(), readRecord<Model::Serialization::MicTemplates::MicM33TemplateXmlSerializer>(document));
}

void applyAmbient(Unpacking& u, const Document& document)
{
    using ConfigurationObjects::Devices::Ambient::AmbientBase;
    using ConfigurationObjects::Devices::Ambient::Interfaces::IAmbientOwner;
    const auto record = readRecord<Model::Serialization::Devices::AmbientXmlSerializer>(document);
    // The document's path only selects the kind; which zone gets the settings is decided by the
    // two IDs inside the record.
    const auto zone = ZoneLookup::ZoneOf<IAmbientOwner>(*u.Root, record.ParentDeviceID, record.ParentZoneID);
    // Passed over without an error when the zone is not found, has no ambient object, or has one
    // that is not an AmbientBase.
    if (const auto ambient = zone ? std::dynamic_pointer_cast<AmbientBase>(zone->Ambient()) : nullptr)
        ambient->ParseModel(record);
}

void applyEq(Unpacking& u, const Document& document)
{
    using ConfigurationObjects::Devices::EQ::Interfaces::IEQOwner;
    const auto record = readRecord<Model::Serialization::EQXmlSerializer>(document);
    if (const auto zone = ZoneLookup::ZoneOf<IEQOwner>(*u.Root, record.DeviceID, record.ZoneID))
        applyTo(zone->EQ(), record);
}

void applySoundMask(Unpacking& u, const Document& document)
{
    using ConfigurationObjects::Devices::EQ::Interfaces::ISoundMaskEQOwner;
    const auto record = readRecord<Model::Serialization::SoundMaskEQXmlSerializer>(document);
    // Same lookup as for an EQ, but the zone must be an ISoundMaskEQOwner, and the record goes to
    // its sound-masking EQ, leaving the ordinary one alone.
    if (const auto zone = ZoneLookup::ZoneOf<ISoundMaskEQOwner>(*u.Root, record.DeviceID, record.ZoneID))
        applyTo(zone->SoundMaskingEQ(), record);
}

void applyMonitorTest(Unpacking& u, const Document& document)
{
    using ConfigurationObjects::Devices::Interfaces::IMonitorTestOwner;
    const auto record = readRecord<Model::Serialization::Devices::MonitorTestXmlSerializer>(document);
    // The cast gives null both for an unknown device ID and for a device that owns no monitor
    // test; either way the record is dropped.
    if (const auto owner = std::dynamic_pointer_cast<IMonitorTestOwner>(u.Root->DeviceByID(record.DeviceID)))
        applyTo(owner->MonTest(), record);
}

// Touch templates lie below the folder of the other templates, so "C:\Morv\Templates\Touch\4.xml"
// matches both template keys. This text lets the button/LCD kind turn them away; keep it equal to
// the touch kind's key in the table.
const QString TouchTemplates = QStringLiteral("morv\\templates\\touch\\");

bool isNotTouchTemplate(const Document& document) { return !withBackslashes(document.Path).contains(TouchTemplates, Qt::CaseInsensitive); }
// Looks at the file name alone, so a folder called "soundmask" does not count. With its negation
// below it splits the EQ folder in two: each document there goes to exactly one of the two EQ
// kinds.
bool isSoundMask(const Document& document) { return document.Filename.contains(QLatin1String("soundmask"), Qt::CaseInsensitive); }
bool isNotSoundMask(const Document& document) { return !isSoundMask(document); }

/// One kind of document of a backup: how it is found, and what reading it does.
struct DocumentKind {
    // FileName compares the whole file name, PathSegment looks for the key anywhere in the path;
    // both ignore case.
    enum class Match { FileName, PathSegment };
    /// For errors: "the root configuration \"C:\...\morv.xml\": ...".
    const char* What;
    Match By;
    // For PathSegment the key may end without a separator: "morv\montest" matches a folder of that
    // name and also a file such as "morv\montest3.xml".
    const char* Key;
    /// Only the first document of the name is read (the stand-alone documents), or each one.
    bool FirstOnly;
    /// A further condition; none takes every match.
    bool (*Admits)(const Document&);
    // Called once for each document that is left after matching, the condition and FirstOnly.
    void (*Apply)(Unpacking&, const Document&);
};

// In the order they are applied: the root document first, since everything else lands on what
// it defines.
const DocumentKind DocumentKinds[] = {
    {"the root configuration", DocumentKind::Match::FileName, "morv.xml", true, nullptr, applyRoot},
    {"the user groups", DocumentKind::Match::FileName, "group.xml", true, nullptr, applyGroups},
    {"the tone schedules", DocumentKind::Match::FileName, "toneschedules.xml", true, nullptr, applyToneSchedules},
    {"the paging-station logins", DocumentKind::Match::FileName, "micpassword.xml", true, nullptr, applyMicPasswords},
    {"the fault supervision", DocumentKind::Match::FileName, "systemsupervisionconfig.xml", true, nullptr, applyFaults},
    {"the touch template", DocumentKind::Match::PathSegment, "morv\\templates\\touch\\", false, nullptr, applyTouchTemplate},
    {"the button/LCD template", DocumentKind::Match::PathSegment, "morv\\templates\\", false, isNotTouchTemplate, applyM33Template},
    {"the ambient-noise settings", DocumentKind::Match::PathSegment, "morv\\ambient\\", false, nullptr, applyAmbient},
    {"the EQ", DocumentKind::Match::PathSegment, "morv\\eq\\", false, isNotSoundMask, applyEq},
    {"the sound-masking EQ", DocumentKind::Match::PathSegment, "morv\\eq\\", false, isSoundMask, applySoundMask},
    {"the monitor test", DocumentKind::Match::PathSegment, "morv\\montest", false, nullptr, applyMonitorTest},
};

// Gives the documents of one kind in the order the backup holds them; an empty list when it has
// none, which is no error.
QList<Document> documentsOf(const DocumentKind& kind, const QList<Document>& documents)
{
    const QString key = QLatin1String(kind.Key);
    QList<Document> found;
    if (kind.By == DocumentKind::Match::PathSegment) {
        found = JolUnpacker::PullDocuments(documents, key);
    } else {
        for (const Document& document : documents) {
            if (document.Filename.compare(key, Qt::CaseInsensitive) == 0)
                found.append(document);
        }
    }
    if (kind.Admits)
        found.removeIf([&kind](const Document& document) { return !kind.Admits(document); });
    // Cut only after the condition has been applied, so the one that stays is the first admitted
    // document, not merely the first match.
    if (kind.FirstOnly && found.size() > 1)
        found = found.first(1);
    return found;
}

} // namespace

// Element is only a handle into the parsed tree. Owner shares that tree, so a Document can be read
// for as long as it exists, even after the list it came from is gone.
JolUnpacker::Document::Document(QString path, pugi::xml_node element, std::shared_ptr<const pugi::xml_document> owner)
    : Path(std::move(path)), Element(element), Owner(std::move(owner))
{
    // Either separator may occur, and the later one counts: "backup/morv\group.xml" gives
    // "group.xml". Without any, both searches give -1 and the whole path is the file name. `Path`
    // is read here because the parameter has been moved from.
    const qsizetype slash = std::max(Path.lastIndexOf(u'/'), Path.lastIndexOf(u'\\'));
    Filename = slash < 0 ? Path : Path.mid(slash + 1);
}

QList<JolUnpacker::Document> JolUnpacker::GenerateDocuments(QByteArrayView text)
{
    auto parsed = std::make_shared<pugi::xml_document>(Model::Serialization::XmlDocumentText::Parse(text, "The configuration backup"));
    const pugi::xml_node backup = parsed->document_element();
    if (!backup)
        throw Model::Serialization::XmlReadError(QStringLiteral("The configuration backup holds no element"));
    // One shared owner for all documents: the tree is freed when the last of them goes.
    const std::shared_ptr<const pugi::xml_document> owner = parsed;
    QList<Document> documents;
    qsizetype position = 0;
    // Only direct children named "document" are read and other elements are ignored, so a backup
    // without any gives an empty list.
    for (pugi::xml_node node = backup.child("document"); node; node = node.next_sibling("document")) {
        ++position;
        // A missing attribute reads as an empty path, which matches no kind in the table.
        const QString path = QString::fromUtf8(node.attribute("path").value());
        pugi::xml_node element;
        int elements = 0;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            // Text and comments between the tags are not counted. The first element is kept, but
            // the loop runs on so that the error can state the full number.
            if (child.type() == pugi::node_element && elements++ == 0)
                element = child;
        }
        // Both an empty `document` and one with two elements end the reading here. Positions count
        // from 1, and the path is cut to 200 characters to keep the message short.
        if (elements != 1)
            throw Model::Serialization::XmlReadError(QStringLiteral("`document` #%1 (path \"%2\") holds %3 elements, not one")
                                                         .arg(position)
                                                         .arg(path.left(200))
                                                         .arg(elements));
        documents.append(Document(path, element, owner));
    }
    return documents;
}

QList<JolUnpacker::Document> JolUnpacker::PullDocuments(const QList<Document>& documents, const QString& segment)
{
    // Both sides are brought to backslashes, so "C:/Morv/EQ/1.xml" is found by "morv\eq\" and a
    // caller may write the segment either way.
    const QString wanted = withBackslashes(segment);
    QList<Document> found;
    for (const Document& document : documents) {
        if (withBackslashes(document.Path).contains(wanted, Qt::CaseInsensitive))
            found.append(document);
    }
    return found;
}

std::shared_ptr<ConfigurationObjects::Morv> JolUnpacker::GetConfigSystem(QByteArrayView text)
{
    const QList<Document> documents = GenerateDocuments(text);
    Unpacking unpacking;
    // The outer loop goes by kind, not by document: the root document is applied first even when
    // it stands last in the backup.
    for (const DocumentKind& kind : DocumentKinds) {
        for (const Document& document : documentsOf(kind, documents)) {
            try {
                kind.Apply(unpacking, document);
            } catch (const std::exception& error) {
                // Adds which document failed to the reason. The three texts go into one arg()
                // call, which fills all places at once, so a "%3" inside a path stays as it is.
                throw Model::Serialization::XmlReadError(QStringLiteral("%1 \"%2\": %3")
                                                             .arg(QLatin1String(kind.What), document.Path.left(200),
                                                                  QString::fromUtf8(error.what())));
            }
        }
    }
    // Reached only when every step succeeded; after an exception the half-filled root is given up
    // with `unpacking`.
    return unpacking.Root;
}

} // namespace Repositories
