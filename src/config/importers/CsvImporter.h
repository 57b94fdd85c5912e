#pragma once
// Adds devices to a configuration from a comma-separated list: one device per line, a header
// naming the columns in any order, cells quoted or not. A row whose MAC address and type match a device
// already there updates that device instead.
#include "core/Forward.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace ConfigurationObjects::Importers {

class CsvImporter {
public:
    static inline const QString ColType = QStringLiteral("Type");
    static inline const QString ColIp = QStringLiteral("IpAddress");
    static inline const QString ColDesc = QStringLiteral("Description");
    static inline const QString ColMac = QStringLiteral("MacAddress");
    static inline const QString ColLocation = QStringLiteral("Location");
    static inline const QString ColGroupName = QStringLiteral("GroupName");
    static inline const QString ColNodeId = QStringLiteral("NodeId");
    static inline const QString ColRoomNumber = QStringLiteral("RoomNumber");

    /// What the devices page reports when an import stops.
    static inline const QString ImportFailedText = QStringLiteral("Error importing Devices CSV.");

    using Row = QHash<QString, QString>;

    /// Keys each data row's non-empty fields by the lower-case header name of its position.
    /// Throws std::invalid_argument naming "config" when there is no configuration, and
    /// std::out_of_range when a row has more fields than the header has names. A header without
    /// the three required names is reported through the message facade and leaves no rows.
    CsvImporter(IMorv* config, const QStringList& columnNames, const QList<QStringList>& rows);

    IMorv* ConfigSystem() const { return m_config; }
    const QList<Row>& Rows() const { return m_rows; }

    /// Creates or updates one device per row, in order, reporting each. Throws
    /// std::invalid_argument at a NodeId or RoomNumber that is not a 32-bit whole number; the rows
    /// before it stay imported.
    void Import();

    /// The header names and data rows of a file's text: lines cut at every CR and LF outside
    /// quotes, blank lines dropped, cells cut at commas outside quotes. A quoted cell ("a, b",
    /// with "" for a quote) is read as text. Empty names and cells keep their places; a column
    /// without a name is not read. Empty when the text has no line.
    struct Table {
        QStringList columnNames;
        QList<QStringList> rows;
    };
    static std::optional<Table> Split(const QString& text);

    /// Cuts the text and imports it; any failure is reported as ImportFailedText and ends the
    /// import there. Returns whether it ran to the end.
    static bool ImportText(IMorv* config, const QString& text);

private:
    IMorv* m_config = nullptr;
    QList<Row> m_rows;
};

} // namespace ConfigurationObjects::Importers
