#pragma once
// One object on a page of a touch-screen station template.

namespace ConfigurationObjects::MicTemplates {

class ITouchMicTemplateObject {
public:
    virtual ~ITouchMicTemplateObject() = default;
};

} // namespace ConfigurationObjects::MicTemplates
