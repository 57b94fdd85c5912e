#pragma once
// A whole number that documents give under more than one name, a newer and an older one:
//
//   XmlRows::firstNumberOf<&MonitorTest::DeviceID, "deviceid", "devid">(),
//   attribute("deviceid", &MonitorTest::DeviceID, {.read = XmlRead::Never}),
//   attribute("devid", &MonitorTest::DeviceID, {.read = XmlRead::Never}),
//
// Read from the first of the names whose attribute holds a number: a name that is missing or holds
// none leaves it to the next, and none at all leaves the field as it was. A number beyond 32 bits
// fails the read, as XmlValues::ReadInt does. The row writes nothing: each name's own row does.
//
// The row is a hook (XmlHookRow) that only reads, made by the template arguments (XmlFixedName).
#include "model/xml/common/XmlChildValueRows.h"
#include "model/xml/common/XmlFieldCondition.h"
#include "model/xml/common/XmlValues.h"

namespace Model::Serialization {

namespace XmlRows {

template <auto Field, XmlFixedName... Names> auto firstNumberOf()
{
    using R = typename XmlRowDetail::FieldOf<decltype(Field)>::Record;
    const auto read = [](XmlRowReader& reader, R& record) {
        const pugi::xml_node element = reader.element();
        std::optional<qint32> number;
        ((number = XmlValues::ReadInt(element, Names.text)) || ...);
        if (number)
            record.*Field = *number;
    };
    return reader<R>(nullptr, read);
}

} // namespace XmlRows

} // namespace Model::Serialization
