#pragma once
// The text form of a CobraNet bundle role, as both bundle classes store it: the member name, or
// the decimal value for a value without a member.

#include <QMetaEnum>
#include <QString>

#include <optional>

namespace ConfigurationObjects::Devices {

/// A member name (letter case as `sensitivity` says) or a decimal value; none for any other text.
template <class Role>
std::optional<Role> ParseCobranetRole(const QString& text, Qt::CaseSensitivity sensitivity)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const qint32 number = trimmed.toInt(&isNumber);
    if (isNumber)
        return Role(number);
    const QMetaEnum meta = QMetaEnum::fromType<Role>();
    for (int i = 0; i < meta.keyCount(); ++i) {
        if (trimmed.compare(QLatin1String(meta.key(i)), sensitivity) == 0)
            return Role(meta.value(i));
    }
    return std::nullopt;
}

template <class Role>
QString CobranetRoleName(Role role)
{
    const char* key = QMetaEnum::fromType<Role>().valueToKey(qint32(role));
    return key ? QString::fromLatin1(key) : QString::number(qint32(role));
}

} // namespace ConfigurationObjects::Devices
