#include "config/telephone/BuiltInTelephoneTemplates.h"

#include "config/actions/MorvAction.h"
#include "config/telephone/TelephoneTemplateNode.h"

#include <array>

namespace ConfigurationObjects::Telephone::Templates {

namespace {

using Node = BuiltInTelephoneTemplates::Node;

constexpr std::array<Node, 3> defaultNodes{{
    {1, "Zone Page", 9203, 100},
    {2, "Zone Group Page", 9204, 101},
    {3, "Event", 9207, 102},
}};
constexpr std::array<Node, 2> userNodes{{
    {1, "Intercom", 9201, 103},
    {2, "Live", 9200, 104},
}};
constexpr std::array<Node, 5> adminNodes{{
    {1, "Intercom", 9201, 103},
    {2, "Live", 9200, 104},
    {4, "Monitor", 9205, 105},
    {7, "Emergency Monitor", 9206, 106},
    {9, "Message Event", 9202, 102},
}};

constexpr std::array<BuiltInTelephoneTemplates::Template, 4> templates{{
    {TelephoneTemplate::TelephoneTemplateIdDefault, "Qiv Default Template", defaultNodes},
    {TelephoneTemplate::TelephoneTemplateIdUser, "Qiv User Template", userNodes},
    {TelephoneTemplate::TelephoneTemplateIdAdmin, "Qiv Admin Template", adminNodes},
    {TelephoneTemplate::TelephoneTemplateIdUsePassword, "Template based on password", {}},
}};

} // namespace

std::optional<qint32> BuiltInTelephoneTemplates::TelephoneActionID(IMorv& system, qint32 entryCode)
{
    for (const auto& action : system.ActionList()) {
        if (action && action->InputType() == Types::DeviceTypes::TelephoneInterface && action->EntryCode() == entryCode)
            return action->ID();
    }
    return std::nullopt;
}

std::span<const BuiltInTelephoneTemplates::Template> BuiltInTelephoneTemplates::Table()
{
    return templates;
}

const BuiltInTelephoneTemplates::Template* BuiltInTelephoneTemplates::Find(qint32 id)
{
    for (const auto& row : templates) {
        if (row.ID == id)
            return &row;
    }
    return nullptr;
}

std::shared_ptr<TelephoneTemplate> BuiltInTelephoneTemplates::Build(IMorv* system, qint32 id)
{
    const Template* row = Find(id);
    if (!row)
        return nullptr;
    auto built = std::make_shared<TelephoneTemplate>(system, row->ID);
    built->SetDescription(QString::fromLatin1(row->Description));
    for (const Node& node : row->Nodes) {
        auto made = std::make_shared<TelephoneTemplateNode>(system, built.get(),
                                                            system ? TelephoneActionID(*system, node.ActionEntryCode) : std::nullopt);
        made->SetDescription(QString::fromLatin1(node.Description));
        made->SetKeyPress(QChar(node.Key));
        made->SetPromptId(node.PromptID);
        built->AddTemplateNode(made);
    }
    return built;
}

} // namespace ConfigurationObjects::Telephone::Templates
