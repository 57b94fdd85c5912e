/*
 * Lets the operator enter one controller address and keeps the text box and the view model's
 * NewSystemIp equal in both directions. The base class owns the view model and ties the OK button
 * to its confirm command, so only the field and its bindings are set up here.
 */
#include "app/startpage/AddOnlineSystemDialog.h"

#include "app/startpage/AddOnlineSystemViewModel.h"

#include <QFormLayout>
#include <QLineEdit>

namespace Views {

AddOnlineSystemDialog::AddOnlineSystemDialog(std::shared_ptr<Repositories::IMorvRepository> repository,
                                             std::shared_ptr<Shell::ContextFactory> contexts, QWidget* parent)
    : AddSystemDialog(std::make_shared<ViewModels::AddOnlineSystemViewModel>(std::move(repository), std::move(contexts)),
                      QStringLiteral("New Controller"), parent)
    , m_edtIp(new QLineEdit(ContentArea()))
{
    setObjectName(QStringLiteral("AddOnlineSystemDialog"));

    m_edtIp->setObjectName(QStringLiteral("EdtIp"));
    // A placeholder is not text: the box still counts as empty, and OK stays disabled until an
    // address is entered.
    m_edtIp->setPlaceholderText(QStringLiteral("192.168.1.20"));
    auto* form = new QFormLayout(ContentArea());
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("IP address"), m_edtIp);
    SetInitialFocus(m_edtIp);

    ViewModels::AddOnlineSystemViewModel* model = &ViewModel();
    connect(m_edtIp, &QLineEdit::textChanged, model, &ViewModels::AddOnlineSystemViewModel::SetNewSystemIp);
    // The comparison stops the echo of the operator's own typing; a needless setText would move
    // the cursor to the end. The dialog is the connection's context object, so the connection ends
    // with it even if the model lives on.
    connect(model, &ViewModels::AddOnlineSystemViewModel::PropertyChanged, this, [this, model](const QString& name) {
        if (name == QLatin1String("NewSystemIp") && m_edtIp->text() != model->NewSystemIp())
            m_edtIp->setText(model->NewSystemIp());
    });
}

AddOnlineSystemDialog::~AddOnlineSystemDialog() = default;

ViewModels::AddOnlineSystemViewModel& AddOnlineSystemDialog::ViewModel() const
{
    // Valid because the constructor gives the base class exactly this type of model.
    return static_cast<ViewModels::AddOnlineSystemViewModel&>(Model());
}

} // namespace Views
