#pragma once
// A value unlike the one a property holds, for tests that change every property of an object
// without knowing its class (the edit snapshot and merge tests of every bound class).

#include <QMetaType>
#include <QVariant>

#include <optional>

namespace TestSupport {

/// A value of `current`'s type that differs from it; std::nullopt when the type has no rule here
/// (add one to the table in PropertyMutation.cpp). Object references become null, or have no rule
/// when they already are.
std::optional<QVariant> ChangedValue(const QVariant& current);

/// Whether values of `type` are references to other objects (which a generic edit leaves alone).
bool IsObjectReference(QMetaType type);

} // namespace TestSupport
