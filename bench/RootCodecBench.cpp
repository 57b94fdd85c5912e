// The whole configuration of a large site through our JSON and root-document codecs, side by side
// with RapidJSON and pugixml doing their own part of the same work on the same text: parsing into
// their document and printing it back. The ratios of the pairs are what to watch: the program
// prints them last, from the minimum of each (run with --benchmark_repetitions).
#include "model/json/Json.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "model/xml/common/ParallelRead.h"
#include "model/xml/common/XmlValues.h"
#include "LargeSite.h"
#include "MinimumRatioReporter.h"

#include "model/xml/common/XmlDocumentText.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

using Model::Serialization::MorvXmlSerializer;

const Model::Morv& site()
{
    return Bench::largeSite();
}

const QByteArray& jsonText()
{
    static const QByteArray text = Model::Json::Write(site());
    return text;
}

const QByteArray& documentText()
{
    static const QByteArray text = Model::Serialization::XmlValues::ToXmlText(
        MorvXmlSerializer(site()).BuildXml().document_element());
    return text;
}

// The site and its texts are made once, before the first timed iteration of any benchmark.
//
// Freed memory stays in the process between iterations. Otherwise glibc hands a large document's
// pages back to the system after each iteration, the next one pays a page fault per 4 KiB, and the
// figures depend on which benchmarks ran before (glibc raises its thresholds on its own once a
// large block has been freed). Ours and the libraries' run under the same setting.
void prepare()
{
    static const bool tuned = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        return true;
    }();
    benchmark::DoNotOptimize(tuned);
    jsonText();
    documentText();
}

void bytes(benchmark::State& state, const QByteArray& text)
{
    state.SetBytesProcessed(qint64(text.size()) * qint64(state.iterations()));
    state.counters["text_bytes"] = double(text.size());
}

void jsonReadOurs(benchmark::State& state)
{
    prepare();
    for (auto _ : state) {
        auto root = std::make_unique<Model::Morv>(Model::Json::Read<Model::Morv>(jsonText()));
        benchmark::DoNotOptimize(root->Devices->size());
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    bytes(state, jsonText());
}
BENCHMARK(jsonReadOurs)->Unit(benchmark::kMillisecond);

void jsonReadOursWithTeardown(benchmark::State& state)
{
    prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(Model::Json::Read<Model::Morv>(jsonText()));
    bytes(state, jsonText());
}
BENCHMARK(jsonReadOursWithTeardown)->Unit(benchmark::kMillisecond);

// The share of the read that is our checked parse into RapidJSON's document.
void jsonReadOursParseOnly(benchmark::State& state)
{
    prepare();
    for (auto _ : state) {
        rapidjson::Document document;
        Model::Json::parseDocument(jsonText(), document);
        benchmark::DoNotOptimize(document.IsObject());
    }
    bytes(state, jsonText());
}
BENCHMARK(jsonReadOursParseOnly)->Unit(benchmark::kMillisecond);

// A line of /proc/self/status in KiB ("VmRSS:", "VmHWM:").
qint64 statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// What a read holds at its peak, the text it reads included: the process's peak while reading,
// less what it held before (freed memory handed back first, so that the read cannot reuse pages
// that count as held already), plus the text. One read; the figure is the counter "peak_MB" and
// the same as a multiple of the text, "peak_per_text".
template <class Read> void peakMemory(benchmark::State& state, const QByteArray& text, Read read)
{
    prepare();
    for (auto _ : state) {
        malloc_trim(0);
        const qint64 before = statusKiB("VmRSS:");
        QFile peak(QStringLiteral("/proc/self/clear_refs")); // "5" starts the peak again from now
        const bool reset = peak.open(QIODevice::WriteOnly) && peak.write("5") == 1;
        peak.close();
        read();
        const qint64 held = statusKiB("VmHWM:") - before;
        const double megabytes = double(held * 1024 + text.size()) / (1024.0 * 1024.0);
        state.counters["peak_MB"] = reset ? megabytes : -1;
        state.counters["peak_per_text"] = reset ? megabytes * 1024.0 * 1024.0 / double(text.size()) : -1;
    }
}

void jsonReadOursPeakMemory(benchmark::State& state)
{
    peakMemory(state, jsonText(), [] { benchmark::DoNotOptimize(Model::Json::Read<Model::Morv>(jsonText()).Devices->size()); });
}
BENCHMARK(jsonReadOursPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void jsonReadRapidJson(benchmark::State& state)
{
    prepare();
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(jsonText().constData(), size_t(jsonText().size()));
        benchmark::DoNotOptimize(document.HasParseError());
    }
    bytes(state, jsonText());
}
BENCHMARK(jsonReadRapidJson)->Unit(benchmark::kMillisecond);

void jsonWriteOurs(benchmark::State& state)
{
    prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(Model::Json::Write(site()));
    bytes(state, jsonText());
}
BENCHMARK(jsonWriteOurs)->Unit(benchmark::kMillisecond);

void jsonWriteRapidJson(benchmark::State& state)
{
    prepare();
    rapidjson::Document document;
    document.Parse(jsonText().constData(), size_t(jsonText().size()));
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        benchmark::DoNotOptimize(buffer.GetString());
    }
    bytes(state, jsonText());
}
BENCHMARK(jsonWriteRapidJson)->Unit(benchmark::kMillisecond);

// Text to record. The record is thrown away outside the timed part: destroying a configuration
// is not reading it (the variant below shows what it costs). Long item lists are read on as many
// threads as the process may use; `taskset -c 0` gives the one-thread figure.
void documentReadOurs(benchmark::State& state)
{
    prepare();
    for (auto _ : state) {
        auto reader = std::make_unique<MorvXmlSerializer>();
        reader->LoadXmlText(documentText()); // parsed and checked as every document is
        benchmark::DoNotOptimize(reader->model().Devices->size());
        state.PauseTiming();
        reader.reset();
        state.ResumeTiming();
    }
    bytes(state, documentText());
    state.counters["threads"] = double(Model::Serialization::ParallelRead::threadsFor(5000));
}
BENCHMARK(documentReadOurs)->Unit(benchmark::kMillisecond)->UseRealTime();

void documentReadOursWithTeardown(benchmark::State& state)
{
    prepare();
    for (auto _ : state) {
        MorvXmlSerializer reader;
        reader.LoadXmlText(documentText());
        benchmark::DoNotOptimize(reader.model().Devices->size());
    }
    bytes(state, documentText());
}
BENCHMARK(documentReadOursWithTeardown)->Unit(benchmark::kMillisecond)->UseRealTime();

void documentReadOursPeakMemory(benchmark::State& state)
{
    peakMemory(state, documentText(), [] {
        MorvXmlSerializer reader;
        reader.LoadXmlText(documentText());
        benchmark::DoNotOptimize(reader.model().Devices->size());
    });
}
BENCHMARK(documentReadOursPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void documentReadPugixml(benchmark::State& state)
{
    prepare();
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(bool(document.load_buffer(documentText().constData(), size_t(documentText().size()))));
    }
    bytes(state, documentText());
}
BENCHMARK(documentReadPugixml)->Unit(benchmark::kMillisecond);

// Record to text; the devices of the site are built and printed on several threads.
void documentWriteOurs(benchmark::State& state)
{
    prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(MorvXmlSerializer(site()).ToXmlText());
    bytes(state, documentText());
}
BENCHMARK(documentWriteOurs)->Unit(benchmark::kMillisecond)->UseRealTime();

// Record to document, then the document printed: all on one thread.
void documentWriteOursThroughDocument(benchmark::State& state)
{
    prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(Model::Serialization::XmlValues::ToXmlText(
            MorvXmlSerializer(site()).BuildXml().document_element()));
    bytes(state, documentText());
}
BENCHMARK(documentWriteOursThroughDocument)->Unit(benchmark::kMillisecond);

void documentWritePugixml(benchmark::State& state)
{
    prepare();
    pugi::xml_document document;
    document.load_buffer(documentText().constData(), size_t(documentText().size()));
    struct StringWriter : pugi::xml_writer {
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
        std::string text;
    };
    // The text is reserved as our writer reserves its own, at its final size (printed once to
    // learn it): growing the string instead costs a varying number of copies of tens of
    // megabytes, and the figure varies with them.
    StringWriter sizing;
    document.document_element().print(sizing, "", pugi::format_raw);
    for (auto _ : state) {
        StringWriter writer;
        writer.text.reserve(sizing.text.size());
        document.document_element().print(writer, "", pugi::format_raw);
        benchmark::DoNotOptimize(writer.text.size());
    }
    bytes(state, documentText());
}
BENCHMARK(documentWritePugixml)->Unit(benchmark::kMillisecond);

// The parse every document reader starts with: pugixml's, and the checks that refuse a text
// that is not XML 1.0 (bytes, characters, attributes given twice).
void documentParseChecked(benchmark::State& state)
{
    prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(Model::Serialization::XmlDocumentText::Parse(documentText(), "the root document"));
    bytes(state, documentText());
}
BENCHMARK(documentParseChecked)->Unit(benchmark::kMillisecond);

// The same parse as the root document's reader takes it: the bytes and characters checked here,
// attributes given twice left to the readers that walk every element anyway. What the read
// costs beyond this is reading the records from the tree.
void documentParseForReader(benchmark::State& state)
{
    prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(Model::Serialization::XmlDocumentText::Parse(
            documentText(), "the root document", Model::Serialization::XmlDocumentText::Attributes::CheckedByReader));
    bytes(state, documentText());
}
BENCHMARK(documentParseForReader)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return Bench::MinimumRatioReporter::run(argc, argv,
                                            {{"jsonReadOurs", "jsonReadRapidJson"},
                                             {"jsonReadOursParseOnly", "jsonReadRapidJson"},
                                             {"jsonWriteOurs", "jsonWriteRapidJson"},
                                             {"documentReadOurs", "documentReadPugixml"},
                                             {"documentParseChecked", "documentReadPugixml"},
                                             {"documentParseForReader", "documentReadPugixml"},
                                             {"documentWriteOurs", "documentWritePugixml"},
                                             {"documentWriteOursThroughDocument", "documentWritePugixml"}});
}
