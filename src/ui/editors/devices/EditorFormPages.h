#pragma once
// The page types the device editor opens, so the editor's navigation and the window's page rows
// agree on the tags ("Common.EqForm").

#include "ui/pages/forms/ActionEditorForm.h"
#include "ui/pages/forms/AmbientForm.h"
#include "ui/pages/forms/DeviceActionsEditor.h"
#include "ui/pages/forms/DeviceEditorForm.h"
#include "ui/pages/forms/EqForm.h"
#include "ui/pages/forms/MonTestForm.h"
#include "ui/pages/forms/ZoneForm.h"
