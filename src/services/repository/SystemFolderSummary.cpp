/*
 * Reads a system's name and identifier out of its configuration JSON in one streaming pass. Read
 * fetches the bytes and hands them to FromJson, which answers an empty or "null" text from the
 * default record and otherwise lets the RapidJSON reader drive SummaryHandler. The handler keeps
 * the nesting depth and the last member name seen at the record and controller levels, and its
 * value callbacks use these to tell whether a value matters. Summary() is asked for only once the
 * whole text has parsed.
 */
#include "services/repository/SystemFolderSummary.h"

#include "model/json/JsonReader.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "services/contexts/StorageError.h"
#include "services/contexts/StoredSystem.h"
#include "services/contexts/SystemFolder.h"

#include <rapidjson/reader.h>

#include <string_view>

namespace Repositories {

namespace {

/// A member name as the record reader matches it: exactly, or differing in letter case only.
bool isMember(const char* name, rapidjson::SizeType length, std::string_view field)
{
    return Model::Json::JsonReader::sameNameIgnoringCase(rapidjson::Value(rapidjson::StringRef(name, length)), field);
}

/// Follows the parser's events through the record's top-level members, keeping the identifier
/// and, of the members of "Controllers", whether each is the system's own and its description.
class SummaryHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, SummaryHandler> {
public:
    // Any other value is passed over.
    bool Default() { return true; }

    bool StartObject()
    {
        // Depth is raised before the tests, so the record itself is 1 and a controller is 3. The
        // scratch controller starts afresh there; otherwise a true "IsMe" would carry over to a
        // next controller that lacks the member.
        if (++m_depth == 1)
            m_rootIsObject = true;
        else if (inController())
            m_controller = {};
        return true;
    }
    bool EndObject(rapidjson::SizeType)
    {
        // The decision waits for the closing brace because "Description" may come before or after
        // "IsMe". It must also precede the decrement, as inController() needs depth 3.
        if (inController() && m_controller.IsMe && !m_localFound) {
            m_localFound = true;
            m_localDescription = m_controller.Description;
        }
        --m_depth;
        return true;
    }
    bool StartArray()
    {
        ++m_depth;
        // For {"Controllers":[{...}]} the array opens at depth 2 while m_topMember still holds the
        // name read at depth 1. An object in the array's place leaves the flag false, so nothing
        // in it counts as a controller.
        if (m_depth == 2 && m_topMember == TopMember::Controllers)
            m_inControllers = true;
        return true;
    }
    bool EndArray(rapidjson::SizeType)
    {
        if (m_depth == 2)
            m_inControllers = false;
        --m_depth;
        return true;
    }
    bool Key(const char* name, rapidjson::SizeType length, bool)
    {
        if (m_depth == 1) {
            m_topMember = isMember(name, length, "UId")           ? TopMember::UId
                          : isMember(name, length, "Controllers") ? TopMember::Controllers
                                                                  : TopMember::Other;
        } else if (inController()) {
            m_controllerMember = isMember(name, length, "IsMe")          ? ControllerMember::IsMe
                                 : isMember(name, length, "Description") ? ControllerMember::Description
                                                                         : ControllerMember::Other;
        }
        return true;
    }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        if (atTop(TopMember::UId)) {
            m_uid = QString::fromUtf8(text, qsizetype(length)).trimmed();
        } else if (atController(ControllerMember::Description)) {
            m_controller.Description = QString::fromUtf8(text, qsizetype(length));
        } else if (atController(ControllerMember::IsMe)) {
            // "IsMe" may be given as text: " True " counts as true, "1" or "yes" as false.
            m_controller.IsMe = QLatin1String(text, qsizetype(length)).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        }
        return true;
    }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        // Numbers arrive here as text because of the parse flag in FromJson. 1 or -1 gives true
        // and 0 gives false; toLongLong() fails on 1.5 or on a number too large for 64 bits, which
        // also gives false.
        if (atController(ControllerMember::IsMe)) {
            bool whole = false;
            const qint64 value = QByteArray(text, qsizetype(length)).toLongLong(&whole);
            m_controller.IsMe = whole && value != 0;
        }
        return true;
    }
    bool Bool(bool value)
    {
        if (atController(ControllerMember::IsMe))
            m_controller.IsMe = value;
        return true;
    }
    bool Null()
    {
        // A null undoes an earlier value of the same member; for "IsMe" it changes nothing.
        if (atTop(TopMember::UId))
            m_uid.reset();
        else if (atController(ControllerMember::Description))
            m_controller.Description.reset();
        return true;
    }

    /// None when the record's identifier is no GUID.
    std::optional<SystemFolderSummary> Summary() const
    {
        if (!m_rootIsObject)
            return std::nullopt;
        SystemFolderSummary summary;
        summary.Name = m_localDescription && !m_localDescription->isEmpty() ? *m_localDescription
                                                                            : QString::fromLatin1(InMemoryMorvContext::NewControllerName);
        if (m_uid) {
            const QUuid id = QUuid::fromString(*m_uid);
            // fromString() answers a null QUuid for text it cannot parse, so a null GUID that was
            // really written has to be told apart by its text: it is kept as the identifier, while
            // "abc" leaves no summary at all.
            if (id.isNull() && *m_uid != QLatin1String("00000000-0000-0000-0000-000000000000"))
                return std::nullopt;
            summary.RecordId = id;
        }
        return summary;
    }

private:
    enum class TopMember { Other, UId, Controllers };
    enum class ControllerMember { Other, IsMe, Description };
    struct Controller {
        bool IsMe = false;
        std::optional<QString> Description;
    };

    // A value of the record itself, of the member named.
    bool atTop(TopMember member) const { return m_depth == 1 && m_topMember == member; }
    // Inside one controller of "Controllers" (the record, the list, the controller).
    bool inController() const { return m_inControllers && m_depth == 3; }
    bool atController(ControllerMember member) const { return inController() && m_controllerMember == member; }

    int m_depth = 0;
    bool m_rootIsObject = false;
    TopMember m_topMember = TopMember::Other;
    bool m_inControllers = false;
    ControllerMember m_controllerMember = ControllerMember::Other;
    Controller m_controller;
    // Kept apart from the description: an own controller without one still ends the search, and
    // the name then falls back to the default.
    bool m_localFound = false;
    std::optional<QString> m_localDescription;
    std::optional<QString> m_uid;
};

} // namespace

std::optional<SystemFolderSummary> SystemFolderSummary::FromJson(QByteArray text)
{
    const QByteArray trimmed = text.trimmed();
    // The default record, whose own controller bears the name.
    if (trimmed.isEmpty() || trimmed == "null")
        return SystemFolderSummary{*StoredSystem::DefaultRecord().Controllers->first().Description, std::nullopt};
    // Parsed in place (data() makes the bytes this call's own), numbers left as text: nothing but
    // the few members looked for is converted.
    rapidjson::InsituStringStream stream(text.data());
    SummaryHandler handler;
    rapidjson::Reader reader;
    // The stream ends at the first zero byte, so the parser could accept a text that goes on after
    // an embedded one; comparing Tell() with the size refuses it.
    if (!reader.Parse<rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag>(stream, handler)
        || stream.Tell() != size_t(text.size()))
        return std::nullopt;
    return handler.Summary();
}

std::optional<SystemFolderSummary> SystemFolderSummary::Read(const SystemFolder& folder)
{
    try {
        std::optional<QByteArray> bytes = folder.Read({QString::fromLatin1(StoredSystem::ConfigurationFile)});
        return FromJson(bytes ? std::move(*bytes) : QByteArray());
    } catch (const StorageError&) {
        return std::nullopt;
    }
}

} // namespace Repositories
