#include "model/xml/devices/AudioFeedXmlSerializer.h"

#include "model/xml/common/ArgumentError.h"
#include "model/xml/devices/EQXmlSerializer.h"
#include "model/xml/common/XmlAttributes.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/devices/ZoneXmlSerializer.h"

#include <cstring>

namespace Model::Serialization {

using A = XmlAttributes;
using X = XmlWriterExtensions;

pugi::xml_node AudioFeedXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& feed = model();
    pugi::xml_node element = parent.append_child("ChannelDescription");
    A::SetNumber(element, "ID", feed.DeviceIndex);
    A::SetText(element, "Description", feed.Description);
    A::SetNumber(element, "FeedType", feed.FeedType.toInt());
    if (feed.InputLevel) {
        A::SetSchemaReal(element, "InputLevel", feed.InputLevel->CurrentValue);
        A::SetNumber(element, "InputLevelBoost", feed.InputLevel->CurrentBoost);
    }
    if (feed.EnablePhantomPower)
        A::SetBool(element, "PhantomPower", *feed.EnablePhantomPower);
    A::SetOptional(element, "BGMInputIndex", feed.BGMInputIndex);
    if (feed.EQ)
        EQXmlSerializer(*feed.EQ).AppendXml(element.append_child("InputEQ"));
    return element;
}

void AudioFeedXmlSerializer::LoadXml(pugi::xml_node element)
{
    if (std::strcmp(element.name(), "ChannelDescription") != 0)
        throw ArgumentError(QStringLiteral("Incorrect node type"), QStringLiteral("el"));
    auto& feed = model();
    if (const auto index = X::ReadInt(element, "ID"))
        feed.DeviceIndex = *index;
    if (const auto description = X::ReadAttributeValue(element, "Description"))
        feed.Description = description;

    // The level is written as a real; like a zone's levels it is kept as its nearest whole value.
    ::Model::Level level = feed.InputLevel ? *feed.InputLevel : ::Model::Level();
    const auto value = X::ReadAttribute(element, "InputLevel", ZoneXmlSerializer::ParseLevel);
    const auto boost = X::ReadInt(element, "InputLevelBoost");
    if (value)
        level.CurrentValue = *value;
    if (boost)
        level.CurrentBoost = *boost;
    if (value || boost)
        feed.InputLevel = std::move(level);

    if (const auto type = X::ReadInt(element, "FeedType"))
        feed.FeedType = Types::AudioFeedTypes::fromInt(*type);
    if (const pugi::xml_node wrapper = element.child("InputEQ")) {
        pugi::xml_node eq;
        int elements = 0;
        for (const pugi::xml_node child : wrapper.children())
            if (child.type() == pugi::node_element && ++elements == 1)
                eq = child;
        if (elements != 1)
            throw XmlReadError(QStringLiteral("`InputEQ` of `ChannelDescription` %1 must hold exactly one element")
                                   .arg(feed.DeviceIndex));
        EQXmlSerializer reader;
        reader.LoadXml(eq);
        feed.EQ = std::move(reader.model());
    }
    if (const auto index = X::ReadInt(element, "BGMInputIndex"))
        feed.BGMInputIndex = index;
    feed.EnablePhantomPower = X::ReadBool(element, "PhantomPower");
}

} // namespace Model::Serialization
