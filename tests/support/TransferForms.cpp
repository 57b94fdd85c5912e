/*
 * Sends a site record through its JSON or XML form and back, and reports either the record that
 * came back or the reason it was refused. The XML route prints several documents, checks each with
 * a strict parser, reads them back and merges the results into one record. All steps of a run
 * share one Outcome, and its first read problem stops the later reads. Since XML does not keep
 * list order and some absent lists, xmlForm computes the record to expect from that route.
 */
#include "support/TransferForms.h"

#include "support/RecordDifference.h"

#include "model/json/Json.h"
#include "model/xml/common/ArgumentError.h"
#include "model/xml/common/XmlDocumentText.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriteError.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/devices/DeviceXmlSerializer.h"
#include "model/xml/devices/MonitorTestXmlSerializer.h"
#include "model/xml/faults/FaultDescriptionManagerXmlSerializer.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "model/xml/templates/MicM33TemplateXmlSerializer.h"

#include <QXmlStreamReader>
#include <algorithm>

namespace TransferForms {

using namespace Model;
using Model::Serialization::ArgumentError;
using Model::Serialization::MorvXmlSerializer;
using Model::Serialization::XmlDocumentText;
using Model::Serialization::XmlReadError;
using Model::Serialization::XmlWriteError;
using Model::Serialization::FaultDescriptionManagerXmlSerializer;
using X = Model::Serialization::XmlValues;
using DeviceXml = Model::Serialization::Devices::DeviceXmlSerializer;
using MonitorTestXml = Model::Serialization::Devices::MonitorTestXmlSerializer;
using ButtonTemplateXml = Model::Serialization::MicTemplates::MicM33TemplateXmlSerializer;

namespace {

// An absent list stays absent. The sort is stable, so items with the same key keep their order:
// IDs 3, 1, 1 become 1, 1, 3 with the two 1s as they stood.
template <class T, class Key> void sortBy(std::optional<QList<T>>& list, Key key)
{
    if (list)
        std::ranges::stable_sort(*list, {}, key);
}

constexpr auto byID = [](const auto& item) { return item.ID; };

// Prints a document, has a strict parser read it, and hands it to `read`.
template <class Read> void carry(const pugi::xml_document& document, Outcome& outcome, Read read)
{
    // After one problem the remaining documents are not read, so the first message is the one that
    // is kept.
    if (!outcome.refusedOnRead.isEmpty() || !outcome.strictParserProblem.isEmpty())
        return;
    const QByteArray text = X::ToXmlText(document.document_element());
    if (const QString problem = strictXmlProblem(text); !problem.isEmpty()) {
        outcome.strictParserProblem = QString::fromUtf8(document.document_element().name()) + QStringLiteral(": ") + problem;
        return;
    }
    // An ArgumentError from the reader counts as a read refusal here. The same type thrown while a
    // document is built arises before carry is entered, as its argument, and so reaches the
    // handlers of throughXml as a write refusal. Documents are therefore still built after a read
    // has failed.
    try {
        read(text);
    } catch (const XmlReadError& error) {
        outcome.refusedOnRead = error.message();
    } catch (const ArgumentError& error) {
        outcome.refusedOnRead = error.message();
    }
}

// Strips what only the device messages carry, so that a device from a message can be compared with
// the one from the root document. It works on its own copy, and the caller's device stays whole.
Model::Devices::Device withoutZoneDocuments(Model::Devices::Device device)
{
    if (device.Zones)
        for (Zone& zone : *device.Zones) {
            zone.Eq.reset();
            zone.SoundMaskEq.reset();
            zone.Ambient.reset();
        }
    device.MonitorTest.reset();
    return device;
}

} // namespace

QString strictXmlProblem(QByteArrayView text)
{
    // atEnd also turns true on an error, so the loop stops at the first fault and hasError tells
    // the two endings apart. Text that breaks off early, or is empty, counts as an error too.
    QXmlStreamReader reader(QByteArray(text.data(), text.size()));
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return QString();
    return QStringLiteral("line %1, column %2: %3").arg(reader.lineNumber()).arg(reader.columnNumber()).arg(reader.errorString());
}

Outcome throughJson(const Morv& site)
{
    Outcome outcome;
    QByteArray text;
    try {
        text = Json::Write(site);
    } catch (const Json::JsonError& error) {
        // Without text there is nothing to read, so a refused write ends the trip here.
        outcome.refusedOnWrite = error.message();
        return outcome;
    }
    try {
        outcome.record = Json::Read<Morv>(text);
    } catch (const Json::JsonError& error) {
        outcome.refusedOnRead = error.message();
    }
    return outcome;
}

Morv xmlForm(const Morv& site)
{
    Morv m = site;
    // The root reader gathers these from anywhere in the document, so a list it finds no item of
    // reads as empty, never as absent.
    const auto present = [](auto& list) {
        if (!list)
            list.emplace();
    };
    // Takes, Chimes, TelephonePrompts, Languages and the two microphone template lists are sorted
    // below but not filled in here, so they stay absent when the site has none.
    present(m.DayNightSchedule);
    present(m.TelephoneTemplates);
    present(m.AlertImageCategories);
    present(m.AlertImages);
    present(m.Controllers);
    present(m.AnnouncementClasses);
    present(m.ZoneGroups);
    present(m.Events);
    present(m.GlobalActions);
    present(m.EmailLists);
    present(m.Actions);
    present(m.Devices);
    present(m.ScheduledActions);
    if (m.Actions)
        m.Actions->removeIf([](const MorvAction& action) {
            // An action of type Unused is kept only when its input is one of these two touch
            // stations; with other inputs it is not expected back.
            return action.Type == Types::ActionTypes::Unused && action.InputType != Types::DeviceTypes::TouchStationM61
                   && action.InputType != Types::DeviceTypes::NomraTouchStation;
        });
    sortBy(m.Takes, byID);
    sortBy(m.Chimes, byID);
    sortBy(m.TelephonePrompts, byID);
    sortBy(m.Languages, [](const LanguageEntry& language) { return language.QIVCode; });
    sortBy(m.DayNightSchedule, [](const DayNightEntry& entry) { return int(entry.WeekDay); });
    sortBy(m.Controllers, byID);
    sortBy(m.AnnouncementClasses, byID);
    sortBy(m.MicM33Templates, byID);
    sortBy(m.TelephoneTemplates, byID);
    sortBy(m.AlertImageCategories, byID);
    sortBy(m.AlertImages, byID);
    sortBy(m.EmailLists, byID);
    sortBy(m.Devices, byID);
    sortBy(m.Actions, byID);
    sortBy(m.ZoneGroups, byID);
    sortBy(m.Events, byID);
    sortBy(m.GlobalActions, byID);
    sortBy(m.ScheduledActions, byID);
    sortBy(m.TouchMicTemplates, byID);
    if (m.Devices)
        for (auto& device : *m.Devices) {
            sortBy(device.AudioFeeds, [](const AudioFeed& feed) { return feed.DeviceIndex; });
            if (device.NoiseSensorGroups)
                for (auto& group : *device.NoiseSensorGroups) {
                    // Sorting has to come before the cut, so that the lowest IDs survive and not
                    // the first listed: ten sensors listed from 10 down to 1 leave 1 to 8.
                    sortBy(group.Sensors, [](const NoiseSensor& sensor) { return sensor.ID; });
                    if (group.Sensors && group.Sensors->size() > 8) // a group has eight inputs
                        group.Sensors->resize(8);
                }
            if (device.MonitorTest && device.MonitorTest->TestRuns)
                for (auto& run : *device.MonitorTest->TestRuns)
                    sortBy(run.Measurements, [](const Devices::MonitorTestMeasurement& m) { return m.ZoneId; });
        }
    // A day goes only when all three of its lists are absent or empty. The outer list stays, so
    // one that held nothing but such days ends up empty, not absent.
    if (m.ToneScheduleDays)
        m.ToneScheduleDays->removeIf([](const ToneSchedules::DaySchedule& day) {
            const auto empty = [](const auto& list) { return !list || list->isEmpty(); };
            return empty(day.DayTemplates) && empty(day.Tones) && empty(day.ToneEvents);
        });
    return m;
}

Outcome throughXml(const Morv& site)
{
    Outcome outcome;
    try {
        const MorvXmlSerializer writer(site);
        Morv read;
        MorvXmlSerializer reader(read);
        carry(writer.BuildXml(), outcome, [&](const QByteArray& text) { reader.LoadXmlText(text); });
        if (site.UserGroups)
            carry(writer.BuildGroupXML(), outcome, [&](const QByteArray& text) { reader.LoadGroupXML(text); });
        if (site.MicPasswords)
            carry(writer.BuildMicPasswordXML(), outcome, [&](const QByteArray& text) { reader.LoadMicPasswordXML(text); });
        if (site.ToneTemplates || site.ToneScheduleDays) {
            // The schedule is read into a record of its own, and only the lists the site has are
            // taken over. A site with templates but no days thus keeps what the root document gave
            // for its days.
            Morv tones;
            carry(writer.BuildToneScheduleXML(), outcome,
                  [&](const QByteArray& text) { MorvXmlSerializer(tones).LoadToneScheduleXML(text); });
            if (site.ToneTemplates)
                read.ToneTemplates = tones.ToneTemplates;
            if (site.ToneScheduleDays)
                read.ToneScheduleDays = tones.ToneScheduleDays;
        }
        if (site.FaultDescriptionManager) {
            FaultDescriptionManagerXmlSerializer faultReader;
            carry(FaultDescriptionManagerXmlSerializer(*site.FaultDescriptionManager).BuildXml(), outcome,
                  [&](const QByteArray& text) {
                      faultReader.LoadXml(XmlDocumentText::Parse(text, "the fault descriptions").document_element());
                  });
            read.FaultDescriptionManager = faultReader.model();
        }
        // The devices as the device-configuration messages carry them, with their zones'
        // documents and their monitor tests; the root document's devices must be the same
        // without those.
        if (site.Devices && read.Devices && !site.Devices->isEmpty()) {
            // A sorted copy puts the messages in ID order, which the comparison below needs, as it
            // pairs them with the root document's devices by index.
            auto devices = site.Devices;
            sortBy(devices, byID);
            QList<Model::Devices::Device> messages;
            for (const Model::Devices::Device& device : *devices) {
                Model::Devices::Device& message = messages.emplace_back();
                carry(DeviceXml(device).BuildXml(true), outcome, [&](const QByteArray& text) {
                    DeviceXml(message).LoadXml(XmlDocumentText::Parse(text, "the device").document_element());
                });
                // The monitor test travels in a document of its own and is placed into the device
                // that was just read.
                if (device.MonitorTest)
                    carry(MonitorTestXml(*device.MonitorTest).BuildXml(), outcome,
                          [&](const QByteArray& text) {
                              MonitorTestXml(message.MonitorTest.emplace())
                                  .LoadXml(XmlDocumentText::Parse(text, "the monitor test").document_element());
                          });
            }
            // After a failed read some messages may be unfilled, so they are compared only when
            // everything was read. The number in the text counts from 1 in ID order, and with
            // several differences the last one is reported.
            if (outcome.refusedOnRead.isEmpty() && outcome.strictParserProblem.isEmpty()) {
                for (qsizetype i = 0; i < messages.size() && i < read.Devices->size(); ++i)
                    if (TestSupport::firstDifference(withoutZoneDocuments(messages[i]), withoutZoneDocuments((*read.Devices)[i])))
                        outcome.refusedOnRead = QStringLiteral("device #%1 reads differently from the root document and from its message").arg(i + 1);
                read.Devices = std::move(messages);
            }
        }
        if (site.MicM33Templates && read.MicM33Templates) {
            auto templates = site.MicM33Templates;
            sortBy(templates, byID);
            QList<Model::MicTemplates::MicM33Template> full;
            for (const auto& buttonTemplate : *templates) {
                auto& copy = full.emplace_back();
                carry(ButtonTemplateXml(buttonTemplate).BuildXml(), outcome,
                      [&](const QByteArray& text) {
                          ButtonTemplateXml(copy).LoadXml(XmlDocumentText::Parse(text, "the template").document_element());
                      });
            }
            // The templates from their own documents replace those of the root document, again in
            // ID order.
            read.MicM33Templates = std::move(full);
        }
        // A record is handed over only when no document was refused, so a partly filled one never
        // gets out.
        if (outcome.refusedOnRead.isEmpty() && outcome.strictParserProblem.isEmpty())
            outcome.record = std::move(read);
    } catch (const XmlWriteError& error) {
        outcome.refusedOnWrite = error.message();
    } catch (const ArgumentError& error) { // a name made from data that is no XML name
        outcome.refusedOnWrite = error.message();
    }
    return outcome;
}

} // namespace TransferForms
