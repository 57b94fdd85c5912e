#pragma once
// A configuration root for tests: it offers the collections of the root interface from plain lists
// the test fills in.

#include "core/IMorv.h"
#include "core/QivViewModelBase.h"

#include <memory>

namespace TestSupport {

class FakeMorv : public GUI::QivViewModelBase, public ConfigurationObjects::IMorv {
    Q_OBJECT

public:
    static std::shared_ptr<FakeMorv> Create() { return std::shared_ptr<FakeMorv>(new FakeMorv()); }

    GUI::ViewModelList ControllerList;
    GUI::ViewModelList EventList;
    GUI::ViewModelList IPv4DeviceList;

    GUI::ViewModelList Controllers() override { return ControllerList; }
    GUI::ViewModelList Events() override { return EventList; }
    GUI::ViewModelList IPv4Devices() override { return IPv4DeviceList; }

    GUI::ViewModelList OwnedObjects() override { return ControllerList + EventList; }
    QString DisplayString() override { return QStringLiteral("Test system"); }

private:
    FakeMorv() = default;
};

} // namespace TestSupport
