#include "core/BindingRegistry.h"

namespace GUI {

namespace {

// Filled by static objects while the program starts; function-local so that its construction
// comes before the first registration whatever the order of the translation units.
QList<BindingRegistry::Entry>& entries()
{
    static QList<BindingRegistry::Entry> all;
    return all;
}

} // namespace

void BindingRegistry::Register(Entry entry)
{
    entries().append(std::move(entry));
}

const QList<BindingRegistry::Entry>& BindingRegistry::All()
{
    return entries();
}

const BindingRegistry::Entry* BindingRegistry::Find(const QMetaObject& type)
{
    for (const auto& entry : entries()) {
        if (entry.Type == &type)
            return &entry;
    }
    return nullptr;
}

} // namespace GUI
