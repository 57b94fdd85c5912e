#pragma once
// The page types the device editor opens. The editor forms themselves arrive with their pages;
// until then each is a bare type the window resolves by its name ("Common.EqForm"), so the
// editor's navigation and the window's page rows already agree on the tags.

#include <QObject>

namespace Views::Common {

class EqForm : public QObject {
    Q_OBJECT
};
class ZoneForm : public QObject {
    Q_OBJECT
};
class AmbientForm : public QObject {
    Q_OBJECT
};
class MonTestForm : public QObject {
    Q_OBJECT
};
class DeviceActionsEditor : public QObject {
    Q_OBJECT
};
class ActionEditorForm : public QObject {
    Q_OBJECT
};
class DeviceEditorForm : public QObject {
    Q_OBJECT
};

} // namespace Views::Common
