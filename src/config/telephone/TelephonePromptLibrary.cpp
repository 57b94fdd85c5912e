/*
 * Finds a prompt by scanning the root's telephone prompts in list order and handing out the first
 * match; both lookups share one scan and cache nothing, so a later call sees the library as it
 * then stands.
 */
#include "config/telephone/TelephonePromptLibrary.h"

#include "config/interfaces/IMorvTake.h"
#include "core/IMorv.h"

namespace ConfigurationObjects::Telephone {

namespace {

template <class Matches> TelephonePromptLibrary::TakePtr firstPrompt(IMorv& root, Matches matches)
{
    for (const auto& take : root.TelephonePrompts()) {
        // Null entries are skipped here, so the predicates can take a reference.
        if (take && matches(*take))
            return take;
    }
    return nullptr;
}

} // namespace

TelephonePromptLibrary::TakePtr TelephonePromptLibrary::WithID(IMorv* root, std::optional<qint32> id)
{
    if (!root || !id)
        return nullptr;
    return firstPrompt(*root, [&](Interfaces::IMorvTake& take) { return take.ID() == *id; });
}

TelephonePromptLibrary::TakePtr TelephonePromptLibrary::WithFileName(IMorv* root, const std::optional<QString>& fileName)
{
    if (!root || !fileName)
        return nullptr;
    return firstPrompt(*root, [&](Interfaces::IMorvTake& take) { return take.FileName() == fileName; });
}

} // namespace ConfigurationObjects::Telephone
