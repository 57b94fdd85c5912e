#pragma once
// A telephone menu template as logins see it.

#include <QtGlobal>

namespace ConfigurationObjects::Telephone {

class ITelephoneTemplate {
public:
    virtual ~ITelephoneTemplate() = default;
    virtual qint32 ID() = 0;
};

} // namespace ConfigurationObjects::Telephone
