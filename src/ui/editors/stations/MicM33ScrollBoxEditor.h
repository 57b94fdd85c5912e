#pragma once
// Lists the items of one scroll box of a button/LCD template and edits them: adds and removes
// items, and per row adds, opens and removes the action the item starts. The scroll-box form sets
// ScrollBox and Context.
//
// A new action belongs to the root's default button/LCD station device (actions of template
// buttons and items are shared by the station type, not owned by the template) and is opened in
// the action editor at once. Without a box, or for a row whose item has gone, nothing happens.
// UI thread only.

#include "config/Forward.h"
#include "services/Forward.h"
#include "ui/Forward.h"

#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>

class QPushButton;

namespace Controls::MicTemplates {

class MicM33ScrollBoxEditor : public QWidget {
    Q_OBJECT

public:
    using BoxPtr = std::shared_ptr<ConfigurationObjects::MicTemplates::IMicM33ScrollBox>;
    using ItemPtr = std::shared_ptr<ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollItem>;

    /// What add action reports when the root has no default button/LCD station device to own it.
    static inline const char* const NoStationDeviceText = "There is no default paging station device to own the action";

    explicit MicM33ScrollBoxEditor(QWidget* parent = nullptr);
    ~MicM33ScrollBoxEditor() override;

    const BoxPtr& ScrollBox() const { return m_box; }
    void SetScrollBox(const BoxPtr& value);
    Repositories::IMorvContext* Context() const { return m_context; }
    void SetContext(Repositories::IMorvContext* value) { m_context = value; }

    GUI::DataGrid::QivDataGrid* Items() const { return m_grid; }

    /// A new item "Default Text" without action.
    void AddItem_Click();
    /// Asks, on a queued step, whether to delete the box's selected item.
    void RemoveItem_Click();
    /// The queued step of RemoveItem_Click.
    QCoro::Task<> RemoveItemAsync(ItemPtr item);
    // Per row; `item` is the row's item.
    void AddAction_Click(const ItemPtr& item);
    void EditAction_Click(const ItemPtr& item);
    void RemoveAction_Click(const ItemPtr& item);

private:
    /// `item` when the box still holds it.
    ItemPtr inBox(const ItemPtr& item) const;
    void rebuildRowButtons();
    void selectionChanged();

    BoxPtr m_box;
    Repositories::IMorvContext* m_context = nullptr;
    GUI::DataGrid::QivDataGrid* m_grid;
    QPushButton* m_add;
    QPushButton* m_remove;
};

} // namespace Controls::MicTemplates
