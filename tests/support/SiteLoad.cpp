/*
 * Parses a site record into a new root in a fixed order of steps, and writes a root into an empty
 * record.
 */
#include "support/SiteLoad.h"

#include "config/root/MorvDefaulter.h"
#include "support/TaskWait.h"

namespace TestSupport {

std::shared_ptr<ConfigurationObjects::Morv> LoadSite(const Model::Morv& record)
{
    auto root = std::make_shared<ConfigurationObjects::Morv>();
    root->ParseModel(record);
    root->ParseToneScheduleModel(record);
    root->ParseMicPasswordsModel(record);
    root->ParseGroupsModel(record);
    awaitTask(ConfigurationObjects::Helpers::MorvDefaulter::ApplyBuiltInDefaultsAsync(root.get()));
    root->FillOutDevices();
    // Comes last, so that what the parsing, the defaults and FillOutDevices set does not count as
    // a change.
    root->MarkClean();
    return root;
}

Model::Morv WrittenSite(ConfigurationObjects::Morv& root)
{
    Model::Morv record;
    root.ApplyToModel(record);
    return record;
}

} // namespace TestSupport
