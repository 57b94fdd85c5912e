/*
 * Holds one log line as three optional texts and a time, all exposed to a visitor through Fields.
 */
#pragma once
// One line of one of the controller's logs.
#include "model/records/DateTime.h"
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"

#include <QString>
#include <optional>

namespace DomainServices {

struct LogEntry {
    static constexpr const char* DataContractName = "LogEntry";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    std::optional<QString> EntryType;
    std::optional<QString> Message;
    std::optional<QString> Source;
    ::Model::DateTime Time;

    template <class V> void Fields(V& v)
    {
        v("EntryType", EntryType);
        v("Message", Message);
        v("Source", Source);
        // Time has no absent state: a visitor receives a DateTime here even when nothing has set
        // it yet.
        v("Time", Time);
    }
    friend bool operator==(const LogEntry& a, const LogEntry& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
