#include "ui/pages/configuration/DeviceFilterTexts.h"

#include "core/ChangeCount.h"

namespace Views::Configuration {

DeviceFilterTexts::Texts& DeviceFilterTexts::Of(ConfigurationObjects::Devices::Device& device, const QLocale& locale)
{
    // Asked at every lookup: a getter may announce a change itself (a device numbered when first
    // read), and a text read before that may be out of date.
    const quint64 changes = GUI::ChangeCount();
    if (changes != m_changeCount || locale != m_locale) {
        m_texts.clear();
        m_changeCount = changes;
        m_locale = locale;
    }
    return m_texts[&device];
}

} // namespace Views::Configuration
