#pragma once
// The dialog that shows a button/LCD template's LCD text table for editing. The texts are changed
// in place as they are typed: there is no separate confirmation of them. UI thread only.

#include "config/Forward.h"
#include "platform/ContentDialog.h"
#include "ui/Forward.h"

#include <memory>

namespace Controls::MicTemplates {

class MicM33TemplateTextEditor : public Platform::ContentDialog {
    Q_OBJECT

public:
    using TemplatePtr = std::shared_ptr<ConfigurationObjects::MicTemplates::IMicM33Template>;

    explicit MicM33TemplateTextEditor(QWidget* parent = nullptr);
    ~MicM33TemplateTextEditor() override;

    const TemplatePtr& EditTemplate() const { return m_template; }
    /// A template fills the grid with its text entries and names it in the title; none only
    /// stores it.
    void SetEditTemplate(const TemplatePtr& value);
    GUI::DataGrid::QivDataGrid* Entries() const { return m_grid; }

private:
    TemplatePtr m_template;
    GUI::DataGrid::QivDataGrid* m_grid;
};

} // namespace Controls::MicTemplates
