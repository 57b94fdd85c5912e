#include "ui/monitor/devices/DeviceMatching.h"

#include <algorithm>
#include <array>

namespace Views::ActivityMonitor {

using Types::DeviceTypes;

namespace {

struct TypeAlias {
    DeviceTypes First;
    DeviceTypes Second;
    bool Seen;
    bool New;
};

// A network speaker and an IP speaker are one device once found, but a configured IP speaker is
// converted before a network speaker's record is tested as new.
constexpr std::array<TypeAlias, 4> Aliases{{
    {DeviceTypes::QivIPSpeaker, DeviceTypes::NetSpeaker, true, false},
    {DeviceTypes::PelkoAmpA, DeviceTypes::BackupPelkoAmpA, true, true},
    {DeviceTypes::NomraButtonStation, DeviceTypes::NomraPttStation, true, true},
    {DeviceTypes::PelkoAmpB, DeviceTypes::BackupPelkoAmpB, true, true},
}};

constexpr std::array<DeviceTypes, 7> WithDanteSubunits{
    DeviceTypes::WEMBO,     DeviceTypes::StationM36Dante, DeviceTypes::CardAmpFrame,      DeviceTypes::DuskoDante,
    DeviceTypes::PelkoAmpB, DeviceTypes::BackupPelkoAmpB, DeviceTypes::NomraTouchStation,
};

template <class T>
std::optional<T> first(const std::optional<QList<T>>& list)
{
    return list && !list->isEmpty() ? std::optional<T>(list->first()) : std::nullopt;
}

} // namespace

std::optional<QString> DeviceMatching::FormatMac(const std::optional<QString>& mac)
{
    if (!mac)
        return std::nullopt;
    QString text;
    text.reserve(mac->size());
    for (const QChar c : *mac) {
        if (c != u':' && c != u'-' && !c.isSpace())
            text.append(c.toLower());
    }
    return text;
}

bool DeviceMatching::IsPlaceholderMac(const std::optional<QString>& mac)
{
    // A text of separators alone is no MAC either.
    return !mac || FormatMac(mac)->isEmpty() || mac->trimmed().compare(QLatin1String("virtual"), Qt::CaseInsensitive) == 0;
}

QString DeviceMatching::GetDeviceKey(const std::optional<QString>& mac, const std::optional<QString>& ip)
{
    if (IsPlaceholderMac(mac))
        return ip ? ip->toUpper() : QStringLiteral("UNKNOWN");
    return FormatMac(mac)->toUpper();
}

QString DeviceMatching::RecordKey(const DomainServices::DiscoveredDevice& record)
{
    return GetDeviceKey(first(record.Macs), first(record.IpAddresses));
}

bool DeviceMatching::SameMac(const std::optional<QString>& a, const std::optional<QString>& b)
{
    return a && b && FormatMac(a) == FormatMac(b);
}

QList<DeviceTypes> DeviceMatching::TypeList(DeviceTypes type, AliasUse use)
{
    QList<DeviceTypes> types{type};
    for (const TypeAlias& alias : Aliases) {
        if (!(use == AliasUse::Seen ? alias.Seen : alias.New))
            continue;
        if (alias.First == type)
            types.append(alias.Second);
        else if (alias.Second == type)
            types.append(alias.First);
    }
    return types;
}

bool DeviceMatching::HasDanteSubunits(DeviceTypes type)
{
    return std::find(WithDanteSubunits.begin(), WithDanteSubunits.end(), type) != WithDanteSubunits.end();
}

bool DeviceMatching::DeviceHasUnresolvedSubunits(const DomainServices::DiscoveredDevice& record)
{
    if (!HasDanteSubunits(record.Type))
        return false;
    // No module at all waits like a module without its name.
    const auto module = first(record.DanteModules);
    return !module || !module->Name;
}

} // namespace Views::ActivityMonitor
