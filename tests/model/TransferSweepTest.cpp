// Every field of a site set to every hostile value of its type, carried through both transfer
// forms: each must come back unchanged or be refused by the writer, naming the field.
#include "model/json/Json.h"
#include "model/xml/common/ArgumentError.h"
#include "model/xml/common/XmlTextElement.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/common/XmlWriteError.h"
#include "model/xml/devices/DeviceXmlSerializer.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "support/ConfigurationFixture.h"
#include "support/DeviceFixtures.h"
#include "support/TemplateFixtures.h"
#include "support/ZoneFamilyFixtures.h"
#include "support/HostileValues.h"
#include "support/RecordCompare.h"
#include "support/TransferForms.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Model;

namespace {

// Every kind of device, one of most other things.
constexpr ConfigurationFixture::Size smallSite{.controllers = 2, .devices = 10, .zonesPerDevice = 1, .eqBands = 1, .actions = 8,
                                               .events = 1, .scheduledActions = 1, .zoneGroups = 1, .takes = 1, .templates = 1,
                                               .toneDays = 1};

// The small site with one record of every kind in it, each field holding a value.
Morv sweepSite()
{
    Morv site = ConfigurationFixture::build(smallSite);
    // Completed before it is appended, because append() stores a copy and later changes to `full`
    // would not reach the site. Replacing the first zone requires the device fixture to bring at
    // least one.
    Devices::Device full = DeviceFixtures::fullDevice();
    // The full device gets the ID 100 and the three templates below 50, in place of whatever their
    // fixtures give; the lists they join can already hold records with IDs of their own.
    full.ID = 100;
    full.MonitorTest = ZoneFamilyFixtures::monitorTest();
    full.VisScreens = QList<VisScreen>{ZoneFamilyFixtures::screen()};
    full.NoiseSensorGroups = QList<NoiseSensorGroup>{ZoneFamilyFixtures::sensorGroup()};
    (*full.Zones)[0] = ZoneFamilyFixtures::zone();
    site.Devices->append(full);
    auto buttons = TemplateFixtures::micM33Template();
    buttons.ID = 50;
    site.MicM33Templates->append(buttons);
    auto touch = TemplateFixtures::touchTemplate();
    touch.ID = 50;
    site.TouchMicTemplates->append(touch);
    auto phone = TemplateFixtures::telephoneTemplate();
    phone.ID = 50;
    site.TelephoneTemplates->append(phone);
    site.SipConfiguration = TemplateFixtures::trunk();
    site.ToneTemplates->append(TemplateFixtures::toneTemplate());
    site.ToneScheduleDays->append(TemplateFixtures::daySchedule());
    site.FaultDescriptionManager = TemplateFixtures::faultManager();
    return site;
}

// What the XML documents change on purpose (the controller's layouts say so); anything else that changes
// is a fault. Matched against "Field.Path = value" with the list indexes left out.
struct Deliberate {
    // Searched for in the key, so the leading ^ is what ties a pattern to the start of the path. A
    // pattern may go on past ` = ` to excuse some values of a field and not others.
    const char* where; // a regular expression
    const char* why;
};

// The first matching entry wins, so the two general ones at the top also count blank texts and
// empty lists of fields that have an entry further down. `ZoneGroups.ID = -` excuses negative IDs
// alone, while `ScheduledActions.Interval = ` excuses any XML change of that field, a new fault
// included; a pattern should be as narrow as the change it describes.
const Deliberate deliberateChanges[] = {
    {R"re(^[^=]* = "(|\s+|\\u000b\\u000c)"$)re",
     "a text that is empty or only white space is left out where the element writes it "
     "only when not blank, and reads back absent"},
    {R"re(^[^=]* = \[\]$)re", "an empty list of IDs or texts is joined into an empty text, "
                          "which is not written, and reads back absent"},
    {R"re(^ScheduledActions\.(Start|Stop)(Date|Time) = )re",
     "the scheduled action's dates and times travel in the en-US general form, to the second and without the kind"},
    {R"re(^ScheduledActions\.Interval = )re",
     "an interval travels as whole minutes when it lies within 0.001 of one, otherwise as minus the seconds with "
     "the fraction dropped; the reader keeps that number"},
    {R"re(^(ToneScheduleDays\.Date|ToneScheduleDays\.ToneEvents\.DateAndTime|Devices\.Zones\.SoundMaskEq\.GainRampEnd) = )re",
     "tone-schedule dates and the sound-masking ramp end travel as MM/dd/yyyy HH:mm:ss, to the second and "
     "without the kind"},
    {R"re(^Devices\.Zones\.LevelsDictionary\.CurrentValue = )re",
     "a zone level is read as a whole number; any other text reads as 0"},
    {R"re(^(Devices\.Zones\.FaultTriggerKeys\.DeviceID|FaultDescriptionManager\.\w+\.FaultDeviceID) = 0$)re",
     "the local controller's device 2147483647 travels as 0, so a 0 reads back as 2147483647"},
    {R"re(^AnnouncementClasses\.ID = )re", "an announcement's ID is read only from 0 to 255, anything else as 0"},
    {R"re(^ZoneGroups\.ID = -)re", "a zone group with a negative ID reads as an empty record"},
    {R"re(^Actions\.(ZoneGroupIDs|TakeIDs) = \[0\]$)re", "zone-group and take IDs of 0 (and repeated zone groups) are left out"},
    {R"re(^Actions\.DestinationType = )re", "the destinations are written for their destination type only"},
    {R"re(^Devices\.ButtonActions\.(ActionType|NumbersToDial|GlobalActionID|ActiveState) = )re",
     "an intercom button writes the attributes of its own action type only"},
    {R"re(^Devices\.SipExtensions\.HasAction = false$)re", "a SIP extension writes its action only when it has one"},
    {R"re(^Devices\.SubUnits\.SubUnitType = )re", "only Dante sub-units are written, as modules that read back as \"dante\""},
    {R"re(^Devices\.AlertImageToDirection = )re", "an alert-image entry writes an absent direction as an empty one"},
    {R"re(^Devices\.VisScreens\.AlertImageCategoryTo(ImageID|ImageUri) = )re",
     "a screen writes an image path only beside an image ID of the same category"},
    {R"re(^Devices\.Zones\.Ambient\.NoiseSensorIPs = )re",
     "the sensor addresses are one comma-joined text, read back split at every comma"},
    {R"re(^MicPasswords\.PhoneNumbers = )re", "caller IDs are written without leading and trailing white space"},
    {R"re(^Controllers\.IsMe = false$)re", "the remote form of a controller leaves out the local controller's settings"},
    {R"re(^TouchMicTemplates\.Pages\.\w+\.ObjectTypeName = )re", "a page object's type name is fixed by its kind"},
};

} // namespace

// Changes one field at a time: reducedTo() gives the starting site for a field, set() puts in its
// k-th value, and both forms are run. Problems are first gathered as text and then sorted into
// explained changes and faults, so one run reports them all.
TEST(TransferSweep, EveryFieldEveryHostileValue)
{
    const Morv site = sweepSite();
    const auto fields = HostileValues::fieldsOf(site);
    QStringList findings;
    int cases = 0;
    for (auto field : fields) {
        const Morv reduced = HostileValues::reducedTo(site, field);
        // Has no upper bound of its own: set() returns an empty description once `k` is past the
        // field's last value. Each value goes into a new copy of `reduced`, so values do not pile
        // up.
        for (qsizetype k = 0;; ++k) {
            Morv changed = reduced;
            const QString what = HostileValues::set(changed, field, k);
            if (what.isEmpty())
                break;
            ++cases;
            // Also parsed further down, where it is matched against the table once its indexes are
            // taken out, so the form "path = value" and the patterns belong together.
            const QString where = field.path + QStringLiteral(" = ") + what;
            const auto json = TransferForms::throughJson(changed);
            if (json.refused()) {
                // A JSON refusal counts as correct only if it mentions the field's name. Otherwise
                // it becomes a finding that no table entry can excuse, because only XML changes
                // are looked up there.
                if (!json.refusedOnWrite.contains(field.name))
                    findings.append(QStringLiteral("json refused without naming the field: %1: %2").arg(where, json.refusedOnWrite));
            } else if (!json.refusedOnRead.isEmpty()) {
                findings.append(QStringLiteral("json written, then refused: %1: %2").arg(where, json.refusedOnRead));
            } else {
                // Reached only when neither writing nor reading was refused, so there is a record
                // to dereference.
                const auto same = TestSupport::RecordsEqual(changed, *json.record);
                if (!same)
                    findings.append(QStringLiteral("json changed: %1: %2").arg(where, QString::fromStdString(same.message())));
            }
            const auto xml = TransferForms::throughXml(changed);
            if (xml.refused())
                continue;
            if (!xml.strictParserProblem.isEmpty())
                findings.append(QStringLiteral("xml not XML 1.0: %1: %2").arg(where, xml.strictParserProblem));
            else if (!xml.refusedOnRead.isEmpty())
                findings.append(QStringLiteral("xml written, then refused: %1: %2").arg(where, xml.refusedOnRead));
            else {
                const auto same = TestSupport::RecordsEqual(TransferForms::xmlForm(changed), *xml.record);
                if (!same)
                    findings.append(QStringLiteral("xml changed: %1: %2").arg(where, QString::fromStdString(same.message())));
            }
        }
    }
    qInfo("%d fields, %d cases, %lld findings", int(fields.size()), cases, qint64(findings.size()));
    QStringList faults;
    QMap<int, int> used;
    for (const QString& finding : findings) {
        // "xml changed: Devices[0].Zones[1].X = value: ..." as "Devices.Zones.X = value"
        static const QRegularExpression head(QStringLiteral("^xml changed: (.*?): records differ"));
        // Only a finding that starts with `xml changed: ` and goes on to `: records differ` gives
        // a key. The second part comes from the message of RecordsEqual(), so rewording that
        // message would turn the deliberate changes into faults.
        const auto match = head.match(finding);
        QString key = match.hasMatch() ? match.captured(1) : QString();
        // Takes out a bracket only when a dot, an equals sign or a space follows, which spares a
        // list given as the value: `Actions[3].ZoneGroupIDs = [0]` becomes `Actions.ZoneGroupIDs =
        // [0]`, and the pattern for `[0]` can still match.
        key.replace(QRegularExpression(QStringLiteral("\\[[^\\]]*\\](?=[.= ])")), QString());
        int rule = -1;
        // An empty key skips the search and leaves the rule at -1, so JSON findings, documents
        // that are not XML 1.0 and refusals on reading end up among the faults.
        for (int i = 0; i < int(std::size(deliberateChanges)) && !key.isEmpty(); ++i)
            if (QRegularExpression(QString::fromUtf8(deliberateChanges[i].where)).match(key).hasMatch()) {
                rule = i;
                break;
            }
        if (rule < 0)
            faults.append(finding);
        else
            ++used[rule];
    }
    // QMap goes through its keys in order, so the reasons appear in table order. An entry that
    // covered nothing is not printed, which shows when it may no longer be needed.
    for (auto it = used.cbegin(); it != used.cend(); ++it)
        qInfo("%4d changed on purpose: %s", it.value(), deliberateChanges[it.key()].why);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST(TransferSweep, TheSiteItselfRoundTrips)
{
    const Morv site = sweepSite();
    const auto json = TransferForms::throughJson(site);
    // Stops the test when there is no record, as the next line dereferences it. Both messages are
    // printed because either writing or reading may have failed.
    ASSERT_TRUE(json.record) << json.refusedOnWrite.toStdString() << json.refusedOnRead.toStdString();
    EXPECT_TRUE(TestSupport::RecordsEqual(site, *json.record));
    const auto xml = TransferForms::throughXml(site);
    ASSERT_TRUE(xml.record) << xml.refusedOnWrite.toStdString() << xml.refusedOnRead.toStdString() << xml.strictParserProblem.toStdString();
    EXPECT_TRUE(TestSupport::RecordsEqual(TransferForms::xmlForm(site), *xml.record));
}

namespace {

// What a writer gives: its text, or the type and text of its refusal.
template <class Write> std::string outcomeOf(Write write)
{
    // Makes a result and a refusal comparable as strings. The prefix keeps a text from equalling a
    // refusal, and since it names the exception's type, the same message thrown as the other type
    // counts as a difference. Other exceptions pass through.
    try {
        return "text: " + write().toStdString();
    } catch (const Serialization::XmlWriteError& error) {
        return "XmlWriteError: " + error.message().toStdString();
    } catch (const Serialization::ArgumentError& error) {
        return "ArgumentError: " + error.message().toStdString();
    }
}

} // namespace

// The root document is printed straight to text where it can be; every field at every hostile
// value gives the same bytes as the document built and printed, or the same first refusal. So
// does a device with its zones' documents, which only the device-configuration message carries.
TEST(TransferSweep, TheTextWriterPrintsWhatTheDocumentPrints)
{
    using Serialization::MorvXmlSerializer;
    using Serialization::Devices::DeviceXmlSerializer;
    using X = Serialization::XmlValues;
    const Morv site = sweepSite();
    const auto fields = HostileValues::fieldsOf(site);
    int cases = 0;
    int refusals = 0;
    for (auto field : fields) {
        const Morv reduced = HostileValues::reducedTo(site, field);
        for (qsizetype k = 0;; ++k) {
            Morv changed = reduced;
            const QString what = HostileValues::set(changed, field, k);
            if (what.isEmpty())
                break;
            ++cases;
            // The document built and printed is the reference. The temporary document lives until
            // the end of the full expression, long enough to print its root element; an element
            // kept beyond that would point into a destroyed document.
            const std::string printed = outcomeOf([&] { return X::ToXmlText(MorvXmlSerializer(changed).BuildXml().document_element()); });
            refusals += printed.starts_with("text: ") ? 0 : 1;
            ASSERT_EQ(outcomeOf([&] { return MorvXmlSerializer(changed).ToXmlText(); }), printed)
                << field.path.toStdString() << " = " << what.toStdString();
            // The comparison per device is made only when the changed field lies in a device; for
            // other fields it would print devices the value did not touch.
            if (!field.path.startsWith(u"Devices["))
                continue;
            for (const auto& device : *changed.Devices) {
                const auto asText = [&] {
                    Serialization::XmlTextOut text;
                    {
                        // The element has a block of its own so that it is destroyed before the
                        // text is taken; whatever its end still writes is then part of the text.
                        Serialization::XmlTextElement element(text, "device");
                        // The `true` has to match the one given to BuildXml() below, or the two
                        // would be asked for different documents.
                        DeviceXmlSerializer(device).WriteXmlText(element, true);
                    }
                    return text.take();
                };
                ASSERT_EQ(outcomeOf(asText), outcomeOf([&] { return X::ToXmlText(DeviceXmlSerializer(device).BuildXml(true).document_element()); }))
                    << field.path.toStdString() << " = " << what.toStdString() << ", device " << device.ID;
            }
        }
    }
    // Guards the test itself: with hardly any refusals, equal outcomes would say little about how
    // the two writers refuse. At least 51 are needed to pass.
    EXPECT_GT(refusals, 50) << "of " << cases << " cases";
}

// Writes the seed inputs of the fuzz targets from the fixture site: realistic documents to start
// from, each below the fuzzers' input limit. Into the folder named by MORV_FUZZ_CORPUS
// (fuzz/corpus) when the records or documents change; into a scratch folder on every other run,
// where it checks that the fixture site still gives seeds the fuzzers take whole.
TEST(FuzzSeeds, GrowFromTheFixtureSite)
{
    // Has to live until the end of the test, because the folder is deleted together with this
    // object.
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = qEnvironmentVariable("MORV_FUZZ_CORPUS", scratch.path());
    // A failed ASSERT in here leaves only the lambda, which has to return nothing for that; the
    // failure is recorded and the test goes on to the next seed.
    const auto write = [&](const char* target, const QString& name, const QByteArray& text) {
        // 65535 bytes pass and 65536 do not. The check comes before the file is opened, so a seed
        // that is too large is not written at all.
        ASSERT_LT(text.size(), 65536) << name.toStdString();
        QDir().mkpath(folder + u'/' + QLatin1String(target));
        QFile file(folder + u'/' + QLatin1String(target) + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    ConfigurationFixture::Size tiny = smallSite;
    tiny.devices = 4;
    tiny.actions = 4;
    const struct {
        const char* name;
        Morv site;
    } sites[] = {{"fixture-small", ConfigurationFixture::build(tiny)},
                 {"fixture", ConfigurationFixture::build(smallSite)},
                 {"every-record", sweepSite()}};
    using Serialization::MorvXmlSerializer;
    using X = Serialization::XmlValues;
    for (const auto& [name, site] : sites) {
        const QString base = QString::fromLatin1(name);
        const QByteArray json = Json::Write(site);
        write("fuzz_json_record", base + QStringLiteral(".json"), json);
        write("fuzz_round_trip", base + QStringLiteral(".json"), json);
        // One serializer gives the root document and the three side documents. All four go to the
        // same target folder, where the suffixes keep them from overwriting one another.
        const MorvXmlSerializer writer(site);
        write("fuzz_root_document", base + QStringLiteral(".xml"), writer.ToXmlText());
        write("fuzz_root_document", base + QStringLiteral("-groups.xml"), X::ToXmlText(writer.BuildGroupXML().document_element()));
        write("fuzz_root_document", base + QStringLiteral("-logins.xml"), X::ToXmlText(writer.BuildMicPasswordXML().document_element()));
        write("fuzz_root_document", base + QStringLiteral("-tones.xml"), X::ToXmlText(writer.BuildToneScheduleXML().document_element()));
    }
}
