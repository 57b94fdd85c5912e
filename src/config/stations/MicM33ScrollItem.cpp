/*
 * Keeps the action ID and the entry code of one list choice mutually exclusive while it is edited
 * or loaded. Each of the two setters clears the other value when it stores one of its own. Only
 * the ID of the action is held; the action itself is looked up on demand through the box, its
 * button and the button's template.
 */
#include "config/stations/MicM33ScrollItem.h"

#include "config/actions/ObjectValidation.h"
#include "config/stations/IMicM33Button.h"
#include "config/stations/IMicM33ScrollBox.h"
#include "config/stations/MicM33ActionLookup.h"
#include "config/stations/MicM33BindingRows.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

namespace ConfigurationObjects::MicTemplates::StationM33 {

using namespace GUI::DataAnnotations;
using Record = Model::MicTemplates::MicM33ScrollItem;

namespace {

const AnnotationRegistration<MicM33ScrollItem> annotations{AnnotationTable{
    {
        {MicM33ScrollItem::EntryCodeProperty, {.Display = DisplayAttribute::FromCatalogue("EntryCode")}},
        {MicM33ScrollItem::TextProperty, {.Display = DisplayAttribute::FromCatalogue("Text")}},
    },
    Rules(ObjectValidator<MicM33ScrollItem, &MicM33ScrollItem::ValidateMicScrollItem>())}};

} // namespace

// The action ID comes after the entry code and clears it; the generic round trip therefore
// samples only the action ID.
const GUI::RecordBinding<MicM33ScrollItem, Record> MicM33ScrollItem::recordBinding{
    Unsampled(GUI::Bind(EntryCodeProperty, &Record::EntryCode)),
    GUI::Bind(ItemActionIDProperty, &Record::ItemActionID),
    GUI::Bind(TextProperty, &Record::Text),
};

MicM33ScrollItem::MicM33ScrollItem(IMicM33ScrollBox* box) : m_parentScrollBox(box) {}

void MicM33ScrollItem::SetItemActionID(const std::optional<qint32>& value)
{
    // Testing `value` ends the mutual calls. With entry code 12 stored, setting action 7 stores 7
    // and calls SetEntryCode with nothing, which clears the 12 and stops there. Clearing the
    // action therefore leaves the entry code alone.
    if (SetProperty(m_itemActionID, value, ItemActionIDProperty, {ItemActionProperty}) && value)
        SetEntryCode(std::nullopt);
}

std::shared_ptr<MorvAction> MicM33ScrollItem::ItemAction()
{
    // The box and the button may each be null, so the walk up checks both and passes on a null
    // template when the chain is broken.
    IMicM33Button* button = m_parentScrollBox ? m_parentScrollBox->ParentButton() : nullptr;
    return FindTemplateAction(button ? button->ParentTemplate() : nullptr, m_itemActionID);
}

void MicM33ScrollItem::SetItemAction(const std::shared_ptr<MorvAction>& action)
{
    // Only the ID is kept, so the item does not hold the action alive. A null action clears the
    // ID.
    SetItemActionID(action ? std::optional<qint32>(action->ID()) : std::nullopt);
}

void MicM33ScrollItem::SetEntryCode(const std::optional<qint32>& value)
{
    // The test is for presence, not for the number: an entry code of 0 also clears the action.
    if (SetProperty(m_entryCode, value, EntryCodeProperty) && value)
        SetItemActionID(std::nullopt);
}

QString MicM33ScrollItem::DisplayString()
{
    // An item without a box shows an empty title, so its name begins with " - ".
    const QString box = m_parentScrollBox ? m_parentScrollBox->DisplayString() : QString();
    return box + QStringLiteral(" - ") + m_Text.value_or(QString());
}

void MicM33ScrollItem::ParseModel(const Record& m) { recordBinding.Parse(*this, m); }

void MicM33ScrollItem::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

std::shared_ptr<MicM33ScrollItem> MicM33ScrollItem::Clone() { return Clone(m_parentScrollBox); }

std::shared_ptr<MicM33ScrollItem> MicM33ScrollItem::Clone(IMicM33ScrollBox* box)
{
    return DeepCopy<MicM33ScrollItem>([box] { return std::make_shared<MicM33ScrollItem>(box); });
}

ValidationResultPtr MicM33ScrollItem::ValidateMicScrollItem(MicM33ScrollItem& item)
{
    // Presence is enough here too, so an entry code of 0 passes.
    if (!item.m_entryCode && !item.m_itemActionID)
        return Failure(QStringLiteral("Must provide either an entry code or an action."));
    if (!item.m_Text || item.m_Text->isEmpty())
        return Failure(QStringLiteral("Must provide text."));
    return nullptr;
}

} // namespace ConfigurationObjects::MicTemplates::StationM33

#include "moc_MicM33ScrollItem.cpp"
