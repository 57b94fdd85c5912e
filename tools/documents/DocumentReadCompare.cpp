// The check that goes with a change to the document readers that must not change what they do.
// Reads every file named on the command line as the root document, as each side document and as
// the JSON form of the root record, and prints what came of each: the error (kind and text) or
// the record as JSON and every document written back from it (the root as text and as nodes, and
// each side document), and as each device document (ambient, EQ, sound-masking EQ, monitor test),
// read and written back. Run before and after the change over the same files, and compare the outputs
// byte for byte (configure with -DMORV_BUILD_TOOLS=ON; the program is tools/documentreadcompare):
//
//   python3 tools/documents/mutated_documents.py fuzz/corpus/fuzz_root_document /tmp/mutated 4000
//   ls -d fuzz/corpus/fuzz_root_document/* /tmp/mutated/* | xargs -n 200 build/bench/tools/documentreadcompare > after.txt
//
// The same for the JSON reader, over mutated JSON texts:
//
//   python3 tools/documents/mutated_json.py fuzz/corpus/fuzz_json_record /tmp/mutated-json 3000
#include "model/json/Json.h"
#include "model/xml/common/ArgumentError.h"
#include "model/xml/common/XmlDocumentText.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/devices/AmbientXmlSerializer.h"
#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/devices/MonitorTestXmlSerializer.h"
#include "model/xml/devices/SoundMaskEQXmlSerializer.h"
#include "model/xml/root/MorvXmlSerializer.h"

#include <QFile>
#include <cstdio>
#include <exception>

using Model::Serialization::MorvXmlSerializer;

template <class F> static void attempt(const char* what, F f)
{
    try {
        f();
        std::printf("%s ok\n", what);
    } catch (const Model::Serialization::XmlReadError& e) {
        std::printf("%s XmlReadError %s\n", what, e.message().toUtf8().constData());
    } catch (const Model::Json::JsonError& e) {
        std::printf("%s JsonError %s\n", what, e.message().toUtf8().constData());
    } catch (const Model::Serialization::ArgumentError& e) {
        std::printf("%s ArgumentError %s\n", what, e.what());
    } catch (const std::exception& e) {
        std::printf("%s other %s\n", what, e.what());
    }
}

// Every writer over the record: the root document built as nodes, and each side document.
static void print(const char* what, const pugi::xml_document& document)
{
    std::string text;
    struct Writer : pugi::xml_writer {
        std::string* out;
        void write(const void* data, size_t size) override { out->append(static_cast<const char*>(data), size); }
    } writer;
    writer.out = &text;
    document.save(writer, "", pugi::format_raw);
    std::printf("%s %s\n", what, text.c_str());
}

static void printWritten(const MorvXmlSerializer& serializer)
{
    attempt("written", [&] {
        print("nodes", serializer.BuildXml());
        print("zonelookup", serializer.BuildZoneLookupTableXML());
        print("groupsdoc", serializer.BuildGroupXML());
        print("loginsdoc", serializer.BuildMicPasswordXML());
        print("tonesdoc", serializer.BuildToneScheduleXML());
    });
}

// The text read as one device's document and written back.
template <class Serializer> static void readDeviceDocument(const char* what, const QByteArray& text)
{
    attempt(what, [&] {
        const pugi::xml_document document = Model::Serialization::XmlDocumentText::Parse(text, what);
        Serializer reader;
        reader.LoadXml(document.document_element());
        print(what, Serializer(reader.model()).BuildXml());
    });
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <document>...\n", argv[0]);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot read %s: %s\n", argv[0], argv[i], file.errorString().toLocal8Bit().constData());
            return 2;
        }
        const QByteArray text = file.readAll();
        std::printf("== %s\n", argv[i]);
        MorvXmlSerializer reader;
        attempt("root", [&] {
            reader.LoadXmlText(text);
            const QByteArray json = Model::Json::Write(reader.model());
            const QByteArray xml = MorvXmlSerializer(reader.model()).ToXmlText();
            std::printf("json %s\nxml %s\n", json.constData(), xml.constData());
            printWritten(reader);
        });
        attempt("json", [&] {
            std::printf("jsonback %s\n", Model::Json::Write(Model::Json::Read<Model::Morv>(text)).constData());
        });
        MorvXmlSerializer side;
        attempt("groups", [&] { side.LoadGroupXML(text); });
        attempt("logins", [&] { side.LoadMicPasswordXML(text); });
        attempt("tones", [&] { side.LoadToneScheduleXML(text); });
        std::printf("sidejson %s\n", Model::Json::Write(side.model()).constData());
        printWritten(side);
        using namespace Model::Serialization;
        readDeviceDocument<Devices::AmbientXmlSerializer>("ambient", text);
        readDeviceDocument<EQXmlSerializer>("eq", text);
        readDeviceDocument<SoundMaskEQXmlSerializer>("soundmask", text);
        readDeviceDocument<Devices::MonitorTestXmlSerializer>("montest", text);
    }
    return 0;
}
