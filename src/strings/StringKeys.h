#pragma once

#include <QStringView>

#include <span>

namespace Types {

// The key set of the string catalogue, as generated from the neutral table. A key's position in
// All() is its index in every loaded table.
class StringKeys
{
public:
    static std::span<const QStringView> All();

    // The index of a key (exact, case-sensitive), or -1 when the catalogue has no such key.
    static int IndexOf(QStringView key);
};

} // namespace Types
