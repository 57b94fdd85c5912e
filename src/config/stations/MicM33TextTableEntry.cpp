/*
 * Holds one numbered station text beside the built-in wording it belongs to. The binding covers
 * the number and the current text only, so loading a record leaves the built-in wording as it was.
 * The label is made from the built-in wording, which keeps an entry recognisable after its text
 * has been edited.
 */
#include "config/stations/MicM33TextTableEntry.h"

#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

#include <utility>

namespace ConfigurationObjects::MicTemplates::StationM33 {

using namespace GUI::DataAnnotations;
using Record = Model::MicTemplates::MicM33TextTableEntry;

namespace {

const AnnotationRegistration<MicM33TextTableEntry> annotations{AnnotationTable{{
    {MicM33TextTableEntry::IDProperty, {.Display = DisplayAttribute::FromCatalogue("ID")}},
    {MicM33TextTableEntry::TextProperty, {.Display = DisplayAttribute::FromCatalogue("Text")}},
}}};

} // namespace

// The built-in text never travels.
const GUI::RecordBinding<MicM33TextTableEntry, Record> MicM33TextTableEntry::recordBinding{
    GUI::Bind(MicM33TextTableEntry::IDProperty, &Record::ID),
    GUI::Bind(MicM33TextTableEntry::TextProperty, &Record::Text),
};

MicM33TextTableEntry::MicM33TextTableEntry(IMicM33Template* parent) : m_parentTemplate(parent) {}

// Uses one text as both the built-in and the current wording, which is how an unedited entry
// starts.
MicM33TextTableEntry::MicM33TextTableEntry(IMicM33Template* parent, qint32 id, const std::optional<QString>& text)
    : MicM33TextTableEntry(parent, id, text, text)
{
}

// The built-in wording comes before the current one. Both have the same type, so swapped arguments
// would still compile.
MicM33TextTableEntry::MicM33TextTableEntry(IMicM33Template* parent, qint32 id, std::optional<QString> defaultText,
                                           std::optional<QString> text)
    : m_parentTemplate(parent), m_defaultText(std::move(defaultText))
{
    m_ID = id;
    m_Text = std::move(text);
}

QString MicM33TextTableEntry::DisplayString()
{
    // Entry 5 keeps its label when its current text changes; without a built-in wording the label
    // is "5 - ".
    return QString::number(m_ID) + QStringLiteral(" - ") + m_defaultText.value_or(QString());
}

void MicM33TextTableEntry::ParseModel(const Record& m) { recordBinding.Parse(*this, m); }

void MicM33TextTableEntry::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

std::shared_ptr<MicM33TextTableEntry> MicM33TextTableEntry::Clone() { return Clone(m_parentTemplate); }

std::shared_ptr<MicM33TextTableEntry> MicM33TextTableEntry::Clone(IMicM33Template* parent)
{
    // Both wordings are passed separately. The shorter constructor would turn an edited text into
    // the copy's built-in wording.
    return std::make_shared<MicM33TextTableEntry>(parent, m_ID, m_defaultText, m_Text);
}

} // namespace ConfigurationObjects::MicTemplates::StationM33

#include "moc_MicM33TextTableEntry.cpp"
