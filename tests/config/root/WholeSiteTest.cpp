// A whole fixture site loaded into a root as a load does it (the record and its side parts, the
// built-in defaults, the implied devices, then marked clean) and written back.
#include "config/actions/Event.h"
#include "config/actions/MorvAction.h"
#include "config/actions/MorvTake.h"
#include "config/actions/ZoneGroup.h"
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "config/root/MorvDefaulter.h"
#include "core/Messages.h"
#include "model/json/Json.h"
#include "model/xml/common/XmlValues.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "support/AsTheControllerSendsIt.h"
#include "support/ConfigurationFixture.h"
#include "support/FirstReadAdditions.h"
#include "support/RecordCompare.h"
#include "support/RecordDifference.h"
#include "support/ScriptedDialogHost.h"
#include "support/SiteLoad.h"
#include "support/TaskWait.h"
#include "support/TransferForms.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class WholeSiteTest : public ::testing::Test {
protected:
    WholeSiteTest() { GUI::Messages::SetDialogHost(host); }
    ~WholeSiteTest() override { GUI::Messages::SetDialogHost(nullptr); }

    static std::shared_ptr<ConfigurationObjects::Morv> load(const Model::Morv& record) { return TestSupport::LoadSite(record); }
    static Model::Morv written(ConfigurationObjects::Morv& root) { return TestSupport::WrittenSite(root); }

    /// The site as the controller's data service carries it.
    Model::Morv site()
    {
        const auto carried = TransferForms::throughJson(ConfigurationFixture::build());
        EXPECT_TRUE(carried.record.has_value()) << carried.refusedOnWrite.toStdString() << carried.refusedOnRead.toStdString();
        return carried.record.value_or(Model::Morv{});
    }

    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
};

// Starts from the fixture site as a controller sends it (the fields no kind carries cleared, each
// with its reason), carried in each transfer form, so that what is left is either a first-read
// addition to name or a loss.
TEST_F(WholeSiteTest, ASiteComesBackWithOnlyWhatTheObjectsAdd)
{
    const Model::Morv sent = TestSupport::AsTheControllerSendsIt(ConfigurationFixture::build());
    for (const auto& [form, carried] : {std::pair{"JSON", TransferForms::throughJson(sent)}, std::pair{"XML", TransferForms::throughXml(sent)}}) {
        SCOPED_TRACE(form);
        ASSERT_TRUE(carried.record.has_value()) << carried.refusedOnWrite.toStdString() << carried.refusedOnRead.toStdString();
        const Model::Morv& read = *carried.record;
        auto root = load(read);
        Model::Morv back = written(*root);
        TestSupport::StripFirstReadAdditions(back, read);
        EXPECT_TRUE(TestSupport::RecordsEqual(read, back));
    }
}

// The root document leaves unused actions out but keeps the events' lists of them, so an event
// may name an action that is gone. The defaults of a load then make the telephone interface's
// actions; one that took the named ID was handed to the event by the next load, and its prompting
// destination, which only a telephone interface allows, was dropped by the save after it.
TEST_F(WholeSiteTest, AnActionMadeOnLoadKeepsItsOwnerWhenAnEventNamesAGoneAction)
{
    Model::Morv read;
    Model::Event event;
    event.ID = 1;
    event.Description = QStringLiteral("Evacuate");
    event.ActionIDs = QList<qint32>{1, 2};
    read.Events = QList<Model::Event>{event};
    read.Actions = QList<Model::MorvAction>{};

    auto first = load(read);
    const Model::Morv once = written(*first);
    ASSERT_TRUE(once.Actions && once.Events);
    const auto prompting = std::count_if(once.Actions->begin(), once.Actions->end(), [](const Model::MorvAction& action) {
        return action.DestinationType == Types::ActionDestinationTypes::PromptForAccessCode;
    });
    ASSERT_GT(prompting, 0) << "the defaults make the telephone interface's access-code actions";
    for (const auto& action : *once.Actions)
        EXPECT_FALSE(action.ID == 1 || action.ID == 2) << "action " << action.ID << " took an ID the event names";
    EXPECT_EQ(once.Events->at(0).ActionIDs, event.ActionIDs) << "the event's list is written as read";

    auto second = load(once);
    EXPECT_TRUE(TestSupport::RecordsEqual(once, written(*second)));
}

TEST_F(WholeSiteTest, TheWrittenDocumentIsAFixpoint)
{
    auto first = load(site());
    const Model::Morv once = written(*first);
    auto second = load(once);
    const Model::Morv twice = written(*second);
    EXPECT_TRUE(TestSupport::RecordsEqual(once, twice));
    EXPECT_EQ(Model::Json::Write(once), Model::Json::Write(twice));

    // The documents the console writes for the controller, read into a new root and written
    // again, are the same bytes.
    const auto documents = [](const Model::Morv& record) {
        using X = Model::Serialization::XmlValues;
        const Model::Serialization::MorvXmlSerializer writer(record);
        QList<QByteArray> texts{writer.ToXmlText()};
        for (const auto& document : {writer.BuildGroupXML(), writer.BuildMicPasswordXML(), writer.BuildToneScheduleXML()})
            texts.append(X::ToXmlText(document.document_element()));
        return texts;
    };
    const auto carried = TransferForms::throughXml(once);
    ASSERT_TRUE(carried.record.has_value()) << carried.refusedOnWrite.toStdString() << carried.refusedOnRead.toStdString();
    auto third = load(*carried.record);
    EXPECT_EQ(documents(once), documents(written(*third)));
}

// A site as its documents carry it, loaded, edited as an operator would, checked and written back:
// the record is the read one with exactly those edits, and only the edited objects are dirty.
TEST_F(WholeSiteTest, EditsReachTheRecordAndNothingElseMoves)
{
    using namespace ConfigurationObjects;
    const auto carried = TransferForms::throughXml(ConfigurationFixture::build());
    ASSERT_TRUE(carried.record.has_value()) << carried.refusedOnWrite.toStdString() << carried.refusedOnRead.toStdString();
    // What the objects add on a first read, and what the checks complete (a station's padded
    // CobraNet address), is the other test's subject: start from a site that has been loaded,
    // checked and written once.
    const auto validateAll = [](Morv& site) {
        QStringList failures;
        for (const auto& listed : site.DeviceList()) {
            if (auto full = std::dynamic_pointer_cast<Devices::Device>(listed)) {
                if (const auto result = full->ValidateDevice())
                    failures.append(full->DisplayString() + QStringLiteral(": ") + result->ErrorMessage());
            }
        }
        return failures;
    };
    const auto firstRoot = load(*carried.record);
    validateAll(*firstRoot);
    Model::Morv expected = written(*firstRoot);
    auto root = load(expected);
    ASSERT_FALSE(root->GetIsDirty()) << "a fresh load is clean";
    ASSERT_TRUE(expected.Devices && expected.Events && expected.ZoneGroups && expected.Actions && expected.Takes);
    const auto recordOf = [](auto& records, qint32 id) -> auto& {
        const auto found = std::find_if(records->begin(), records->end(), [id](const auto& r) { return r.ID == id; });
        if (found == records->end())
            throw std::runtime_error("the record holds no object " + std::to_string(id));
        return *found;
    };

    // Rename a device.
    auto device = std::dynamic_pointer_cast<Devices::Device>(root->DeviceList().at(0));
    ASSERT_NE(device, nullptr);
    device->SetDescription(QStringLiteral("Edited device"));
    recordOf(expected.Devices, device->ID()).Description = QStringLiteral("Edited device");

    // Give an ordinary zone group a zone of a device that it does not hold yet.
    std::shared_ptr<ZoneGroup> group;
    for (const auto& item : root->ZoneGroups().items()) {
        if (auto candidate = std::dynamic_pointer_cast<ZoneGroup>(item);
            candidate && std::any_of(expected.ZoneGroups->begin(), expected.ZoneGroups->end(),
                                     [&](const Model::ZoneGroup& r) { return r.ID == candidate->ID(); })) {
            group = candidate;
            break;
        }
    }
    ASSERT_NE(group, nullptr);
    const auto& lastZones = expected.Devices->last().Zones;
    ASSERT_TRUE(lastZones && !lastZones->isEmpty());
    const qint32 addedZone = lastZones->last().Number.value_or(0);
    ASSERT_FALSE(group->ZoneNumbers().contains(addedZone));
    group->AddZone(addedZone);
    auto& groupRecord = recordOf(expected.ZoneGroups, group->ID());
    groupRecord.ZoneNumbers = groupRecord.ZoneNumbers.value_or(QList<qint32>{}) << addedZone;

    // Delete an event with its actions.
    auto event = std::dynamic_pointer_cast<Event>(root->Events().at(0));
    ASSERT_NE(event, nullptr);
    const qint32 eventID = event->ID();
    QSet<qint32> eventActionIDs;
    GUI::ViewModelList removed{event};
    for (const auto& action : event->ActionItems()) {
        eventActionIDs.insert(action->ID());
        removed.append(action);
        root->RemoveAction(action);
    }
    ASSERT_FALSE(eventActionIDs.isEmpty());
    root->RemoveEvent(event);
    expected.Events->removeIf([&](const Model::Event& r) { return r.ID == eventID; });
    expected.Actions->removeIf([&](const Model::MorvAction& r) { return eventActionIDs.contains(r.ID); });

    // Add a recorded message as its page does.
    root->AddTakeCommand().Execute();
    const auto take = std::dynamic_pointer_cast<MorvTake>(root->CurrentlySelectedTake());
    ASSERT_NE(take, nullptr);
    Model::MorvTake takeRecord;
    takeRecord.ID = take->ID();
    takeRecord.Description = QStringLiteral("New Recorded Message");
    takeRecord.FileName = QStringLiteral("TAKE%1.wav").arg(takeRecord.ID, 4, 10, QLatin1Char('0'));
    expected.Takes->append(takeRecord);

    // Give a device's action another entry code, as the action editor's button field does.
    std::shared_ptr<MorvAction> renumbered;
    for (const auto& action : root->ActionList()) {
        auto* owner = dynamic_cast<Devices::Interfaces::IDevice*>(action->Parent());
        if (owner && !owner->IsDefault() && !owner->IsDigitalMicStation() && action->Type() != Types::ActionTypes::Unused) {
            renumbered = action;
            break;
        }
    }
    ASSERT_NE(renumbered, nullptr);
    const qint32 newCode = root->NextEntryCode();
    ASSERT_NE(renumbered->EntryCode(), newCode);
    renumbered->SetButtonNumber(QString::number(newCode));
    recordOf(expected.Actions, renumbered->ID()).EntryCode = newCode;

    const QStringList failures = validateAll(*root);
    // The fixture's touch stations ("Floor n <2>") carry no CobraNet address, and its remote
    // controllers share the local controller's address, which the implied local telephone interface
    // takes: the duplicate-address rule lets that pass for the local controller (ID 1, the negated
    // owner ID) only.
    const QStringList expectedFailures{
        QStringLiteral("Floor 0 <2>: Must provide a CobraNet IP Address"),
        QStringLiteral("Floor 1 <2>: Must provide a CobraNet IP Address"),
        QStringLiteral("Floor 2 <2>: Must provide a CobraNet IP Address"),
        QStringLiteral("Main & <hall> (Telephone Interface): IP Address is duplicate of system: Main & <hall>. Please change the IP address."),
    };
    EXPECT_EQ(failures, expectedFailures) << failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(root->ValidateOutgoing());

    // Exactly the edited objects are dirty, the new take among them, and exactly the removed ones
    // will be deleted on the controller; the root's own mark stays clear (its lists changed, and
    // the removals are its deleted objects).
    const auto names = [](const GUI::ViewModelList& objects) {
        QStringList named;
        for (const auto& object : objects) {
            const auto* base = dynamic_cast<const GUI::QivViewModelBase*>(object.get());
            named.append(QString::fromLatin1(base ? base->metaObject()->className() : "?") + u' '
                         + QString::number(reinterpret_cast<quintptr>(object.get()), 16));
        }
        named.sort();
        return named;
    };
    GUI::ViewModelList dirty;
    for (const auto& object : root->GetDirtyObjects()) {
        if (const auto* base = dynamic_cast<const GUI::QivViewModelBase*>(object.get()); base && base->IsDirty())
            dirty.append(object);
    }
    const GUI::ViewModelList edited{device, group, take, renumbered};
    EXPECT_TRUE(root->GetIsDirty());
    EXPECT_EQ(names(dirty).join(u'\n').toStdString(), names(edited).join(u'\n').toStdString());
    EXPECT_EQ(names(root->DeletedObjects()).join(u'\n').toStdString(), names(removed).join(u'\n').toStdString()) << "the deleted event and its actions reach the controller";

    EXPECT_TRUE(TestSupport::RecordsEqual(expected, written(*root)));
}

// ---- Zone documents (EQ, sound-masking EQ, ambient control) ----
// The fixture's amplifiers are of two kinds; here one device of every kind whose zones carry
// documents of their own, each zone with the fixture's full EQ, sound-masking and ambient
// records, comes back with nothing but what the objects add (the zone documents' rows).
TEST_F(WholeSiteTest, EveryAmplifierKindsZoneDocumentsComeBackAsRead)
{
    using Types::DeviceTypes;
    Model::Morv site = ConfigurationFixture::build();
    // The fixture places amplifiers of no zone documents at these positions.
    const std::pair<int, DeviceTypes> retyped[] = {
        {7, DeviceTypes::BrantisAmpFrame}, {8, DeviceTypes::PelkoAmpA},  {17, DeviceTypes::PelkoAmpB},
        {27, DeviceTypes::DuskoDante},     {28, DeviceTypes::CardAmpFrameB},
    };
    ASSERT_TRUE(site.Devices && site.Devices->size() > 28);
    for (const auto& [index, type] : retyped) {
        auto& device = (*site.Devices)[index];
        device.Type = type;
        device.SubUnits.reset();
        device.AudioFeeds.reset();
    }
    const auto carried = TransferForms::throughJson(TestSupport::AsTheControllerSendsIt(std::move(site)));
    ASSERT_TRUE(carried.record.has_value()) << carried.refusedOnWrite.toStdString() << carried.refusedOnRead.toStdString();
    const Model::Morv& read = *carried.record;
    Model::Morv back = written(*load(read));
    TestSupport::StripFirstReadAdditions(back, read);
    static const QRegularExpression area(QStringLiteral(R"(^Devices\[\d+\]\.Zones\[\d+\]\.(Eq|SoundMaskEq|Ambient))"));
    QStringList differences;
    for (const auto& difference : TestSupport::allDifferences(read, back))
        if (area.match(difference.path).hasMatch())
            differences.append(difference.path + QStringLiteral(": ") + difference.expected + QStringLiteral(" -> ") + difference.actual);
    EXPECT_TRUE(differences.isEmpty()) << differences.size() << " differ, the first of them:\n"
                                        << differences.mid(0, 12).join(u'\n').toStdString();
}

} // namespace
