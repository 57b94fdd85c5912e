#pragma once
// The editor of one configured device: the rows panel StpDevice, of which only the rows of the
// device's type show (DeviceFormRows), the zone and feed grids, and the buttons that open the
// per-zone and per-device editor forms through the context's Navigate.
//
// The panel is built once, with every row named after its element; a new device only refills it,
// and setting the device it already shows changes nothing (the operator keeps typing where they
// were). The editor writes straight into the device, which marks itself dirty; it never saves.
// The editor keeps one connection, to the device it shows. UI thread only.

#include "config/Forward.h"
#include "services/Forward.h"
#include "services/soap/contracts/GenericResponse.h"
#include "ui/Forward.h"
#include "ui/editors/devices/DanteDeviceSelectionViewModel.h"
#include "ui/editors/devices/DeviceFormRows.h"

#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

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
    GUI::DataGrid::QivDataGrid* RelayZonesGrid() const { return m_relayZones; }
    GUI::DataGrid::QivDataGrid* DisplayZonesGrid() const { return m_displayZones; }
    GUI::Controls::NullableComboBox* UserGroupPicker() const { return m_userGroup; }
    GUI::Controls::NullableComboBox* BgmDevicePicker() const { return m_bgmDevices; }
    GUI::Controls::QivComboBox* BgmChannelPicker() const { return m_bgmChannel; }

    // ---- Editing protocol: the device stays in its edit while the editor shows it ----
    /// An editor of the panel took the focus: the device's and the form's edits begin.
    void UIElement_EditOnFocus();
    /// The type chooser lost the focus: the rows follow the type chosen.
    void cmbDevType_LostFocus();
    /// A grid began a cell edit: the device's edit begins.
    void Device_BeginEdit();
    /// The zone selection moved: the row left behind is committed and the new row's edit begins.
    void grdZones_SelectionChanged();
    /// Either zone filter box changed: both zone grids derive their rows again.
    void FilterBox_OnTextChanged();
    /// The user groups of the system, the device's one selected.
    void RefreshUserGroups();
    /// The devices that can give this device background music, its source selected: the box holds
    /// the source alone until it is opened, then every candidate (see fillBgmDevices).
    void RefreshBgmDevices();
    /// The background-music channels of the device's source, its first zone's channel selected.
    void RefreshBgmChannels();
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
    /// Open the form of the member device selected in GrdDevices.
    void grdDevices_DoubleClick();
    void btnEditDevice_Click();
    /// Edits the fault triggers of the relay zone the button carries, in the trigger dialog shown
    /// on its own; the zone's old keys come back unless the dialog closes with its primary button.
    /// Does not wait for the dialog.
    void btnOpenTriggers_Click(const QVariant& tag);

    // ---- List commands: in-place edits of the device's lists; nothing without a device ----
    void btnMatchZones_Click();
    void Go1To1Bgm();
    void btnMatchAmpSlot_Click();
    void BtnMatchLatchesToFirst_Click();
    void btnAddDirectExtension_Click();
    void btnAddLocalExtension_Click();
    void btnAddPromptingExtension_Click();
    /// The removals ask first and do not wait for the answer.
    void btnRemoveDirectExtension_Click();
    void btnRemoveLocalExtension_Click();
    void btnRemovePromptingExtension_Click();
    /// Adds a member to a group device (asking its type where the group has a choice) and opens
    /// its form; does not wait.
    void btnAddDevice_Click();
    /// Removes the selected member after asking; does not wait.
    void btnDeleteDevice_Click();
    void cmbMicModel_SelectionChanged();
    void cmbPallo1Type_SelectionChanged();
    void cmbPallo2Type_SelectionChanged();
    void cmbPallo3Type_SelectionChanged();

    // ---- Controller commands: online only ----
    using DanteDeviceSelectionViewModel = Controls::Devices::DanteDeviceSelectionViewModel;
    /// Commits and validates the device, offers to save unsaved changes, then sends the device's
    /// configuration as a forced update; does not wait.
    void btnReinitialize_Click();
    /// Sends the device's configuration as a forced update; with `save`, only once the window's
    /// save has succeeded. Does not wait.
    void SendForcedUpdate(bool save);
    /// Shows the controller's answer to the forced update.
    void ApplyConfigCallback(const DomainServices::GenericResponse& response);
    /// Lets the operator pick a Dante device found on the network that no configured device uses
    /// and copies its modules into the device; does not wait.
    void BtnImportGenericDevices_Click();
    /// Starts the speaker configuration program named in the console settings.
    void btnOpenTRIBOSoftware_Click();

    /// Commands started and not finished yet (the asking and controller commands).
    int RunningCommands() const { return m_running; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void EditDeviceChanged();
    void ContextChanged();
    /// An asking or controller command has finished, whatever its outcome.
    void CommandFinished();

private:
    void buildRows();
    QWidget* makeRow(const DeviceFormRows::Row& row, QVBoxLayout& panel);
    // The steps of the rows that hold more than a field: each makes its row's widgets.
    using RowStep = void (DeviceEditor::*)(QWidget* row, QVBoxLayout* layout, const QString& name);
    void makeAudioZonesRow(QWidget* row, QVBoxLayout* layout, const QString& name);
    void makeDisplayZonesRow(QWidget* row, QVBoxLayout* layout, const QString& name);
    void makeRelayZonesRow(QWidget* row, QVBoxLayout* layout, const QString& name);
    void makePalloRow(QWidget* row, QVBoxLayout* layout, const QString& name);
    void makeExtensionsRow(QWidget* row, QVBoxLayout* layout, const QString& name);
    void makeUserGroupRow(QWidget* row, QVBoxLayout* layout, const QString& name);
    void makeBgmDeviceRow(QWidget* row, QVBoxLayout* layout, const QString& name);
    void makeBgmChannelRow(QWidget* row, QVBoxLayout* layout, const QString& name);
    void makeAudioFeedsRow(QWidget* row, QVBoxLayout* layout, const QString& name);
    void makeReceiversRow(QWidget* row, QVBoxLayout* layout, const QString& name);
    void makeMicModelRow(QWidget* row, QVBoxLayout* layout, const QString& name);
    void makeSecondaryIpRow(QWidget* row, QVBoxLayout* layout, const QString& name);
    void makeMembersRow(QWidget* row, QVBoxLayout* layout, const QString& name);
    void makeListGrids(QWidget* row, QVBoxLayout* layout, const QString& name);
    void makeRowCommands(QWidget* row, QVBoxLayout* layout, const QString& name);
    GUI::DataGrid::QivDataGrid* addGrid(QWidget* row, QVBoxLayout* layout, const QString& gridName, int minimumHeight);
    void addFilterBox(QWidget* row, QVBoxLayout* layout, const QString& boxName);
    void fillRow(const QString& name);
    void onDevicePropertyChanged(const QString& name);
    void applyRows(const DeviceFormRows::Result& result);
    QCoro::Task<> editTriggersAsync(QVariant tag);
    /// Queues `step` on the UI thread; a failure of it sends `failure` (nothing when empty).
    void queueCommand(std::function<QCoro::Task<>()> step, QString failure);
    QCoro::Task<> runCommand(std::function<QCoro::Task<>()> step, QString failure);
    enum class ExtensionKind { Direct, Local, Prompting };
    void addExtension(ExtensionKind kind);
    void removeExtension(ExtensionKind kind);
    QCoro::Task<> addMemberAsync();
    QCoro::Task<> deleteMemberAsync();
    QCoro::Task<> verifyAndSendAsync();
    QCoro::Task<> sendForcedUpdateAsync(bool save);
    QCoro::Task<> importDanteDeviceAsync();
    void palloTypeChanged(int port);
    void fillListGrids();
    void refreshShownRows();
    void fillBgmDevices();
    void onFocusChanged(QWidget* now);
    void setColumnVisible(const QString& columnName, bool visible);

    DevicePtr m_editDevice;
    QPointer<Repositories::IMorvContext> m_context;
    QMetaObject::Connection m_deviceConnection;
    QMetaObject::Connection m_focusConnection;
    GUI::DataForm::QivDataForm* m_form;
    QWidget* m_rows;
    QHash<QString, QWidget*> m_rowWidgets;
    /// The rows whose fields show the current device.
    QHash<QString, QWidget*> m_filledFor;
    GUI::DataGrid::QivDataGrid* m_audioZones = nullptr;
    GUI::DataGrid::QivDataGrid* m_displayZones = nullptr;
    GUI::DataGrid::QivDataGrid* m_audioFeeds = nullptr;
    GUI::DataGrid::QivDataGrid* m_receivers = nullptr;
    GUI::DataGrid::QivDataGrid* m_relayZones = nullptr;
    GUI::DataGrid::QivDataGrid* m_members = nullptr;
    std::array<GUI::DataGrid::QivDataGrid*, 3> m_palloGrids{};
    /// Direct, local, prompting.
    std::array<GUI::DataGrid::QivDataGrid*, 3> m_extensionGrids{};
    QList<QLineEdit*> m_filterBoxes;
    /// The list rows shown as grids of their items' properties, by row.
    QHash<QString, GUI::DataGrid::QivDataGrid*> m_propertyGrids;
    GUI::Controls::NullableComboBox* m_userGroup = nullptr;
    GUI::Controls::NullableComboBox* m_bgmDevices = nullptr;
    GUI::Controls::QivComboBox* m_bgmChannel = nullptr;
    /// Set while the pickers are filled from the device: their changes are no choice of the operator's.
    bool m_refreshingPickers = false;
    bool m_bgmDevicesComplete = false;
    QHash<QString, QPair<GUI::DataGrid::QivDataGrid*, int>> m_columns;
    QComboBox* m_micModel = nullptr;
    QPushButton* m_expand;
    QPushButton* m_oneToOne;
    QPushButton* m_reinitialize;
    QPushButton* m_openTribo;
    QPushButton* m_addDevice;
    QPushButton* m_deleteDevice;
    int m_showAll = 0;
    int m_running = 0;
};

} // namespace Controls::Devices
