#pragma once

#include "core/types/EnumNames.h"

#include <QHash>
#include <QString>

namespace ConfigurationObjects::Tools {

/// An enumeration value whose text form is its member's description. The shared enumerations carry
/// no descriptions, so a member reads as its name; a value that no member has reads as its stored
/// form (a number, or the names of a flag combination), which is remembered for the next call.
/// The texts of one E are shared by all its wrappers and are used on the UI thread only.
template <class E>
class DescriptiveEnum {
public:
    explicit DescriptiveEnum(E value) : m_value(value) {}

    E Value() const { return m_value; }

    QString ToString() const
    {
        auto& texts = Descriptions();
        const auto key = static_cast<qint32>(m_value);
        const auto found = texts.constFind(key);
        if (found != texts.constEnd())
            return *found;
        return *texts.insert(key, Types::EnumNames::toName(m_value));
    }

    /// The description of a member; without one, the member's name.
    static QString LookupName(E member) { return Types::EnumNames::toName(member); }

private:
    // Built once per E in declaration order; when two members share a value the first one's text
    // is kept.
    static QHash<qint32, QString>& Descriptions()
    {
        static QHash<qint32, QString> texts = [] {
            QHash<qint32, QString> built;
            for (const E member : Types::EnumNames::declaredValues<E>())
                if (!built.contains(static_cast<qint32>(member)))
                    built.insert(static_cast<qint32>(member), LookupName(member));
            return built;
        }();
        return texts;
    }

    E m_value;
};

} // namespace ConfigurationObjects::Tools
