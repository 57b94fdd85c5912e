/*
 * Keeps a button to one chosen function and carries its state between the editor, the stored
 * record and copies. The setters for entry code, scroll box and logout clear one another, and
 * parsing a scroll box goes through the same setter, so loading follows the rule too. The action
 * is held only as an ID and looked up on each read. The template back-link supplies new button IDs
 * and the way to the root's actions.
 */
#include "config/stations/MicM33Button.h"

#include "config/actions/ObjectValidation.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/MicM33ActionLookup.h"
#include "config/stations/MicM33BindingRows.h"
#include "config/stations/MicM33ScrollBox.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

namespace ConfigurationObjects::MicTemplates::StationM33 {

using namespace GUI::DataAnnotations;
using Record = Model::MicTemplates::MicM33Button;

namespace {

// The rule is attached to the whole button, not to one property, because any one of several
// functions satisfies it.
const AnnotationRegistration<MicM33Button> annotations{AnnotationTable{
    {
        {MicM33Button::IDProperty, {.Display = DisplayAttribute::FromCatalogue("ID")}},
        {MicM33Button::EntryCodeProperty, {.Display = DisplayAttribute::FromCatalogue("EntryCode")}},
        {MicM33Button::Caption1Property, {.Display = DisplayAttribute::FromCatalogue("Caption1")}},
        {MicM33Button::Caption2Property, {.Display = DisplayAttribute::FromCatalogue("Caption2")}},
        {MicM33Button::IsLogoutProperty, {.Display = DisplayAttribute::FromCatalogue("IsLogout")}},
    },
    Rules(ObjectValidator<MicM33Button, &MicM33Button::ValidateButton>())}};

} // namespace

// Parsed in row order, so a record that sets several functions ends with the last of entry code,
// logout and scroll box. Logout clears the entry code before it; the generic round trip therefore
// leaves logout at its default and samples the entry code.
const GUI::RecordBinding<MicM33Button, Record> MicM33Button::recordBinding{
    GUI::Bind(IDProperty, &Record::ID),
    BindColor(BackgroundColorProperty, &Record::BackgroundColorID),
    GUI::Bind(ButtonActionIDProperty, &Record::ButtonActionID),
    GUI::Bind(Caption1Property, &Record::Caption1),
    GUI::Bind(Caption2Property, &Record::Caption2),
    GUI::Bind(EntryCodeProperty, &Record::EntryCode),
    Unsampled(GUI::Bind(IsLogoutProperty, &Record::IsLogout)),
    GUI::Step(ScrollBoxProperty, &MicM33Button::parseScrollBox, &MicM33Button::applyScrollBox),
    BindColor(TextColorProperty, &Record::TextColorID),
};

MicM33Button::MicM33Button(IMicM33Template* parent) : m_parentTemplate(parent)
{
    // Empty rather than unset: ButtonText shows its placeholder only when both captions hold an
    // empty string.
    m_Caption1 = QString();
    m_Caption2 = QString();
}

MicM33Button::~MicM33Button() = default;

// The -1 also ends re-entry: if the template reads this button's ID while counting, the test for 0
// fails and no second request starts. Without a template the ID goes back to 0, so a later read
// tries again.
qint32 MicM33Button::ID()
{
    if (m_ID == 0) {
        // -1 while the template counts keeps this button out of the maximum.
        m_ID = -1;
        m_ID = m_parentTemplate ? m_parentTemplate->NextMicButtonID() : 0;
    }
    return m_ID;
}

std::shared_ptr<MorvAction> MicM33Button::ButtonAction() { return FindTemplateAction(m_parentTemplate, m_ButtonActionID); }

void MicM33Button::SetButtonAction(const std::shared_ptr<MorvAction>& action)
{
    // Null changes nothing; ClearButtonAction is the way to drop the action.
    if (!action)
        return;
    SetScrollBox(nullptr);
    SetEntryCode(std::nullopt);
    SetIsLogout(false);
    SetButtonActionID(action->ID());
    // Captions the user has typed are kept: the action's text is filled in only when both lines
    // are blank.
    if (IsBlank(m_Caption1) && IsBlank(m_Caption2))
        SetCaption1(IsBlank(action->Description()) ? action->DisplayString() : action->Description());
}

void MicM33Button::SetEntryCode(const std::optional<qint32>& value)
{
    // Only a real value clears the others. The clearing calls pass null or false, which fail this
    // same test in their setters, so the setters never call each other in a loop.
    if (SetProperty(m_entryCode, value, EntryCodeProperty) && value) {
        SetScrollBox(nullptr);
        SetIsLogout(false);
    }
}

QString MicM33Button::ScrollBoxText() { return m_scrollBox ? m_scrollBox->ScrollItemText() : QString(); }

void MicM33Button::SetScrollBox(const ScrollBoxPtr& value)
{
    if (SetProperty(m_scrollBox, value, ScrollBoxProperty, {ScrollBoxTextProperty}) && value) {
        SetEntryCode(std::nullopt);
        SetIsLogout(false);
    }
}

QString MicM33Button::ButtonText()
{
    // An unset caption does not count as empty here, so two unset captions give an empty text, not
    // the placeholder. "Page" and "All" give "Page", CR LF, "All".
    if (m_Caption1 && m_Caption1->isEmpty() && m_Caption2 && m_Caption2->isEmpty())
        return QStringLiteral("Default Text");
    const QString first = m_Caption1.value_or(QString());
    if (IsBlank(m_Caption2))
        return first;
    return first + QStringLiteral("\r\n") + *m_Caption2;
}

void MicM33Button::SetIsLogout(bool value)
{
    if (SetProperty(m_isLogout, value, IsLogoutProperty) && value) {
        SetScrollBox(nullptr);
        SetEntryCode(std::nullopt);
    }
}

GUI::ViewModelList MicM33Button::OwnedObjects()
{
    if (!m_scrollBox)
        return {};
    return {m_scrollBox};
}

QString MicM33Button::DisplayString()
{
    // One arg call with all three texts fills the places in a single pass, so a caption containing
    // "%1" is shown as typed. Reading ID() here may draw the button's ID.
    return QStringLiteral("%1: %2 %3")
        .arg(QString::number(ID()), m_Caption1.value_or(QString()).trimmed(), m_Caption2.value_or(QString()).trimmed());
}

void MicM33Button::ParseModel(const Record& m) { recordBinding.Parse(*this, m); }

void MicM33Button::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

void MicM33Button::parseScrollBox(const Record& m)
{
    if (!m.ScrollBox)
        return;
    // The box is filled before it is set, so whoever reacts to the change finds its content in
    // place.
    auto box = std::make_shared<MicM33ScrollBox>(this);
    box->ParseModel(*m.ScrollBox);
    SetScrollBox(box);
}

void MicM33Button::applyScrollBox(Record& m)
{
    if (!m_scrollBox) {
        // Clears a box left in a record that is being reused.
        m.ScrollBox.reset();
        return;
    }
    Model::MicTemplates::MicM33ScrollBox box;
    m_scrollBox->ApplyToModel(box);
    m.ScrollBox = std::move(box);
}

std::shared_ptr<MicM33Button> MicM33Button::Clone() { return Clone(m_parentTemplate); }

std::shared_ptr<MicM33Button> MicM33Button::Clone(IMicM33Template* parent)
{
    auto copy = DeepCopy<MicM33Button>([parent] { return std::make_shared<MicM33Button>(parent); });
    // The copy opens a box of its own, not this button's.
    if (m_scrollBox)
        copy->SetScrollBox(m_scrollBox->Clone(copy.get()));
    return copy;
}

ValidationResultPtr MicM33Button::ValidateButton(MicM33Button& button)
{
    // Presence is what counts: an entry code of 0 passes, and so does a scroll box whatever it
    // holds.
    if (button.ButtonAction() || button.m_entryCode || button.m_scrollBox || button.m_isLogout)
        return nullptr;
    return Failure(QStringLiteral("Must provide an action, entry code, scroll box, or logout"));
}

} // namespace ConfigurationObjects::MicTemplates::StationM33

#include "moc_MicM33Button.cpp"
