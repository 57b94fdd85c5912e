#pragma once
// Parses and prints small XML fixtures for the element tests:
//   EXPECT_EQ(XmlTest::build<ZoneGroupXmlSerializer>(group), R"(<zonegroup id="3"/>)");
//   auto group = XmlTest::load<ZoneGroupXmlSerializer>(R"(<zonegroup id="3"/>)");
//   EXPECT_EQ(XmlTest::written(sampleRows(), sample), R"(<sample id="3"/>)");   // a row table
//   auto sample = XmlTest::read<Sample>(sampleRows(), R"(<sample id="3"/>)");
#include "model/xml/common/XmlValues.h"

#include <gtest/gtest.h>
#include <string>

namespace XmlTest {

inline pugi::xml_document parse(const char* text, unsigned options = pugi::parse_default)
{
    pugi::xml_document document;
    const auto result = document.load_string(text, options);
    EXPECT_TRUE(result) << "fixture does not parse: " << text;
    return document;
}

inline std::string text(const pugi::xml_document& document)
{
    return Model::Serialization::XmlValues::ToXmlText(document.document_element()).toStdString();
}

// The element a serializer writes for `record`, printed.
template <class Serializer, class Record> std::string build(const Record& record)
{
    return text(Serializer(record).BuildXml());
}

// A new record read by a serializer from the fixture.
template <class Serializer> auto load(const char* xml)
{
    const auto document = parse(xml);
    Serializer reader;
    reader.LoadXml(document.document_element());
    return reader.model();
}

// The element a row table writes for `record`, printed.
template <class Table, class Record> std::string written(const Table& table, const Record& record)
{
    pugi::xml_document document;
    table.Append(document, record);
    return text(document);
}

// A new record read by a row table from the fixture.
template <class Record, class Table> Record read(const Table& table, const char* xml)
{
    const auto document = parse(xml);
    Record record{};
    table.Read(document.document_element(), record);
    return record;
}

} // namespace XmlTest
