/*
 * Moves a titled list of choices between its stored record and an editable object. One binding
 * table serves both directions, ParseModel and ApplyToModel. The title and width getters store a
 * default when they find nothing usable, while validation looks at the stored width. Full copies
 * and edit snapshots build their items through the item's own Clone, which decides the box an
 * item's back-link names.
 */
#include "config/stations/MicM33ScrollBox.h"

#include "config/actions/ObjectValidation.h"
#include "config/stations/MicM33BindingRows.h"
#include "config/stations/MicM33ScrollItem.h"
#include "core/ChildListStep.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

namespace ConfigurationObjects::MicTemplates::StationM33 {

using namespace GUI::DataAnnotations;
using Record = Model::MicTemplates::MicM33ScrollBox;

namespace {

const QString defaultTitle = QStringLiteral("Scroll Box");
constexpr qint32 defaultWidth = 250;

const AnnotationRegistration<MicM33ScrollBox> annotations{AnnotationTable{
    {
        {MicM33ScrollBox::CurrentlySelectedScrollItemProperty, {.Hidden = HiddenAttribute()}},
        {MicM33ScrollBox::WidthProperty, {.Display = DisplayAttribute::FromCatalogue("Width")}},
    },
    Rules(ObjectValidator<MicM33ScrollBox, &MicM33ScrollBox::ValidateMicScrollBox>())}};

} // namespace

// Each row ties one property to one record field. Colours are stored as palette IDs. The selection
// has no row, so it is not saved with the box.
const GUI::RecordBinding<MicM33ScrollBox, Record> MicM33ScrollBox::recordBinding{
    BindColor("ItemBackgroundColor", &Record::ItemBackgroundColorID),
    BindColor("ItemTextColor", &Record::ItemTextColorID),
    GUI::ChildListStep(ScrollItemsProperty, &MicM33ScrollBox::m_scrollItems, &Record::ScrollItems),
    BindColor("SelectedItemBackgroundColor", &Record::SelectedItemBackgroundColorID),
    BindColor("SelectedItemTextColor", &Record::SelectedItemTextColorID),
    GUI::Bind(TitleProperty, &Record::Title),
    BindColor("TitleBackgroundColor", &Record::TitleBackgroundColorID),
    BindColor("TitleTextColor", &Record::TitleTextColorID),
    GUI::Bind(WidthProperty, &Record::Width),
};

MicM33ScrollBox::MicM33ScrollBox(IMicM33Button* button) : m_parentButton(button)
{
    // The title starts present but blank, so the first call of Title() turns it into the default.
    m_Title = QString();
    // The summary text is computed from the items and has no setter, so a list change has to
    // announce it. Waiting for the After phase lets a listener that reads it at once see the new
    // contents.
    m_scrollItems.List().Subscribe(this, [this](const GUI::ListChange<ItemPtr>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            TrackPropertyChanged(false, ScrollItemTextProperty);
    });
}

MicM33ScrollBox::~MicM33ScrollBox() = default;

std::optional<QString> MicM33ScrollBox::Title()
{
    if (IsBlank(m_Title))
        m_Title = defaultTitle;
    return m_Title;
}

std::optional<qint32> MicM33ScrollBox::Width()
{
    if (!m_Width)
        m_Width = defaultWidth;
    return m_Width;
}

QString MicM33ScrollBox::ScrollItemText()
{
    // Five items are still listed one per line; six give "Scroll Box (6 items)". An item without
    // text contributes an empty line, and an empty list gives an empty string.
    if (m_scrollItems.size() > MaxListedItems)
        return QStringLiteral("Scroll Box (%1 items)").arg(m_scrollItems.size());
    QStringList texts;
    for (const auto& item : m_scrollItems)
        texts.append(item->Text().value_or(QString()));
    return texts.join(QStringLiteral("\r\n"));
}

GUI::ViewModelList MicM33ScrollBox::OwnedObjects() { return GUI::OwnedChildren(m_scrollItems); }

// Title() has already replaced a blank title, so the fallback only unwraps the optional.
QString MicM33ScrollBox::DisplayString() { return Title().value_or(defaultTitle); }

void MicM33ScrollBox::ParseModel(const Record& m) { recordBinding.Parse(*this, m); }

void MicM33ScrollBox::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

std::shared_ptr<MicM33ScrollBox> MicM33ScrollBox::Clone() { return Clone(m_parentButton); }

std::shared_ptr<MicM33ScrollBox> MicM33ScrollBox::Clone(IMicM33Button* button)
{
    // The button is passed at construction because the back-link has no setter. The items follow
    // with the copy as their parent, since an item finds its action by walking from its box to the
    // button and its template.
    auto copy = DeepCopy<MicM33ScrollBox>([button] { return std::make_shared<MicM33ScrollBox>(button); });
    for (const auto& item : m_scrollItems)
        copy->AddScrollItem(item->Clone(copy.get()));
    // The copy's selection is the copy of the selected item, not an item of this box.
    const qsizetype selected = m_CurrentlySelectedScrollItem ? m_scrollItems.indexOf(m_CurrentlySelectedScrollItem) : -1;
    // With the third item selected, indexOf gives 2 and the copy selects its own item at 2. No
    // selection, or one that is no longer in the list, gives -1 and leaves the copy without a
    // selection.
    copy->SetCurrentlySelectedScrollItem(selected >= 0 ? copy->m_scrollItems.at(selected) : nullptr);
    return copy;
}

void MicM33ScrollBox::BeginEdit()
{
    // Clone() without an argument keeps this box as the parent, so the saved items still reach
    // their title and template through it.
    m_itemsAtEdit.Begin(m_scrollItems, [](MicM33ScrollItem& item) { return item.Clone(); });
    QivViewModelBase::BeginEdit();
}

void MicM33ScrollBox::CancelEdit()
{
    QivViewModelBase::CancelEdit();
    m_itemsAtEdit.Cancel(m_scrollItems);
}

void MicM33ScrollBox::EndEdit()
{
    QivViewModelBase::EndEdit();
    m_itemsAtEdit.End();
}

// Returns the first problem found, or nullptr for a valid box: one lacking both width and items
// reports the width only.
ValidationResultPtr MicM33ScrollBox::ValidateMicScrollBox(MicM33ScrollBox& box)
{
    // The stored width, not the repaired read: a width cleared in an editor is reported.
    if (!box.m_Width)
        return Failure(QStringLiteral("Must provide a width."));
    if (box.m_scrollItems.isEmpty())
        return Failure(QStringLiteral("Must provide at least one scroll item."));
    return nullptr;
}

} // namespace ConfigurationObjects::MicTemplates::StationM33

#include "moc_MicM33ScrollBox.cpp"
