// Any text given to the JSON reader of the whole configuration either gives a record, which then
// writes and reads back the same, or raises the reader's error; nothing else may happen. The
// reader takes records from the parser's events and leaves to the document reader what it does
// not take: whatever it takes, the document reader must give the same.
#include "model/json/Json.h"
#include "model/json/JsonStreamReader.h"
#include "model/records/Morv.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    Model::Morv streamed;
    const bool tookAll = Model::Json::JsonStreamReader::Read(text, streamed);
    Model::Morv root;
    try {
        root = Model::Json::ReadThroughDocument<Model::Morv>(text);
    } catch (const Model::Json::JsonError&) {
        if (tookAll)
            std::abort(); // the stream reader took a text the document reader refuses
        return 0;
    }
    const QByteArray written = Model::Json::Write(root);
    if (tookAll && Model::Json::Write(streamed) != written)
        std::abort();
    // The fuzzer's own bytes, which no NUL follows: read up to their end and no further.
    Model::Morv viewed;
    if (Model::Json::JsonStreamReader::Read(QByteArrayView(data, qsizetype(size)), viewed) != tookAll
        || (tookAll && Model::Json::Write(viewed) != written))
        std::abort();
    if (Model::Json::Write(Model::Json::Read<Model::Morv>(written)) != written)
        std::abort();
    return 0;
}
