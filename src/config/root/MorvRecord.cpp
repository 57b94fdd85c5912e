// The root record: reading a whole system's configuration into the object tree and writing it back.
#include "config/root/Morv.h"

namespace ConfigurationObjects {

void Morv::ParseModel(const Model::Morv& record)
{
    (void)record;
}

void Morv::ApplyToModel(Model::Morv& record)
{
    (void)record;
}

} // namespace ConfigurationObjects
