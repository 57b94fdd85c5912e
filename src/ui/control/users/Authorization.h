#pragma once
// The permissions page: the controller's users and groups with a box per role, and the button
// that saves the table. Needs a live controller; a row is enabled only when the signed-in user
// may edit it.

#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <memory>
#include <vector>

class QPushButton;

namespace Views::Control {

class Authorization : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    explicit Authorization(QWidget* parent = nullptr);
    ~Authorization() override;

    bool RequiresConnection() const override { return true; }
    void ApplyContext(ContextPtr context) override;
    void RefreshPermissions();

    ViewModels::Control::UserPermissionsViewModel* DataContext() const { return m_model.get(); }
    GUI::DataGrid::QivDataGrid& Grid() const { return *m_grid; }
    QPushButton& SaveButton() const { return *m_save; }
    QPushButton& AddButton() const { return *m_add; }
    QPushButton& EditButton() const { return *m_edit; }
    QPushButton& DeleteButton() const { return *m_delete; }

signals:
    void Saved(bool success);
    /// A queued add, edit or delete has run to its end.
    void CommandFinished();

private:
    QCoro::Task<> saveAsync();
    QCoro::Task<> removeAsync();
    QCoro::Task<> editAsync();
    /// The grid over the table as it stands, and the buttons as the selection allows.
    void showRows();
    void selectionChanged();
    void updateCommands();

    // Shared with the commands still waiting for the controller: a new context drops the page's
    // table, not theirs.
    std::shared_ptr<ViewModels::Control::UserPermissionsViewModel> m_model;
    std::vector<std::unique_ptr<ViewModels::Control::UserPermissionViewModel>> m_rows;
    GUI::DataGrid::QivDataGrid* m_grid;
    QPushButton* m_save;
    QPushButton* m_add;
    QPushButton* m_edit;
    QPushButton* m_delete;
};

} // namespace Views::Control
