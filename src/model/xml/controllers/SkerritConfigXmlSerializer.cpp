#include "model/xml/controllers/SkerritConfigXmlSerializer.h"

#include "model/xml/controllers/RemoteMorvSystemXmlSerializer.h"

namespace Model::Serialization {

pugi::xml_node SkerritConfigXmlSerializer::AppendXml(pugi::xml_node parent) const
{
    const auto& config = model();
    pugi::xml_node element = parent.append_child("Skerrit");
    if (config.RemoteSystems) {
        pugi::xml_node systems = element.append_child("systems");
        for (const auto& system : *config.RemoteSystems)
            RemoteMorvSystemXmlSerializer(system).AppendXml(systems);
    }
    return element;
}

void SkerritConfigXmlSerializer::LoadXml(pugi::xml_node element)
{
    const pugi::xml_node systems = element.child("systems");
    if (!systems)
        return;
    QList<::Model::RemoteMorvSystem> remotes;
    for (const pugi::xml_node child : systems.children("system")) {
        RemoteMorvSystemXmlSerializer reader;
        reader.LoadXml(child);
        remotes.append(std::move(reader.model()));
    }
    model().RemoteSystems = std::move(remotes);
}

} // namespace Model::Serialization
