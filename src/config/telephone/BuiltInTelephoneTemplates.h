#pragma once
// The content of the four built-in telephone menu templates, as data, and a new template built
// from it. The root's defaults keep these templates in shape after every load; this is what they
// hold. A node's action is the root's telephone-interface action with the node's entry code.

#include "config/telephone/TelephoneTemplate.h"

#include <QtGlobal>

#include <memory>
#include <optional>
#include <span>

namespace ConfigurationObjects::Telephone::Templates {

class BuiltInTelephoneTemplates {
public:
    struct Node {
        /// The digit; stored as the character with this code.
        char16_t Key;
        const char* Description;
        qint32 PromptID;
        /// The entry code of the telephone-interface action the node runs.
        qint32 ActionEntryCode;
    };
    struct Template {
        qint32 ID;
        const char* Description;
        std::span<const Node> Nodes;
    };

    /// 990, 991, 992 and 999, with their top-level nodes in menu order.
    static std::span<const Template> Table();
    /// The table's row for `id`; nullptr for an ID that is not built in.
    static const Template* Find(qint32 id);
    /// The ID of the system's first telephone-interface action with `entryCode`; none without one.
    static std::optional<qint32> TelephoneActionID(IMorv& system, qint32 entryCode);
    /// A new template of `system` with the row's ID, name and nodes; nullptr for an ID that is not
    /// built in. A node whose action the root lacks gets no action (and fails its rules).
    static std::shared_ptr<TelephoneTemplate> Build(IMorv* system, qint32 id);
};

} // namespace ConfigurationObjects::Telephone::Templates
