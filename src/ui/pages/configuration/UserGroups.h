#pragma once
// The user groups of the open configuration; add and remove are the root's own commands.
// UI thread only.

#include "ui/pages/configuration/RootListPage.h"

namespace Views::Configuration {

class UserGroups : public RootListPage {
    Q_OBJECT

public:
    explicit UserGroups(QWidget* parent = nullptr);
};

} // namespace Views::Configuration
