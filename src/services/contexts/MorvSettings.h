#pragma once
// The settings of one stored system that its configuration record does not carry: the sound card
// of its controller, kept in "settings.json" as {"SoundcardType":<number>} (the number of the
// member, as the file has always held it; a member name is read as well).

#include "core/types/SystemEnumerations.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace Repositories {

struct MorvSettings {
    std::optional<Types::SoundcardTypes> SoundcardType;

    /// Compact JSON; an absent type is written as null.
    QByteArray ToJson() const;
    /// Read as every record is (Model::Json::Read): throws Model::Json::JsonError naming the member.
    static MorvSettings FromJson(QByteArrayView text);

    bool operator==(const MorvSettings&) const = default;

    template <class V> void Fields(V& v) { v("SoundcardType", SoundcardType); }
};

} // namespace Repositories
