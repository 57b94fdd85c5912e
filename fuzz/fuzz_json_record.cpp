// Any text given to the JSON reader of the whole configuration either gives a record, which then
// writes and reads back the same, or raises the reader's error; nothing else may happen.
#include "model/json/Json.h"
#include "model/records/Morv.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Model::Morv root;
    try {
        root = Model::Json::Read<Model::Morv>(QByteArrayView(data, qsizetype(size)));
    } catch (const Model::Json::JsonError&) {
        return 0;
    }
    const QByteArray text = Model::Json::Write(root);
    if (Model::Json::Write(Model::Json::Read<Model::Morv>(text)) != text)
        std::abort();
    return 0;
}
