/*
 * Turns the page's navigation parameter into one SIP extension, wraps that in a
 * PromptEditorDataContext and shows it in a data form that makes its own fields. Arriving on the
 * page drives the work: open() returns a context or throws, SetDataContext installs the result and
 * starts its edit, and the form's EditEnded signal leads back to the previous page. Failures
 * travel as exceptions up to OnNavigatedToCompleted, which turns them into a message.
 */
#include "ui/control/telephone/PromptEditorForm.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "services/contexts/IMorvMainWindow.h"
#include "ui/control/telephone/PromptEditorDataContext.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/pages/forms/FormNavigation.h"

#include <QVBoxLayout>

#include <stdexcept>

namespace Views::Configuration {

using ConfigurationObjects::Devices::Interfaces::ISipExtensionOwner;
using ViewModels::PromptEditorDataContext;

PromptEditorForm::PromptEditorForm(QWidget* parent) : QivPageBase(parent), m_dataForm(new GUI::DataForm::QivDataForm(this))
{
    setObjectName(QStringLiteral("PromptEditorForm"));
    SetTitle(QStringLiteral("Prompt Editor"));
    SetRequiresLogin(true);
    m_dataForm->setObjectName(QStringLiteral("DataForm"));
    m_dataForm->SetAutoGenerateFields(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_dataForm, 1);
    layout->addLayout(Common::FormNavigation::CommitButtons(*this, *m_dataForm));
    connect(m_dataForm, &GUI::DataForm::QivDataForm::EditEnded, this, &PromptEditorForm::DataForm_OnEditEnded);
}

PromptEditorForm::~PromptEditorForm()
{
    // The form is a child widget, deleted by the QWidget base after m_dataContext is already
    // destroyed, so it lets go of its item while the page is still whole.
    m_dataForm->SetCurrentItem(nullptr);
}

// Null is accepted: it empties the form and begins no edit, which is how a failed opening is
// shown.
void PromptEditorForm::SetDataContext(std::shared_ptr<PromptEditorDataContext> value)
{
    m_dataContext = std::move(value);
    m_dataForm->SetCurrentItem(m_dataContext);
    if (m_dataContext)
        m_dataContext->BeginEdit();
}

void PromptEditorForm::OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs&)
{
    try {
        SetDataContext(open());
    } catch (const std::exception& error) {
        SetDataContext(nullptr);
        GUI::Messages::SendError(QString::fromUtf8(error.what()));
    }
}

std::shared_ptr<PromptEditorDataContext> PromptEditorForm::open() const
{
    QVariantList list;
    // The types are compared exactly, without conversion: a list holding the text "101" is taken,
    // one holding the number 101 is refused by the next test.
    if (Parameters() && Parameters()->Parameters().metaType() == QMetaType::fromType<QVariantList>())
        list = Parameters()->Parameters().toList();
    if (list.isEmpty() || list.front().metaType() != QMetaType::fromType<QString>())
        throw std::runtime_error("Must provide extension");
    const QString wanted = list.front().toString();

    // A missing context, root or local system is not reported separately; it falls through to the
    // last throw.
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    const auto local = root ? root->LocalSystem() : nullptr;
    if (local) {
        for (const auto& device : local->DeviceList()) {
            auto* owner = dynamic_cast<ISipExtensionOwner*>(device.get());
            if (!owner || device->Type() != Types::DeviceTypes::TelephoneInterface)
                continue;
            // Only the first telephone interface is searched; the comparison is exact.
            for (const auto& extension : owner->SIPExtensions())
                if (extension && extension->ExtensionString() == wanted)
                    return std::make_shared<PromptEditorDataContext>(extension);
            break;
        }
    }
    throw std::runtime_error("Could not find extension");
}

void PromptEditorForm::DataForm_OnEditEnded(const GUI::DataForm::DataFormEditEndedEventArgs&)
{
    if (Context() && Context()->MainWindow())
        Context()->MainWindow()->GoBack();
}

} // namespace Views::Configuration

#include "moc_PromptEditorForm.cpp"
