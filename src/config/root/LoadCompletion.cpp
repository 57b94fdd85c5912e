#include "config/root/LoadCompletion.h"

#include "config/root/Morv.h"
#include "config/actions/MorvAction.h"
#include "config/root/MorvRecordWriter.h"
#include "config/root/SaveIndex.h"
#include "logging/Logger.h"
#include "model/records/Morv.h"

#include <QSet>

#include <atomic>
#include <exception>

namespace ConfigurationObjects {

namespace {

std::atomic<int> running{0};

/// Counts a completion while it runs.
class Running {
public:
    Running() { ++running; }
    ~Running() { --running; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

} // namespace

int LoadCompletion::RunningAnywhere() { return running; }

void LoadCompletion::Finish(Morv& root)
{
    const Running counted;
    try {
        // Every getter a save reads completes its object now (numbers of unnumbered objects, the
        // menus' built-in prompts, the zones and channels a device's type gives it): that is the
        // site as loaded.
        {
            const SaveIndex::Scope numbering(root.m_saveIndex);
            Model::Morv completed;
            MorvRecordWriter(root).Write(completed);
        }
        root.MarkClean();
        // The repairs of a save: references to what is gone are dropped, and stay changes. The
        // empty action slots a device's list is rebuilt with afterwards are built in, as on the
        // first read.
        QSet<const MorvAction*> held;
        for (const auto& action : root.ActionList().items())
            held.insert(action.get());
        Model::Morv repaired;
        root.ApplyToModel(repaired);
        bool built = false;
        for (const auto& action : root.ActionList().items()) {
            if (action && !held.contains(action.get())) {
                action->setProperty("IsDirty", false);
                built = true;
            }
        }
        if (built && root.MyDeletedObjects().isEmpty())
            root.setProperty("IsDirty", false);
    } catch (const std::exception& error) {
        root.MarkClean();
        Logging::Logger::Warning("A loaded site could not be written as a save writes it: {Reason}", QString::fromUtf8(error.what()));
    }
}

} // namespace ConfigurationObjects
