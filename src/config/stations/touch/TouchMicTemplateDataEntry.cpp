/*
 * Keeps an entry field of a touch page in step with its record and copies it from page to page.
 * One static binding pairs the prompt and the numeric flag with their record fields, and both
 * ParseModel and ApplyToModel run through it, so reading and writing use the same pairs. Clone
 * does not go through the record: it sets each value on the copy.
 */
#include "config/stations/touch/TouchMicTemplateDataEntry.h"

#include "config/stations/touch/TouchObjectBinding.h"
#include "core/annotations/AnnotationRegistry.h"

namespace ConfigurationObjects::MicTemplates::Touch {

namespace {

using namespace GUI::DataAnnotations;

// What the object form of the touch tab shows of an entry field.
const AnnotationRegistration<TouchMicTemplateDataEntry> annotations{AnnotationTable({
    {TouchMicTemplateDataEntry::PromptProperty, {.Display = DisplayAttribute::FromCatalogue("PromptC")}},
    {TouchMicTemplateDataEntry::IsNumericProperty, {.Display = DisplayAttribute::FromCatalogue("Numeric")}},
})};

} // namespace

// A new property needs a line here to be read and written, and a line of its own in Clone to
// survive a copy.
const GUI::RecordBinding<TouchMicTemplateDataEntry, TouchMicTemplateDataEntry::Record> TouchMicTemplateDataEntry::recordBinding =
    ObjectBinding<TouchMicTemplateDataEntry, Record>(GUI::Bind(PromptProperty, &Record::Prompt),
                                                     GUI::Bind(IsNumericProperty, &Record::IsNumeric));

TouchMicTemplateDataEntry::TouchMicTemplateDataEntry(ITouchMicTemplatePage* page) : TouchMicTemplateObject(page) {}

TouchMicTemplateDataEntry::~TouchMicTemplateDataEntry() = default;

QString TouchMicTemplateDataEntry::DisplayString()
{
    // Without a prompt, ID 7 gives "7: ". The prompt is filled in last, so a "%1" typed in it
    // stays as text.
    return QStringLiteral("%1: %2").arg(ID()).arg(m_Prompt.value_or(QString()));
}

void TouchMicTemplateDataEntry::ParseModel(const Record& record) { recordBinding.Parse(*this, record); }

void TouchMicTemplateDataEntry::ApplyToModel(Record& record) { recordBinding.Apply(*this, record); }

std::shared_ptr<TouchMicTemplateObject> TouchMicTemplateDataEntry::Clone(ITouchMicTemplatePage* page)
{
    // The ID is not copied; the copy draws one from its own page when it is first read.
    auto copy = std::make_shared<TouchMicTemplateDataEntry>(page);
    CopyLayoutTo(*copy);
    copy->SetPrompt(m_Prompt);
    copy->SetIsNumeric(m_IsNumeric);
    return copy;
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_TouchMicTemplateDataEntry.cpp"
