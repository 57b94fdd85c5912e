#include "config/importers/CsvImporter.h"

#include "config/devices/Device.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "core/types/EnumNames.h"
#include "model/records/TransferLimits.h"

#include <stdexcept>

namespace ConfigurationObjects::Importers {

using Devices::Device;
using Types::DeviceTypes;

namespace {

const QString& invalidDefinitionText()
{
    static const QString text = QStringLiteral(
        "Invalid CSV definition.  Required column names: [Description, IpAddress, Type].  "
        "Other valid column names: [MacAddress, Location, GroupName, NodeId, RoomNumber]");
    return text;
}

std::optional<QString> field(const CsvImporter::Row& row, const QString& column)
{
    const auto found = row.constFind(column.toLower());
    if (found == row.constEnd())
        return std::nullopt;
    return *found;
}

/// A whole 32-bit number, decimal, with surrounding white space and a sign allowed.
qint32 wholeNumber(const QString& text, const QString& column)
{
    bool ok = false;
    const qint32 value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("%1 is not a whole number: %2").arg(column, text).toStdString());
    return value;
}

/// The kind of group a device of `device`'s type can belong to; none for other types.
std::optional<DeviceTypes> groupTypeOf(Device& device)
{
    if (device.IsIpSpeaker())
        return DeviceTypes::IPEndpointGroup;
    switch (device.Type().value_or(DeviceTypes{})) {
    case DeviceTypes::TEBRO:
    case DeviceTypes::YAVIK:
        return DeviceTypes::CobraNetGroup;
    case DeviceTypes::Display:
        return DeviceTypes::SignGroup;
    default:
        return std::nullopt;
    }
}

template <class Match>
std::shared_ptr<Device> firstDevice(IMorv& config, Match&& match)
{
    for (const auto& listed : config.DeviceList())
        if (auto device = std::dynamic_pointer_cast<Device>(listed); device && match(*device))
            return device;
    return nullptr;
}

std::shared_ptr<Device> addNew(IMorv& config, DeviceTypes type)
{
    auto device = std::make_shared<Device>(&config, type);
    config.AddDevice(device);
    return device;
}

} // namespace

CsvImporter::CsvImporter(IMorv* config, const QStringList& columnNames, const QList<QStringList>& rows)
{
    if (!config)
        throw std::invalid_argument("config");
    if (!columnNames.contains(ColDesc) || !columnNames.contains(ColIp) || !columnNames.contains(ColType)) {
        GUI::Messages::SendError(invalidDefinitionText());
        return;
    }
    m_config = config;
    for (const QStringList& fields : rows) {
        Row row;
        for (qsizetype k = 0; k < fields.size(); ++k) {
            if (k >= columnNames.size())
                throw std::out_of_range("A row has more fields than the header has names.");
            // A column without a name keeps its place and is read as nothing.
            if (!fields[k].isEmpty() && !columnNames[k].isEmpty())
                row.insert(columnNames[k].toLower(), fields[k]);
        }
        m_rows.append(std::move(row));
    }
}

void CsvImporter::Import()
{
    if (!m_config)
        return;
    IMorv& config = *m_config;
    for (const Row& row : m_rows) {
        // A text the save could not carry (a control character, NUL) is refused here, with its row.
        const auto problem = [&row]() -> std::optional<QString> {
            for (const QString& column : {ColType, ColMac, ColIp, ColDesc, ColLocation, ColGroupName, ColNodeId, ColRoomNumber}) {
                const auto text = field(row, column);
                if (const auto found = text ? Model::TransferLimits::TextProblem(*text) : std::nullopt)
                    return QStringLiteral("Error importing device: %1: %2").arg(column, *found);
            }
            return std::nullopt;
        }();
        if (problem) {
            GUI::Messages::SendError(*problem);
            continue;
        }
        const auto typeText = field(row, ColType);
        if (!typeText) {
            GUI::Messages::SendError(QStringLiteral("Must provide type"));
            continue;
        }
        const auto type = Types::EnumNames::parse<DeviceTypes>(*typeText, /*ignoreCase=*/true);
        if (!type) {
            GUI::Messages::SendError(QStringLiteral("Error importing device: Invalid device type: ") + *typeText);
            continue;
        }

        // The MAC address is compared as written: stored addresses are normalised, so a row
        // with colons or capitals matches nothing and adds a device.
        std::shared_ptr<Device> device;
        if (const auto mac = field(row, ColMac))
            device = firstDevice(config, [&](Device& d) { return d.MACAddress() == *mac && d.Type() == *type; });
        if (!device)
            device = addNew(config, *type);

        if (const auto ip = field(row, ColIp))
            device->SetIP(*ip);
        if (const auto description = field(row, ColDesc))
            device->SetDescription(*description);
        if (const auto location = field(row, ColLocation))
            device->SetLocation(*location);

        if (const auto groupName = field(row, ColGroupName)) {
            if (const auto groupType = groupTypeOf(*device)) {
                auto group = firstDevice(config, [&](Device& d) {
                    return d.Type() == *groupType && d.Description() == *groupName;
                });
                if (!group) {
                    group = addNew(config, *groupType);
                    group->SetDescription(*groupName);
                }
                device->SetOwnerDevice(group);
            }
        }

        if (const auto nodeId = field(row, ColNodeId))
            device->SetNodeID(wholeNumber(*nodeId, ColNodeId));
        if (const auto room = field(row, ColRoomNumber))
            device->SetAccessCode(wholeNumber(*room, ColRoomNumber));

        GUI::Messages::SendStatus(QStringLiteral("Imported device (") + device->DisplayString() + QStringLiteral(")"));
    }
}

std::optional<CsvImporter::Table> CsvImporter::Split(const QString& text)
{
    // Lines end at every CR and LF outside quotes; a line with no character at all is no line. A
    // cell that starts with a quote runs to the closing quote (a doubled quote inside stands for
    // one, and commas and line ends inside are text); a quote inside an unquoted cell is text.
    QList<QStringList> lines;
    QStringList cells;
    QString cell;
    bool lineHasText = false;
    bool inQuotes = false;
    bool cellQuoted = false;
    const auto endCell = [&] {
        cells.append(cell);
        cell.clear();
        cellQuoted = false;
    };
    const auto endLine = [&] {
        if (lineHasText) {
            endCell();
            lines.append(cells);
        }
        cells.clear();
        cell.clear();
        cellQuoted = false;
        lineHasText = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    cell.append(c);
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                cell.append(c);
            }
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            endLine();
            continue;
        }
        lineHasText = true;
        if (c == QLatin1Char(',')) {
            endCell();
        } else if (c == QLatin1Char('"') && cell.isEmpty() && !cellQuoted) {
            inQuotes = true;
            cellQuoted = true;
        } else {
            cell.append(c);
        }
    }
    endLine();
    if (lines.isEmpty())
        return std::nullopt;
    Table table;
    // An empty name keeps its place: the cells below it belong to no column.
    table.columnNames = lines.takeFirst();
    table.rows = std::move(lines);
    return table;
}

bool CsvImporter::ImportText(IMorv* config, const QString& text)
{
    try {
        const auto table = Split(text);
        if (!table)
            throw std::invalid_argument("The file holds no line.");
        CsvImporter importer(config, table->columnNames, table->rows);
        importer.Import();
        return true;
    } catch (const std::exception&) {
        GUI::Messages::SendError(ImportFailedText);
        return false;
    }
}

} // namespace ConfigurationObjects::Importers
