#pragma once
// The operation of the signage playlist service: the playlists of a visual-alert display speaker.
// One row per operation: its name and its parameters' names in order; the signature gives the
// wire types (see SoapOperation).
#include "services/soap/SoapOperation.h"
#include "services/soap/XElement.h"
#include "services/soap/contracts/LurmetPlaylist.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace DomainService::Lurmet::Operations {

using DomainServices::LurmetPlaylist;
using DomainServices::SoapOperation;
using DomainServices::XElement;

inline constexpr SoapOperation<QList<LurmetPlaylist>(QString, qint32)> GetPlaylists{"GetPlaylists", {"ipAddress", "port"}};

} // namespace DomainService::Lurmet::Operations
