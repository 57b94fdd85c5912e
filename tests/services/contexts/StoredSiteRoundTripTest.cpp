// A stored site opened as the window opens it, saved with no edit, opened and saved again: nothing
// the site holds is lost, the first save adds only what a load completes, the second writes the
// same bytes, and a site opened and closed without an edit is not written at all.
#include "support/ContextFixture.h"

#include "config/devices/Device.h"
#include "model/json/Json.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "services/contexts/MorvSettings.h"
#include "services/repository/JolUnpacker.h"
#include "support/AsTheControllerSendsIt.h"
#include "support/ConfigurationFixture.h"
#include "support/FirstReadAdditions.h"
#include "support/RecordCompare.h"

#include <QDir>

#include <pugixml.hpp>
#include <sstream>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;
using Types::SoundcardTypes;

/// The devices holding network-audio modules, and the channels of all of them.
std::pair<qsizetype, qsizetype> modulesOf(const Model::Morv& record)
{
    qsizetype devices = 0;
    qsizetype channels = 0;
    for (const auto& device : record.Devices.value_or(QList<Model::Devices::Device>{})) {
        if (!device.SubUnits || device.SubUnits->isEmpty())
            continue;
        ++devices;
        for (const auto& unit : *device.SubUnits)
            channels += unit.Transmitters.value_or(QList<Model::Devices::DanteTransmitter>{}).size()
                        + unit.Receivers.value_or(QList<Model::Devices::DanteReceiver>{}).size();
    }
    return {devices, channels};
}

class StoredSiteRoundTripTest : public TestSupport::ContextFixture {
protected:
    /// Stores `site` as the system's folder holds it; without `settings` there is no settings file.
    void store(Model::Morv site, const std::optional<QByteArray>& settings)
    {
        site.UId = SiteId;
        Repositories::SystemFolder(SiteId).Open(true);
        writeRaw(sitePath(QStringLiteral("morv.json")), Model::Json::Write(site));
        if (settings)
            writeRaw(sitePath(QStringLiteral("settings.json")), *settings);
    }
    /// The site opened as the window opens it (the repository's new root with its local
    /// controller, then the whole load).
    std::unique_ptr<Repositories::InMemoryMorvContext> open()
    {
        auto context = contextFor();
        TestSupport::awaitTask(context->LoadAllDataAsync(), 120s);
        settle();
        return context;
    }
    void save(Repositories::InMemoryMorvContext& context)
    {
        EXPECT_TRUE(TestSupport::awaitTask(context.PerformSaveAsync(), 120s).Success);
    }
    Model::Morv storedRecord() const { return Model::Json::Read<Model::Morv>(contentsOf(sitePath(QStringLiteral("morv.json")))); }
    QByteArray file(const char* name) const { return contentsOf(sitePath(QString::fromLatin1(name))); }
    /// The file's identity on the disk: every save writes a new file in its place.
    ino_t inodeOf(const char* name) const
    {
        struct stat status {};
        EXPECT_EQ(::stat(QFile::encodeName(sitePath(QString::fromLatin1(name))).constData(), &status), 0) << name;
        return status.st_ino;
    }
};

struct SiteRow {
    const char* Name;
    ConfigurationFixture::Size Size;
    std::optional<QByteArray> Settings;
    /// The card the site is stored with after its first save (null: still unknown).
    QByteArray SavedSettings;
    /// Whether opening the site says that its card would drop its devices' modules.
    bool Told;
};

// The fixture site holds CobraNet and Dante devices, two of its ten device kinds with a Dante
// module; a site without a stored card keeps them as read, and so does a site whose stored card
// has no Dante modules (it says so when it is opened); a Dante card fits them to their type once.
TEST_F(StoredSiteRoundTripTest, ASiteSavedWithNoEditLosesNothingAndASecondSaveIsTheSame)
{
    const ConfigurationFixture::Size small{};
    const ConfigurationFixture::Size large{.controllers = 4, .devices = 500, .zonesPerDevice = 8, .actions = 400, .events = 50, .zoneGroups = 40, .takes = 100};
    const SiteRow rows[] = {
        {"fixture site, no stored card", small, std::nullopt, "{\"SoundcardType\":null}", false},
        {"large site, no stored card", large, std::nullopt, "{\"SoundcardType\":null}", false},
        {"fixture site, settings without a card", small, QByteArray("{\"SoundcardType\":null}"), "{\"SoundcardType\":null}", false},
        {"fixture site stored with no card (0)", small, QByteArray("{\"SoundcardType\":0}"), "{\"SoundcardType\":0}", true},
        {"Dante site", small, QByteArray("{\"SoundcardType\":3}"), "{\"SoundcardType\":3}", false},
    };
    for (const SiteRow& row : rows) {
        SCOPED_TRACE(row.Name);
        QDir(sitePath()).removeRecursively();
        errors.clear();
        Model::Morv stored = TestSupport::AsTheControllerSendsIt(ConfigurationFixture::build(row.Size));
        stored.UId = SiteId;
        store(stored, row.Settings);
        const bool dante = row.Settings == QByteArray("{\"SoundcardType\":3}");

        auto first = open();
        const bool told = std::ranges::any_of(errors, [](const QString& text) { return text.contains(QLatin1String("has no Dante modules")); });
        EXPECT_EQ(told, row.Told) << errors.join(u'\n').toStdString();
        save(*first);
        EXPECT_EQ(file("settings.json"), row.SavedSettings);
        const Model::Morv once = storedRecord();
        const QByteArray onceBytes = file("morv.json");
        // Only what a first read completes differs; every device keeps its modules.
        Model::Morv back = once;
        TestSupport::StripFirstReadAdditions(back, stored);
        EXPECT_EQ(modulesOf(back).first, modulesOf(stored).first);
        if (dante) {
            // A Dante card fits each module's channels to its device type, once.
            Model::Morv expected = stored;
            for (auto* record : {&back, &expected})
                for (auto& device : *record->Devices)
                    if (device.SubUnits)
                        for (auto& unit : *device.SubUnits) {
                            unit.Transmitters.reset();
                            unit.Receivers.reset();
                        }
            // The local controller writes the address of the sound card a Dante card implies.
            if (!expected.Controllers->first().SoundCardIP)
                back.Controllers->first().SoundCardIP.reset();
            EXPECT_TRUE(TestSupport::RecordsEqual(expected, back));
        } else {
            EXPECT_TRUE(TestSupport::RecordsEqual(stored, back));
        }

        // Opened again, the site is as the first save left it, with nothing to save.
        errors.clear();
        auto second = open();
        EXPECT_FALSE(second->HasUnsavedChanges()) << second->ConfigSystem()->GetDirtyObjects().size() << " changed objects";
        const ino_t before = inodeOf("morv.json");
        EXPECT_FALSE(TestSupport::awaitTask(second->CheckForUnsavedChanges(), 120s));
        EXPECT_EQ(inodeOf("morv.json"), before) << "closing wrote the site";

        save(*second);
        EXPECT_TRUE(TestSupport::RecordsEqual(once, storedRecord()));
        EXPECT_EQ(file("morv.json"), onceBytes);
        EXPECT_EQ(file("settings.json"), row.SavedSettings);
    }
}

// A backup is imported as the shell imports it (unpacked, saved as a new offline system) and
// opened: the card the import takes from the devices keeps every device's modules, and the site
// saves the same bytes from then on.
TEST_F(StoredSiteRoundTripTest, AnImportedBackupKeepsItsModules)
{
    Model::Morv site = TestSupport::AsTheControllerSendsIt(ConfigurationFixture::build());
    site.UId = SiteId;
    std::ostringstream root;
    Model::Serialization::MorvXmlSerializer(site).BuildXml().save(root, "", pugi::format_raw | pugi::format_no_declaration);
    const QByteArray backup = "<backup><document path=\"C:\\morv\\morv.xml\">" + QByteArray::fromStdString(root.str()) + "</document></backup>";
    {
        auto imported = std::make_unique<Repositories::InMemoryMorvContext>(Repositories::JolUnpacker::GetConfigSystem(backup));
        ASSERT_EQ(imported->Uid(), SiteId);
        save(*imported);
    }
    EXPECT_EQ(file("settings.json"), "{\"SoundcardType\":3}");
    auto first = open();
    save(*first);
    const QByteArray once = file("morv.json");
    // Every device that held modules holds them; a Dante card gives the other Dante kinds theirs.
    const Model::Morv saved = storedRecord();
    qsizetype kept = 0;
    for (const auto& device : *site.Devices) {
        if (!device.SubUnits || device.SubUnits->isEmpty())
            continue;
        const auto found = std::ranges::find_if(*saved.Devices, [&](const auto& d) { return d.ID == device.ID; });
        ASSERT_NE(found, saved.Devices->end()) << device.ID;
        EXPECT_EQ(found->SubUnits.value_or(QList<Model::Devices::SubUnit>{}).size(), device.SubUnits->size()) << device.ID;
        ++kept;
    }
    EXPECT_EQ(kept, 6);
    auto second = open();
    EXPECT_FALSE(second->HasUnsavedChanges());
    save(*second);
    EXPECT_EQ(file("morv.json"), once);
}

// The notice names the system and the devices whose modules are kept.
TEST_F(StoredSiteRoundTripTest, OpeningASiteWhoseCardDropsItsModulesNamesTheSystemAndTheDevices)
{
    Model::Morv site = ConfigurationFixture::build({.devices = 30});
    store(site, QByteArray("{\"SoundcardType\":0}"));
    auto listed = contextFor();
    // The start page lists the site: nothing is said yet.
    TestSupport::awaitTask(listed->LoadBaseDataAsync(), 60s);
    settle();
    EXPECT_TRUE(errors.filter(QStringLiteral("has no Dante modules")).isEmpty()) << errors.join(u'\n').toStdString();

    auto opened = open();
    const QString name = opened->DisplayString();
    QStringList held;
    for (const auto& device : opened->ConfigSystem()->DeviceList())
        if (!device->DanteModules().isEmpty())
            held.append(device->DisplayString());
    // Of the thirty devices, the AudioIoDante and NetAmpBDante ones (kinds 8 and 9 of ten).
    ASSERT_EQ(held.size(), 6);
    const QStringList notices = errors.filter(QStringLiteral("has no Dante modules"));
    ASSERT_EQ(notices.size(), 1) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(notices.first().startsWith(QStringLiteral("System <%1>: the sound card \"None\"").arg(name))) << notices.first().toStdString();
    for (const QString& device : held)
        EXPECT_TRUE(notices.first().contains(device)) << device.toStdString();
    EXPECT_TRUE(notices.first().contains(QLatin1String("6 devices")));

    // A reload of the tone schedules says nothing again.
    TestSupport::awaitTask(opened->ReloadToneSchedulesAsync(), 60s);
    settle();
    EXPECT_EQ(errors.filter(QStringLiteral("has no Dante modules")).size(), 1);
}

// Once the user gives the site a card, its modules follow that card again.
TEST_F(StoredSiteRoundTripTest, AHeldSiteFollowsTheCardTheUserGives)
{
    store(ConfigurationFixture::build(), QByteArray("{\"SoundcardType\":0}"));
    auto context = open();
    auto device = context->ConfigSystem()->DeviceByID(8); // an AudioIoDante
    ASSERT_TRUE(device);
    ASSERT_EQ(device->DanteModules().size(), 1);
    context->ConfigSystem()->SetSoundcardType(SoundcardTypes::CobranetSoundcard8Channel);
    EXPECT_TRUE(device->DanteModules().isEmpty());
    save(*context);
    EXPECT_EQ(file("settings.json"), "{\"SoundcardType\":1}");
}

} // namespace
