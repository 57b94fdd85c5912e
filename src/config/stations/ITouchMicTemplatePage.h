#pragma once
// One page of a touch-screen station template.

#include "config/stations/ITouchMicTemplateObject.h"

#include <QList>

#include <memory>

namespace ConfigurationObjects::MicTemplates {

class ITouchMicTemplatePage {
public:
    virtual ~ITouchMicTemplatePage() = default;
    /// The objects on the page, in order.
    virtual QList<std::shared_ptr<ITouchMicTemplateObject>> Objects() = 0;
};

} // namespace ConfigurationObjects::MicTemplates
