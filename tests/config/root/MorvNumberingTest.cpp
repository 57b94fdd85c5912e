/*
 * Checks how a root answers when asked for the next free ID, entry code, bundle or IP address, and
 * how the settings text for entry-code ranges is parsed. The table rows share one path: a row's
 * function fills a new Site with stored objects, asks the allocators and returns the answers as
 * one string, which the parameterised test compares with the expected text. Site also gathers
 * reported errors, so a row fixes their number too. The order of steps inside a row matters,
 * because asking an unnumbered object for its ID can number others. The last two tests call the
 * range parser directly.
 */
#include "config/root/MorvNumbering.h"

#include "config/actions/AlertImageCategory.h"
#include "config/actions/AnnouncementClass.h"
#include "config/actions/Event.h"
#include "config/actions/GlobalAction.h"
#include "config/actions/ScheduledAction.h"
#include "config/actions/MorvAction.h"
#include "config/devices/endpoints/CobranetTransmitter.h"
#include "config/devices/interfaces/ICobranetTransmitterOwner.h"
#include "config/telephone/TelephoneTemplate.h"
#include "core/Messages.h"
#include "core/tools/IpLocation.h"
#include "logging/LocatedException.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"
#include "support/FakeReferences.h"
#include "support/FakeTake.h"
#include "support/FakeZoneGroup.h"

#include <QObject>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using ConfigurationObjects::EntryCodeRangeEntry;
using ConfigurationObjects::MorvNumbering;
using TestSupport::FakeMorv;

namespace {

/// A device that sends the bundles it is given.
class TransmittingDevice : public TestSupport::FakeDevice, public ConfigurationObjects::Devices::Interfaces::ICobranetTransmitterOwner {
public:
    using FakeDevice::FakeDevice;
    using TransmitterPtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ICobranetTransmitter>;

    // Appends one transmitter per bundle, both ends included. A last below first, such as 0 and
    // -1, appends nothing and leaves a device that sends no bundles.
    void send(qint32 first, qint32 last)
    {
        for (qint32 bundle = first; bundle <= last; ++bundle) {
            auto transmitter = std::make_shared<ConfigurationObjects::Devices::CobranetTransmitter>(this);
            transmitter->SetBundle(bundle);
            m_transmitters.Append(transmitter);
        }
    }
    const GUI::ReadOnlyObservableList<TransmitterPtr>& RawTransmitters() override { return m_view; }

private:
    GUI::ObservableList<TransmitterPtr> m_transmitters;
    // Built over m_transmitters, so it has to be declared after it: members are initialised in
    // declaration order.
    GUI::ReadOnlyObservableList<TransmitterPtr> m_view{m_transmitters};
};

/// A fresh root for one case, and what it reported.
struct Site {
    std::shared_ptr<FakeMorv> root = FakeMorv::Create();
    QObject window;
    QStringList errors;

    // The handler captures this and writes into errors, so it is bound to this very object. The
    // QObject member already keeps a Site from being copied or moved, which would leave the
    // captured pointer behind.
    Site() { GUI::Messages::RegisterErrorHandler(&window, [this](const QString& text) { errors.append(text); }); }

    void events(std::initializer_list<qint32> ids)
    {
        for (const qint32 id : ids) {
            auto event = std::make_shared<ConfigurationObjects::Event>(root.get());
            event->SetID(id);
            root->EventList.append(event);
        }
    }
    // Stores an action and hands it back. Without an id the action stays unnumbered, and a later
    // ID() call on it assigns the number. The codes are set even when they are nullopt, so an end
    // code can stand without a start code.
    std::shared_ptr<ConfigurationObjects::MorvAction> action(std::optional<qint32> id, std::optional<qint32> code = std::nullopt,
                                                             std::optional<qint32> end = std::nullopt)
    {
        auto action = std::make_shared<ConfigurationObjects::MorvAction>(root.get());
        if (id)
            action->SetID(*id);
        action->SetEntryCode(code);
        action->SetEndEntryCode(end);
        root->ActionStore.Append(action);
        return action;
    }
    // Serves takes, chimes and prompts alike, since the three stores share one element interface;
    // the caller picks the store.
    void takes(FakeMorv::List<ConfigurationObjects::Interfaces::IMorvTake>& list, std::initializer_list<qint32> ids)
    {
        for (const qint32 id : ids)
            list.Append(std::make_shared<TestSupport::FakeTake>(id));
    }
    void phoneTemplates(std::initializer_list<qint32> ids)
    {
        for (const qint32 id : ids)
            root->TelephoneTemplateStore.Append(std::make_shared<ConfigurationObjects::Telephone::Templates::TelephoneTemplate>(root.get(), id));
    }
    void zoneGroups(std::initializer_list<qint32> ids)
    {
        for (const qint32 id : ids)
            root->ZoneGroupStore.Append(std::make_shared<TestSupport::FakeZoneGroup>(id));
    }
    void categories(std::initializer_list<qint32> ids)
    {
        for (const qint32 id : ids) {
            auto category = std::make_shared<ConfigurationObjects::AlertImageCategory>(root.get());
            category->SetID(id);
            root->AlertImageCategoryStore.Append(category);
        }
    }
    // An id of 0 means that no ID is set, which leaves the class to be numbered when its ID is
    // first read.
    std::shared_ptr<ConfigurationObjects::AnnouncementClass> announcementClass(qint32 id)
    {
        auto cls = std::make_shared<ConfigurationObjects::AnnouncementClass>(root.get());
        if (id != 0)
            cls->SetID(id);
        root->AnnouncementClassStore.Append(cls);
        return cls;
    }
    void device(const QString& address)
    {
        auto device = std::make_shared<TestSupport::FakeDevice>(root.get(), Types::DeviceTypes::TouchStationM61);
        device->Addresses = {address};
        root->AddDevice(device);
    }
    // Adds a device of the given type and system that sends bundles first to last. The device is
    // returned because the bundle allocator takes the asking device as its argument.
    std::shared_ptr<TransmittingDevice> sender(Types::DeviceTypes type, qint32 system, qint32 first, qint32 last)
    {
        auto device = std::make_shared<TransmittingDevice>(root.get(), type);
        device->System = system;
        device->send(first, last);
        root->AddDevice(device);
        return device;
    }
    // Makes this address the local controller's, the starting point for the next-IP-address rows.
    std::shared_ptr<TestSupport::FakeLocalController> local(const QString& address)
    {
        auto controller = std::make_shared<TestSupport::FakeLocalController>(root.get());
        controller->SetIP(address);
        root->AddController(controller);
        return controller;
    }
};

QString text(const std::optional<QString>& value) { return value.value_or(QStringLiteral("none")); }

// One row of the table. The function gets a new Site, so rows share no stored objects and can be
// reordered freely.
struct Case {
    const char* name;
    /// Fills the site and answers what the allocators said, joined by blanks.
    std::function<QString(Site&)> run;
    const char* expected;
    /// Errors the case must report (0 unless a range is full).
    qsizetype errors = 0;
};

const Case kCases[] = {
    {"events: largest plus one, a freed top comes back",
     [](Site& s) {
         // With 3 and 7 stored the answer is 7 + 1 = 8. Once 7 is removed the largest is 3, so the
         // next answer is 4: the number follows the list as it stands, not the highest ID ever
         // used.
         s.events({3, 7});
         const qint32 first = s.root->NextEventID();
         s.root->EventList.removeLast();
         return QStringLiteral("%1 %2").arg(first).arg(s.root->NextEventID());
     },
     "8 4"},
    {"events near the 32-bit top do not overflow",
     [](Site& s) {
         // One past the top qint32 value can't be represented, so the stored maximum must not lead
         // to a plain plus one. The expected answer is 2, next to the stored 1.
         s.events({1, std::numeric_limits<qint32>::max()});
         return QString::number(s.root->NextEventID());
     },
     "2"},
    {"actions: the first free ID",
     [](Site& s) {
         // Actions differ from events here: an empty store gives 1, and with 1, 2 and 4 stored the
         // gap at 3 is filled instead of going on to 5.
         const qint32 empty = s.root->NextActionID();
         s.action(1);
         s.action(2);
         s.action(4);
         return QStringLiteral("%1 %2").arg(empty).arg(s.root->NextActionID());
     },
     "1 3"},
    {"actions: an ID that an event, a global action or a scheduled action names is not given out again",
     [](Site& s) {
         // Trace: 1 is stored and the event names 1 and 2, so the global action's own action gets
         // 3. That action keeps 3 while its owner now names 4, so the scheduled one gets 5. With 6
         // named as well, the next free ID is 7.
         s.action(1);
         Model::Event named;
         named.ID = 1;
         named.ActionIDs = QList<qint32>{1, 2};
         auto event = std::make_shared<ConfigurationObjects::Event>(s.root.get());
         event->ParseModel(named);
         s.root->EventList.append(event);
         // Each owner makes its own action on construction; then it is left naming one that is gone.
         auto global = std::make_shared<ConfigurationObjects::GlobalAction>(s.root.get());
         const qint32 globalOwn = global->ActionID();
         global->SetActionID(4);
         s.root->GlobalActionStore.Append(global);
         auto scheduled = std::make_shared<ConfigurationObjects::ScheduledAction>(s.root.get());
         // ActionID is optional for a scheduled action. A missing one would show as 0 in the
         // answer and fail the comparison.
         const qint32 scheduledOwn = scheduled->ActionID().value_or(0);
         scheduled->SetActionID(6);
         s.root->ScheduledActionStore.Append(scheduled);
         return QStringLiteral("%1 %2 %3").arg(globalOwn).arg(scheduledOwn).arg(s.root->NextActionID());
     },
     "3 5 7"},
    {"actions: unnumbered ones met while numbering are numbered last first, the asker after them",
     [](Site& s) {
         // The free numbers beside 1 and 3 are 2, 4, 5 and so on. Numbering runs from the end of
         // the store, so third gets 2 and second gets 4, and the asker, served last, gets 5.
         s.action(1);
         const auto asker = s.action(std::nullopt);
         s.action(3);
         const auto second = s.action(std::nullopt);
         const auto third = s.action(std::nullopt);
         // This read has to come first, as it makes asker the one that sets off the numbering.
         // Starting with second or third would change who asks and thereby the expected order.
         const qint32 first = asker->ID();
         return QStringLiteral("%1 %2 %3 %4").arg(first).arg(second->ID()).arg(third->ID()).arg(s.root->NextActionID());
     },
     "5 4 2 6"},
    {"takes, chimes and prompts share one sequence; built-in prompts do not count",
     [](Site& s) {
         // The largest ID that counts is 10, from the chimes, so 11 follows. Were 9100 counted,
         // the answer would be 9101.
         s.takes(s.root->TakeStore, {1, 2});
         s.takes(s.root->ChimeStore, {10});
         s.takes(s.root->TelephonePromptStore, {5, 9100});
         return QString::number(s.root->NextTakeID());
     },
     "11"},
    {"a take never gets a built-in prompt's ID",
     [](Site& s) {
         // 9099 + 1 would be 9100, a built-in prompt's ID. The answer 9106 passes over 9100 to
         // 9105, although just 9100 and 9101 are in the list.
         s.takes(s.root->TakeStore, {9099});
         s.takes(s.root->TelephonePromptStore, {9100, 9101});
         return QString::number(s.root->NextTakeID());
     },
     "9106"},
    {"a take ID past 900 counts like any other",
     [](Site& s) {
         s.takes(s.root->TelephonePromptStore, {950});
         return QString::number(s.root->NextTakeID());
     },
     "951"},
    {"telephone templates: only the built-in IDs stay out",
     [](Site& s) {
         // 990 and 999 are left out of the search for the largest, which makes 901 the largest and
         // 902 the answer.
         s.phoneTemplates({3, 901, 999, 990});
         return QString::number(s.root->NextTelephoneTemplateID());
     },
     "902"},
    {"telephone templates 899 and 900",
     [](Site& s) {
         s.phoneTemplates({899, 900});
         return QString::number(s.root->NextTelephoneTemplateID());
     },
     "901"},
    {"telephone templates skip the built-in 990 to 992",
     [](Site& s) {
         // 989 + 1 = 990 falls into the reserved run, so the answer moves to 993, the first ID
         // behind it. That 991 is stored and 990 is not makes no difference.
         s.phoneTemplates({989, 991});
         return QString::number(s.root->NextTelephoneTemplateID());
     },
     "993"},
    {"zone groups: all-call and placeholders do not count",
     [](Site& s) {
         // 12345 is left out, so 7 is the largest and 8 follows. With 65535 alone in the store
         // nothing counts, and numbering starts at 1.
         s.zoneGroups({12345, 7});
         const qint32 first = s.root->NextZoneGroupID();
         s.root->ZoneGroupStore.Clear();
         s.zoneGroups({65535});
         return QStringLiteral("%1 %2").arg(first).arg(s.root->NextZoneGroupID());
     },
     "8 1"},
    {"zone groups: 12344 is followed by 12346",
     [](Site& s) {
         // One past the largest would be 12345, which is kept for all-call, so the allocator steps
         // over it.
         s.zoneGroups({12344});
         return QString::number(s.root->NextZoneGroupID());
     },
     "12346"},
    {"zone groups: past 65531 the lowest free ordinary ID",
     [](Site& s) {
         // 65531 is the last ordinary ID, so there is no room for a plus one. The search then
         // starts from the bottom, where 1 and 2 are taken and 3 is free.
         s.zoneGroups({1, 2, 65531});
         return QString::number(s.root->NextZoneGroupID());
     },
     "3"},
    {"zone groups: none left answers 0",
     [](Site& s) {
         // Takes each ordinary ID and leaves out 12345. If that one were wrongly handed out as
         // free, the answer would be 12345 instead of 0. The full store also has to report one
         // error.
         for (qint32 id = 1; id <= MorvNumbering::LargestZoneGroupID; ++id) {
             if (id != 12345)
                 s.root->ZoneGroupStore.Append(std::make_shared<TestSupport::FakeZoneGroup>(id));
         }
         return QString::number(s.root->NextZoneGroupID());
     },
     "0", 1},
    {"alert-image categories never get 999",
     [](Site& s) {
         // 998 + 1 = 999 is passed over and gives 1000. Adding 999 itself leaves the answer at
         // 1000.
         s.categories({1, 2, 998});
         const qint32 first = s.root->NextAlertImageCategoryID();
         s.categories({999});
         return QStringLiteral("%1 %2").arg(first).arg(s.root->NextAlertImageCategoryID());
     },
     "1000 1000"},
    {"announcement classes: the lowest value no other class uses",
     [](Site& s) {
         // The stored 255 doesn't push the answer up: the lowest gap, 3, wins. The second question
         // passes the class that holds 1, and a class's own ID doesn't count against it, so it
         // gets 1 back.
         s.announcementClass(1);
         s.announcementClass(2);
         s.announcementClass(255);
         const qint32 fresh = s.root->NextAnnouncementClassID(nullptr);
         s.root->AnnouncementClassStore.Clear();
         auto holder = s.announcementClass(1);
         return QStringLiteral("%1 %2").arg(fresh).arg(s.root->NextAnnouncementClassID(holder.get()));
     },
     "3 1"},
    {"announcement classes: two unnumbered classes end distinct",
     [](Site& s) {
         auto first = s.announcementClass(0);
         auto second = s.announcementClass(0);
         // Reading first's ID makes the allocator look at the other classes. The still unnumbered
         // second is numbered on the way and takes 1, which leaves 2 for first.
         const qint32 a = first->ID();
         return QStringLiteral("%1 %2").arg(a).arg(second->ID());
     },
     "2 1"},
    {"announcement classes: all 254 used answers 0",
     [](Site& s) {
         // Fills 1 to 254, the whole span that can be handed out. The answer is then 0, with one
         // error, and not 255.
         for (qint32 id = 1; id <= 254; ++id)
             s.announcementClass(id);
         return QString::number(s.root->NextAnnouncementClassID(nullptr));
     },
     "0", 1},
    {"entry codes: ranges in the order of the settings text",
     [](Site& s) {
         MorvNumbering::BuildEntryCodeRanges(QStringLiteral("100-102,50"), s.root->Ranges);
         // The run 100 to 102 uses up the first range, so the search goes on to the second one,
         // even though 50 is the smaller code.
         s.action(std::nullopt, 100, 102);
         return QString::number(s.root->NextEntryCode());
     },
     "50"},
    {"entry codes: the default ranges start at 10; a run takes its end code too",
     [](Site& s) {
         const qint32 fresh = s.root->NextEntryCode();
         // The run takes 10, 11 and 12. The next action has an end code and no start code, and 13
         // is still free beside it.
         s.action(std::nullopt, 10, 12);
         s.action(std::nullopt, std::nullopt, 14);
         return QStringLiteral("%1 %2").arg(fresh).arg(s.root->NextEntryCode());
     },
     "10 13"},
    {"entry codes: no ranges at all answers -1",
     [](Site& s) {
         // Empty text replaces the default ranges with an empty list. There is then nothing to
         // search, which is answered like a full range: -1 and one error.
         MorvNumbering::BuildEntryCodeRanges(QString(), s.root->Ranges);
         return QString::number(s.root->NextEntryCode());
     },
     "-1", 1},
    {"entry codes: a full range answers -1",
     [](Site& s) {
         s.root->Ranges = {{1, 1}};
         // An action without an end code takes just its start code, which is enough to fill the
         // one-code range 1 to 1.
         s.action(std::nullopt, 1);
         return QString::number(s.root->NextEntryCode());
     },
     "-1", 1},
    {"prompt entry codes: 1701 to 1800, -1 when all are taken",
     [](Site& s) {
         const qint32 fresh = s.root->NextPromptEntryCode();
         // One action covers all hundred codes. The single expected error belongs to the second
         // question, as the first finds 1701 free.
         s.action(std::nullopt, 1701, 1800);
         return QStringLiteral("%1 %2").arg(fresh).arg(s.root->NextPromptEntryCode());
     },
     "1701 -1", 1},
    {"bundles: the blocks in order, per system, telephone interfaces aside",
     [](Site& s) {
         // In system 2 the block 2801 to 2900 is full. The telephone interface's 2241 doesn't
         // count and 3241 belongs to system 3, so the answer is 2241.
         s.sender(Types::DeviceTypes::TouchStationM61, 2, 2801, 2900);
         s.sender(Types::DeviceTypes::TouchStationM61, 3, 3241, 3241);
         s.sender(Types::DeviceTypes::TelephoneInterface, 2, 2241, 2241);
         auto asking = s.sender(Types::DeviceTypes::TouchStationM61, 2, 0, -1);
         const qint32 next = s.root->NextBundleNumber(*asking);
         // With these two blocks also taken, system 2 has no bundle left. The answer is 0, and
         // unlike a full ID or code range this reports no error.
         s.sender(Types::DeviceTypes::TouchStationM61, 2, 2241, 2400);
         s.sender(Types::DeviceTypes::TouchStationM61, 2, 2640, 2799);
         return QStringLiteral("%1 %2").arg(next).arg(s.root->NextBundleNumber(*asking));
     },
     "2241 0"},
    {"next IP address: the first after the local controller nobody uses",
     [](Site& s) {
         const auto none = s.root->NextIPAddress();
         s.local(QStringLiteral("10.0.0.1"));
         s.device(QStringLiteral("10.0.0.2"));
         s.device(QStringLiteral("10.0.0.3"));
         return text(none) + u' ' + text(s.root->NextIPAddress());
     },
     "0.0.0.0 10.0.0.4"},
    {"next IP address: a host name gives none",
     [](Site& s) {
         s.local(QStringLiteral("controller.site"));
         return text(s.root->NextIPAddress());
     },
     "none"},
    {"next IP address: none when the addresses above run out",
     [](Site& s) {
         // The search goes upwards from the controller's address and doesn't wrap to lower ones,
         // so a controller at the top gets no answer.
         s.local(QStringLiteral("10.253.253.253"));
         return text(s.root->NextIPAddress());
     },
     "none"},
    {"the local address moves the settings that hold it",
     [](Site& s) {
         auto local = s.local(QStringLiteral("10.0.0.1"));
         s.root->Sip->ProxyLocation->SetHostName(QStringLiteral("10.0.0.1"));
         // The new value is a host name and not an IP address, so neither the controller nor the
         // proxy changes. The second call, with a proper address, moves both.
         s.root->ChangeLocalSystemIpAddress(QStringLiteral("10.0.0.1"), QStringLiteral("controller.site"));
         const QString unchanged = text(local->IP()) + u' ' + text(s.root->Sip->ProxyLocation->HostName());
         s.root->ChangeLocalSystemIpAddress(QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.9"));
         return unchanged + u' ' + text(local->IP()) + u' ' + text(s.root->Sip->ProxyLocation->HostName());
     },
     "10.0.0.1 10.0.0.1 10.0.0.9 10.0.0.9"},
    {"a proxy given by name keeps it",
     [](Site& s) {
         s.local(QStringLiteral("10.0.0.1"));
         s.root->Sip->ProxyLocation->SetHostName(QStringLiteral("pbx.site"));
         // The proxy's host name differs from the old address, so the change passes it by. Compare
         // the row above, where the two were equal.
         s.root->ChangeLocalSystemIpAddress(QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.9"));
         return text(s.root->Sip->ProxyLocation->HostName());
     },
     "pbx.site"},
};

class MorvNumberingCases : public ::testing::TestWithParam<Case> {};

TEST_P(MorvNumberingCases, AnswersByTheRules)
{
    Site site;
    const Case& c = GetParam();
    // The comparison runs the row, so it must come before the error count is read. The name goes
    // into the message because the generated test names carry just an index.
    EXPECT_EQ(c.run(site), QString::fromLatin1(c.expected)) << c.name;
    EXPECT_EQ(site.errors.size(), c.errors) << c.name << ": " << site.errors.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Numbering, MorvNumberingCases, ::testing::ValuesIn(kCases));

TEST(MorvNumberingRanges, SettingsTextGivesRangesInOrder)
{
    struct Row {
        const char* text;
        QList<std::pair<qint32, qint32>> ranges;
    };
    // An item without a dash becomes a range of one code, empty items are skipped and blanks
    // around numbers are dropped. An item with two dashes vanishes without an error, and a
    // reversed pair such as 10-5 is kept as written.
    const Row rows[] = {
        {"100,200-299", {{100, 100}, {200, 299}}},
        {"100,,200", {{100, 100}, {200, 200}}},
        {" 5 - 7 , 9", {{5, 7}, {9, 9}}},
        {"1-2-3,4", {{4, 4}}},
        {"10-5", {{10, 5}}},
        {"", {}},
    };
    for (const Row& row : rows) {
        QList<std::pair<qint32, qint32>> seen;
        for (const auto& range : MorvNumbering::ParseEntryCodeRanges(QString::fromLatin1(row.text)))
            seen.append({range.EntryCodeStart(), range.EntryCodeEnd()});
        EXPECT_EQ(seen, row.ranges) << row.text;
    }
}

TEST(MorvNumberingRanges, MalformedItemLeavesTheRangesAndIsNamed)
{
    struct Row {
        const char* text;
        const char* named;
    };
    // Items are counted from 1, and the message quotes the item as it stands in the text. The last
    // row fails because the number doesn't fit into 32 bits.
    const Row rows[] = {
        {"100,abc,200", "#2 \"abc\""},
        {"10-20,-5", "#2 \"-5\""},
        {"7-", "#1 \"7-\""},
        {"1,99999999999", "#2 \"99999999999\""},
    };
    for (const Row& row : rows) {
        // Starts with a recognisable range. In the first row 100 parses before abc fails, so a
        // parser that wrote straight into the list would leave traces here.
        QList<EntryCodeRangeEntry> ranges{{1, 2}};
        try {
            MorvNumbering::BuildEntryCodeRanges(QString::fromLatin1(row.text), ranges);
            ADD_FAILURE() << row.text << " was accepted";
        } catch (const Logging::LocatedException& error) {
            EXPECT_TRUE(error.Message().contains(QString::fromLatin1(row.named))) << error.Message().toStdString();
        }
        // Stops the test when the list was emptied, since the next line reads element 0.
        ASSERT_EQ(ranges.size(), 1) << row.text;
        EXPECT_EQ(ranges[0].EntryCodeEnd(), 2) << row.text;
    }
}

} // namespace
