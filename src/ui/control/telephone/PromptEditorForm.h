#pragma once
// The prompt editor: the eight voice prompts of one SIP extension of the local telephone interface
// in a data form. Opened with one parameter, the extension's number as text; the form edits the
// extension directly and goes back when the operator confirms or cancels (a cancel has put the old
// prompts back first). An opening that names no extension reports why and leaves the form empty.
// UI thread only.

#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <memory>

namespace Views::Configuration {

class PromptEditorForm : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    explicit PromptEditorForm(QWidget* parent = nullptr);
    ~PromptEditorForm() override;

    GUI::DataForm::QivDataForm& DataForm() const { return *m_dataForm; }
    const std::shared_ptr<ViewModels::PromptEditorDataContext>& DataContext() const { return m_dataContext; }
    /// Shows `value` in the form and begins its edit (the snapshot is taken here).
    void SetDataContext(std::shared_ptr<ViewModels::PromptEditorDataContext> value);

    void DataForm_OnEditEnded(const GUI::DataForm::DataFormEditEndedEventArgs& e);

protected:
    void OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs& e) override;

private:
    /// The extension named by the page's parameter; throws std::runtime_error with the text to show.
    std::shared_ptr<ViewModels::PromptEditorDataContext> open() const;

    GUI::DataForm::QivDataForm* m_dataForm;
    std::shared_ptr<ViewModels::PromptEditorDataContext> m_dataContext;
};

} // namespace Views::Configuration
