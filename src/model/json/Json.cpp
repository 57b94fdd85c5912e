#include "model/json/Json.h"

#include "model/json/JsonNumberCheck.h"
#include "model/records/TransferLimits.h"

#include <rapidjson/error/en.h>

namespace Model::Json {

void parseDocument(QByteArrayView text, rapidjson::Document& document)
{
    if (const qsizetype bad = TransferLimits::FirstInvalidUtf8(text); bad >= 0)
        throw JsonError(QStringLiteral("the JSON text is not well formed at offset %1: Invalid encoding in string.").arg(bad));
    JsonNumberCheck<rapidjson::Document> check(document);
    rapidjson::ParseResult result;
    auto generate = [&](rapidjson::Document&) {
        result = check.parse(text);
        return bool(result);
    };
    document.Populate(generate);
    if (!result) {
        const QString problem = !check.refusal().isEmpty()
                                    ? check.refusal()
                                    : QString::fromLatin1(rapidjson::GetParseError_En(result.Code()));
        throw JsonError(
            QStringLiteral("the JSON text is not well formed at offset %1: %2").arg(result.Offset()).arg(problem));
    }
}

} // namespace Model::Json
