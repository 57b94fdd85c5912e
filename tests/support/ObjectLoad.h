#pragma once
// The whole object load as the console runs it, for tests and the object-load fuzz driver:
//   auto root = TestSupport::LoadObjects(record);   // record, side parts, defaults, implied devices
//   Model::Morv back = TestSupport::WriteObjects(*root);

#include "config/root/Morv.h"
#include "model/records/Morv.h"

#include <memory>

namespace TestSupport {

/// A root that read the record and its side parts, took the built-in defaults and the implied
/// devices, and is marked clean.
std::shared_ptr<ConfigurationObjects::Morv> LoadObjects(const Model::Morv& record);

/// What the root writes back.
Model::Morv WriteObjects(ConfigurationObjects::Morv& root);

} // namespace TestSupport
