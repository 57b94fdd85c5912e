#pragma once
// A text that is the element's own content rather than a child's or an attribute's:
// <description faultType="3">Mains lost</description>.
//
//   ownText<&FaultDescription::Description>(),
//
// Written when present; read as all the text inside the element, an empty one as none.
#include "model/xml/common/XmlElementText.h"
#include "model/xml/common/XmlRow.h"
#include "model/xml/common/XmlRowReader.h"
#include "model/xml/common/XmlValues.h"

#include <QString>
#include <optional>
#include <pugixml.hpp>

namespace Model::Serialization {

namespace XmlOwnTextDetail {
template <class F> struct TextField;
template <class R> struct TextField<std::optional<QString> R::*> {
    using Record = R;
};
} // namespace XmlOwnTextDetail

namespace XmlRows {

template <auto Field> XmlHookRow<typename XmlOwnTextDetail::TextField<decltype(Field)>::Record> ownText()
{
    using R = typename XmlOwnTextDetail::TextField<decltype(Field)>::Record;
    return {nullptr,
            [](pugi::xml_node element, const R& record, bool) {
                if (record.*Field)
                    XmlValues::SetText(element, *(record.*Field));
            },
            [](XmlRowReader& reader, R& record) {
                QString text = XmlElementText::AllText(reader.element());
                record.*Field = text.isEmpty() ? std::nullopt : std::optional<QString>(std::move(text));
            }};
}

} // namespace XmlRows

} // namespace Model::Serialization
