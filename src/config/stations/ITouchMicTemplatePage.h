#pragma once
// One page of a touch-screen station template.

#include "config/stations/ITouchMicTemplateObject.h"

#include <QList>

#include <memory>

namespace ConfigurationObjects::MicTemplates {

class ITouchMicTemplate;

class ITouchMicTemplatePage {
public:
    virtual ~ITouchMicTemplatePage() = default;
    /// The objects on the page, in order.
    virtual QList<std::shared_ptr<ITouchMicTemplateObject>> Objects() = 0;
    /// The template that holds the page; none before the page is put into one. Non-owning: the
    /// template owns its pages.
    virtual ITouchMicTemplate* Parent() = 0;
    /// The template's next free object ID: the objects of the page draw their IDs here.
    virtual qint32 NextObjectID() = 0;
};

} // namespace ConfigurationObjects::MicTemplates
