#pragma once
// A hub connection that could not be started: negotiation refused or failed, the socket did not
// open, the handshake failed or timed out. The message names the hub and the reason.

#include "logging/LocatedException.h"

namespace LiveFeed {

class HubConnectionException : public Logging::LocatedException
{
public:
    using Logging::LocatedException::LocatedException;
};

} // namespace LiveFeed
