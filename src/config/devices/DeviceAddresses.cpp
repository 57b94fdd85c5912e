/*
 * Derives device addresses and tidies MAC texts with rules that keep no state. The address rules
 * change the bytes of a parsed address and build a new one from them. A MAC text with separators
 * has to go through NormalizeMacAddress before IsValidMacAddress, which counts characters and
 * strips nothing.
 */
#include "config/devices/DeviceAddresses.h"

#include <algorithm>

namespace ConfigurationObjects::Devices {

using Tools::IPv4Address;

QStringList DeviceAddresses::GetIpAddressRange(const std::optional<QString>& start, qint32 count)
{
    QStringList range;
    const auto first = start ? IPv4Address::TryParse(*start) : std::nullopt;
    if (!first || count < 1)
        return range;
    auto bytes = first->GetAddressBytes();
    for (qint32 i = 0; i < count; ++i) {
        bytes[3] = quint8(bytes[3] + 1);
        range.append(IPv4Address(bytes).ToString());
    }
    return range;
}

qint32 DeviceAddresses::WemboExtraAddressCount(std::optional<Types::WEMBOType> type)
{
    using Types::WEMBOType;
    if (!type)
        return 0;
    switch (*type) {
    case WEMBOType::WemboC:
        return 1;
    case WEMBOType::WemboD:
        return 2;
    case WEMBOType::WemboE:
        return 3;
    case WEMBOType::WemboF:
        return 4;
    case WEMBOType::WemboG:
        return 5;
    case WEMBOType::WemboA:
    case WEMBOType::WemboB:
        break;
    }
    return 0;
}

IPv4Address DeviceAddresses::NextSoundcardAddress(const IPv4Address& controller)
{
    auto bytes = controller.GetAddressBytes();
    for (int i = 3; i >= 0; --i) {
        if (bytes[std::size_t(i)] < 240) {
            ++bytes[std::size_t(i)];
            break;
        }
    }
    return IPv4Address(bytes);
}

std::optional<QString> DeviceAddresses::NormalizeMacAddress(const std::optional<QString>& mac)
{
    if (!mac)
        return std::nullopt;
    QString normal = *mac;
    normal.remove(u':').remove(u'-');
    return normal.toLower().trimmed();
}

bool DeviceAddresses::IsValidMacAddress(const std::optional<QString>& mac, bool required)
{
    const QString text = mac.value_or(QString()).toLower();
    if (!required && (text.isEmpty() || text == QLatin1String("virtual")))
        return true;
    if (text.size() != 12)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

} // namespace ConfigurationObjects::Devices
