#pragma once
// The page types the device editor opens. The editor forms themselves arrive with their pages;
// until then each is a bare type the window resolves by its name ("Common.EqForm"), so the
// editor's navigation and the window's page rows already agree on the tags.

#include "ui/pages/forms/ActionEditorForm.h"
#include "ui/pages/forms/DeviceActionsEditor.h"
#include "ui/pages/forms/DeviceEditorForm.h"
#include "ui/pages/forms/EqForm.h"
#include "ui/pages/forms/ZoneForm.h"

#include <QObject>

namespace Views::Common {

class AmbientForm : public QObject {
    Q_OBJECT
};
class MonTestForm : public QObject {
    Q_OBJECT
};

} // namespace Views::Common
