// Stored forms of enumerations that have no meta-object: names, flag combinations, numbers.
#include "core/types/EnumTable.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Types::EnumTable;

// Two names that differ only in case, and a flag member that repeats the value of another.
const EnumTable& modes()
{
    static const EnumTable table{{{0, "None"}, {1, "Auto"}, {2, "AUTO"}, {4, "Fast"}, {4, "Quick"}, {8, "Loud"}},
                                 true,
                                 QStringLiteral("mode")};
    return table;
}

TEST(EnumTable, ParsesExactNamesBeforeAnyCaseAndOnlyAsAsked)
{
    struct Case {
        const char16_t* text;
        bool acceptNumbers;
        Qt::CaseSensitivity nameCase;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {u"AUTO", true, Qt::CaseInsensitive, 2}, // the exact name wins over an earlier one in any case
        {u"auto", true, Qt::CaseInsensitive, 1},
        {u"auto", true, Qt::CaseSensitive, std::nullopt},
        {u" Auto ,AUTO, loud ", true, Qt::CaseInsensitive, 11},
        {u" Auto ,AUTO, loud ", true, Qt::CaseSensitive, std::nullopt},
        {u"Auto, 16", true, Qt::CaseSensitive, 17},
        {u"Auto, 16", false, Qt::CaseSensitive, std::nullopt},
        {u"Auto,", true, Qt::CaseInsensitive, std::nullopt},
        {u"-3", true, Qt::CaseSensitive, -3},
        {u"4294967296", true, Qt::CaseSensitive, std::nullopt},
        {u"", true, Qt::CaseInsensitive, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modes().parse(QStringView(c.text), c.acceptNumbers, c.nameCase), c.expected)
            << QString::fromUtf16(c.text).toStdString() << " numbers " << c.acceptNumbers << " case " << c.nameCase;

    const QByteArray utf8 = QStringLiteral("quick, Lärm").toUtf8();
    EXPECT_EQ(modes().parseUtf8(utf8.constData(), 5), 4);
    EXPECT_EQ(modes().parseUtf8(utf8.constData(), utf8.size()), std::nullopt);
    EXPECT_EQ(modes().notAMember(u"Lärm"), QStringLiteral("'Lärm' is not a mode"));
}

TEST(EnumTable, NamesCombinationsWithTheFirstDeclaredOfEqualValues)
{
    EXPECT_EQ(modes().toString(4), "Fast");
    EXPECT_EQ(modes().toString(4 | 8 | 1), "Auto, Fast, Loud");
    EXPECT_EQ(modes().toString(0), "None");
    EXPECT_EQ(modes().toString(16 | 1), "17");
    EXPECT_EQ(modes().memberName(5), std::nullopt);
    EXPECT_EQ(modes().name(5), QByteArray("Auto, Fast"));
}

// Found by name through the table's index: many members, names that are prefixes of others or
// differ only in case, an empty name, and texts that are none of them.
TEST(EnumTable, FindsEachNameAndOnlyItsOwn)
{
    QList<EnumTable::Member> members{{-1, ""}, {7, "Zone"}, {8, "Zones"}, {9, "zone"}, {10, "Z"}};
    for (int i = 0; i < 60; ++i)
        members.append({100 + i, "Member" + QByteArray::number(i)});
    const EnumTable table{members, false, QStringLiteral("test")};
    struct Case {
        QString text;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {QStringLiteral("Zone"), 7},
        {QStringLiteral("Zones"), 8},
        {QStringLiteral("zone"), 9},       // its own, not the earlier one in another case
        {QStringLiteral("ZONE"), 7},       // in any case: the first declared
        {QStringLiteral("Zon"), std::nullopt}, // a prefix of a name
        {QStringLiteral("Zoned"), std::nullopt},
        {QStringLiteral("Z"), 10},
        {QStringLiteral("Zé"), std::nullopt},
        {QStringLiteral("Member0"), 100},
        {QStringLiteral("Member59"), 159},
        {QStringLiteral("Member6"), 106},
        {QStringLiteral("Member60"), std::nullopt},
        {QStringLiteral("member17"), 117},
        {QStringLiteral("Memberé"), std::nullopt},
        {QStringLiteral("42"), 42},
    };
    for (const Case& c : cases) {
        const QByteArray utf8 = c.text.toUtf8();
        EXPECT_EQ(table.parseUtf8(utf8.constData(), utf8.size()), c.expected) << c.text.toStdString() << " (UTF-8)";
        EXPECT_EQ(table.parse(c.text), c.expected) << c.text.toStdString();
    }
    EXPECT_EQ(table.parseUtf8("", 0), -1); // the empty name is a member's
    EXPECT_EQ(table.parse(u"zone", true, Qt::CaseSensitive), 9);
    EXPECT_EQ(table.parse(u"ZONE", true, Qt::CaseSensitive), std::nullopt);
}

} // namespace
