#include "core/GenderLanguagePair.h"

#include "core/types/EnumNames.h"

#include <QHash>

namespace ConfigurationObjects {

QString GenderLanguagePair::ToString() const
{
    return QStringLiteral("GenderLanguagePair { Gender = %1, Language = %2, Description = %3 }")
        .arg(Types::EnumNames::toName(Gender), Language, Description);
}

size_t GenderLanguagePair::Hash(size_t seed) const
{
    // A missing text hashes as 0, an empty one as its content: they are different values.
    const auto text = [](const QString& value) -> size_t { return value.isNull() ? 0 : ::qHash(value) + 1; };
    return qHashMulti(seed, static_cast<qint32>(Gender), text(Language), text(Description));
}

} // namespace ConfigurationObjects
