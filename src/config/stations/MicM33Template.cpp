/*
 * Builds, numbers, copies and stores a station template with its buttons and LCD texts. A new
 * object starts with the built-in text table, so cloning has to empty that table before it adds
 * the copied entries. IDs are given out late: the template's own on the first ID() call, the
 * buttons' by BuildIDs, which the binding table lists ahead of the button list so that the numbers
 * exist when the buttons are written. The edit methods keep separate snapshots of the two lists
 * and run them alongside the base class's handling of the properties.
 */
#include "config/stations/MicM33Template.h"

#include "config/actions/ObjectValidation.h"
#include "config/stations/MicM33BindingRows.h"
#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33DefaultTexts.h"
#include "config/stations/MicM33TextTableEntry.h"
#include "core/ChildListStep.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "strings/ApplicationStrings.h"

#include <algorithm>

namespace ConfigurationObjects::MicTemplates::StationM33 {

using namespace GUI::DataAnnotations;
using Record = Model::MicTemplates::MicM33Template;

namespace {

const AnnotationRegistration<MicM33Template> annotations{AnnotationTable{
    {
        {MicM33Template::IsSelectedProperty, {.Hidden = HiddenAttribute()}},
        {MicM33Template::IDProperty, {.Display = DisplayAttribute::FromCatalogue("ID")}},
        {MicM33Template::LockTimeoutProperty, {.Display = DisplayAttribute::FromCatalogue("LockTimeout")}},
        {MicM33Template::EnableKeypadProperty, {.Display = DisplayAttribute::FromCatalogue("EnableKeypad")}},
        {MicM33Template::DescriptionProperty, {.Display = DisplayAttribute::FromCatalogue("Description")}},
        {MicM33Template::CurrentlySelectedButtonProperty, {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<MicM33Template, &MicM33Template::ValidateTemplate>())}};

// Only CreateDefault uses these two palette colours; a template made by the constructor alone does
// not get them.
constexpr qint32 defaultTemplateButtonColor = 41;
constexpr qint32 defaultTemplateTextColor = 69;

} // namespace

// Reading a record replaces the button list and the text table only when the record holds them.
const GUI::RecordBinding<MicM33Template, Record> MicM33Template::recordBinding{
    GUI::ApplyStep("button IDs", &MicM33Template::applyButtonIDs),
    GUI::Bind(DescriptionProperty, &Record::Description),
    GUI::ChildListStep(ButtonListProperty, &MicM33Template::m_buttonList, &Record::ButtonList),
    // The generic round trip samples a width the getter keeps.
    SampledWith(GUI::Bind(ButtonWidthProperty, &Record::ButtonWidth),
                [](Record& m, int salt) { m.ButtonWidth = SmallestKeptButtonWidth + salt; }),
    BindColor("DefaultButtonColor", &Record::DefaultButtonColorID),
    BindColor("DefaultTextColor", &Record::DefaultTextColorID),
    GUI::Bind(EnableKeypadProperty, &Record::EnableKeypad),
    GUI::Bind(IDProperty, &Record::ID),
    GUI::Bind(LockTimeoutProperty, &Record::LockTimeout),
    GUI::ChildListStep(TextTableEntriesProperty, &MicM33Template::m_textTableEntries, &Record::TextTableEntries),
};

MicM33Template::MicM33Template(IMorv* system) : m_parentSystem(system)
{
    // The fields are written directly instead of through the setters, so these starting values
    // raise no change notices.
    m_ButtonWidth = DefaultButtonWidth;
    m_Description = QStringLiteral("New Template");
    m_EnableKeypad = true;
    BuildTextTable();
    m_IsLoaded = true;
}

MicM33Template::~MicM33Template() = default;

std::shared_ptr<MicM33Template> MicM33Template::CreateDefault(IMorv* system)
{
    auto made = std::make_shared<MicM33Template>(system);
    made->SetDefaultButtonColor(MicM33Colors::GetColor(defaultTemplateButtonColor));
    made->SetDefaultTextColor(MicM33Colors::GetColor(defaultTemplateTextColor));
    made->SetDescription(QStringLiteral("Default Mic Template"));
    made->SetIsLoaded(true);
    auto logout = std::make_shared<MicM33Button>(made.get());
    logout->SetCaption1(QStringLiteral("Logout"));
    logout->SetIsLogout(true);
    made->AddButton(logout);
    // The button takes its colours from the template, so the template's own two colours must be
    // set before this point.
    logout->SetBackgroundColor(made->DefaultButtonColor());
    logout->SetTextColor(made->DefaultTextColor());
    return made;
}

qint32 MicM33Template::ID()
{
    if (m_ID == 0) {
        // -1 while the root counts keeps this template out of the maximum.
        m_ID = -1;
        // The -1 also ends re-entry: if the root reads this ID while counting, it is no longer 0
        // and the getter returns at once instead of asking again. Without a root the ID goes back
        // to 0 and stays unset.
        m_ID = m_parentSystem ? m_parentSystem->NextTemplateID() : 0;
    }
    return m_ID;
}

std::optional<qint32> MicM33Template::LockTimeout()
{
    if (!m_LockTimeout)
        m_LockTimeout = DefaultLockTimeout;
    return m_LockTimeout;
}

qint32 MicM33Template::ButtonWidth()
{
    if (m_ButtonWidth <= SmallestKeptButtonWidth)
        m_ButtonWidth = DefaultButtonWidth;
    return m_ButtonWidth;
}

qint32 MicM33Template::NextMicButtonID()
{
    // Starting at 0 leaves buttons that read -1 out of the maximum and makes the first number 1.
    // IDs 3, 7 and -1 give 8; the gaps below the largest are not filled.
    qint32 largest = 0;
    for (const auto& button : m_buttonList)
        largest = std::max(largest, button->ID());
    return largest + 1;
}

void MicM33Template::BuildTextTable()
{
    if (!m_textTableEntries.isEmpty())
        return;
    // toString() gives each entry its own characters, as the table holds only views. The entries
    // are collected first and installed with a single Reset instead of one addition after another.
    QList<EntryPtr> entries;
    for (const auto& text : MicM33DefaultTexts())
        entries.append(std::make_shared<MicM33TextTableEntry>(this, text.ID, text.Text.toString()));
    m_textTableEntries.Mutable().Reset(std::move(entries));
}

void MicM33Template::BuildIDs()
{
    for (const auto& button : m_buttonList) {
        // The next number is worked out anew for each button, after the previous one was stored.
        // Two unnumbered buttons beside a button 5 get 6 and 7; a number taken once before the
        // loop would give both 6.
        if (button->ID() == -1)
            button->SetID(NextMicButtonID());
    }
}

GUI::ViewModelList MicM33Template::OwnedObjects() { return GUI::OwnedChildren(m_buttonList, m_textTableEntries); }

QString MicM33Template::DisplayString()
{
    if (!m_Description || m_Description->isEmpty())
        return QStringLiteral("Unknown Template");
    return *m_Description;
}

void MicM33Template::ParseModel(const Record& m) { recordBinding.Parse(*this, m); }

void MicM33Template::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

// The record is not touched in this step. The numbers go to the live buttons, so writing a
// template out can change the buttons themselves.
void MicM33Template::applyButtonIDs(Record&) { BuildIDs(); }

std::shared_ptr<MicM33Template> MicM33Template::Clone()
{
    // The ID is left out on purpose of the values set below, so the copy asks the root for its own
    // on first read. The loaded flag is not carried over either; the constructor has already set
    // it. Width and lock time-out are read through their getters, so the copy receives usable
    // values even if this template held none.
    auto copy = std::make_shared<MicM33Template>(m_parentSystem);
    copy->SetButtonWidth(ButtonWidth());
    copy->SetDescription(m_Description);
    copy->SetDefaultButtonColor(DefaultButtonColor());
    copy->SetDefaultTextColor(DefaultTextColor());
    copy->SetEnableKeypad(m_EnableKeypad);
    copy->SetLockTimeout(LockTimeout());
    // Every copy belongs to the new template: IDs and lookups go through it, and it stays whole
    // when this template is deleted.
    for (const auto& button : m_buttonList)
        copy->AddButton(button->Clone(copy.get()));
    // The constructor has already filled the copy with the built-in texts. Without this call a
    // full table of 144 would end up as 288 entries, each number twice.
    copy->ClearTextTableEntries();
    for (const auto& entry : m_textTableEntries)
        copy->AddTextTableEntry(entry->Clone(copy.get()));
    GUI::Messages::SendStatus(QStringLiteral("M33 Mic Template cloned.  Linked actions are shared between templates."));
    return copy;
}

void MicM33Template::BeginEdit()
{
    // No copy function is given for the buttons, so their snapshot covers the list alone. The
    // entries are cloned because their texts must be restorable as well.
    m_buttonsAtEdit.Begin(m_buttonList);
    m_entriesAtEdit.Begin(m_textTableEntries, [](MicM33TextTableEntry& entry) { return entry.Clone(); });
    QivViewModelBase::BeginEdit();
}

void MicM33Template::CancelEdit()
{
    QivViewModelBase::CancelEdit();
    // Both lists are restored before the results are tested. With the calls inside the condition,
    // a changed button list would end the evaluation early and the texts would not be put back.
    const bool buttonsChanged = m_buttonsAtEdit.Cancel(m_buttonList.Mutable());
    const bool entriesChanged = m_entriesAtEdit.Cancel(m_textTableEntries.Mutable());
    if (buttonsChanged || entriesChanged)
        MarkDirty();
}

void MicM33Template::EndEdit()
{
    QivViewModelBase::EndEdit();
    m_buttonsAtEdit.End();
    m_entriesAtEdit.End();
}

ValidationResultPtr MicM33Template::ValidateTemplate(MicM33Template& microphoneTemplate)
{
    // A freshly constructed template has no buttons and fails here until one is added; the one
    // from CreateDefault passes because of its logout button.
    if (microphoneTemplate.m_buttonList.isEmpty())
        return Failure(Types::ApplicationStrings::errNoButtons());
    return nullptr;
}

} // namespace ConfigurationObjects::MicTemplates::StationM33

#include "moc_MicM33Template.cpp"
