#pragma once
#include "model/records/TouchMicTemplateObject.h"

#include <QString>
#include <optional>

namespace Model::MicTemplates {

// A field on a touch-template page where the operator types a value.
struct TouchMicTemplateDataEntry : TouchMicTemplateObject {
    static constexpr const char* TypeName = "data_entry";
    TouchMicTemplateDataEntry() : TouchMicTemplateObject(TypeName) {}

    bool IsNumeric = false;
    std::optional<QString> Prompt;

    template <class V> void Fields(V& v)
    {
        TouchMicTemplateObject::Fields(v);
        v("IsNumeric", IsNumeric);
        v("Prompt", Prompt);
    }
};

} // namespace Model::MicTemplates
