// What a load does on its own to the devices and the station keys, through a real root: the default
// device of each type takes no device number, and a button station keeps no more actions than it
// has keys, naming each one it drops.
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "model/records/Morv.h"
#include "support/RecordLookup.h"
#include "support/ScriptedDialogHost.h"
#include "support/SiteLoad.h"
#include "support/TransferForms.h"

#include "core/Messages.h"

#include <QHash>
#include <QObject>

#include <gtest/gtest.h>

namespace {

using Types::ActionTypes;
using Types::DeviceTypes;

class DefaultDevicesLoadTest : public ::testing::Test {
protected:
    DefaultDevicesLoadTest()
    {
        GUI::Messages::SetDialogHost(host);
        GUI::Messages::RegisterErrorHandler(&window, [this](const QString& text) { errors.append(text); });
    }
    ~DefaultDevicesLoadTest() override { GUI::Messages::SetDialogHost(nullptr); }

    static Model::Devices::Device deviceRecord(qint32 id, DeviceTypes type)
    {
        Model::Devices::Device d;
        d.ID = id;
        d.Type = type;
        d.Description = QStringLiteral("Device %1").arg(id);
        return d;
    }

    static Model::MorvAction actionRecord(qint32 id, qint32 code, std::optional<qint32> device, std::optional<DeviceTypes> input)
    {
        Model::MorvAction a;
        a.ID = id;
        a.Type = ActionTypes::Live;
        a.EntryCode = code;
        a.DeviceID = device;
        a.InputType = input;
        a.Description = QStringLiteral("Action %1").arg(id);
        return a;
    }

    QObject window;
    QStringList errors;
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
};

// A page that shows the default devices reads their IDs. Numbered from the site's devices, a default
// device would share its number with the next device a record or the operator adds.
TEST_F(DefaultDevicesLoadTest, DefaultDevicesShareNoNumberWithTheSitesDevices)
{
    Model::Morv first;
    first.Devices = QList<Model::Devices::Device>{deviceRecord(1, DeviceTypes::NetAmpA), deviceRecord(2, DeviceTypes::StationM19)};
    auto root = TestSupport::LoadSite(first);
    qint32 largest = 0;
    for (const auto& device : root->DeviceList())
        largest = std::max(largest, device->ID());
    for (const auto& device : root->DefaultDeviceList())
        device->ID();

    // The next record holds the numbers just above the site's.
    Model::Morv next;
    next.Devices = QList<Model::Devices::Device>{deviceRecord(1, DeviceTypes::NetAmpA)};
    for (qint32 id = largest + 1; id <= largest + 3; ++id)
        next.Devices->append(deviceRecord(id, DeviceTypes::StationM19));
    root->ParseModel(next);
    root->FillOutDevices();
    auto added = std::make_shared<ConfigurationObjects::Devices::Device>(root.get());
    added->SetType(DeviceTypes::NetAmpA);
    root->AddDevice(added);

    QHash<qint32, QString> holders;
    for (const auto& device : root->DeviceList()) {
        const qint32 id = device->ID();
        EXPECT_FALSE(holders.contains(id)) << "device " << id << " is held by " << holders.value(id).toStdString() << " and "
                                           << device->DisplayString().toStdString();
        holders.insert(id, device->DisplayString());
    }
    for (const auto& record : *next.Devices)
        EXPECT_EQ(holders.value(record.ID), record.Description.value_or(QString())) << "record device " << record.ID << " keeps its ID";
    for (const auto& device : root->DefaultDeviceList())
        EXPECT_FALSE(holders.contains(device->ID()))
            << "the default " << device->DeviceTypeName().toStdString() << " has device " << device->ID() << "'s number";
}

// A button station has a bar and four buttons. Actions of a record beyond them have no key: the
// load drops them, as the station would never start them, and names every one it drops.
TEST_F(DefaultDevicesLoadTest, AButtonStationNamesTheActionsBeyondItsKeys)
{
    Model::Morv site;
    site.Devices = QList<Model::Devices::Device>{deviceRecord(1, DeviceTypes::StationM19), deviceRecord(2, DeviceTypes::NomraButtonStation)};
    site.Actions = QList<Model::MorvAction>{};
    for (qint32 code = 0; code <= 6; ++code) {
        site.Actions->append(actionRecord(100 + code, code, std::nullopt, DeviceTypes::StationM19));
        site.Actions->append(actionRecord(200 + code, code, 1, std::nullopt));
        site.Actions->append(actionRecord(300 + code, code, 2, std::nullopt));
    }
    for (const auto& [form, carried] : {std::pair{"JSON", TransferForms::throughJson(site)}, std::pair{"XML", TransferForms::throughXml(site)}}) {
        SCOPED_TRACE(form);
        ASSERT_TRUE(carried.record.has_value()) << carried.refusedOnWrite.toStdString() << carried.refusedOnRead.toStdString();
        errors.clear();
        auto root = TestSupport::LoadSite(*carried.record);
        const Model::Morv back = TestSupport::WrittenSite(*root);
        ASSERT_TRUE(back.Actions);
        QStringList expected;
        for (const auto& [owner, first] : {std::pair{QStringLiteral("The default StationM19 4-Button Paging Station"), 100}, std::pair{QStringLiteral("Device 1"), 200},
                                           std::pair{QStringLiteral("Device 2"), 300}}) {
            for (qint32 code = 0; code <= 6; ++code) {
                const bool read = TestSupport::withID(carried.record->Actions, first + code) != nullptr;
                const bool kept = TestSupport::withID(back.Actions, first + code) != nullptr;
                if (code <= 4)
                    EXPECT_EQ(kept, read) << "action " << first + code << " has a key";
                else if (read) {
                    EXPECT_FALSE(kept) << "action " << first + code;
                    expected.append(QStringLiteral("%1 has 5 keys: action %2 (entry code %3) is removed.").arg(owner).arg(first + code).arg(code));
                }
            }
        }
        ASSERT_EQ(expected.size(), 6) << "both forms carry every action";
        for (const auto& text : expected)
            EXPECT_EQ(errors.count(text), 1) << text.toStdString() << "\nreported: " << errors.join(u'\n').toStdString();
    }
}

} // namespace
