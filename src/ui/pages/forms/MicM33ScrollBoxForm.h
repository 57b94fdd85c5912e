#pragma once
// The form that edits one scroll box of a button/LCD template: opened with [template ID, button
// ID], it finds the button in the open configuration (giving it a box when it has none), begins
// the box's edit snapshot and hands the box to the scroll-box editor. OK keeps the edit once the
// box is valid and goes back; Cancel puts the box back as it was when the form opened.
//
// Parameters that are not two 32-bit IDs, or IDs that name no template or button, are reported and
// leave the form empty; nothing thrown leaves the navigation. Leaving the form other than by OK or
// Cancel leaves the edit open. UI thread only.

#include "config/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <QPointer>
#include <QVariant>

#include <memory>

class QPushButton;

namespace Views::Common {

class MicM33ScrollBoxForm : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using BoxPtr = std::shared_ptr<ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollBox>;

    static inline const char* const BadParametersText = "Must provide template id and button id";
    static inline const char* const NotFoundText = "Could not find mic button";

    explicit MicM33ScrollBoxForm(QWidget* parent = nullptr);
    ~MicM33ScrollBoxForm() override;

    void OnNavigatedTo(const Controls::Page::NavigationEventArgs& e) override;
    void ApplyContext(ContextPtr context) override;

    const BoxPtr& ScrollBox() const { return m_box; }
    /// A different box begins its edit and goes to the editor.
    void SetScrollBox(const BoxPtr& value);
    Controls::MicTemplates::MicM33ScrollBoxEditor* ScrollBoxEditor() const { return m_editor; }

    /// OK: ends the edit and goes back when the box is valid; otherwise reports why and stays.
    void Button_Click();
    /// Cancel: restores the box and goes back.
    void Cancel_Click();

    /// The IDs a parameter list names; none unless it holds two 32-bit integers first.
    static std::optional<std::pair<qint32, qint32>> TemplateAndButtonIds(const QVariant& parameters);

private:
    void goBack();

    BoxPtr m_box;
    std::optional<std::pair<qint32, qint32>> m_ids;
    QPointer<Controls::Page::PageNavigator> m_frame;
    Controls::MicTemplates::MicM33ScrollBoxEditor* m_editor;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace Views::Common
