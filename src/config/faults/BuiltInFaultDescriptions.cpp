/*
 * Holds the built-in fault texts as literal tables and adds to a catalogue those whose key it
 * lacks. One builder per kind turns its table into rows; the device-type builder works through a
 * small collector that expands number ranges and name lists into single rows. The tables are built
 * once, on the first request, and shared from then on. Adding walks the rows of one kind, compares
 * each with the catalogue's list of that kind, and creates a description for a key not found. Keys
 * are plain numbers, often computed from a base and a position, so reordering names or shifting a
 * base attaches texts to other faults.
 */
#include "config/faults/BuiltInFaultDescriptions.h"

#include "config/faults/FaultDescription.h"
#include "config/faults/FaultDescriptionManager.h"
#include "config/faults/IFaultDescriptionManager.h"

#include <initializer_list>
#include <utility>

namespace ConfigurationObjects::Faults {

using Types::DeviceTypes;
using Types::FaultDescriptionType;

namespace {

// The key here is the fault type alone, so a type may stand in this table once: a second row with
// the same type would count as present after the first was added.
QList<BuiltInFaultDescription> genericRows()
{
    const std::pair<qint32, const char*> rows[] = {
        {1, "Test Point Pass/Fail Audible Test"},
        {2, "Mic Station Control Line Failure"},
        {3, "Amplifier Frame Communication Problem"},
        {4, "Subsystem Card/Component Failure"},
        {5, "Subsystem Environmental"},
        {6, "Mic Oscillator Failure"},
        {7, "Visual Display Failure"},
        {8, "Visual Display Degraded"},
        {9, "Subsystem Failure"},
        {10, "M83 Fault"},
        {14, "Card Internal Fault"},
        {15, "Card Warning"},
        {21, "Test Point Pass/Fail 20K Test"},
        {24, "Audio Fiber Link Fault (M920)"},
        {30, "Wrong Mic Station faultType"},
        {31, "M47 Frame Fault (DOS OZD)"},
        {32, "M72 Fault (Windows)"},
        {33, "SNMP Trap Generated Faults"},
        {34, "Monitored Services"},
        {35, "Dante Module Offline Fault"},
        {36, "Configuration Fault"},
        {37, "Device Cobranet Module Fault"},
        {100, "Extension Registration Failure"},
    };
    QList<BuiltInFaultDescription> out;
    // The braces follow the member order of the row struct: device ID, fault type, fault number,
    // device type, text. The three unset members are the keys this kind does not use.
    for (const auto& [type, text] : rows)
        out.append({std::nullopt, type, std::nullopt, std::nullopt, QString::fromUtf8(text)});
    return out;
}

// A table line for the kinds keyed by type and number together; the same number may recur under
// another type, as 1 does under 4 and 36 for the local system.
struct Keyed {
    qint32 type;
    qint32 number;
    const char* text;
};

// Number 0 is a real key here, as in (4, 0): the number is stored as an optional holding 0, which
// differs from having no number.
QList<BuiltInFaultDescription> specificRows()
{
    const Keyed rows[] = {
        {9, 10, "Communication Channel (Network)"},
        {9, 48, "Relay Device Down"},
        {9, 100, "Configuration Fault"},
        {9, 110, "Ping Failure"},
        {4, 6, "Skerrit Communication Failure"},
        {4, 7, "Primary Digital Audio Bridge Communication Failure"},
        {4, 8, "Backup Digital Audio Bridge Communication Failure"},
        {4, 10, "Primary Morv Network Connection Fault"},
        {4, 0, "M347 LIR Failure"},
        {4, 12, "CABLE Sound Card Remote Desktop configuration failure"},
        {36, 1, "QIVNet+ Transmitter Mismatch Fault"},
        {36, 2, "Configuration Backup Error"},
    };
    QList<BuiltInFaultDescription> out;
    for (const auto& r : rows)
        out.append({std::nullopt, r.type, r.number, std::nullopt, QString::fromUtf8(r.text)});
    return out;
}

// These rows share one device ID, that of the local system. They may repeat a type and number of
// the specific table, such as (36, 1), because each kind is compared only with its own list.
QList<BuiltInFaultDescription> deviceSpecificRows()
{
    const Keyed rows[] = {
        {4, 1, "Cobranet Sound Card Network Connection Failure"},
        {4, 0, "Internal LIR Offline"},
        {36, 1, "QIVNet+ Transmitter mismatch fault"},
    };
    QList<BuiltInFaultDescription> out;
    for (const auto& r : rows)
        out.append({FaultDescriptionManager::DEVICE_ID_LOCAL_SYSTEM, r.type, r.number, std::nullopt, QString::fromUtf8(r.text)});
    return out;
}

/// Collects the rows of one device type's run.
class Run {
public:
    // Keeps a reference to the list, which must outlive the collector. Passing a collector by
    // value is therefore fine: the copy appends to the same list.
    explicit Run(QList<BuiltInFaultDescription>& out, DeviceTypes type) : m_out(out), m_type(type) {}

    // Every row made here carries the collector's device type as part of its key, so two device
    // types can use the same type and number for different texts.
    void Row(qint32 type, qint32 number, const QString& text) { m_out.append({std::nullopt, type, number, m_type, text}); }
    void Row(qint32 type, qint32 number, const char* text) { Row(type, number, QString::fromUtf8(text)); }

    /// Rows (type, base + n) for n in [first, last], "<n>" in the text replaced by n.
    void Numbered(qint32 type, qint32 base, qint32 first, qint32 last, const char* text)
    {
        // Both ends are included, and n itself is added to the base. With base 16 and n from 5 to
        // 8 the numbers are 21 to 24. The text is converted afresh on each pass because replace
        // changes the string in place.
        for (qint32 n = first; n <= last; ++n)
            Row(type, base + n, QString::fromUtf8(text).replace(QStringLiteral("<n>"), QString::number(n)));
    }

    /// Rows (type, firstNumber + i) for each name, "<x>" in the text replaced by the name.
    void Named(qint32 type, qint32 firstNumber, const QStringList& names, const char* text)
    {
        // Counts from zero, unlike the numbered form: the first name gets firstNumber itself. With
        // 241 and six names the numbers run from 241 to 246.
        for (qsizetype i = 0; i < names.size(); ++i)
            Row(type, firstNumber + qint32(i), QString::fromUtf8(text).replace(QStringLiteral("<x>"), names[i]));
    }

private:
    QList<BuiltInFaultDescription>& m_out;
    DeviceTypes m_type;
};

// Gives two names per pair in the order 1A, 1B, 2A, 2B and so on. The position becomes the fault
// number: 3B is at index 5, so a run starting at 17 gives it 22.
QStringList channels(qint32 pairs)
{
    QStringList out;
    for (qint32 n = 1; n <= pairs; ++n)
        out << QStringLiteral("%1A").arg(n) << QStringLiteral("%1B").arg(n);
    return out;
}

// Shared by two device types; the collector passed in keeps their keys apart, and a change here
// alters the rows of both.
void powerAmpFrameRun(Run run)
{
    // The order is part of the keys: the same list is numbered from 241 under types 4, 14 and 15,
    // so a unit has the same number in all three.
    const QStringList subUnits{QStringLiteral("AIO Unit 1"),     QStringLiteral("AIO Unit 2"),
                               QStringLiteral("FENMO Unit 1"),   QStringLiteral("FENMO Unit 2"),
                               QStringLiteral("BrantisLogicIo Unit 1"), QStringLiteral("BrantisLogicIo Unit 2")};
    // Base 223 puts cards 1 to 9 at 224 to 232.
    run.Numbered(4, 223, 1, 9, "Amplifier Card <n> Fault (Brantis QUELM)");
    run.Row(4, 239, "Faulted Amplifier Not Backed-Up (Brantis QUELM)");
    run.Named(4, 241, subUnits, "Communication Fault <x> (Brantis QUELM)");
    run.Numbered(5, 0, 1, 9, "Amplifier Card <n> Over Temperature (Brantis QUELM)");
    // Sixteen channels fill 17 to 32, and the fans on the next line follow directly at 33 to 36. A
    // ninth pair would run into the fan numbers.
    run.Named(5, 17, channels(8), "Channel <x> Ground Fault (Brantis QUELM)");
    run.Numbered(5, 32, 1, 4, "Fan <n> Fault (Brantis QUELM)");
    run.Row(14, 240, "Fault Status DSP Core [Brantis QUELM]");
    run.Named(14, 241, subUnits, "Fault Status <x> (Brantis QUELM)");
    run.Row(15, 240, "Warning Status DSP Core [Brantis QUELM]");
    run.Named(15, 241, subUnits, "Warning Status <x> (Brantis QUELM)");
}

// Also shared by two device types. The amplifier faults of type 3 lie in blocks 16 apart, with
// amplifiers 1 to 6 at the block's start plus n and the backup amplifier at plus 7: missing is 17
// to 22, then 23.
void cardAmpFrameRun(Run run)
{
    run.Numbered(3, 0, 1, 6, "Amplifier <n> Internal Problem");
    run.Row(3, 7, "Backup Amplifier Internal Problem");
    run.Numbered(3, 16, 1, 6, "Amplifier <n> Missing");
    run.Row(3, 23, "Backup Amplifier Missing");
    run.Numbered(3, 32, 1, 6, "Amplifier <n> Incorrect Type");
    run.Row(3, 39, "Backup Amplifier Incorrect Type");
    // The template is just the placeholder, so each name becomes the whole text. The twelve names
    // take 1 to 12 in this order; inserting one in the middle would renumber those after it.
    run.Named(4, 1,
              {QStringLiteral("Fan Speed Mismatch"), QStringLiteral("LCD Panel"), QStringLiteral("I/O Board"),
               QStringLiteral("Relay Board"), QStringLiteral("LED Board"), QStringLiteral("Front Panel Open"),
               QStringLiteral("Frame Overtemp(?) Fault"), QStringLiteral("CPU Card Hardware Failure"),
               QStringLiteral("Dante Interface Failure"), QStringLiteral("CPU Firmware Failure"),
               QStringLiteral("DSP Communication Failed"), QStringLiteral("Error Loading DSP File")},
              "<x>");
    run.Numbered(5, 0, 1, 6, "Amplifier <n> Over Temperature");
    run.Row(5, 7, "Backup Amplifier Over Temperature");
    run.Row(5, 8, "CPU Over Temperature");
    // Six pairs take 17 to 28, leaving 29 and 30 for the two backup channels. The shorted rows
    // below repeat the layout 16 higher, at 33 to 44, then 45 and 46.
    run.Named(5, 17, channels(6), "Channel <x> Ground Fault");
    run.Row(5, 29, "Backup Channel A Ground Fault");
    run.Row(5, 30, "Backup Channel B Ground Fault");
    run.Named(5, 33, channels(6), "Channel <x> Shorted");
    run.Row(5, 45, "Backup Channel A Shorted");
    run.Row(5, 46, "Backup Channel B Shorted");
    run.Numbered(60, 0, 1, 4, "Logic Input <n> Open");
    run.Numbered(60, 16, 1, 4, "Logic Input <n> Shorted");
    run.Row(9, 10, "Host Communication Failure");
    run.Row(9, 11, "Network Disconnected");
}

// All device types append to one list, so the order of the blocks is the order in which rows are
// later added.
QList<BuiltInFaultDescription> deviceTypeRows()
{
    QList<BuiltInFaultDescription> out;
    {
        Run run(out, DeviceTypes::ExternalSupervisedDevice);
        run.Row(9, 101, "OID is not found on device");
        run.Row(9, 102, "Polling routine file specified in Supervision Details is invalid");
    }
    // A temporary collector is enough for a single row, since the row goes into the list and not
    // into the collector.
    Run(out, DeviceTypes::TelephoneInterface).Row(4, 1, "Sound card is not operational");
    Run(out, DeviceTypes::MSG).Row(4, 1, "Sound card is not operational");
    {
        Run run(out, DeviceTypes::LIR);
        run.Row(4, 1, "Logic Input Fault");
        run.Row(4, 2, "Relay Module Fault");
    }
    powerAmpFrameRun(Run(out, DeviceTypes::BrantisAmpFrame));
    {
        Run run(out, DeviceTypes::PelkoAmpA);
        run.Numbered(21, 0, 1, 4, "Inaudible self-test failure channel <n>");
        run.Numbered(1, 0, 1, 4, "Audible self-test failure channel <n>");
        // Base 16 puts channels 1 to 4 at 17 to 20, clear of the temperature rows at 1 and 2 and
        // the fan rows at 33 and 34 of the same type.
        run.Numbered(5, 16, 1, 4, "Channel <n> Ground Fault");
        run.Row(4, 241, "Comm fault - LED Board");
        run.Row(4, 242, "Comm fault - CPU NVRAM");
        run.Row(4, 243, "Comm fault - Ambient sensor board");
        run.Row(4, 244, "A/D Converter (used for temperature and fan detection)");
        run.Row(5, 33, "Amp 1 Fan Fault");
        run.Row(5, 34, "Amp 2 Fan Fault");
        run.Row(5, 1, "Amp 1 Temperature Fault");
        run.Row(5, 2, "Amp 2 Temperature Fault");
        run.Row(4, 224, "Amp 1 Failure (no power)");
        run.Row(4, 225, "Amp 2 Failure (no power)");
    }
    cardAmpFrameRun(Run(out, DeviceTypes::CardAmpFrame));
    {
        Run run(out, DeviceTypes::PelkoAmpB);
        run.Row(4, 243, "Ambient Board Communication Fault");
        run.Row(4, 224, "Amp 1 Failure No Power");
        run.Row(4, 225, "Amp 2 Failure No Power");
        run.Numbered(21, 0, 1, 4, "Self Test Failure Channel <n>");
        run.Numbered(5, 16, 1, 4, "Channel <n> Ground Fault");
        run.Row(4, 241, "Comm Fault Front Panel");
        run.Row(5, 33, "Amp 1 Fan Fault");
        run.Row(5, 34, "Amp 2 Fan Fault");
        run.Row(5, 1, "Amp 1 Temperature Fault");
        run.Row(5, 2, "Amp 2 Temperature Fault");
    }
    {
        Run run(out, DeviceTypes::DuskoDante);
        run.Numbered(21, 0, 1, 4, "Test Fault Input <n>");
        // The inputs are named 5 to 8, and the numbers follow the names: open is 5 to 8 and
        // shorted is 21 to 24.
        run.Numbered(60, 0, 5, 8, "Logic Input <n> Open");
        run.Numbered(60, 16, 5, 8, "Logic Input <n> Shorted");
        run.Row(4, 8, "CPU Fault");
        run.Row(4, 13, "Ambient Sensor Card Fault");
    }
    powerAmpFrameRun(Run(out, DeviceTypes::BrantisAmpFrameMonPointsA));
    cardAmpFrameRun(Run(out, DeviceTypes::CardAmpFrameB));
    return out;
}

// Compares keys only, never the text. The optional keys of the row are read without a check, so a
// row must have a value for each key its kind uses.
bool sameKey(FaultDescription& d, const BuiltInFaultDescription& row, FaultDescriptionType kind)
{
    // An optional key counts as equal only when it has a value.
    auto equal = [](const auto& held, const auto& wanted) { return held.has_value() && *held == wanted; };
    // The type belongs to the key of every kind that has one, so a mismatch settles the answer
    // before the kind is looked at.
    if (!equal(d.FaultType(), row.FaultType))
        return false;
    switch (kind) {
    case FaultDescriptionType::Generic:
        return true;
    case FaultDescriptionType::Specific:
        return equal(d.FaultNumber(), *row.FaultNumber);
    case FaultDescriptionType::DevTypeSpecific:
        return equal(d.FaultNumber(), *row.FaultNumber) && equal(d.DeviceFaultType(), *row.DeviceFaultType);
    case FaultDescriptionType::DevSpecific:
        return equal(d.FaultNumber(), *row.FaultNumber) && equal(d.FaultDeviceID(), *row.FaultDeviceID);
    // Exceptions have no built-in key, so nothing matches one.
    case FaultDescriptionType::Exception:
        return false;
    }
    return false;
}

} // namespace

// The first call builds all the tables, whichever kind is asked for. They are function statics, so
// the returned reference stays valid between calls and the initialisation is thread-safe.
const QList<BuiltInFaultDescription>& BuiltInFaultDescriptions::Rows(FaultDescriptionType kind)
{
    static const QList<BuiltInFaultDescription> generic = genericRows();
    static const QList<BuiltInFaultDescription> specific = specificRows();
    static const QList<BuiltInFaultDescription> deviceType = deviceTypeRows();
    static const QList<BuiltInFaultDescription> device = deviceSpecificRows();
    // An empty list to refer to, since the function returns a reference and exceptions have no
    // table.
    static const QList<BuiltInFaultDescription> none;
    switch (kind) {
    case FaultDescriptionType::Generic:
        return generic;
    case FaultDescriptionType::Specific:
        return specific;
    case FaultDescriptionType::DevTypeSpecific:
        return deviceType;
    case FaultDescriptionType::DevSpecific:
        return device;
    case FaultDescriptionType::Exception:
        break;
    }
    return none;
}

qsizetype BuiltInFaultDescriptions::AddMissing(IFaultDescriptionManager& catalogue, FaultDescriptionType kind)
{
    // Asks the catalogue again for each row. The explicit return type keeps this a reference; a
    // deduced one would copy the list on every call.
    auto listOf = [&]() -> const IFaultDescriptionManager::Descriptions& {
        switch (kind) {
        case FaultDescriptionType::Specific:
            return catalogue.SpecificDescriptions();
        case FaultDescriptionType::DevTypeSpecific:
            return catalogue.DeviceTypeSpecificDescriptions();
        case FaultDescriptionType::DevSpecific:
            return catalogue.DeviceSpecificDescriptions();
        // An exception would end up at the generic list, but its table is empty, so the loop below
        // never gets to ask.
        case FaultDescriptionType::Generic:
        case FaultDescriptionType::Exception:
            break;
        }
        return catalogue.GenericDescriptions();
    };
    // A description takes the concrete manager as its owner; for another implementation of the
    // interface the cast gives null.
    auto* owner = dynamic_cast<FaultDescriptionManager*>(&catalogue);
    qsizetype added = 0;
    for (const auto& row : Rows(kind)) {
        // The live list: a row added earlier in this walk is seen by the later ones.
        bool present = false;
        // Null entries in the catalogue are skipped. The search ends before anything is added, so
        // the list is not changed while it is being walked.
        for (const auto& held : listOf())
            if (held && sameKey(*held, row, kind)) {
                present = true;
                break;
            }
        if (present)
            continue;
        // Keys and text are filled in first and the description is handed to the catalogue last,
        // so it arrives complete.
        auto description = std::make_shared<FaultDescription>(owner, kind);
        // Only keys the row has are set; for a generic row that is the type alone.
        if (row.FaultDeviceID)
            description->SetFaultDeviceID(row.FaultDeviceID);
        description->SetFaultType(row.FaultType);
        if (row.FaultNumber)
            description->SetFaultNumber(row.FaultNumber);
        if (row.DeviceFaultType)
            description->SetDeviceFaultType(row.DeviceFaultType);
        description->SetDescription(row.Description);
        // The target must be the same list that was searched above, or the row would be missing
        // again on the next call.
        switch (kind) {
        case FaultDescriptionType::Generic:
            catalogue.AddGenericDescription(description);
            break;
        case FaultDescriptionType::Specific:
            catalogue.AddSpecificDescription(description);
            break;
        case FaultDescriptionType::DevTypeSpecific:
            catalogue.AddDeviceTypeSpecificDescription(description);
            break;
        case FaultDescriptionType::DevSpecific:
            catalogue.AddDeviceSpecificDescription(description);
            break;
        case FaultDescriptionType::Exception:
            // Continues the loop over the rows, not the switch, so the count below is skipped when
            // nothing was added.
            continue;
        }
        ++added;
    }
    return added;
}

} // namespace ConfigurationObjects::Faults
