#include "model/json/Json.h"

#include <rapidjson/error/en.h>

namespace Model::Json {

void parseDocument(QByteArrayView text, rapidjson::Document& document)
{
    // Iterative: a deeply nested text cannot exhaust the stack.
    document.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag>(text.data(), std::size_t(text.size()));
    if (document.HasParseError())
        throw JsonError(QStringLiteral("the JSON text is not well formed at offset %1: %2")
                            .arg(document.GetErrorOffset())
                            .arg(QString::fromLatin1(rapidjson::GetParseError_En(document.GetParseError()))));
}

} // namespace Model::Json
