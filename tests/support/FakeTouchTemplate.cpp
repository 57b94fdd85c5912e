/*
 * Finds the largest touch object ID on the template's pages and returns the next one, so a
 * template without objects gives 1.
 */
#include "support/FakeTouchTemplate.h"

#include "config/stations/touch/TouchMicTemplateObject.h"

#include <algorithm>

namespace TestSupport {

qint32 FakeTouchTemplate::NextObjectID()
{
    qint32 largest = 0;
    for (const auto& page : PageList) {
        for (const auto& object : page->Objects()) {
            // Objects of another type are skipped.
            if (auto* touchObject = dynamic_cast<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplateObject*>(object.get()))
                largest = std::max(largest, touchObject->ID());
        }
    }
    return largest + 1;
}

} // namespace TestSupport
