/*
 * Gives the caller sole ownership of a new placeholder window without a Qt parent.
 */
#include "app/PlaceholderWindowFactory.h"

#include "app/PlaceholderSystemWindow.h"

namespace Views {

std::unique_ptr<Repositories::IMorvMainWindow> PlaceholderWindowFactory::CreateWindow(Repositories::IMorvContext& context)
{
    return std::make_unique<PlaceholderSystemWindow>(context);
}

} // namespace Views
