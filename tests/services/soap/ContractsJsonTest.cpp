// The contracts are records like the configuration's: the JSON form carries them whole, so the
// offline context can keep what the controller answered.
#include "model/json/Json.h"
#include "services/soap/contracts/ApplicationSettings.h"
#include "services/soap/contracts/DiscoveredDevice.h"
#include "services/soap/contracts/DomainServiceFault.h"
#include "services/soap/contracts/GenericResponse.h"
#include "services/soap/contracts/LocalSoundCard.h"
#include "services/soap/contracts/LogEntry.h"
#include "services/soap/contracts/LurmetPlaylist.h"
#include "services/soap/contracts/NetworkDescription.h"
#include "services/soap/contracts/QueryResultOfApplicationUser.h"
#include "services/soap/contracts/QueryResultOfDeviceLevel.h"
#include "services/soap/contracts/QuilloDevice.h"
#include "services/soap/contracts/TakeFormatEntry.h"
#include "services/soap/contracts/User.h"
#include "services/soap/contracts/VersionInfo.h"

#include <gtest/gtest.h>

using namespace DomainServices;

namespace {

// Writes the record and reads the text back as the same type, relying on the record's own
// equality. This shows that Write and Read agree with each other, not that the text has a given
// form; on a mismatch the text is printed.
template <class R> void expectRoundTrip(const R& record)
{
    const QByteArray text = Model::Json::Write(record);
    EXPECT_EQ(Model::Json::Read<R>(text), record) << text.toStdString();
}

// The checks inside do not stop the test, so one record that fails still leaves the later ones to
// be tried.
TEST(ContractsJson, EveryKindOfMemberSurvivesTheJsonForm)
{
    ApplicationSettings settings;
    settings.SystemType = QStringLiteral("MORV");
    settings.NumberingScheme = 255;
    settings.MaxExtensionCount = 40;
    // Built from a number, where the device below names its enum value.
    settings.SoundcardMode = Types::SoundcardTypes(1);
    // Nests a list of permissions in a list of entries in an optional record, so each level has to
    // be carried.
    settings.Permissions = UserPermissions{true, QList<UserOrGroupPermission>{{QList<PermissionEntry>{{QStringLiteral("Save"), true}}, QStringLiteral("ops")}}};
    expectRoundTrip(settings);

    DiscoveredDevice device;
    device.ID = 7;
    device.Model = QStringLiteral("M33");
    device.Type = Types::DeviceTypes::StationM33;
    device.IpAddresses = QList<QString>{QStringLiteral("10.0.0.7")};
    // An empty list and an absent value stand side by side: they must come back as they went,
    // because an optional holding an empty list does not equal an empty optional.
    device.DanteModules = QList<DanteModule>{{QStringLiteral("d"), QList<QString>{}, std::nullopt}};
    device.IsHorizontal = false;
    expectRoundTrip(device);

    QueryResultOfApplicationUser users;
    users.TotalCount = 1;
    users.RootResults = QList<ApplicationUser>{{QStringLiteral("Ann"), QStringLiteral("ann"), QList<QString>{QStringLiteral("WQR Users")}}};
    expectRoundTrip(users);

    LogEntry entry;
    // The kind is part of the input, so the entry carries a UTC time and not just the clock
    // reading.
    entry.Time = *Model::DateTime::fromParts(2026, 12, 28, 21, 0, 0, 0, Model::DateTime::Kind::Utc);
    entry.Message = QStringLiteral("started");
    expectRoundTrip(entry);

    // The inner braces with 3 fill the nested first part of the result; the level is negative and
    // has a fraction.
    expectRoundTrip(QueryResultOfDeviceLevel{{{3}, std::nullopt, QList<DeviceLevel>{{-6.5, QStringLiteral("Master"), 2}}}});
    expectRoundTrip(DomainServiceFault{5, QStringLiteral("no"), true, QList<ValidationResultInfo>{{1, QStringLiteral("m"), QList<QString>{QStringLiteral("A")}, std::nullopt}}, QStringLiteral("at")});
    expectRoundTrip(GenericResponse{QStringLiteral("ok"), true, std::nullopt});
    expectRoundTrip(LocalSoundCard{QList<LocalAudioDevice>{{16, QStringLiteral("hw:0"), 2, 48000, std::nullopt}}, std::nullopt});
    // 3.3 has no exact binary form, so the text needs enough digits for Read to arrive at the very
    // same value.
    expectRoundTrip(QuilloDevice{3.3, 4, std::nullopt});
    expectRoundTrip(NetworkDescription{QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2"), std::nullopt, QStringLiteral("eth0"), QStringLiteral("255.0.0.0")});
    // Members left absent must come back absent, next to the few that are set.
    expectRoundTrip(User{true, std::nullopt, std::nullopt, QStringLiteral("A"), std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, QStringLiteral("ann")});
    expectRoundTrip(VersionInfo{QStringLiteral("Core"), QStringLiteral("1.2")});
    expectRoundTrip(LurmetPlaylist{QStringLiteral("lobby"), true, false, 3});
    // Nothing is set here, so the defaults alone must survive.
    expectRoundTrip(TakeFormatEntry{});
}

} // namespace
