#include "strings/ApplicationStrings.h"

#include "strings/StringCatalogue.h"

#include <atomic>

namespace Types {

namespace {

// The texts of the culture set with SetCulture(); null while the accessors follow the
// user-interface language. The texts belong to the process-wide catalogue and live as long as it.
std::atomic<const StringCatalogue::CultureTexts*> cultureOverride{nullptr};

} // namespace

const StringCatalogue& ApplicationStrings::ResourceManager()
{
    static const StringCatalogue catalogue;
    return catalogue;
}

QString ApplicationStrings::GetString(QStringView key)
{
    return ResourceManager().GetString(key);
}

QString ApplicationStrings::GetString(QStringView key, const QString& culture)
{
    return ResourceManager().GetString(key, culture);
}

void ApplicationStrings::SetCulture(const QString& name)
{
    if (name.isNull()) {
        ResetCulture();
        return;
    }
    cultureOverride.store(&ResourceManager().TextsFor(name), std::memory_order_release);
}

void ApplicationStrings::ResetCulture()
{
    cultureOverride.store(nullptr, std::memory_order_release);
}

QString ApplicationStrings::Culture()
{
    const StringCatalogue::CultureTexts* texts = cultureOverride.load(std::memory_order_acquire);
    return texts ? texts->Culture() : ResourceManager().UserInterfaceTexts().Culture();
}

QString ApplicationStrings::accessorText(int index)
{
    const StringCatalogue::CultureTexts* texts = cultureOverride.load(std::memory_order_acquire);
    return (texts ? *texts : ResourceManager().UserInterfaceTexts()).At(index);
}

} // namespace Types
