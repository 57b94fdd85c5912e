#pragma once
// Values of the record gathered in a child element of their own, declared as the child's table
// over the same record:
//
//   MORV_XML_ELEMENT_ROWS(::Model::Devices::Device, pagingRows, "EmergencyPaging",
//                         attribute("Enabled", &Record::EmergencyPagingEnabled), ...);
//   XmlRows::nested<pagingRows, hasPaging>(),   // <EmergencyPaging Enabled="True" Bundle="3"/>
//
// The child is written when `writes(record)` holds; it is read from the first child of its name,
// and a missing child reads as an empty one: every row reads as it does for a value that is not
// there. Errors of its rows name the child ("attribute `Bundle` of `EmergencyPaging`: ..."); the
// full form (XmlRowWriter) reaches its rows.
//
// The row is a hook (XmlHookRow) whose functions the template arguments make.
#include "model/xml/common/XmlRowTable.h"

namespace Model::Serialization {

namespace XmlRowDetail {

template <class R, class... Rows> R tableRecord(const XmlRowTable<R, Rows...>&);

} // namespace XmlRowDetail

namespace XmlRows {

template <auto Table, auto Writes> auto nested()
{
    using R = decltype(XmlRowDetail::tableRecord(Table()));
    static_assert(std::is_convertible_v<decltype(Writes), bool (*)(const R&)>, "`writes` takes the record");
    const auto write = [](pugi::xml_node element, const R& record, bool fullForm) {
        if (Writes(record))
            Table().Append(element, record, fullForm);
    };
    const auto writeText = [](XmlTextElement& element, const R& record, bool fullForm) {
        if (Writes(record))
            Table().AppendText(element, record, fullForm);
    };
    const auto read = [](XmlRowReader& reader, R& record) { Table().Read(reader.first(Table().elementName()), record); };
    return hook<R>(Table().elementName(), write, writeText, read);
}

} // namespace XmlRows

} // namespace Model::Serialization
