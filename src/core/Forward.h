#pragma once
// The classes of morv_core (the core: base classes, record bindings, commands, observable lists,
// platform hooks) that headers name without needing their definitions. Include this instead of
// declaring them again.

namespace ConfigurationObjects {
class IMorv;
}

namespace GUI {
template <class Record>
struct BindingRow;
class IQivViewModelBase;
template <class T>
class ObservableList;
class QivViewModelBase;
template <class Object, class Record>
class RecordBinding;
class RelayCommand;
template <class Record>
struct RoundTrip;
} // namespace GUI

namespace GUI::Tools {
class IpLocation;
}

namespace Platform {
class DispatcherQueue;
class IScreenSaverInhibitor;
}
