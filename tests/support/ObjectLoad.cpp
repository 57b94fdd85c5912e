/*
 * Runs a record through the object tree and back: LoadObjects parses the record and its side
 * parts, applies defaults, then fills out devices, and WriteObjects collects the tree into a fresh
 * record.
 */
#include "support/ObjectLoad.h"

#include "config/root/MorvDefaulter.h"
#include "support/TaskWait.h"

namespace TestSupport {

std::shared_ptr<ConfigurationObjects::Morv> LoadObjects(const Model::Morv& record)
{
    auto root = std::make_shared<ConfigurationObjects::Morv>();
    root->ParseModel(record);
    root->ParseToneScheduleModel(record);
    root->ParseMicPasswordsModel(record);
    root->ParseGroupsModel(record);
    // A large site takes its defaults in more than the usual few seconds.
    awaitTask(ConfigurationObjects::Helpers::MorvDefaulter::ApplyBuiltInDefaultsAsync(root.get()), std::chrono::minutes(5));
    root->FillOutDevices();
    // Comes last, so that what parsing, defaults and filled-out devices changed does not count as
    // an unsaved edit.
    root->MarkClean();
    return root;
}

Model::Morv WriteObjects(ConfigurationObjects::Morv& root)
{
    Model::Morv record;
    root.ApplyToModel(record);
    return record;
}

} // namespace TestSupport
