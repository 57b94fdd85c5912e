/*
 * Turns an exception caught while slots and IDs are being matched into an error message instead of
 * letting it travel on.
 */
#include "config/tools/slots/SlotCollection.h"

#include "core/Messages.h"

namespace ConfigurationObjects::Tools {

void SlotCollection::reportFailure(const std::exception& failure)
{
    GUI::Messages::SendError(QStringLiteral("Error in slot collection: ") + QString::fromUtf8(failure.what()));
}

} // namespace ConfigurationObjects::Tools

#include "moc_SlotCollection.cpp"
