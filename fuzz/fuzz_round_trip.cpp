// A whole configuration read from any JSON text is carried through both transfer forms: what
// the JSON reader gives, the JSON form carries back unchanged; what the XML documents take, they
// give back, a strict XML 1.0 parser reads, and from then on hold still (the documents change a
// few values on purpose, as their layouts say, on the first pass only), and the JSON form carries
// that too. The XML writer may refuse a value it cannot carry: validation refuses those before a
// save. Anything else is a fault.
#include "model/json/Json.h"
#include "model/records/Morv.h"
#include "support/RecordDifference.h"
#include "support/TransferForms.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fault(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "round trip: %s %s\n", what, detail.toUtf8().constData());
    std::abort();
}

void same(const char* what, const Model::Morv& expected, const Model::Morv& actual)
{
    if (const auto difference = TestSupport::firstDifference(expected, actual))
        fault(what, difference->path + QStringLiteral(": ") + difference->expected + QStringLiteral(" became ") + difference->actual);
}

void carriedByJson(const char* what, const Model::Morv& record)
{
    const auto json = TransferForms::throughJson(record);
    if (!json.record)
        fault(what, json.refusedOnWrite + json.refusedOnRead);
    same(what, record, *json.record);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Model::Morv record;
    try {
        record = Model::Json::Read<Model::Morv>(QByteArrayView(data, qsizetype(size)));
    } catch (const Model::Json::JsonError&) {
        return 0;
    }
    carriedByJson("the JSON form changed what its reader gave:", record);

    const auto xml = TransferForms::throughXml(record);
    if (xml.refused())
        return 0;
    if (!xml.strictParserProblem.isEmpty())
        fault("a document is not XML 1.0:", xml.strictParserProblem);
    if (!xml.record)
        fault("a written document was refused:", xml.refusedOnRead);
    const auto again = TransferForms::throughXml(*xml.record);
    if (!again.record)
        fault("the documents refused what they gave:", again.refusedOnWrite + again.refusedOnRead + again.strictParserProblem);
    same("the documents changed what they gave:", *xml.record, *again.record);
    carriedByJson("the JSON form changed what the documents gave:", *xml.record);
    return 0;
}
