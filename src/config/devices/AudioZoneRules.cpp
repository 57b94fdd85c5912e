/*
 * Answers questions about audio zones by searching ordered tables with the type of the owning
 * device. Level keys, level ranges, delays and monitor points each have a table that is built on
 * first use and kept from then on. A lookup takes the first row that matches, so narrow rows must
 * stand above wider ones. The last row of each of these tables has no condition and catches a
 * missing type as well as a type that no other row names. Captions depend on the level key alone
 * and come from a plain array.
 */
#include "config/devices/AudioZoneRules.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace ConfigurationObjects::Devices {

namespace {

using Types::DeviceTypes;

// The device families the rows name.
constexpr DeviceTypes brantisPowerAmps[] = {DeviceTypes::BrantisAmpFrame, DeviceTypes::BrantisZoneOutput, DeviceTypes::BrantisTransitFrame,
                                            DeviceTypes::BrantisAmpFrameMonPointsA};
// Types of this family hold no level keys at all: they have their own row with an empty list,
// because the closing row of that table would give them BGM and Overall.
constexpr DeviceTypes singleDanteModule[] = {DeviceTypes::USB_1,        DeviceTypes::GenericDanteDevice, DeviceTypes::NomraButtonStation,
                                             DeviceTypes::NomraPttStation, DeviceTypes::NetAmpADante,    DeviceTypes::NetAmpBDante,
                                             DeviceTypes::AudioIoDante};

// A missing type is in no list. That test comes first because reading an empty optional is
// undefined.
template <class Range>
bool among(AudioZoneRules::Type type, const Range& types)
{
    return type && std::find(std::begin(types), std::end(types), *type) != std::end(types);
}


// Scans from the top, so a type named in two rows gets the upper one. The result refers into the
// table, which must therefore outlive it; the static tables below do.
template <class Row>
const Row& firstMatch(const std::vector<Row>& rows, AudioZoneRules::Type type)
{
    for (const auto& row : rows) {
        if (row.Matches(type))
            return row;
    }
    // The tables passed here end with a row that matches everything, so the loop has returned
    // before this point. A table must not be empty, as back() needs an element.
    return rows.back();
}

// A row matches the listed types, or the families it names; a row with neither is the "any other" row.
struct Owners {
    // The rows fill these fields by position: {{A, B}, true} means A, B and the Brantis power
    // amps, while {{}, false, true} means the Dante modules alone. Changing the order of the
    // fields would change what the rows mean.
    std::vector<DeviceTypes> List;
    bool BrantisPowerAmps = false;
    bool SingleDanteModule = false;
    bool Matches(AudioZoneRules::Type type) const
    {
        // Without this test a row with no conditions would match nothing, and the closing rows
        // would no longer catch a missing type.
        if (List.empty() && !BrantisPowerAmps && !SingleDanteModule)
            return true;
        return among(type, List) || (BrantisPowerAmps && among(type, brantisPowerAmps)) || (SingleDanteModule && among(type, singleDanteModule));
    }
};

struct LevelKeyRow {
    Owners Owner;
    QStringList Keys;
    bool Matches(AudioZoneRules::Type type) const { return Owner.Matches(type); }
};

const QString BGM = QStringLiteral("BGMLevel");
const QString Overall = AudioZoneRules::OverallLevelProperty;
const QString Paging = QStringLiteral("PagingLevel");
const QString Duck = QStringLiteral("DuckLevel");
const QString Emergency = QStringLiteral("EmergencyLevel");
const QString Video = QStringLiteral("VideoLevel");
const QString Tone = QStringLiteral("ToneLevel");
const QString Handset = QStringLiteral("HandsetLevel");
const QString Lineout = QStringLiteral("LineoutLevel");

const std::vector<LevelKeyRow>& levelKeyRows()
{
    // Copies the key strings above, so they must be initialised before the first call. The rows
    // must not change once built, because LevelKeys keeps pointers to them.
    static const std::vector<LevelKeyRow> rows{
        {{{DeviceTypes::AudioOutputA, DeviceTypes::PelkoAmpA, DeviceTypes::NetAmpA, DeviceTypes::NetAmpB}, true}, {BGM, Overall, Duck}},
        {{{DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}}, {BGM, Overall, Emergency}},
        {{{DeviceTypes::TEBRO}}, {BGM, Overall, Paging, Duck, Emergency, Tone, Handset, Lineout}},
        {{{DeviceTypes::YAVIK}}, {BGM, Overall, Paging, Duck, Emergency, Tone, Handset}},
        {{{DeviceTypes::CobraNetGroup}}, {BGM, Overall, Paging, Emergency, Tone, Handset}},
        {{{DeviceTypes::IPEndpointGroup}}, {BGM, Overall, Paging, Emergency, Tone}},
        {{{DeviceTypes::QivIPSpeaker, DeviceTypes::NetSpeaker}}, {BGM, Paging, Emergency, Tone}},
        {{{DeviceTypes::Glimsy}}, {Paging, Emergency, Video}},
        {{{DeviceTypes::NomraTouchStation, DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante}}, {BGM}},
        {{{}, false, true}, {}},
        {{}, {BGM, Overall}},
    };
    return rows;
}

struct LevelRangeRow {
    const char* Key; // nullptr: any key
    Owners Owner;
    AudioZoneRules::LevelRange Range;
    bool Matches(QStringView key, AudioZoneRules::Type type) const
    {
        // Key and owner must both fit. A null Key is tested first, so the key is compared only in
        // rows that name one.
        return (!Key || key == QLatin1String(Key)) && Owner.Matches(type);
    }
};

const std::vector<LevelRangeRow>& levelRangeRows()
{
    // Order decides where key rows and device rows overlap. A duck level gets -60 to -6 with start
    // -20 even on a Glimsy, because its row is first. An emergency level on a Glimsy gets 0 to 10
    // with start 5, since the device row stands above the key row; on AudioOutputA it reaches the
    // key row and starts at 6, not at the general -20.
    static const std::vector<LevelRangeRow> rows{
        {"DuckLevel", {}, {-60, -6, -20}},
        {nullptr, {{DeviceTypes::AudioIoRelay}}, {-100, 20, 0}},
        {nullptr, {{DeviceTypes::QivIPSpeaker, DeviceTypes::IPEndpointGroup, DeviceTypes::NetSpeaker}}, {0, 9, 7}},
        {nullptr, {{DeviceTypes::Glimsy}}, {0, 10, 5}},
        {nullptr, {{DeviceTypes::WEMBO}}, {-100, 12, -10}},
        {"EmergencyLevel", {}, {-60, 10, 6}},
        {nullptr, {}, {-60, 10, -20}},
    };
    return rows;
}

struct LevelNameRow {
    const char* Key;
    const char* Name;
};

// The keys are spelled out again here, so a new level key needs an entry of its own or LevelName
// reports it as unknown.
constexpr LevelNameRow levelNames[] = {
    {"BGMLevel", "BGM"},         {"OverallLevel", "Overall"}, {"PagingLevel", "Paging/Intercom"},
    {"DuckLevel", "Duck"},       {"EmergencyLevel", "Emergency"}, {"VideoLevel", "Video"},
    {"ToneLevel", "Tone"},       {"HandsetLevel", "Handset"}, {"LineoutLevel", "Line Out"},
};

struct DelayRow {
    Owners Owner;
    std::optional<AudioZoneRules::DelayRange> Range;
    bool Matches(AudioZoneRules::Type type) const { return Owner.Matches(type); }
};

constexpr qint32 MaxDelayBrantis = 2000;
constexpr qint32 MaxDelayCardAmpFrame = 4000;
constexpr qint32 MaxDelayPelko = 40;
constexpr qint32 MaxDelayDusko = 36;
constexpr qint32 MaxDelayPelkoD = 36;

const std::vector<DelayRow>& delayRows()
{
    // The flag in the first row adds the Brantis power amps to the four routers, so a
    // BrantisZoneOutput also gets 0 to 2000. The row that begins with PelkoAmpA starts at 1, where
    // the others start at 0.
    static const std::vector<DelayRow> rows{
        {{{DeviceTypes::BrantisRouterA, DeviceTypes::BrantisRouterB, DeviceTypes::BrantisRouterC, DeviceTypes::BrantisRouterD}, true},
         AudioZoneRules::DelayRange{0, MaxDelayBrantis}},
        {{{DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}}, AudioZoneRules::DelayRange{0, MaxDelayDusko}},
        {{{DeviceTypes::PelkoAmpB}}, AudioZoneRules::DelayRange{0, MaxDelayPelkoD}},
        {{{DeviceTypes::PelkoAmpA, DeviceTypes::BackupPelkoAmpA, DeviceTypes::BackupPelkoAmpB, DeviceTypes::AudioOutputA,
           DeviceTypes::NetAmpA, DeviceTypes::NetAmpB}},
         AudioZoneRules::DelayRange{1, MaxDelayPelko}},
        {{{DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB}}, AudioZoneRules::DelayRange{0, MaxDelayCardAmpFrame}},
        {{}, std::nullopt},
    };
    return rows;
}

struct MonitorPointRow {
    Owners Owner;
    QStringList Names;
    /// The zone also lists the external points of the frame's monitor-point expansion.
    bool ExternalPoints = false;
    bool Matches(AudioZoneRules::Type type) const { return Owner.Matches(type); }
};

const std::vector<MonitorPointRow>& monitorPointRows()
{
    const auto channelOut = QStringList{QStringLiteral("ChannelOut")};
    // BrantisAmpFrameMonPointsA has a row of its own, the only one that sets the external-points
    // flag. Names are stored unsplit; MonitorPointNames puts in the spaces.
    static const std::vector<MonitorPointRow> rows{
        {{{DeviceTypes::BrantisAmpFrameMonPointsA}}, {QStringLiteral("AmpOut")}, true},
        {{{DeviceTypes::BrantisZoneOutput}}, channelOut},
        {{{DeviceTypes::BrantisAmpFrame, DeviceTypes::BrantisTransitFrame}},
         {QStringLiteral("AmpIn"), QStringLiteral("AmpOut"), QStringLiteral("SpeakerCurrent")}},
        {{{DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB}},
         {QStringLiteral("AmplifierInput"), QStringLiteral("AmplifierVoltage"), QStringLiteral("SpeakerCurrent")}},
        {{{DeviceTypes::PelkoAmpA, DeviceTypes::BackupPelkoAmpA, DeviceTypes::PelkoAmpB, DeviceTypes::BackupPelkoAmpB}},
         {QStringLiteral("SpeakerCurrent"), QStringLiteral("AmpIn")}},
        {{{DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet}}, channelOut},
        {{{DeviceTypes::AudioOutputA, DeviceTypes::NetAmpA, DeviceTypes::NetAmpB}}, {QStringLiteral("AmpIn")}},
        {{{DeviceTypes::BrantisRouterA, DeviceTypes::BrantisRouterB, DeviceTypes::BrantisRouterC, DeviceTypes::BrantisRouterD}}, channelOut},
        {{}, {}},
    };
    return rows;
}

} // namespace

QStringList AudioZoneRules::LevelKeys(Type type)
{
    // The row of each type numbered below the bound, found once: a save asks for every zone's
    // keys at every level it writes.
    constexpr qint32 bound = 128;
    // The lambda runs once, on the first call. Numbers without an enumerator match no listed type
    // and so point to the closing row.
    static const std::array<const LevelKeyRow*, bound> byValue = [] {
        std::array<const LevelKeyRow*, bound> rows{};
        for (qint32 value = 0; value < bound; ++value)
            rows[std::size_t(value)] = &firstMatch(levelKeyRows(), static_cast<DeviceTypes>(value));
        return rows;
    }();
    // Keeps the index inside the array: 0 to 127 are read directly. A negative number, one from
    // 128 up or a missing type takes the search below, which uses the same rows and the same
    // matching.
    if (type && static_cast<qint32>(*type) >= 0 && static_cast<qint32>(*type) < bound)
        return byValue[std::size_t(static_cast<qint32>(*type))]->Keys;
    return firstMatch(levelKeyRows(), type).Keys;
}

bool AudioZoneRules::IsKeptLevelKey(QStringView key) { return key == Tone || key == Handset || key == Lineout; }

// Has its own loop because firstMatch hands a row only the type, while these rows test the key as
// well.
AudioZoneRules::LevelRange AudioZoneRules::CreateLevelRange(QStringView key, Type type)
{
    for (const auto& row : levelRangeRows()) {
        if (row.Matches(key, type))
            return row.Range;
    }
    return levelRangeRows().back().Range;
}

// The comparison is exact and case-sensitive, so "bgmLevel" gives the fallback text.
QString AudioZoneRules::LevelName(QStringView key)
{
    for (const auto& row : levelNames) {
        if (key == QLatin1String(row.Key))
            return QString::fromLatin1(row.Name);
    }
    return QStringLiteral("Unknown Level");
}

std::optional<AudioZoneRules::DelayRange> AudioZoneRules::Delay(Type type) { return firstMatch(delayRows(), type).Range; }

QStringList AudioZoneRules::MonitorPointNames(Type type)
{
    QStringList names;
    for (const auto& name : firstMatch(monitorPointRows(), type).Names)
        names.append(SplitCamelCase(name));
    return names;
}

bool AudioZoneRules::ListsExternalMonitorPoints(Type type) { return firstMatch(monitorPointRows(), type).ExternalPoints; }

QString AudioZoneRules::SplitCamelCase(const QString& text)
{
    static const QRegularExpression capital(QStringLiteral("([A-Z])"));
    // A space goes before each capital from A to Z: "AmpOut" becomes " Amp Out", and trimming
    // drops the leading space. Neighbouring capitals are split too, so "IPOut" gives "I P Out".
    // The work is done on a copy because replace changes its string in place.
    return QString(text).replace(capital, QStringLiteral(" \\1")).trimmed();
}

} // namespace ConfigurationObjects::Devices
