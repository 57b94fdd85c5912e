#pragma once
// The shape most configuration pages share: one list of the root in a grid, its selection (the
// root's own where it keeps one), a data form over the selected item, and Add and Remove. A page
// is one Row: its names, its columns, where its list and selection live, and how it adds and
// removes; the page class adds only what is its own. Add and Remove do nothing while the
// configuration is controlled by an enterprise server. Changes stay in memory until the window
// saves. UI thread only.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "ui/Forward.h"
#include "ui/framework/grid/QivDataGridColumn.h"
#include "ui/framework/page/QivPageBase.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace Views::Configuration {

class RootListPage : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using Root = ConfigurationObjects::Morv;
    using RootPtr = std::shared_ptr<Root>;
    using ColumnFactory = std::function<std::unique_ptr<GUI::DataGrid::QivDataGridColumn>()>;

    struct Row {
        QString ObjectName;
        QString Title;
        QString GridName;
        /// Empty: the page has no data form.
        QString FormName;
        QString AddText;
        QString RemoveText;
        std::vector<ColumnFactory> Columns;
        std::function<std::shared_ptr<GUI::DataGrid::SourceList>(const RootPtr&)> Items;
        /// The root's selection of the list and the name of its change; none: the grid's own.
        std::function<GUI::ViewModelPtr(Root&)> Selected;
        std::function<void(Root&, const GUI::ViewModelPtr&)> Select;
        QString SelectedProperty;
        /// Creates, adds and returns the new item (which the page then selects).
        std::function<GUI::ViewModelPtr(Root&)> Add;
        /// Removes the item. With AskFirst the page asks the deletion question first (queued);
        /// without it the remove asks for itself (a command of the root's).
        std::function<void(Root&, const GUI::ViewModelPtr&)> Remove;
        bool AskFirst = true;
        QString RemoveError;
        /// The column whose cell opens for editing after an add; none leaves the grid as it is.
        std::optional<int> EditColumnAfterAdd;
    };

    /// A text column bound to the property `path`.
    static ColumnFactory TextColumn(const char* header, const char* path);

    explicit RootListPage(Row row, QWidget* parent = nullptr);
    ~RootListPage() override;

    void ApplyContext(ContextPtr context) override;

    void BtnAdd_Click();
    void BtnRemove_Click();

    const Row& PageRow() const { return m_row; }
    RootPtr ConfigRoot() const;
    GUI::ViewModelPtr SelectedItem() const;
    GUI::DataGrid::QivDataGrid* Grid() const { return m_grid; }
    /// None for a page without a form.
    GUI::DataForm::QivDataForm* Form() const { return m_form; }

protected:
    /// After the selection moved (the form already follows it).
    virtual void OnSelectionChanged(const GUI::ViewModelPtr&) {}
    /// A reason to refuse removing `item` without asking, reported as it is; none allows it.
    virtual std::optional<QString> RemovalRefused(const GUI::ViewModelPtr&) { return std::nullopt; }
    /// Where a page puts its own parts: under the grid's buttons, beside the form.
    QVBoxLayout* ExtraArea() const { return m_extra; }
    QHBoxLayout* ButtonRow() const { return m_buttons; }

private:
    QCoro::Task<> removeAsync(GUI::ViewModelPtr item);
    bool canChangeList() const;
    void onGridSelectionChanged();
    void showRootSelection();

    Row m_row;
    GUI::DataGrid::QivDataGrid* m_grid;
    GUI::DataForm::QivDataForm* m_form = nullptr;
    QPushButton* m_add;
    QPushButton* m_remove;
    QHBoxLayout* m_buttons;
    QVBoxLayout* m_extra;
    QMetaObject::Connection m_rootConnection;
};

} // namespace Views::Configuration
