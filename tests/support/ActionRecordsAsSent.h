#pragma once
// Actions: the fields a kind does not carry, cleared from a fixture site as the controller would
// send it, and what the objects add to them on a first read, taken out of the written record. Each
// row names why; none hides a loss. Called from AsTheControllerSendsIt and StripFirstReadAdditions.
// The rows are public so that a test can hold each of them against a real action of every type.
#include "model/records/Morv.h"

#include <QList>

#include <vector>

namespace TestSupport {

void ClearActionFieldsNotSent(Model::Morv& site);
void StripActionAdditions(Model::Morv& written, const Model::Morv& read);

/// A type gate: the record fields only the action types in `carriers` write; every other type
/// writes them as none, so a controller never sends them for it.
struct ActionFieldGate {
    QList<Types::ActionTypes> carriers;
    void (*clear)(Model::MorvAction& action);
    /// Gives the gated fields a value (for a test of the row).
    void (*fill)(Model::MorvAction& action);
    /// The gated fields are equal in both.
    bool (*same)(const Model::MorvAction& a, const Model::MorvAction& b);
    const char* reason;
};
const std::vector<ActionFieldGate>& ActionFieldGates();

/// A stored default: for the action types in `types` (every type when empty), a field the read
/// record lacks is written with the value the action stores on its first read. `strip` takes it
/// out of the written record again, and only that value.
struct ActionStoredDefault {
    QList<Types::ActionTypes> types;
    void (*strip)(Model::MorvAction& written, const Model::MorvAction& read);
    bool (*same)(const Model::MorvAction& a, const Model::MorvAction& b);
    const char* reason;
    bool AppliesTo(Types::ActionTypes type) const { return types.isEmpty() || types.contains(type); }
};
const std::vector<ActionStoredDefault>& ActionStoredDefaults();

} // namespace TestSupport
