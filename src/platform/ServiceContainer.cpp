/*
 * Creates the process's container on first use and returns that same one afterwards.
 */
#include "platform/ServiceContainer.h"

namespace Platform {

ServiceContainer& ServiceContainer::Application()
{
    static ServiceContainer container;
    return container;
}

} // namespace Platform
