#pragma once
// The paging-station templates page: a tab of button/LCD templates (the template list, the station
// preview, the button grid with its per-row commands) and a tab of touch-screen templates (the
// template list, the page strip and designer, the object form, zone-group pickers, alternate
// templates, background pictures and the push to the stations). Everything but the push edits the
// configuration in memory.
//
// The view model is made for the open system when the context is applied; the page opens on the
// tab of the template last switched to (ViewModels::MicTemplatesConfiguration::LastSelectedTemplate)
// and stores the tab's template on every switch. A Dante system has no button/LCD tab.
//
// Commands that ask, show a dialog or talk to the controller run as one queued coroutine each
// (their ...Async form is the queued step) and report any failure with their fixed text. Lists
// and the designer are rebuilt once per turn of the event loop, however many changes arrived.
// UI thread only.

#include "config/Forward.h"
#include "core/ObservableList.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaObject>

#include <functional>
#include <memory>
#include <optional>

class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QLabel;
class QVBoxLayout;

namespace Views::Configuration {

class TouchPageCanvas;

class MicTemplates : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using M33Ptr = std::shared_ptr<ConfigurationObjects::MicTemplates::IMicM33Template>;
    using ButtonPtr = std::shared_ptr<ConfigurationObjects::MicTemplates::StationM33::MicM33Button>;
    using TouchPtr = std::shared_ptr<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate>;
    using PagePtr = std::shared_ptr<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplatePage>;
    using ObjectPtr = std::shared_ptr<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplateObject>;
    using PickerPtr = std::shared_ptr<ConfigurationObjects::MicTemplates::Touch::ZoneGroupPicker>;
    using IconPtr = std::shared_ptr<ConfigurationObjects::MicTemplates::Touch::ActionIcon>;
    using ActionPtr = std::shared_ptr<ConfigurationObjects::MorvAction>;

    static inline const char* const NewM33TemplateText = "New M33 Template";
    static inline const char* const NewTouchTemplateText = "New Touch Screen Template";
    static inline const char* const UnnamedTemplateText = "Unnamed Template";
    static inline const char* const NoDefaultStationText = "Error adding button action: no default M33 station";
    /// The background's size in each orientation (width x height).
    static constexpr QSize HorizontalBackgroundSize{800, 424};
    static constexpr QSize VerticalBackgroundSize{480, 744};

    explicit MicTemplates(QWidget* parent = nullptr);
    ~MicTemplates() override;

    void ApplyContext(ContextPtr context) override;
    ViewModels::MicTemplatesConfiguration* ViewModel() const { return m_viewModel.get(); }

    QTabWidget* PvtMain() const { return m_pvtMain; }
    QWidget* PvtM33() const { return m_pvtM33; }
    QWidget* PvtTouch() const { return m_pvtTouch; }
    QWidget* LvPreview() const { return m_lvPreview; }
    Controls::MicTemplates::MicM33PreviewWindow* Preview() const { return m_preview; }
    QTableWidget* ButtonGrid() const { return m_buttonGrid; }
    TouchPageCanvas* PageCanvas() const { return m_canvas; }
    GUI::DataForm::QivDataForm* ObjectForm() const { return m_objectForm; }

    /// Where a button moved by one place lands: `index` + `step` when both lie inside `count`
    /// positions, none otherwise (the first never moves up, the last never down).
    static std::optional<qsizetype> MovedIndex(qsizetype count, qsizetype index, int step);

    // ---- Button/LCD tab ----
    void btnAddM33Template_Click();
    void btnRemoveM33Template_Click();
    QCoro::Task<> RemoveM33TemplateAsync();
    void btnAddTemplateButton_Click();
    void btnRemoveTemplateButton_Click();
    QCoro::Task<> RemoveTemplateButtonAsync();
    void btnMoveUp_Click(const ButtonPtr& button);
    void btnMoveDown_Click(const ButtonPtr& button);
    void btnEditTextTable_Click(const M33Ptr& micTemplate);
    QCoro::Task<> EditTextTableAsync(M33Ptr micTemplate);
    void btnOpenScrollEditor_Click(const ButtonPtr& button);
    void btnAddButtonAction_Click(const ButtonPtr& button);
    void btnEditButtonAction_Click(const ButtonPtr& button);
    void btnRemoveButtonAction_Click(const ButtonPtr& button);

    // ---- Touch-screen tab ----
    void btnAddM61Template_Click();
    void btnRemoveM61Template_Click();
    QCoro::Task<> RemoveM61TemplateAsync();
    void btnAddTemplatePage_Click(const TouchPtr& row);
    QCoro::Task<> AddTemplatePageAsync(TouchPtr row);
    void btnDeleteTemplatePage_Click();
    QCoro::Task<> DeleteTemplatePageAsync();
    void leftButton_Click(const PagePtr& page);
    void rightButton_Click(const PagePtr& page);
    void micObject_MouseDown(const ObjectPtr& object);
    void btnClearIconType_Click(const IconPtr& icon);
    void btnAddZoneToPicker_Click(const PickerPtr& picker);
    QCoro::Task<> AddZoneToPickerAsync(PickerPtr picker);
    void btnRemoveZonePickerZone_Click(const PickerPtr& picker);
    void btnUp_Click(const PickerPtr& picker);
    void btnDown_Click(const PickerPtr& picker);
    void lvZones_SelectionChanged();
    /// Whether `candidate` is an alternate of the selected template; none without one.
    std::optional<bool> AlternateMicTemplates_Loaded(const TouchPtr& candidate) const;
    void AlternateMicTemplate_Checked(const TouchPtr& candidate);
    void AlternateMicTemplate_UnChecked(const TouchPtr& candidate);
    void ChooseTemplateBackgroundImage(const TouchPtr& row);
    QCoro::Task<> ChooseTemplateBackgroundImageAsync(TouchPtr row);
    void editButtonAction_Click(const ActionPtr& action);
    void sendAllTemplates_Click();
    QCoro::Task<> SendAllTemplatesAsync();

    /// The picture file at `path` decoded and scaled (aspect ignored, smooth filter) to the
    /// orientation's size, as PNG bytes; throws std::runtime_error when it cannot be read, decoded
    /// or encoded, or its size passes the reader's allocation limit.
    static QByteArray ScaledBackgroundPng(const QString& path, bool horizontal);

    /// The selected touch template as its class; null without one.
    TouchPtr SelectedTouchTemplate() const;

private:
    QWidget* buildM33Tab();
    QWidget* buildTouchTab();
    QVBoxLayout* buildTouchListPanel(QWidget* tab);
    QVBoxLayout* buildTouchPagePanel(QWidget* tab);
    QWidget* buildTouchObjectPanel(QWidget* tab);
    QWidget* buildZonePickerPanel(QWidget* rightPanel);
    void pvtMain_OnSelectionChanged(int index);
    void viewModelChanged(const QString& name);
    /// Coalesces rebuilds: `what` is redone once at the next turn of the event loop.
    void refreshLater();
    void refresh();
    void refreshM33();
    void refreshButtons();
    /// Paints a button's captions in its colours again.
    void restyleButtonRow(const ButtonPtr& button);
    void refreshTouch();
    void refreshTouchDetails();
    void followM33Template();
    void followTouchTemplate();
    void runQueued(std::function<QCoro::Task<>()> work);
    void moveButton(const ButtonPtr& button, int step);
    void movePage(const PagePtr& page, int step);
    void moveZoneGroup(const PickerPtr& picker, int step);

    std::unique_ptr<ViewModels::MicTemplatesConfiguration> m_viewModel;
    QTabWidget* m_pvtMain;
    QWidget* m_pvtM33;
    QWidget* m_pvtTouch;
    // Button/LCD tab
    QListWidget* m_m33List;
    QWidget* m_lvPreview;
    Controls::MicTemplates::MicM33PreviewWindow* m_preview;
    GUI::DataForm::QivDataForm* m_m33Form;
    QTableWidget* m_buttonGrid;
    // Touch tab
    QListWidget* m_touchList;
    QListWidget* m_pageList;
    TouchPageCanvas* m_canvas;
    GUI::DataForm::QivDataForm* m_touchForm;
    GUI::DataForm::QivDataForm* m_objectForm;
    QWidget* m_pickerPanel;
    QListWidget* m_zoneList;
    QPushButton* m_clearIconType;
    QPushButton* m_editObjectAction;
    QListWidget* m_alternateList;
    QPushButton* m_sendAll;

    bool m_refreshQueued = false;
    bool m_filling = false;
    QMetaObject::Connection m_rootConnection;
    QList<GUI::ListSubscription> m_rootSubscriptions;
    QList<QMetaObject::Connection> m_m33Connections;
    GUI::ListSubscription m_m33Subscription;
    QList<GUI::ListSubscription> m_touchSubscriptions;
    QList<QMetaObject::Connection> m_touchConnections;
    M33Ptr m_followedM33;
    TouchPtr m_followedTouch;
};

} // namespace Views::Configuration
