#pragma once
// The chime library: the root's chimes.

#include "ui/control/takes/TakeLibraryPage.h"

namespace Views::Configuration {

class Chimes : public TakeLibraryPage {
    Q_OBJECT

public:
    explicit Chimes(QWidget* parent = nullptr);
};

} // namespace Views::Configuration
