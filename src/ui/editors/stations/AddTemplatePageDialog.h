#pragma once
// The dialog choosing the kind of a new page for a touch-screen station template. It shows one
// sample page of each of the eight kinds, drawn in the colours, background images and orientation
// of the template being edited, and answers the chosen kind (PageType); the templates page then
// makes a page of that kind. The primary button is enabled exactly while a kind is chosen.
//
// The samples belong to a preview template of a root of the dialog's own, so neither they nor the
// actions their buttons make ever touch the edited configuration; the root outlives the template,
// the template its samples, and all three go with the dialog. UI thread only.

#include "config/Forward.h"
#include "platform/ContentDialog.h"

#include <QList>

#include <memory>

class QListWidget;

namespace Controls::MicTemplates {

class AddTemplatePageDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    using Template = ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate;
    using PagePtr = std::shared_ptr<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplatePage>;

    /// Samples in the edited template's orientation, colours, images and name.
    explicit AddTemplatePageDialog(Template& edited, QWidget* parent = nullptr);
    ~AddTemplatePageDialog() override;

    /// One sample per kind, in the dialog's order.
    const QList<PagePtr>& TemplateTypes() const { return m_samples; }
    /// The chosen kind's class; none until a sample is selected.
    const QMetaObject* PageType() const { return m_pageType; }
    void SetPageType(const QMetaObject* value);
    Template& MicTemplate() const { return *m_template; }
    QListWidget* CmbType() const { return m_list; }

private:
    void cmbType_SelectionChanged();

    // Declared in this order so that they go in the reverse one: samples, template, root.
    std::shared_ptr<ConfigurationObjects::Morv> m_previewRoot;
    std::shared_ptr<Template> m_template;
    QList<PagePtr> m_samples;
    const QMetaObject* m_pageType = nullptr;
    QListWidget* m_list;
};

} // namespace Controls::MicTemplates
