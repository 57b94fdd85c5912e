// A device's view of the system's active faults and its supervision settings.
#include "DeviceFixture.h"

#include "config/faults/DisplayFault.h"

#include <QLocale>

namespace DeviceTests {
namespace {

using ConfigurationObjects::DisplayFault;

class DeviceSupervision : public DeviceFixture {
public:
    std::shared_ptr<DisplayFault> fault(quint32 deviceID, quint16 type, quint16 number, const QString& description = QString())
    {
        auto made = std::make_shared<DisplayFault>(root.get(), ++m_faultIDs, type, number);
        made->SetDeviceID(deviceID);
        made->SetDescription(description);
        root->FaultStore.Append(made);
        return made;
    }

    /// A device of `type` with `id`, a mic number when given, and the owner ID.
    std::shared_ptr<Device> device(DeviceTypes type, qint32 id, std::optional<qint32> mic = std::nullopt, std::optional<qint32> owner = std::nullopt)
    {
        auto made = add(type);
        made->SetID(id);
        if (mic)
            made->SetMicNumber(1, mic);
        if (owner)
            made->SetOwnerDeviceID(owner);
        return made;
    }

private:
    quint32 m_faultIDs = 0;
};

TEST_F(DeviceSupervision, TheFaultListTakesTheFaultsOfTheDeviceItsStationAndItsDanteModules)
{
    struct Case {
        const char* Name;
        DeviceTypes Type;
        std::optional<qint32> Mic;
        quint32 DeviceID;
        quint16 FaultType;
        quint16 FaultNumber;
        qsizetype Listed;
    };
    const Case cases[] = {
        {"raised by the device", DeviceTypes::NetAmpA, std::nullopt, 5, 1, 1, 1},
        {"raised by another device", DeviceTypes::NetAmpA, std::nullopt, 6, 1, 1, 0},
        {"an ID beyond 32 bits signed never wraps onto the device", DeviceTypes::NetAmpA, std::nullopt, 0x80000005u, 1, 1, 0},
        {"a Dante module offline naming the ID", DeviceTypes::NetAmpA, std::nullopt, 0, 35, 5, 1},
        {"raised by the device and naming it as Dante module: listed twice", DeviceTypes::NetAmpA, std::nullopt, 5, 35, 5, 2},
        {"a station's control line by its mic number", DeviceTypes::StationM33, 12, 0, 2, 12, 1},
        {"a station fault type 30", DeviceTypes::StationM33, 12, 0, 30, 12, 1},
        {"a station fault type 80", DeviceTypes::StationM33, 12, 0, 80, 12, 1},
        {"type 81 is no station fault", DeviceTypes::StationM33, 12, 0, 81, 12, 0},
        {"another station's mic number", DeviceTypes::StationM33, 12, 0, 2, 13, 0},
        {"a station without a mic number matches no mic number", DeviceTypes::StationM33, std::nullopt, 0, 2, 0, 0},
        {"no station: the mic-number rule does not apply", DeviceTypes::NetAmpA, std::nullopt, 0, 2, 5, 0},
    };
    for (const auto& row : cases) {
        root->FaultStore.Clear();
        root->DeviceStore.Clear();
        const auto subject = device(row.Type, 5, row.Mic);
        fault(row.DeviceID, row.FaultType, row.FaultNumber);
        EXPECT_EQ(subject->FaultList().size(), row.Listed) << row.Name;
        EXPECT_EQ(subject->HasFaults(), row.Listed > 0) << row.Name;
    }
}

TEST_F(DeviceSupervision, ADeviceIsOfflineAtAFaultThatSaysItCannotBeReached)
{
    struct Case {
        const char* Name;
        DeviceTypes Type;
        std::optional<qint32> Mic;
        std::optional<qint32> Owner;
        quint32 DeviceID;
        quint16 FaultType;
        quint16 FaultNumber;
        bool Online;
    };
    const Case cases[] = {
        {"Dante device: its module offline", DeviceTypes::GenericDanteDevice, std::nullopt, std::nullopt, 0, 35, 5, false},
        {"Dante device: unreachable by its ID", DeviceTypes::GenericDanteDevice, std::nullopt, std::nullopt, 5, 9, 10, false},
        {"station: control line by mic number", DeviceTypes::StationM33, 12, std::nullopt, 0, 2, 12, false},
        {"station: unreachable by its ID", DeviceTypes::StationM33, 12, std::nullopt, 5, 9, 10, false},
        {"station: the controller's unreachable fault is not the station's", DeviceTypes::StationM33, 12, std::nullopt, 0, 9, 10, true},
        {"controller device: unreachable without device ID", DeviceTypes::LIR, std::nullopt, -1, 0, 9, 10, false},
        {"controller device: unreachable by ID is not its rule", DeviceTypes::LIR, std::nullopt, -1, 5, 9, 10, true},
        {"other device: unreachable by its ID", DeviceTypes::NetAmpA, std::nullopt, std::nullopt, 5, 9, 10, false},
        {"other device: another fault number", DeviceTypes::NetAmpA, std::nullopt, std::nullopt, 5, 9, 11, true},
        {"other device: a Dante fault is not its rule", DeviceTypes::NetAmpA, std::nullopt, std::nullopt, 0, 35, 5, true},
    };
    for (const auto& row : cases) {
        root->FaultStore.Clear();
        root->DeviceStore.Clear();
        const auto subject = device(row.Type, 5, row.Mic, row.Owner);
        EXPECT_TRUE(subject->IsOnline()) << row.Name << ": online without faults";
        fault(row.DeviceID, row.FaultType, row.FaultNumber);
        EXPECT_EQ(subject->IsOnline(), row.Online) << row.Name;
    }
}

TEST_F(DeviceSupervision, TheFaultTextsShowTheCountTheGlyphAndEveryFault)
{
    const QLocale saved;
    QLocale::setDefault(QLocale::c());
    const auto subject = device(DeviceTypes::NetAmpA, 5);
    EXPECT_EQ(subject->FaultString(), QString());
    EXPECT_EQ(subject->FaultGlyph(), QString());
    EXPECT_EQ(subject->ExpandedFaultString(), QStringLiteral("No Current Faults"));

    const QDateTime first(QDate(2026, 3, 1), QTime(8, 30, 0), Qt::UTC);
    const QDateTime last(QDate(2026, 3, 2), QTime(9, 45, 10), Qt::UTC);
    for (const auto& [type, description] : {std::pair{quint16(9), QStringLiteral("Amplifier hot")}, {quint16(4), QStringLiteral("Line at 50%1")}}) {
        auto made = fault(5, type, 10, description);
        made->SetFirstOccurrence(first);
        made->SetLastOccurrence(last);
    }
    subject->FaultChanged();
    const QString firstText = QLocale::c().toString(first, QLocale::ShortFormat);
    const QString lastText = QLocale::c().toString(last, QLocale::ShortFormat);
    const QString one = QStringLiteral("9:10 Amplifier hot\n    First Occurrence: %1\n    Last Occurrence: %2\n\n").arg(firstText, lastText);
    const QString two = QStringLiteral("4:10 Line at 50%1\n    First Occurrence: ") + firstText + QStringLiteral("\n    Last Occurrence: ") + lastText;
    EXPECT_EQ(subject->FaultString(), QStringLiteral("2"));
    EXPECT_EQ(subject->FaultGlyph(), QString(QChar(0xEDAE)));
    EXPECT_EQ(subject->ExpandedFaultString(), one + two) << "a description's own %1 stays as it is";
    QLocale::setDefault(saved);
}

TEST_F(DeviceSupervision, TheFaultListIsKeptUntilTheRootSaysItChanged)
{
    const auto subject = device(DeviceTypes::NetAmpA, 5);
    fault(5, 1, 1);
    ASSERT_EQ(subject->FaultList().size(), 1);
    fault(5, 1, 2);
    EXPECT_EQ(subject->FaultList().size(), 1) << "cached";
    settle(*subject);
    const QStringList names = announced(*subject, [&] { subject->FaultChanged(); });
    EXPECT_EQ(names, QStringList({"FaultList", "HasFaults", "FaultGlyph", "FaultString", "ExpandedFaultString", "IsOnline"}));
    EXPECT_FALSE(subject->IsDirty());
    EXPECT_EQ(subject->FaultList().size(), 2);
}

TEST_F(DeviceSupervision, SupervisionSettingsShowOnlyOnTheirTypes)
{
    const auto external = add(DeviceTypes::ExternalSupervisedDevice);
    external->MarkClean();
    EXPECT_EQ(external->SupervisionMethod(), Types::ExternalSupervisionMethod::Ping);
    EXPECT_FALSE(external->IsDirty()) << "the default is stored without a dirty mark";
    external->SetSupervisionDetails(QStringLiteral("community"));
    EXPECT_EQ(external->SupervisionDetails(), QStringLiteral("community"));
    external->SetSupervisionMethod(Types::ExternalSupervisionMethod(7));
    EXPECT_EQ(external->SupervisionMethod(), Types::ExternalSupervisionMethod::Ping) << "a number that is no method reads Ping";
    EXPECT_EQ(Device::SupervisionMethods().size(), 3);

    const auto station = add(DeviceTypes::StationM33);
    station->SetMonitorEnabled(true);
    EXPECT_EQ(station->MonitorEnabled(), true);
    EXPECT_EQ(station->TestMicCapsule(), false);
    station->SetTestMicCapsule(true);
    station->SetModel(QStringLiteral("HDTG"));
    EXPECT_EQ(station->TestMicCapsule(), std::nullopt) << "the HDTG model has no capsule test";

    const auto amplifier = add(DeviceTypes::NetAmpA);
    amplifier->SetMonitorEnabled(true);
    amplifier->SetSupervisionDetails(QStringLiteral("x"));
    EXPECT_EQ(amplifier->MonitorEnabled(), std::nullopt);
    EXPECT_EQ(amplifier->TestMicCapsule(), std::nullopt);
    EXPECT_EQ(amplifier->SupervisionMethod(), std::nullopt);
    EXPECT_EQ(amplifier->SupervisionDetails(), std::nullopt);
    amplifier->SetType(DeviceTypes::StationM33);
    EXPECT_EQ(amplifier->MonitorEnabled(), true) << "a stored value reappears under a type that carries it";
}

TEST_F(DeviceSupervision, TheDisabledGlyphShowsOnADisabledDeviceThatCanBeDisabled)
{
    const auto amplifier = add(DeviceTypes::NetAmpA);
    ASSERT_TRUE(amplifier->CanBeDisabled());
    EXPECT_EQ(amplifier->DeviceStatusGlyph(), QString());
    amplifier->SetDisabled(true);
    EXPECT_EQ(amplifier->DeviceStatusGlyph(), QString(QChar(0xF140)));
}

} // namespace
} // namespace DeviceTests
