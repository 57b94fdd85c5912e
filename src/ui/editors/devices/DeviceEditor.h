#pragma once
// The editor of one configured device: the rows panel StpDevice, of which only the rows of the
// device's type show (DeviceFormRows), the zone and feed grids, and the buttons that open the
// per-zone and per-device editor forms through the context's Navigate.
//
// The panel is built once, with every row named after its element; a new device only refills it,
// and setting the device it already shows changes nothing (the operator keeps typing where they
// were). The editor writes straight into the device, which marks itself dirty; it never saves.
// The editor keeps one connection, to the device it shows. UI thread only.

#include "ui/editors/devices/DeviceFormRows.h"

#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QComboBox;
class QPushButton;
class QVBoxLayout;

namespace ConfigurationObjects::Devices {
class Device;
}
namespace GUI::DataForm {
class QivDataForm;
}
namespace GUI::DataGrid {
class QivDataGrid;
}
namespace Repositories {
class IConnectedMorvContext;
class IMorvContext;
} // namespace Repositories

namespace Controls::Devices {

class DeviceEditor : public QWidget {
    Q_OBJECT

public:
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Device>;

    /// The editor forms a row button or grid gesture opens.
    enum class Command {
        OpenEQ,
        OpenLineOutEQ,
        OpenMasking,
        OpenLevels,
        OpenAmbient,
        MonitorTest,
        EditActions,
        EditPalloAction,
        EditExtensionAction,
        AudioZoneDoubleClick,
        NavigateToDevice,
    };
    Q_ENUM(Command)

    explicit DeviceEditor(QWidget* parent = nullptr);
    ~DeviceEditor() override;

    const DevicePtr& EditDevice() const { return m_editDevice; }
    /// A new device restarts the display; the device it shows already changes nothing.
    void SetEditDevice(DevicePtr value);
    Repositories::IMorvContext* Context() const { return m_context.data(); }
    void SetContext(Repositories::IMorvContext* value);
    /// Context when it is an online context.
    Repositories::IConnectedMorvContext* ConnectedContext() const;
    GUI::DataForm::QivDataForm* DataForm() const { return m_form; }

    /// Set by the reinitialise command before it commits the form; shared by every device editor.
    static bool IgnoreNextCommit();
    static void SetIgnoreNextCommit(bool value);

    /// The rows panel and the rows by name.
    QWidget* Rows() const { return m_rows; }
    QWidget* Row(const QString& name) const { return m_rowWidgets.value(name); }
    GUI::DataGrid::QivDataGrid* AudioZonesGrid() const { return m_audioZones; }
    GUI::DataGrid::QivDataGrid* AudioFeedsGrid() const { return m_audioFeeds; }
    /// Whether the named zone or feed column shows.
    bool IsColumnVisible(const QString& columnName) const;
    /// The named column's index in its grid; -1 for no such column.
    int ColumnIndex(const QString& columnName) const { return m_columns.value(columnName, {nullptr, -1}).second; }
    QComboBox* MicModelPicker() const { return m_micModel; }
    QPushButton* ExpandButton() const { return m_expand; }

    void RefreshCurrentItem();
    void SetFeedColumnVisibility();
    void FilterDeviceGrid();
    /// The show-all mode: 0 base rows, 1 every row of the type.
    int ShowAllMode() const { return m_showAll; }
    void btnExpand_Click();

    /// Runs one navigation command for the object a row button carries (none for the device's own
    /// buttons); nothing without a context or an object.
    void RunCommand(Command command, const QVariant& tag = {});
    /// Edits the fault triggers of the relay zone the button carries, in the trigger dialog shown
    /// on its own; the zone's old keys come back unless the dialog closes with its primary button.
    /// Does not wait for the dialog.
    void btnOpenTriggers_Click(const QVariant& tag);

signals:
    void EditDeviceChanged();
    void ContextChanged();

private:
    void buildRows();
    QWidget* makeRow(const DeviceFormRows::Row& row, QVBoxLayout& panel);
    void fillRow(const QString& name);
    void onDevicePropertyChanged(const QString& name);
    void applyRows(const DeviceFormRows::Result& result);
    QCoro::Task<> editTriggersAsync(QVariant tag);
    void setColumnVisible(const QString& columnName, bool visible);

    DevicePtr m_editDevice;
    QPointer<Repositories::IMorvContext> m_context;
    QMetaObject::Connection m_deviceConnection;
    GUI::DataForm::QivDataForm* m_form;
    QWidget* m_rows;
    QHash<QString, QWidget*> m_rowWidgets;
    /// The rows whose fields show the current device.
    QHash<QString, QWidget*> m_filledFor;
    GUI::DataGrid::QivDataGrid* m_audioZones = nullptr;
    GUI::DataGrid::QivDataGrid* m_displayZones = nullptr;
    GUI::DataGrid::QivDataGrid* m_audioFeeds = nullptr;
    GUI::DataGrid::QivDataGrid* m_receivers = nullptr;
    QHash<QString, QPair<GUI::DataGrid::QivDataGrid*, int>> m_columns;
    QComboBox* m_micModel = nullptr;
    QPushButton* m_expand;
    QPushButton* m_oneToOne;
    QPushButton* m_reinitialize;
    QPushButton* m_openTribo;
    QPushButton* m_addDevice;
    QPushButton* m_deleteDevice;
    int m_showAll = 0;
};

} // namespace Controls::Devices
