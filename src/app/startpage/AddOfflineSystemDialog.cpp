/*
 * Builds the form for a new offline system and keeps its four inputs and the view model in step
 * both ways. Signals of the inputs call the model's setters; the model's PropertyChanged runs
 * showModel, which writes to an input only where it differs, so a change does not circle between
 * them. A name that came from the model counts as a default until the operator edits it, and is
 * selected whole on focus so that typing replaces it.
 */
#include "app/startpage/AddOfflineSystemDialog.h"

#include "app/startpage/AddOfflineSystemViewModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace Views {

namespace {

/// A combo box's choice as the view model holds it: none while nothing is chosen.
std::optional<QString> choiceOf(const QComboBox& box)
{
    // Index -1 means nothing is chosen and becomes none, not an empty text.
    return box.currentIndex() < 0 ? std::nullopt : std::optional(box.currentText());
}

void showChoice(QComboBox& box, const std::optional<QString>& choice)
{
    // findText gives -1 for a text the list lacks, so an unknown choice shows as no choice.
    const int index = choice ? box.findText(*choice) : -1;
    if (box.currentIndex() != index)
        box.setCurrentIndex(index);
}

} // namespace

AddOfflineSystemDialog::AddOfflineSystemDialog(std::shared_ptr<Repositories::IMorvRepository> repository,
                                               std::shared_ptr<Shell::ContextFactory> contexts, QWidget* parent)
    : AddSystemDialog(std::make_shared<ViewModels::AddOfflineSystemViewModel>(std::move(repository), std::move(contexts)),
                      QStringLiteral("New Offline System"), parent)
    , m_cmbSystemType(new QComboBox(ContentArea()))
    , m_cmbSoundcardTypes(new QComboBox(ContentArea()))
    , m_chkM347(new QCheckBox(QStringLiteral("M347 controller"), ContentArea()))
    , m_edtDescription(new QLineEdit(ContentArea()))
{
    setObjectName(QStringLiteral("AddOfflineSystemDialog"));
    ViewModels::AddOfflineSystemViewModel* model = &ViewModel();
    m_cmbSystemType->setObjectName(QStringLiteral("CmbSystemType"));
    m_cmbSystemType->addItems(model->SystemTypes());
    // Adding items to an empty box selects the first, so the choice is cleared again to show the
    // placeholder. This happens before the signals are connected, so the model does not hear of
    // either step.
    m_cmbSystemType->setCurrentIndex(-1);
    m_cmbSystemType->setPlaceholderText(QStringLiteral("Choose the kind of system"));
    m_cmbSoundcardTypes->setObjectName(QStringLiteral("CmbSoundcardTypes"));
    m_cmbSoundcardTypes->addItems(model->SoundcardTypes());
    m_cmbSoundcardTypes->setCurrentIndex(-1);
    m_cmbSoundcardTypes->setPlaceholderText(QStringLiteral("Choose the sound card"));
    m_chkM347->setObjectName(QStringLiteral("ChkM347"));
    m_edtDescription->setObjectName(QStringLiteral("EdtDescription"));

    auto* form = new QFormLayout(ContentArea());
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("System type"), m_cmbSystemType);
    form->addRow(QStringLiteral("Sound card"), m_cmbSoundcardTypes);
    form->addRow(QString(), m_chkM347);
    form->addRow(QStringLiteral("Name"), m_edtDescription);

    connect(m_cmbSystemType, &QComboBox::currentIndexChanged, model,
            [this, model] { model->SetCurrentlySelectedSystemType(choiceOf(*m_cmbSystemType)); });
    connect(m_cmbSoundcardTypes, &QComboBox::currentIndexChanged, model,
            [this, model] { model->SetCurrentlySelectedSoundcardType(choiceOf(*m_cmbSoundcardTypes)); });
    connect(m_chkM347, &QCheckBox::toggled, model, &ViewModels::AddOfflineSystemViewModel::SetIsM347);
    connect(m_edtDescription, &QLineEdit::textChanged, model, &ViewModels::AddOfflineSystemViewModel::SetName);
    // textEdited fires only for the operator's edits, not for setText, so a name written by
    // showModel does not clear the flag here.
    connect(m_edtDescription, &QLineEdit::textEdited, this, [this] { m_nameIsDefault = false; });
    connect(model, &ViewModels::AddOfflineSystemViewModel::PropertyChanged, this, &AddOfflineSystemDialog::showModel);
    // Needed for eventFilter to see the field's focus events.
    m_edtDescription->installEventFilter(this);
    SetInitialFocus(m_cmbSystemType);
}

bool AddOfflineSystemDialog::eventFilter(QObject* watched, QEvent* event)
{
    // After the click that gave the focus has placed the cursor.
    if (watched == m_edtDescription && event->type() == QEvent::FocusIn && m_nameIsDefault)
        QTimer::singleShot(0, m_edtDescription, [this] {
            // Asked again because the operator may have typed between the focus event and this
            // deferred call; selecting then would let the next key wipe the input.
            if (m_nameIsDefault)
                m_edtDescription->selectAll();
        });
    // The focus event is only observed: it goes on to the base class like every other event.
    return AddSystemDialog::eventFilter(watched, event);
}

AddOfflineSystemDialog::~AddOfflineSystemDialog() = default;

ViewModels::AddOfflineSystemViewModel& AddOfflineSystemDialog::ViewModel() const
{
    // The cast holds because the constructor hands the base class a model of exactly this type.
    return static_cast<ViewModels::AddOfflineSystemViewModel&>(Model());
}

// Called with the name of the changed property; names not listed here are ignored.
void AddOfflineSystemDialog::showModel(const QString& name)
{
    const ViewModels::AddOfflineSystemViewModel& model = ViewModel();
    // While the operator types, the model already holds the same text, so this branch is skipped
    // and neither the cursor nor the default flag is touched.
    if (name == QLatin1String("Name") && m_edtDescription->text() != model.Name()) {
        m_edtDescription->setText(model.Name());
        m_nameIsDefault = true;
        // Has to follow setText, which drops the selection.
        m_edtDescription->selectAll();
    }
    else if (name == QLatin1String("CurrentlySelectedSystemType"))
        showChoice(*m_cmbSystemType, model.CurrentlySelectedSystemType());
    else if (name == QLatin1String("CurrentlySelectedSoundcardType"))
        showChoice(*m_cmbSoundcardTypes, model.CurrentlySelectedSoundcardType());
    else if (name == QLatin1String("IsM347") && m_chkM347->isChecked() != model.IsM347())
        m_chkM347->setChecked(model.IsM347());
}

} // namespace Views
