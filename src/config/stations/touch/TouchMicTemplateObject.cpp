/*
 * Turns object records into page objects and gives every object its ID, index and font size.
 * FromModel picks the class by the record's type, builds it on the given page and lets it read the
 * record. ID and Index depend on that page: an ID is drawn from it on first use and then kept,
 * while the index is searched for on every call.
 */
#include "config/stations/touch/TouchMicTemplateObject.h"

#include "config/stations/ITouchMicTemplate.h"
#include "config/stations/ITouchMicTemplatePage.h"
#include "config/stations/touch/ActionButton.h"
#include "config/stations/touch/AllZoneAccessCodePicker.h"
#include "config/stations/touch/FasWidget.h"
#include "config/stations/touch/TouchMicTemplateDataEntry.h"
#include "config/stations/touch/TouchMicTemplateIconPanel.h"
#include "config/stations/touch/ZoneGroupPicker.h"

#include <algorithm>

namespace ConfigurationObjects::MicTemplates::Touch {

namespace {

namespace Records = Model::MicTemplates;

template <class Kind, class Record, class... Arguments>
std::shared_ptr<TouchMicTemplateObject> read(const Record& record, Arguments... arguments)
{
    auto object = std::make_shared<Kind>(arguments...);
    object->ParseModel(record);
    return object;
}

} // namespace

TouchMicTemplateObject::TouchMicTemplateObject(ITouchMicTemplatePage* page) : m_page(page) {}

TouchMicTemplateObject::~TouchMicTemplateObject() = default;

std::shared_ptr<TouchMicTemplateObject> TouchMicTemplateObject::FromModel(ITouchMicTemplatePage* page,
                                                                          const PageObjectRecord& record)
{
    // Visiting a variant that holds no value would throw std::bad_variant_access.
    if (record.valueless_by_exception())
        return nullptr;
    return std::visit(
        [page](const auto& element) -> std::shared_ptr<TouchMicTemplateObject> {
            using Record = std::decay_t<decltype(element)>;
            if constexpr (std::is_same_v<Record, Records::TouchMicTemplateActionButton>) {
                return read<ActionButton>(element, page, false);
            } else if constexpr (std::is_same_v<Record, Records::TouchMicTemplateIconPanel>) {
                return read<TouchMicTemplateIconPanel>(element, page);
            } else if constexpr (std::is_same_v<Record, Records::TouchMicTemplateZonePicker>) {
                // Two classes share this record type, so the destination type has to decide
                // between them.
                if (element.DestinationType == Records::DestinationType::AccessCode)
                    return read<AllZoneAccessCodePicker>(element, page);
                return read<ZoneGroupPicker>(element, page);
            } else if constexpr (std::is_same_v<Record, Records::TouchMicTemplateDataEntry>) {
                return read<TouchMicTemplateDataEntry>(element, page);
            } else if constexpr (std::is_same_v<Record, Records::TouchMicTemplateFasWidget>) {
                return read<FasWidget>(element, page);
            } else {
                // A record type without a branch gives null, which callers must skip, as
                // ReadObjects of the page does.
                return nullptr;
            }
        },
        record);
}

IMorv* TouchMicTemplateObject::ParentSystem() const
{
    auto* page = Page();
    // An object may lack a page and a page may lack a template, so each link is tested before the
    // next is followed.
    auto* parent = page ? page->Parent() : nullptr;
    return parent ? parent->ParentSystem() : nullptr;
}

double TouchMicTemplateObject::FontSize() const
{
    // Height 140 gives 40; height 70 would give 20 and is raised to 32; height 280 would give 80
    // and is cut to 72.
    return std::min(MaximumFontSize, std::max(MinimumFontSize, m_Height / 3.5));
}

qint32 TouchMicTemplateObject::ID()
{
    if (!m_id) {
        auto* page = Page();
        // This 0 is not stored, so it does not count as the object's ID.
        if (!page)
            return 0;
        // Drawing the next ID reads the ID of every object of the template, this one among them.
        m_id = 0;
        // Were the ID still unset, the page would ask this object for it again and the calls would
        // never end. The 0 cannot raise the result either, since the page counts from 1.
        m_id = page->NextObjectID();
    }
    return *m_id;
}

quint16 TouchMicTemplateObject::Index()
{
    auto* page = Page();
    if (!page)
        return 0;
    const auto objects = page->Objects();
    // The page lists interface pointers, so this object is compared through the same interface
    // type.
    const auto* self = static_cast<ITouchMicTemplateObject*>(this);
    const auto found = std::find_if(objects.begin(), objects.end(), [self](const auto& object) { return object.get() == self; });
    return found == objects.end() ? 0 : static_cast<quint16>(found - objects.begin() + 1);
}

// ID and selection are left out on purpose of the contract of Clone: a copy has to draw its own
// ID.
void TouchMicTemplateObject::CopyLayoutTo(TouchMicTemplateObject& copy)
{
    copy.SetHeight(m_Height);
    copy.SetLeft(m_Left);
    copy.SetTop(m_Top);
    copy.SetWidth(m_Width);
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_TouchMicTemplateObject.cpp"
