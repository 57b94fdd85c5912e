/*
 * Builds a page of the recorded kind, fills it from its record and writes it back, and numbers,
 * sizes and arranges it within its template. FromModel finds the class in a table of kinds, and
 * the binding then runs the read and apply steps. Screen size, margins and page number come from
 * the parent template, so most getters have a fallback for a page without one. Default objects are
 * arranged by orientation, whereas objects read from a record keep their places.
 */
#include "config/stations/touch/TouchMicTemplatePage.h"

#include "config/actions/MorvAction.h"
#include "config/interfaces/IActionOwner.h"
#include "config/stations/ITouchMicTemplate.h"
#include "config/stations/touch/ActionButton.h"
#include "config/stations/touch/AllZoneAccessCodePicker.h"
#include "config/stations/touch/ButtonPage16.h"
#include "config/stations/touch/ButtonPage2.h"
#include "config/stations/touch/ButtonPage4.h"
#include "config/stations/touch/ButtonPage4ZoneGroupPicker.h"
#include "config/stations/touch/ButtonPage8.h"
#include "config/stations/touch/ButtonPageFasWidget.h"
#include "config/stations/touch/ButtonPageIntercomMonitor.h"
#include "config/stations/touch/FasWidget.h"
#include "config/stations/touch/FixedActionButton.h"
#include "config/stations/touch/IconPanelPage.h"
#include "config/stations/touch/TouchMicTemplateDataEntry.h"
#include "config/stations/touch/TouchMicTemplateIconPanel.h"
#include "config/stations/touch/UnknownKindPage.h"
#include "config/stations/touch/ZoneGroupPicker.h"
#include "config/tools/colours/ColorSerializer.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"
#include "logging/LocatedException.h"

#include <algorithm>
#include <any>
#include <array>
#include <exception>

namespace ConfigurationObjects::MicTemplates::Touch {

namespace {

namespace Records = Model::MicTemplates;
using PagePtr = TouchMicTemplatePage::PagePtr;

// Ties a recorded type name to the function that makes that page, so reading and PageTypeNames
// share one table.
struct PageKind {
    QString (*TypeName)();
    PagePtr (*Make)(ITouchMicTemplate* parent);
};

template <class Kind>
PagePtr make(ITouchMicTemplate* parent)
{
    return std::make_shared<Kind>(parent);
}

// A page class listed in the table needs a static PageType function and a constructor that takes
// the parent template.
template <class Kind>
constexpr PageKind kind()
{
    return {&Kind::PageType, &make<Kind>};
}

// PageTypeNames gives the names in this order. A kind left out here would be read as an
// UnknownKindPage.
constexpr std::array<PageKind, 8> kinds{
    kind<ButtonPage2>(),  kind<ButtonPage4>(),   kind<ButtonPage8>(),                kind<ButtonPage16>(),
    kind<IconPanelPage>(), kind<ButtonPage4ZoneGroupPicker>(), kind<ButtonPageIntercomMonitor>(), kind<ButtonPageFasWidget>(),
};

/// The records of the objects of kind T, each made by the object's GenerateModel.
template <class Record, class T>
QList<Record> recordsOf(const QList<std::shared_ptr<T>>& objects)
{
    QList<Record> records;
    // std::get throws if an object generates a record of another type, so T has to be a class that
    // generates Record.
    for (const auto& object : objects)
        records.append(std::get<Record>(object->GenerateModel()));
    return records;
}

} // namespace

// Nothing is re-arranged while a record is read: the objects keep their recorded places.
const GUI::RecordBinding<TouchMicTemplatePage, TouchMicTemplatePage::Record> TouchMicTemplatePage::recordBinding{
    GUI::ApplyStep(PageTypeNameProperty, &TouchMicTemplatePage::applyKind),
    GUI::ApplyStep("background image names", &TouchMicTemplatePage::applyImageNames),
    GUI::ApplyStep("Height and Width", &TouchMicTemplatePage::applySize),
    GUI::Bind(PageNumberProperty, &Record::PageNumber),
    GUI::ApplyStep("PickerId and DataEntryId", &TouchMicTemplatePage::applyObjectIds),
    GUI::Step("objects", &TouchMicTemplatePage::parseObjects, &TouchMicTemplatePage::applyObjects),
};

// The orientation is taken from the template once; later turns have to come through
// SetIsHorizontal.
TouchMicTemplatePage::TouchMicTemplatePage(ITouchMicTemplate* parent)
    : m_isHorizontal(parent ? parent->IsHorizontal() : true), m_parent(parent)
{
}

TouchMicTemplatePage::~TouchMicTemplatePage() = default;

PagePtr TouchMicTemplatePage::FromModel(ITouchMicTemplate* parent, const Record& record)
{
    const QString type = record.PageTypeName.value_or(QString());
    // The name has to match exactly; otherwise the page becomes an UnknownKindPage, which still
    // reads the record.
    const auto known = std::find_if(kinds.begin(), kinds.end(), [&type](const PageKind& kind) { return kind.TypeName() == type; });
    auto page = known != kinds.end() ? known->Make(parent) : std::make_shared<UnknownKindPage>(parent);
    // Reading starts only once the page is fully built, so overrides of the concrete page class
    // take part. No default objects are built on this path.
    page->ParseModel(record);
    return page;
}

const QStringList& TouchMicTemplatePage::PageTypeNames()
{
    static const QStringList names = [] {
        QStringList made;
        for (const auto& kind : kinds)
            made.append(kind.TypeName());
        return made;
    }();
    return names;
}

void TouchMicTemplatePage::BuildDefaultObjects()
{
    // Replaces the whole list, so objects added earlier are gone from the page.
    m_objects.Mutable().Reset(BuildObjects());
    arrange();
}

void TouchMicTemplatePage::arrange()
{
    // Without a template the page measures 0 by 0, which leaves no area to arrange in.
    if (!Parent())
        return;
    if (m_isHorizontal)
        ArrangeObjectsForHorizontal(objects());
    else
        ArrangeObjectsForVertical(objects());
}

QList<std::shared_ptr<ITouchMicTemplateObject>> TouchMicTemplatePage::Objects()
{
    // A new list of interface pointers: changing it does not change the page, but the objects in
    // it are the page's own.
    return QList<std::shared_ptr<ITouchMicTemplateObject>>(m_objects.begin(), m_objects.end());
}

qint32 TouchMicTemplatePage::NextObjectID()
{
    auto* parent = Parent();
    qint32 next = parent ? parent->NextObjectID() : 1;
    const auto* self = static_cast<ITouchMicTemplatePage*>(this);
    const bool listed = parent && std::ranges::any_of(parent->Pages(), [self](const auto& page) { return page.get() == self; });
    // A page that its template does not list, such as a copy still being filled, has to count its
    // own objects too. If the template offers 12 and the highest ID here is 14, the result is 15.
    if (!listed) {
        for (const auto& object : m_objects)
            next = std::max(next, object->ID() + 1);
    }
    return next;
}

void TouchMicTemplatePage::SetIsHorizontal(bool value)
{
    if (value == m_isHorizontal)
        return;
    // Stored before the notices and the arranging, since both arrange and those who listen read
    // the new value. Width and height are announced because they are taken from the template and
    // not stored here.
    m_isHorizontal = value;
    TrackPropertyChanged(false, IsHorizontalProperty);
    TrackPropertyChanged(false, WidthProperty);
    TrackPropertyChanged(false, HeightProperty);
    arrange();
}

qint32 TouchMicTemplatePage::PageNumber()
{
    auto* parent = Parent();
    // The stored number counts only while there is no template; with one, the place in its list
    // decides.
    if (!parent)
        return m_pageNumber;
    const auto pages = parent->Pages();
    const auto* self = static_cast<ITouchMicTemplatePage*>(this);
    const auto found = std::find_if(pages.begin(), pages.end(), [self](const auto& page) { return page.get() == self; });
    // The second listed page gives 2, and a page the template does not list gives 0.
    return found == pages.end() ? 0 : qint32(found - pages.begin()) + 1;
}

qint32 TouchMicTemplatePage::Width() { return screenWidth(); }

// The check keeps a page without a template at 0; the subtraction alone would make its height
// negative.
qint32 TouchMicTemplatePage::Height() { return Parent() ? screenHeight() - HeaderHeight : 0; }

qint32 TouchMicTemplatePage::margin() { return Parent() ? Parent()->ButtonMargins() : 0; }
qint32 TouchMicTemplatePage::screenWidth() { return Parent() ? Parent()->Width() : 0; }
qint32 TouchMicTemplatePage::screenHeight() { return Parent() ? Parent()->Height() : 0; }

QString TouchMicTemplatePage::DisplayString()
{
    // The template interface need not be a view model, so the cast may give null, and the name is
    // then left empty.
    auto* owner = dynamic_cast<GUI::IQivViewModelBase*>(Parent());
    return QStringLiteral("%1 - %2 %3").arg(owner ? owner->DisplayString() : QString(), PageTypeName()).arg(PageNumber());
}

const QList<GUI::EditedPart>& TouchMicTemplatePage::EditedParts() const
{
    // One list serves all pages, so the functions capture nothing and get the page as an argument.
    static const QList<GUI::EditedPart> parts{
        GUI::ChildListPart(&TouchMicTemplatePage::m_objects),
        {.Read = [](GUI::QivViewModelBase& object) -> std::any {
             auto* page = dynamic_cast<TouchMicTemplatePage*>(&object);
             if (!page)
                 return {};
             KeptLayout layout;
             page->KeepLayout(layout);
             return layout;
         },
         .Write = [](GUI::QivViewModelBase& object, const std::any& value) {
             // The pointer form of any_cast gives null for an empty value or one of another type,
             // and nothing is restored then.
             if (const auto* layout = std::any_cast<KeptLayout>(&value); layout && dynamic_cast<TouchMicTemplatePage*>(&object))
                 RestoreLayout(*layout);
         }},
    };
    return parts;
}

namespace {

QRect placeOf(TouchMicTemplateObject& object) { return {object.Left(), object.Top(), object.Width(), object.Height()}; }

} // namespace

// Objects are kept by weak reference, so a stored layout does not keep a removed object alive.
void TouchMicTemplatePage::KeepLayout(KeptLayout& layout) const
{
    for (const auto& object : m_objects.items())
        if (object)
            layout.append({object, placeOf(*object)});
}

void TouchMicTemplatePage::RestoreLayout(const KeptLayout& layout)
{
    for (const auto& [kept, area] : layout) {
        const auto object = kept.lock();
        // An object that is gone is skipped, and one still at its place is left alone, so its
        // setters do not run needlessly.
        if (object && placeOf(*object) != area)
            place(*object, area);
    }
}

void TouchMicTemplatePage::CleanupReferences()
{
    auto* parent = Parent();
    auto* root = parent ? parent->ParentSystem() : nullptr;
    // A page without a template or root ends here too, because casting a null pointer gives null.
    auto* owner = dynamic_cast<Interfaces::IActionOwner*>(root);
    if (!owner)
        return;
    const auto remove = [root, owner](const std::shared_ptr<MorvAction>& action) {
        // The root's list is asked anew each time, so an action that two buttons share is removed
        // once and skipped the second time.
        if (action && root->ActionList().contains(action))
            owner->RemoveAction(action);
    };
    // Works on a list taken before the first removal, so all three loops see the same objects.
    const auto all = objects();
    for (const auto& button : allOf<ActionButton>(all)) {
        // Fixed buttons are action buttons as well; they are left for the last loop, after the
        // other buttons and the icons.
        if (!dynamic_cast<FixedActionButton*>(button.get()))
            remove(button->ButtonAction());
    }
    for (const auto& panel : allOf<TouchMicTemplateIconPanel>(all)) {
        for (const auto& icon : panel->Icons())
            remove(icon->LiveAction());
    }
    for (const auto& button : allOf<FixedActionButton>(all))
        remove(button->ButtonAction());
}

void TouchMicTemplatePage::copyInto(TouchMicTemplatePage& copy)
{
    // Clones are made for the copy, so they look up their page and draw their IDs there, and they
    // are added in the same order.
    for (const auto& object : m_objects)
        copy.AddObject(object->Clone(&copy));
    // Keeps the number this page has now, for as long as the copy has no template to count its
    // place in.
    copy.m_pageNumber = PageNumber();
}

void TouchMicTemplatePage::ParseModel(const Record& record) { recordBinding.Parse(*this, record); }

void TouchMicTemplatePage::ApplyToModel(Record& record)
{
    try {
        recordBinding.Apply(*this, record);
    } catch (const std::exception&) {
        // The original exception stays nested inside the new one. Steps that ran before the
        // failure have already written to the record, so it may be partly filled.
        std::throw_with_nested(Logging::LocatedException(QStringLiteral("Error applying mic template")));
    }
}

void TouchMicTemplatePage::parseObjects(const Record& record) { ReadObjects(record); }

void TouchMicTemplatePage::ReadObjects(const Record& record)
{
    // Clears the page even if the record carries no lists at all, so reading replaces the objects
    // and does not add to them.
    ClearObjectList();
    const auto read = [this](const auto& list) {
        if (!list)
            return;
        for (const auto& element : *list) {
            if (auto object = TouchMicTemplateObject::FromModel(this, element))
                AddObject(object);
        }
    };
    // Pickers and entry fields first: that is where every kind keeps them, so each object comes
    // back at its place and with its Index.
    read(record.Pickers);
    read(record.DataEntries);
    read(record.Buttons);
    read(record.IconPanels);
    read(record.FasWidgets);
}

void TouchMicTemplatePage::applyKind(Record& record) { record.PageTypeName = PageTypeName(); }

void TouchMicTemplatePage::applyImageNames(Record& record)
{
    auto* parent = Parent();
    // Image names are written only if the template's background colour is the transparent one;
    // otherwise the record keeps the names it came with.
    if (!parent || parent->BackgroundColor().rgba() != Tools::ColorSerializer::Transparent().rgba())
        return;
    // A null text becomes a missing name, while an empty but non-null text is written as an empty
    // name.
    const auto name = [](const QString& text) { return text.isNull() ? std::nullopt : std::optional<QString>(text); };
    record.BackgroundImageName = name(parent->HorizontalBackgroundImageFilename());
    record.VerticalBackgroundImageName = name(parent->VerticalBackgroundImageFilename());
}

void TouchMicTemplatePage::applySize(Record& record)
{
    // Written but not read back: on reading, the size again comes from the template.
    record.Height = Height();
    record.Width = Width();
}

void TouchMicTemplatePage::applyObjectIds(Record& record)
{
    const auto all = objects();
    // The first picker of either class counts, in list order. Without one the recorded ID is
    // cleared, and the same goes for the entry field below.
    const auto picker = std::find_if(all.begin(), all.end(), [](const ObjectPtr& object) {
        return dynamic_cast<ZoneGroupPicker*>(object.get()) || dynamic_cast<AllZoneAccessCodePicker*>(object.get());
    });
    record.PickerId = picker == all.end() ? std::nullopt : std::optional<qint32>((*picker)->ID());
    const auto entry = firstOf<TouchMicTemplateDataEntry>(all);
    record.DataEntryId = entry ? std::optional<qint32>(entry->ID()) : std::nullopt;
}

void TouchMicTemplatePage::applyObjects(Record& record)
{
    const auto all = objects();
    record.Buttons = recordsOf<Records::TouchMicTemplateActionButton>(allOf<ActionButton>(all));
    record.IconPanels = recordsOf<Records::TouchMicTemplateIconPanel>(allOf<TouchMicTemplateIconPanel>(all));
    // Both picker classes write the same record type into one list, zone-group pickers first;
    // FromModel tells them apart by destination type.
    record.Pickers = recordsOf<Records::TouchMicTemplateZonePicker>(allOf<ZoneGroupPicker>(all))
        + recordsOf<Records::TouchMicTemplateZonePicker>(allOf<AllZoneAccessCodePicker>(all));
    record.DataEntries = recordsOf<Records::TouchMicTemplateDataEntry>(allOf<TouchMicTemplateDataEntry>(all));
    record.FasWidgets = recordsOf<Records::TouchMicTemplateFasWidget>(allOf<FasWidget>(all));
}

// The values are set one by one, so the object passes through mixed positions and sizes until the
// last setter has run.
void TouchMicTemplatePage::place(TouchMicTemplateObject& object, qint32 left, qint32 top, qint32 width, qint32 height)
{
    object.SetLeft(left);
    object.SetTop(top);
    object.SetWidth(width);
    object.SetHeight(height);
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_TouchMicTemplatePage.cpp"
