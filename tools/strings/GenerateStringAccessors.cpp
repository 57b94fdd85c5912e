// Build-time generator of the string catalogue's accessors.
//
//   GenerateStringAccessors <neutral table .json> <output folder>
//
// Reads the neutral table (a flat JSON object key -> text) and writes into <output folder>:
//   ApplicationStringsAccessors.h    one static accessor declaration per key, included inside
//                                    the declaration of Types::ApplicationStrings;
//   ApplicationStringsAccessors.cpp  the accessor definitions and the key list of StringKeys;
//   ApplicationStringsAccessorList.inc  one initializer {u"Key", &ApplicationStrings::Key} per key,
//                                    for code that walks every accessor (the tests).
// Accessor i reads text i, where i is the key's position in the neutral table. A file is only
// rewritten when its content changes, so an unchanged table does not rebuild its users.
//
// Fails (exit code 1, message on stderr) when the table is not such an object, or when a key is
// not a C++ identifier, occurs twice, or collides with a keyword or a member of the class.

#include <rapidjson/error/en.h>
#include <rapidjson/filereadstream.h>
#include <rapidjson/reader.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Collects the member names of one flat object whose values are all strings.
class KeyCollector : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, KeyCollector>
{
public:
    std::vector<std::string> keys;
    std::string problem;

    bool StartObject()
    {
        if (depth_++ == 0) {
            return true;
        }
        return fail("member `" + lastKey_ + "` is an object, not a text");
    }
    bool EndObject(rapidjson::SizeType) { --depth_; return true; }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        lastKey_.assign(text, length);
        keys.push_back(lastKey_);
        return true;
    }
    bool String(const char*, rapidjson::SizeType, bool)
    {
        return depth_ == 1 || fail("the table is not a JSON object");
    }
    // Every other kind of value is refused.
    bool Default()
    {
        return fail(depth_ == 0 ? std::string("the table is not a JSON object")
                                : "member `" + lastKey_ + "` is not a text");
    }

private:
    bool fail(std::string message)
    {
        problem = std::move(message);
        return false;
    }

    int depth_ = 0;
    std::string lastKey_;
};

bool isIdentifier(const std::string& key)
{
    if (key.empty() || !((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= 'a' && key[0] <= 'z'))) {
        return false;
    }
    for (char c : key) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

const std::set<std::string>& reservedNames()
{
    static const std::set<std::string> names = {
        // C++ keywords and alternative tokens, and the keywords Qt defines as macros.
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
        "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
        "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
        "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
        "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
        "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
        "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register",
        "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
        "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
        "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
        "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
        "signals", "slots", "emit", "foreach", "forever",
        // Members of Types::ApplicationStrings written by hand.
        "ApplicationStrings", "GetString", "SetCulture", "ResetCulture", "Culture", "ResourceManager",
        "KeyCount", "accessorText",
    };
    return names;
}

void writeIfChanged(const std::string& path, const std::string& content)
{
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
        std::ostringstream current;
        current << existing.rdbuf();
        if (current.str() == content) {
            return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: GenerateStringAccessors <neutral table .json> <output folder>\n";
        return 1;
    }
    const std::string tablePath = argv[1];
    const std::string outputDir = argv[2];

    std::FILE* file = std::fopen(tablePath.c_str(), "rb");
    if (!file) {
        std::cerr << tablePath << ": cannot open the neutral string table\n";
        return 1;
    }
    char buffer[65536];
    rapidjson::FileReadStream stream(file, buffer, sizeof buffer);
    KeyCollector collector;
    rapidjson::Reader reader;
    const rapidjson::ParseResult parsed =
        reader.Parse<rapidjson::kParseValidateEncodingFlag>(stream, collector);
    std::fclose(file);
    if (!parsed) {
        std::cerr << tablePath << ": offset " << parsed.Offset() << ": "
                  << (collector.problem.empty() ? rapidjson::GetParseError_En(parsed.Code())
                                                : collector.problem.c_str())
                  << "\n";
        return 1;
    }
    if (collector.keys.empty()) {
        std::cerr << tablePath << ": the neutral table holds no key\n";
        return 1;
    }

    std::set<std::string> seen;
    for (const std::string& key : collector.keys) {
        if (!isIdentifier(key)) {
            std::cerr << tablePath << ": key `" << key << "` is not an identifier of letters, digits and underscores starting with a letter\n";
            return 1;
        }
        if (reservedNames().count(key) != 0) {
            std::cerr << tablePath << ": key `" << key << "` collides with a C++ keyword or a member of ApplicationStrings\n";
            return 1;
        }
        if (!seen.insert(key).second) {
            std::cerr << tablePath << ": key `" << key << "` occurs twice\n";
            return 1;
        }
    }

    const std::string banner = "// Generated from ApplicationStrings.json at build time; do not edit.\n";
    std::ostringstream header;
    header << banner
           << "// Included inside the declaration of Types::ApplicationStrings: one accessor per key.\n"
           << "static constexpr int KeyCount = " << collector.keys.size() << ";\n";
    for (const std::string& key : collector.keys) {
        header << "static QString " << key << "();\n";
    }

    std::ostringstream source;
    source << banner << "#include \"strings/ApplicationStrings.h\"\n"
           << "#include \"strings/StringKeys.h\"\n\n#include <iterator>\n\n"
           << "namespace Types {\n\nnamespace {\nconstexpr QStringView keyNames[] = {\n";
    for (const std::string& key : collector.keys) {
        source << "    u\"" << key << "\",\n";
    }
    source << "};\n} // namespace\n\n"
           << "static_assert(std::size(keyNames) == ApplicationStrings::KeyCount);\n\n"
           << "std::span<const QStringView> StringKeys::All() { return keyNames; }\n\n";
    for (std::size_t i = 0; i < collector.keys.size(); ++i) {
        source << "QString ApplicationStrings::" << collector.keys[i] << "() { return accessorText(" << i << "); }\n";
    }
    source << "\n} // namespace Types\n";

    std::ostringstream list;
    list << banner << "// One initializer {key, accessor} per key, in table order.\n";
    for (const std::string& key : collector.keys) {
        list << "{u\"" << key << "\", &Types::ApplicationStrings::" << key << "},\n";
    }

    try {
        writeIfChanged(outputDir + "/ApplicationStringsAccessorList.inc", list.str());
        writeIfChanged(outputDir + "/ApplicationStringsAccessors.h", header.str());
        writeIfChanged(outputDir + "/ApplicationStringsAccessors.cpp", source.str());
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
