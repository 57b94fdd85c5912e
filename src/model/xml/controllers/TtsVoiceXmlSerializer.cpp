#include "model/xml/controllers/TtsVoiceXmlSerializer.h"

#include "core/types/EnumTable.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlValues.h"

namespace Model::Serialization {

using X = XmlValues;

namespace {

void appendText(pugi::xml_node parent, const char* name, const QString& text)
{
    X::SetText(parent.append_child(name), text);
}

void appendNumber(pugi::xml_node parent, const char* name, const std::optional<qint32>& value)
{
    if (value)
        appendText(parent, name, QString::number(*value));
}

std::optional<QString> childText(pugi::xml_node element, const char* name)
{
    const pugi::xml_node child = element.child(name);
    if (!child)
        return std::nullopt;
    return QString::fromUtf8(child.text().get());
}

std::optional<qint32> childNumber(pugi::xml_node element, const char* name)
{
    const auto text = childText(element, name);
    if (!text)
        return std::nullopt;
    const auto number = X::ParseInt(*text);
    if (!number)
        throw XmlReadError(
            QStringLiteral("`%1` of a `voice`: '%2' is not an integer").arg(QLatin1StringView(name), *text));
    return number;
}

} // namespace

pugi::xml_node TtsVoiceXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& voice = model();
    pugi::xml_node element = parent.append_child("voice");
    if (voice.Name)
        appendText(element, "name", *voice.Name);
    if (!X::IsBlank(voice.LanguageCode))
        appendText(element, "language", *voice.LanguageCode);
    if (voice.Gender)
        appendText(element, "gender", Types::enumToString(*voice.Gender));
    appendNumber(element, "volume", voice.Volume);
    appendNumber(element, "sample_rate", voice.SampleRate);
    appendNumber(element, "speed", voice.Speed);
    appendNumber(element, "bit_rate", voice.BitRate);
    return element;
}

void TtsVoiceXmlSerializer::LoadXml(pugi::xml_node element)
{
    auto& voice = model();
    voice.Name = childText(element, "name");
    voice.LanguageCode = childText(element, "language");
    voice.Gender.reset();
    if (const auto text = childText(element, "gender")) {
        voice.Gender = Types::enumParse<Types::Genders>(*text);
        if (!voice.Gender)
            throw XmlReadError(QStringLiteral("`gender` of a `voice`: %1").arg(Types::enumTable<Types::Genders>().notAMember(*text)));
    }
    voice.Volume = childNumber(element, "volume");
    voice.SampleRate = childNumber(element, "sample_rate");
    voice.Speed = childNumber(element, "speed");
    voice.BitRate = childNumber(element, "bit_rate");
}

} // namespace Model::Serialization
