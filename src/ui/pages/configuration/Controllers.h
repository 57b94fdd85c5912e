#pragma once
// The controllers page: where a page that needs a live controller sends an offline system. Only its
// place in navigation exists so far; the configuration pages fill it.

#include "ui/framework/page/QivPageBase.h"

namespace Views::Configuration {

class Controllers : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    explicit Controllers(QWidget* parent = nullptr);
};

} // namespace Views::Configuration
