#include "config/devices/LevelKeys.h"

#include <array>

namespace ConfigurationObjects::Devices {

namespace {

struct LevelKeyRow {
    const char* Key;
    const char* TebroCaption;     // nullptr: not a TEBRO level
    const char* IpSpeakerCaption; // nullptr: not a level of an IP loudspeaker
};

// On a TEBRO the line captions run backwards: Aux2 is "Line 3", Aux3 "Line 2", Aux4 "Line/Mic".
constexpr std::array<LevelKeyRow, 7> levelKeys{{
    {LevelKeys::LevelMic, nullptr, "Mic"},
    {LevelKeys::LevelMicA, "Mic A", nullptr},
    {LevelKeys::LevelMicB, "Mic B", nullptr},
    {LevelKeys::LevelAux1, "Aux", nullptr},
    {LevelKeys::LevelAux2, "Line 3", nullptr},
    {LevelKeys::LevelAux3, "Line 2", nullptr},
    {LevelKeys::LevelAux4, "Line/Mic", nullptr},
}};

} // namespace

QStringList LevelKeys::Ordered()
{
    QStringList keys;
    for (const auto& row : levelKeys)
        keys.append(QString::fromLatin1(row.Key));
    return keys;
}

QString LevelKeys::Caption(std::optional<Types::DeviceTypes> type, QStringView key)
{
    using Types::DeviceTypes;
    const bool tebro = type == DeviceTypes::TEBRO;
    const bool ipSpeaker = type == DeviceTypes::QivIPSpeaker || type == DeviceTypes::NetSpeaker;
    for (const auto& row : levelKeys) {
        if (key != QLatin1String(row.Key))
            continue;
        const char* caption = tebro ? row.TebroCaption : ipSpeaker ? row.IpSpeakerCaption : nullptr;
        if (caption)
            return QString::fromLatin1(caption);
        break;
    }
    return QStringLiteral("Unknown Level");
}

} // namespace ConfigurationObjects::Devices
