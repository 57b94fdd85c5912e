/*
 * Holds a playlist's number, optional description and two flags, and offers them by name to a
 * visitor through Fields.
 */
#pragma once
// One playlist of a visual-alert display speaker.
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace DomainServices {

struct LurmetPlaylist {
    static constexpr const char* DataContractName = "LurmetPlaylist";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    std::optional<QString> Description;
    bool HasDirection = false;
    bool HasText = false;
    // Starts at 0 and is not optional, so an id that was never filled in looks the same as a real
    // 0.
    qint32 Id = 0;

    template <class V> void Fields(V& v)
    {
        v("Description", Description);
        v("HasDirection", HasDirection);
        v("HasText", HasText);
        v("Id", Id);
    }
    friend bool operator==(const LurmetPlaylist& a, const LurmetPlaylist& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
