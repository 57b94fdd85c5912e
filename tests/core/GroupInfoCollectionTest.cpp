/*
 * Checks that a group's key lives apart from its observable items: it starts invalid, and setting
 * it raises no list change.
 */
#include "core/GroupInfoCollection.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(GroupInfoCollection, KeepsItsKeyBesideObservableItems)
{
    Types::GroupInfoCollection<QString> group;
    EXPECT_FALSE(group.Key().isValid());
    EXPECT_TRUE(group.GetEnumerator().isEmpty());

    int changes = 0;
    group.Subscribe(nullptr, [&](const GUI::ListChange<QString>& change) {
        if (change.Phase == GUI::ListChangePhase::After) {
            ++changes;
        }
    });
    group.Append(u"Zone 2"_s);
    group.Append(u"Zone 1"_s);
    group.Insert(1, u"Zone 3"_s);
    group.SetKey(u"Amplifiers"_s);
    // Two appends and one insert make 3; SetKey adds none. Inserting at 1 puts Zone 3 between the
    // others.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(group.Key().toString(), u"Amplifiers"_s);
    EXPECT_EQ(group.GetEnumerator(), (QList<QString>{u"Zone 2"_s, u"Zone 3"_s, u"Zone 1"_s}));
}

} // namespace
