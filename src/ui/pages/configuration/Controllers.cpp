#include "ui/pages/configuration/Controllers.h"

namespace Views::Configuration {

Controllers::Controllers(QWidget* parent) : QivPageBase(parent)
{
    setObjectName(QStringLiteral("Controllers"));
    SetTitle(QStringLiteral("Controllers"));
}

} // namespace Views::Configuration
