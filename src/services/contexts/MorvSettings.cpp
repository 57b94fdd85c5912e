#include "services/contexts/MorvSettings.h"

#include "model/json/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace Repositories {

namespace {
constexpr const char* SoundcardTypeMember = "SoundcardType";
}

QByteArray MorvSettings::ToJson() const
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key(SoundcardTypeMember);
    if (SoundcardType)
        writer.Int(qint32(*SoundcardType));
    else
        writer.Null();
    writer.EndObject();
    return QByteArray(buffer.GetString(), qsizetype(buffer.GetSize()));
}

MorvSettings MorvSettings::FromJson(QByteArrayView text) { return Model::Json::Read<MorvSettings>(text); }

} // namespace Repositories
