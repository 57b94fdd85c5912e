/*
 * Edits one button's scroll box in place, under an edit snapshot that OK or Cancel closes.
 * OnNavigatedTo turns the parameters into two IDs, and ApplyContext uses them to search the
 * configuration, so the IDs have to be stored first. SetScrollBox then opens the edit and feeds
 * the editor. Both buttons leave through the navigator remembered from the navigation event.
 */
#include "ui/pages/forms/MicM33ScrollBoxForm.h"
#include "ui/pages/forms/FormNavigation.h"

#include "config/root/Morv.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33ScrollBox.h"
#include "core/Messages.h"
#include "strings/ApplicationStrings.h"
#include "ui/editors/stations/MicM33ScrollBoxEditor.h"
#include "ui/framework/page/PageNavigator.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>


namespace Views::Common {

using ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollBox;

MicM33ScrollBoxForm::MicM33ScrollBoxForm(QWidget* parent) : QivPageBase(parent)
{
    setObjectName(QStringLiteral("MicM33ScrollBoxForm"));
    SetTitle(Types::ApplicationStrings::ScrollBox());
    auto* layout = new QVBoxLayout(this);
    m_editor = new Controls::MicTemplates::MicM33ScrollBoxEditor(this);
    m_editor->setObjectName(QStringLiteral("ScrollBoxEditor"));
    layout->addWidget(m_editor, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("BtnOk"));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("BtnCancel"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, [this] { Button_Click(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
}

MicM33ScrollBoxForm::~MicM33ScrollBoxForm() = default;

std::optional<std::pair<qint32, qint32>> MicM33ScrollBoxForm::TemplateAndButtonIds(const QVariant& parameters)
{
    const QVariantList list = parameters.toList();
    // The type test is needed because toList() also converts other types, such as a string list,
    // which are refused here. Elements after the second are ignored: [12, 3, 9] gives {12, 3}.
    if (parameters.metaType() != QMetaType::fromType<QVariantList>() || list.size() < 2)
        return std::nullopt;
    const auto templateId = FormNavigation::IntegerParameter(list.at(0));
    const auto buttonId = FormNavigation::IntegerParameter(list.at(1));
    if (!templateId || !buttonId)
        return std::nullopt;
    return std::pair{*templateId, *buttonId};
}

void MicM33ScrollBoxForm::OnNavigatedTo(const Controls::Page::NavigationEventArgs& e)
{
    // Read before the base starts up: its start-up may apply the context before it returns.
    m_frame = e.Frame;
    const bool hasParameters = e.Parameter.metaType() == QMetaType::fromType<Controls::Page::QivPageBaseParams>();
    m_ids = TemplateAndButtonIds(hasParameters ? e.Parameter.value<Controls::Page::QivPageBaseParams>().Parameters() : QVariant());
    // The base start-up still runs after this error; ApplyContext then returns early because m_ids
    // is empty.
    if (!m_ids)
        GUI::Messages::SendError(QString::fromLatin1(BadParametersText));
    QivPageBase::OnNavigatedTo(e);
}

void MicM33ScrollBoxForm::ApplyContext(ContextPtr context)
{
    // The argument is moved away here, so the code below reads the context through Context().
    QivPageBase::ApplyContext(std::move(context));
    if (!m_ids)
        return;
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    std::shared_ptr<ConfigurationObjects::MicTemplates::StationM33::MicM33Button> button;
    if (root) {
        for (const auto& micTemplate : root->MicTemplatesM33()) {
            if (!micTemplate || micTemplate->ID() != m_ids->first)
                continue;
            for (const auto& candidate : micTemplate->ButtonList()) {
                if (candidate && candidate->ID() == m_ids->second) {
                    button = candidate;
                    break;
                }
            }
            // The first template with the ID ends the search, even when it has no such button;
            // button IDs are compared within that template alone.
            break;
        }
    }
    if (!button) {
        GUI::Messages::SendError(QString::fromLatin1(NotFoundText));
        return;
    }
    if (!button->ScrollBox())
        button->SetScrollBox(std::make_shared<MicM33ScrollBox>(button.get()));
    SetScrollBox(button->ScrollBox());
    m_editor->SetContext(Context().get());
    // Repeated after the context is set, because SetScrollBox above reaches the editor before the
    // context does, or not at all when the box is unchanged.
    m_editor->SetScrollBox(m_box);
}

void MicM33ScrollBoxForm::SetScrollBox(const BoxPtr& value)
{
    // Applying a context again can bring the same box; returning here keeps BeginEdit from being
    // called twice on it.
    if (m_box == value)
        return;
    m_box = value;
    if (m_box)
        m_box->BeginEdit();
    m_editor->SetScrollBox(m_box);
}

void MicM33ScrollBoxForm::Button_Click()
{
    if (!m_box)
        return;
    // Validated before EndEdit, so a refused box is still in edit and Cancel can restore it.
    if (const auto invalid = MicM33ScrollBox::ValidateMicScrollBox(*m_box)) {
        GUI::Messages::SendError(invalid->ErrorMessage());
        return;
    }
    m_box->EndEdit();
    goBack();
}

void MicM33ScrollBoxForm::Cancel_Click()
{
    // Without a box Cancel still goes back, while OK does nothing, so Cancel is the way out of a
    // form that failed to open.
    if (m_box)
        m_box->CancelEdit();
    goBack();
}

void MicM33ScrollBoxForm::goBack()
{
    if (m_frame)
        m_frame->GoBack();
}

} // namespace Views::Common

#include "moc_MicM33ScrollBoxForm.cpp"
