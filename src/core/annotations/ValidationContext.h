#pragma once

#include <QObject>
#include <QString>

namespace GUI::DataAnnotations {

/// What a rule knows besides the value: the object being validated, the property's name and the
/// name a person reads (the display annotation's text, else the property name).
struct ValidationContext {
    QObject* ObjectInstance = nullptr;
    QString MemberName;
    QString DisplayName;
};

} // namespace GUI::DataAnnotations
