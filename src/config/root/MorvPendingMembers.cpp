// Root members whose rules are still to come. Until they land they answer neutral values.

#include "config/root/Morv.h"

namespace ConfigurationObjects {} // namespace ConfigurationObjects
