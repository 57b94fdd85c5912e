// Hostile side documents cost time in proportion to their size: nested user groups and logins
// (read in one walk, refused past the root document's depth) and a zone list attribute of
// nothing but commas (read piece by piece, no list of pieces in between). Each benchmark reports
// the fitted complexity; it must come out as N.
//   bench_sidedocumentbench --benchmark_filter=Nested
#include "model/records/TransferLimits.h"
#include "model/xml/actions/ZoneGroupXmlSerializer.h"
#include "model/xml/common/XmlDocumentText.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/root/MorvXmlSerializer.h"

#include <benchmark/benchmark.h>

namespace {

using Model::Serialization::MorvXmlSerializer;
using Model::Serialization::XmlReadError;

QByteArray nested(const char* open, const char* close, qint64 levels, const char* inside = "")
{
    QByteArray text = "<QIVMorvConfig>";
    for (qint64 i = 0; i < levels; ++i)
        text += open;
    text += inside;
    for (qint64 i = 0; i < levels; ++i)
        text += close;
    return text + "</QIVMorvConfig>";
}

// Nested past the depth limit: read until the limit, then refused.
template <class Read> void readNested(benchmark::State& state, const char* open, const char* close, Read read)
{
    const QByteArray text = nested(open, close, state.range(0));
    for (auto _ : state) {
        MorvXmlSerializer reader;
        try {
            read(reader, text);
            state.SkipWithError("a document nested past the limit was read");
        } catch (const XmlReadError&) {
        }
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(qint64(state.iterations()) * text.size());
}

void NestedUserGroups(benchmark::State& state)
{
    readNested(state, "<company id=\"1\">", "</company>",
               [](MorvXmlSerializer& reader, const QByteArray& text) { reader.LoadGroupXML(text); });
}
BENCHMARK(NestedUserGroups)->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void NestedLogins(benchmark::State& state)
{
    readNested(state, "<Password id=\"1\"><PhoneNumbers>", "</PhoneNumbers></Password>",
               [](MorvXmlSerializer& reader, const QByteArray& text) { reader.LoadMicPasswordXML(text); });
}
BENCHMARK(NestedLogins)->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// As deep as allowed, with the many elements below the innermost group: every group above them
// would look through all of them for its name if each searched on its own.
void DeepGroupsOverManyElements(benchmark::State& state)
{
    QByteArray inside;
    for (qint64 i = 0; i < state.range(0); ++i)
        inside += "<x/>";
    const QByteArray text = nested("<company id=\"1\">", "</company>", Model::TransferLimits::MaxElementDepth - 1, inside);
    for (auto _ : state) {
        MorvXmlSerializer reader;
        reader.LoadGroupXML(text);
        benchmark::DoNotOptimize(reader.model().UserGroups);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DeepGroupsOverManyElements)->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// A zone list of nothing but commas: every piece is empty and skipped.
void ZoneListOfCommas(benchmark::State& state)
{
    const QByteArray text = "<zonegroup id=\"1\"><zoneID value=\"" + QByteArray(state.range(0), ',') + "\"/></zonegroup>";
    const pugi::xml_document document = Model::Serialization::XmlDocumentText::Parse(text, "the zone group");
    for (auto _ : state) {
        Model::Serialization::ZoneGroupXmlSerializer reader;
        reader.LoadXml(document.document_element());
        benchmark::DoNotOptimize(reader.model().ZoneNumbers);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(qint64(state.iterations()) * state.range(0));
}
BENCHMARK(ZoneListOfCommas)->RangeMultiplier(10)->Range(100'000, 10'000'000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace
