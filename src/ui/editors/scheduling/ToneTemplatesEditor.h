#pragma once
// The tone templates of the configuration: a list bound to the root's selected template, a data
// form over it, its tones, and Add ("New Profile"), Duplicate and Delete. Deleting takes the
// template off every day it was applied to; the last template is never deleted. Deleted
// templates stay with the root until a save removes them from the controller. UI thread only.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "services/Forward.h"
#include "ui/Forward.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <memory>

class QPushButton;

namespace Controls::Scheduling {

class ToneTemplatesEditor : public QWidget {
    Q_OBJECT

public:
    explicit ToneTemplatesEditor(QWidget* parent = nullptr);
    ~ToneTemplatesEditor() override;

    Repositories::IMorvContext* Context() const { return m_context; }
    void SetContext(Repositories::IMorvContext* value);

    GUI::Controls::QivListBox& Templates() const { return *m_list; }
    GUI::DataForm::QivDataForm& DataForm() const { return *m_form; }
    GUI::DataGrid::QivDataGrid& TemplateTones() const { return *m_tones; }

    /// A new template "New Profile", selected.
    void AddTemplate();
    /// A copy of the selected template named "<name> (Duplicate)", selected; nothing without one.
    void DuplicateTemplate();
    /// Asks, then deletes the selected template (see the class comment); the one now at its place,
    /// else the last, becomes selected.
    QCoro::Task<> DeleteTemplateAsync();

private:
    std::shared_ptr<ConfigurationObjects::Morv> root() const;
    void showSelection();
    void onListSelectionChanged();

    Repositories::IMorvContext* m_context = nullptr;
    QMetaObject::Connection m_rootConnection;
    GUI::Controls::QivListBox* m_list;
    GUI::DataForm::QivDataForm* m_form;
    GUI::DataGrid::QivDataGrid* m_tones;
    QPushButton* m_add;
    QPushButton* m_duplicate;
    QPushButton* m_delete;
};

} // namespace Controls::Scheduling
