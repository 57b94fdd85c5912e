#pragma once
// The recorded-message library: the root's takes, pushed to the devices only online.

#include "ui/control/takes/TakeLibraryPage.h"

namespace Views::Configuration {

class RecordedMessages : public TakeLibraryPage {
    Q_OBJECT

public:
    explicit RecordedMessages(QWidget* parent = nullptr);
};

} // namespace Views::Configuration
