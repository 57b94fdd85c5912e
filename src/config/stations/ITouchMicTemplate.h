#pragma once
// A touch-screen paging-station template as logins, actions and its pages see it.

#include "config/stations/ITouchMicTemplatePage.h"

#include <QList>

#include <memory>

namespace ConfigurationObjects {
class IMorv;
}

namespace ConfigurationObjects::MicTemplates {

class ITouchMicTemplate {
public:
    virtual ~ITouchMicTemplate() = default;
    virtual qint32 ID() = 0;
    /// The pages in order.
    virtual QList<std::shared_ptr<ITouchMicTemplatePage>> Pages() = 0;
    /// The root the template belongs to; non-owning, the root outlives its templates.
    virtual IMorv* ParentSystem() = 0;
    /// One more than the largest object ID on any of the pages; 1 without objects. Object IDs are
    /// unique within one template.
    virtual qint32 NextObjectID() = 0;
};

} // namespace ConfigurationObjects::MicTemplates
