// Any text given to the root document reader, and to the readers of its side documents, either
// reads or raises one of the readers' errors; nothing else may happen.
#include "model/xml/common/ArgumentError.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriteError.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView text(data, qsizetype(size));
    using Model::Serialization::MorvXmlSerializer;
    try {
        MorvXmlSerializer reader;
        reader.LoadXmlText(text);
        // What the reader accepted, the writer carries: a refusal here is a finding (the reader
        // refuses what the writer cannot give back, such as an interval without a whole number).
        try {
            MorvXmlSerializer(reader.model()).BuildXml();
            reader.BuildZoneLookupTableXML();
        } catch (const Model::Serialization::XmlWriteError& error) {
            std::fprintf(stderr, "the writer refused what the reader accepted: %s\n", error.message().toUtf8().constData());
            std::abort();
        }
    } catch (const Model::Serialization::XmlReadError&) {
    } catch (const Model::Serialization::ArgumentError&) {
    }
    MorvXmlSerializer reader;
    const auto attempt = [&](auto read) {
        try {
            read();
        } catch (const Model::Serialization::XmlReadError&) {
        } catch (const Model::Serialization::ArgumentError&) {
        }
    };
    attempt([&] { reader.LoadGroupXML(text); });
    attempt([&] { reader.LoadMicPasswordXML(text); });
    attempt([&] { reader.LoadToneScheduleXML(text); });
    reader.BuildGroupXML();
    reader.BuildMicPasswordXML();
    reader.BuildToneScheduleXML();
    return 0;
}
