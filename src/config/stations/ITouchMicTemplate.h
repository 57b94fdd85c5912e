#pragma once
// A touch-screen paging-station template as logins and actions see it.

#include "config/stations/ITouchMicTemplatePage.h"

#include <QList>

#include <memory>

namespace ConfigurationObjects::MicTemplates {

class ITouchMicTemplate {
public:
    virtual ~ITouchMicTemplate() = default;
    virtual qint32 ID() = 0;
    /// The pages in order.
    virtual QList<std::shared_ptr<ITouchMicTemplatePage>> Pages() = 0;
};

} // namespace ConfigurationObjects::MicTemplates
