#pragma once
// The classes of morv_ui (the presentation: pages, editors, controls) that headers name without
// needing their definitions. Include this instead of declaring them again.

namespace Controls {
class ActionEditor;
class EventsConfigurationEditor;
class PagerControl;
} // namespace Controls

namespace Controls::Devices {
class AmbientEditor;
class CalibrateStartEventArgs;
class DeviceAddEditSelectorDialog;
class DeviceEditor;
class DeviceObjectPanel;
class LevelSlider;
class MonitorMicChangedEventArgs;
class MonitorPointChangedEventArgs;
class ZoneControl;
class ZoneListPicker;
class ZoneMonitorDataContext;
} // namespace Controls::Devices

namespace Controls::Devices::EQ {
class EQControl;
}

namespace Controls::Devices::MonTest {
class ExternalTestPointsEditor;
class MonTestEditor;
}

namespace Controls::MicTemplates {
class MicM33PreviewWindow;
class MicM33ScrollBoxEditor;
}

namespace Controls::Page {
class PageNavigator;
class QivPageBase;
}

namespace Controls::Scheduling {
class DayBellsView;
class ToneTemplatesEditor;
}

namespace GUI {
class ErrorBar;
class StatusFadeBox;
class WindowMessageHandlers;
} // namespace GUI

namespace GUI::Controls {
class GroupBox;
class NullableComboBox;
class QivComboBox;
class QivListBox;
} // namespace GUI::Controls

namespace GUI::Converters {
class ValueConverter;
}

namespace GUI::DataForm {
class DataFormEditEndedEventArgs;
class PropertyBinding;
class QivDataForm;
} // namespace GUI::DataForm

namespace GUI::DataGrid {
class QivDataGrid;
class QivRowButtonColumn;
struct SourceItem;
class SourceList;
} // namespace GUI::DataGrid

namespace Platform {
class ILauncher;
class ServiceContainer;
}

namespace ViewModels {
class EventViewModel;
class PagerViewModel;
class PagingConsoleViewModel;
class PromptEditorDataContext;
} // namespace ViewModels

namespace ViewModels::Configuration {
class GlobalActionDeviceViewModel;
class GlobalActionInputViewModel;
class GlobalActionsConfigurationViewModel;
} // namespace ViewModels::Configuration

namespace ViewModels::Control {
class LogEntryViewModel;
class UserPermissionViewModel;
class UserPermissionsViewModel;
} // namespace ViewModels::Control

namespace ViewModels::Devices {
class ExtensionsMonitorControlDataContext;
class InputsMonitorControlDataContext;
class ZonesDeviceMonitorDataContext;
class ZonesDeviceSelectionDataContext;
} // namespace ViewModels::Devices
