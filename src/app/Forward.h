#pragma once
// The classes of morv_app (the shell) that headers name without needing their definitions. Include
// this instead of declaring them again.

namespace ViewModels {
class AddOfflineSystemViewModel;
class AddOnlineSystemViewModel;
class AddSystemViewModel;
class MainViewModel;
} // namespace ViewModels

namespace Views {
class MainWindow;
}
