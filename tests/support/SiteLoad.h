#pragma once
// A configuration root loaded as a load does it (the record and its side parts, the built-in
// defaults, the implied devices, then marked clean), and written back, for the whole-site tests:
//   auto root = TestSupport::LoadSite(read);
//   Model::Morv back = TestSupport::WrittenSite(*root);
// The defaults run as a task: call it where the test's event loop may run.
#include "config/root/Morv.h"
#include "model/records/Morv.h"

#include <memory>

namespace TestSupport {

std::shared_ptr<ConfigurationObjects::Morv> LoadSite(const Model::Morv& record);
Model::Morv WrittenSite(ConfigurationObjects::Morv& root);

} // namespace TestSupport
