#include "config/stations/touch/UnknownKindPage.h"

namespace ConfigurationObjects::MicTemplates::Touch {

UnknownKindPage::~UnknownKindPage() = default;

TouchMicTemplatePage::PagePtr UnknownKindPage::Clone(ITouchMicTemplate* parent)
{
    auto copy = CloneAs<UnknownKindPage>(parent);
    static_cast<UnknownKindPage&>(*copy).m_kept = m_kept;
    return copy;
}

void UnknownKindPage::ParseModel(const Record& record)
{
    m_kept = record;
    TouchMicTemplatePage::ParseModel(record);
}

void UnknownKindPage::ApplyToModel(Record& record)
{
    // The images stay unless the template supplies its own; the size and the type text are the
    // record's, since no layout of this console's made them.
    record = m_kept;
    TouchMicTemplatePage::ApplyToModel(record);
    record.PageTypeName = m_kept.PageTypeName;
    record.Width = m_kept.Width;
    record.Height = m_kept.Height;
    // A list the record did not have stays absent while the page holds nothing of its kind.
    const auto keepAbsent = [](auto& written, const auto& kept) {
        if (!kept && written && written->isEmpty())
            written.reset();
    };
    keepAbsent(record.Buttons, m_kept.Buttons);
    keepAbsent(record.IconPanels, m_kept.IconPanels);
    keepAbsent(record.Pickers, m_kept.Pickers);
    keepAbsent(record.DataEntries, m_kept.DataEntries);
    keepAbsent(record.FasWidgets, m_kept.FasWidgets);
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_UnknownKindPage.cpp"
