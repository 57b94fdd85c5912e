// The whole-site check clears, before the read, the device, zone and zone-document fields a kind
// does not carry (tests/support/*RecordsAsSent, ZoneDocumentsAsSent), and strips, after the write,
// what a first read adds. A clearing row that named a kind wrongly would hide a loss there: the
// field never reaches the object, so the object can never drop it. So each row is held here
// against real devices of every kind: given the value the row clears, the device must not give
// it back. And each field a row strips as a first-read addition must be one a first read adds.
#include "core/Messages.h"
#include "core/types/EnumNames.h"
#include "support/ConfigurationFixture.h"
#include "support/DeviceRecordsAsSent.h"
#include "support/RecordCompare.h"
#include "support/ScriptedDialogHost.h"
#include "support/SiteLoad.h"
#include "support/ZoneDocumentsAsSent.h"
#include "support/ZoneFamilyFixtures.h"
#include "support/ZoneRecordsAsSent.h"

#include <QMetaEnum>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using Types::DeviceTypes;

QList<DeviceTypes> everyKind()
{
    const QMetaEnum kinds = QMetaEnum::fromType<DeviceTypes>();
    QList<DeviceTypes> all;
    for (int i = 0; i < kinds.keyCount(); ++i)
        all.append(static_cast<DeviceTypes>(kinds.value(i)));
    return all;
}

std::string nameOf(DeviceTypes kind) { return Types::EnumNames::toName(kind).toStdString(); }

/// A small fixture site whose devices are all of one kind, each with every part a kind may have
/// (inputs, amplifier slots, a Dante module) and values no default shares: a row's kinds are then
/// whatever the objects make of them. The fifth device is owned by the fourth, as in the whole site.
Model::Morv siteOf(DeviceTypes kind)
{
    Model::Morv site = ConfigurationFixture::build({.controllers = 2, .devices = 6, .zonesPerDevice = 4, .eqBands = 3, .actions = 12,
                                                    .events = 2, .scheduledActions = 1, .zoneGroups = 3, .takes = 2, .templates = 1,
                                                    .toneDays = 1});
    for (auto& device : *site.Devices) {
        device.Type = kind;
        // Stations are outputs or not by this flag; both kinds of row apply.
        device.IsOutputDevice = device.ID % 2 == 1;
        device.AudioFeeds = QList<Model::AudioFeed>{ZoneFamilyFixtures::audioFeed(), ZoneFamilyFixtures::audioFeed()};
        (*device.AudioFeeds)[1].DeviceIndex = device.AudioFeeds->at(0).DeviceIndex + 1;
        device.AmpSlots = QList<Model::AmpSlot>{ZoneFamilyFixtures::ampSlot()};
        device.SubUnits = QList<Model::Devices::SubUnit>{ZoneFamilyFixtures::danteModule()};
        device.SipExtensions.reset();
        device.AccessCode = 7000 + device.ID;
    }
    return site;
}

/// The places where `a` and `b` differ, with the value each holds there in its JSON form.
QHash<QString, TestSupport::detail::Difference> differencesOf(const auto& a, const auto& b)
{
    QHash<QString, TestSupport::detail::Difference> byPath;
    for (const auto& difference : TestSupport::allDifferences(a, b))
        byPath.insert(difference.path, difference);
    return byPath;
}

bool isStructured(const QString& json) { return json.startsWith(u'{') || json.startsWith(u'['); }

bool isAbsent(const QString& json) { return json == QStringLiteral("(absent)") || json == QStringLiteral("null"); }

/// The first member of a JSON object ("\"ID\":3"), which names a list element (a zone's ID, a
/// sub-unit's type); the whole text for anything else.
QString firstMemberOf(const QString& json)
{
    if (!json.startsWith(u'{'))
        return json;
    int depth = 0;
    bool inText = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const QChar c = json.at(i);
        if (inText) {
            if (c == u'\\')
                ++i;
            else if (c == u'"')
                inText = false;
        } else if (c == u'"') {
            inText = true;
        } else if (c == u'{' || c == u'[') {
            ++depth;
        } else if (c == u'}' || c == u']') {
            if (--depth == 0)
                return json.mid(1, i - 1);
        } else if (c == u',' && depth == 1) {
            return json.mid(1, i - 1);
        }
    }
    return json;
}

class WholeSiteRowsTest : public ::testing::Test {
protected:
    WholeSiteRowsTest() { GUI::Messages::SetDialogHost(host); }
    ~WholeSiteRowsTest() override { GUI::Messages::SetDialogHost(nullptr); }

    /// Of each record of `given` (by ID), the places the rows changed from `given` to `cleared` at
    /// which the object, reading `given`, wrote back what the rows took away: a field cleared that
    /// the kind carries, or a part dropped that the kind keeps.
    template <class Item>
    static QStringList givenBack(const QList<Item>& given, const QList<Item>& cleared, const QList<Item>& written, const char* list)
    {
        QStringList found;
        const auto byID = [](const QList<Item>& items, qint32 id) -> const Item* {
            for (const auto& item : items)
                if (item.ID == id)
                    return &item;
            return nullptr;
        };
        for (const auto& item : given) {
            const Item* rowsLeft = byID(cleared, item.ID);
            const Item* writtenItem = byID(written, item.ID);
            if (!rowsLeft || !writtenItem)
                continue;
            const auto changed = differencesOf(item, *rowsLeft);
            const auto afterRead = differencesOf(*rowsLeft, *writtenItem);
            for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
                const auto wrote = afterRead.constFind(it.key());
                if (wrote == afterRead.cend())
                    continue; // written as the rows left it
                // A part the rows dropped comes back in whatever form the object writes it; a value
                // the rows cleared or changed only counts when it is the one given (the object may
                // write a default of its own).
                const QString& givenValue = it->expected;
                const QString& writtenValue = wrote->actual;
                // A list element in the place of a dropped one is that one when it names the same
                // thing (the object may have made another there of its own).
                const bool dropped = isAbsent(it->actual) && isStructured(givenValue);
                const bool element = it.key().endsWith(u']');
                const bool cameBack = !dropped ? writtenValue == givenValue
                                      : element ? firstMemberOf(writtenValue) == firstMemberOf(givenValue)
                                                : !isAbsent(writtenValue);
                if (cameBack)
                    found.append(QStringLiteral("%1[ID %2].%3: given %4, the rows make it %5, the object writes %6")
                                     .arg(QLatin1String(list))
                                     .arg(item.ID)
                                     .arg(it.key(), givenValue, it->actual, writtenValue));
            }
        }
        return found;
    }

    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
};

TEST_F(WholeSiteRowsTest, NoRowClearsWhatADeviceOfTheKindCarries)
{
    for (const DeviceTypes kind : everyKind()) {
        SCOPED_TRACE(nameOf(kind));
        const Model::Morv given = siteOf(kind);
        Model::Morv cleared = given;
        TestSupport::ClearDeviceFieldsNotSent(cleared);
        TestSupport::ClearZoneFieldsNotSent(cleared);
        TestSupport::ClearZoneDocumentFieldsNotSent(cleared);

        const auto root = TestSupport::LoadSite(given);
        const Model::Morv written = TestSupport::WrittenSite(*root);

        QStringList found = givenBack(*given.Devices, *cleared.Devices, written.Devices.value_or(QList<Model::Devices::Device>{}), "Devices");
        found += givenBack(given.Actions.value_or(QList<Model::MorvAction>{}), cleared.Actions.value_or(QList<Model::MorvAction>{}),
                           written.Actions.value_or(QList<Model::MorvAction>{}), "Actions");
        found += givenBack(given.ZoneGroups.value_or(QList<Model::ZoneGroup>{}), cleared.ZoneGroups.value_or(QList<Model::ZoneGroup>{}),
                           written.ZoneGroups.value_or(QList<Model::ZoneGroup>{}), "ZoneGroups");
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    }
}

// A row that strips a field the objects never add is either stale or stands in for a value the
// read record lacked for another reason.
TEST_F(WholeSiteRowsTest, EveryFieldStrippedAsAFirstReadAdditionIsOneAFirstReadAdds)
{
    QSet<QString> added;
    for (const DeviceTypes kind : everyKind()) {
        Model::Morv site;
        site.Controllers = QList<Model::MorvController>{ZoneFamilyFixtures::localController()};
        Model::Devices::Device bare;
        bare.ID = 5;
        bare.Type = kind;
        Model::Devices::Device owned = bare;
        owned.ID = 6;
        owned.OwnerDeviceID = 5;
        site.Devices = QList<Model::Devices::Device>{bare, owned};
        const auto root = TestSupport::LoadSite(site);
        const Model::Morv written = TestSupport::WrittenSite(*root);
        for (const auto& device : written.Devices.value_or(QList<Model::Devices::Device>{})) {
            if (device.ID != 5 && device.ID != 6)
                continue;
            Model::Devices::Device empty;
            empty.ID = device.ID;
            for (const auto& difference : TestSupport::allDifferences(empty, device))
                added.insert(difference.path.section(u'.', 0, 0).section(u'[', 0, 0));
        }
    }
    for (const QString& field : TestSupport::DeviceFieldsAddedOnFirstRead())
        EXPECT_TRUE(added.contains(field)) << field.toStdString() << " is stripped as a first-read addition, but no kind adds it";
}

} // namespace
