#pragma once
// A button/LCD paging-station template as logins and actions see it.

#include <QtGlobal>

namespace ConfigurationObjects::MicTemplates {

class IMicM33Template {
public:
    virtual ~IMicM33Template() = default;
    virtual qint32 ID() = 0;
};

} // namespace ConfigurationObjects::MicTemplates
