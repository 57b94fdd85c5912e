// The base's equality of objects in the deletion list, and which properties a copy takes.
#include "BaseFixtures.h"

#include "core/ObjectHolders.h"
#include "support/TestViewModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using BaseFixtures::Branch;
using BaseFixtures::Node;
using BaseFixtures::Tag;

namespace {

// Configuration classes register their holders with their annotations; these fixtures have none.
const bool holdersRegistered = [] {
    // The call sits in an initialiser so that it runs during static initialisation, before the
    // first test needs the holders; the bool only gives it something to initialise.
    GUI::ObjectHolders::Register<Branch>();
    return true;
}();

// Tags with the same key print the same text, so the clean mark is what tells them apart: only the
// first one is marked clean before it is listed.
std::vector<std::string> shown(const GUI::ViewModelList& objects)
{
    std::vector<std::string> texts;
    for (const auto& object : objects)
        texts.push_back(object->DisplayString().toStdString() + (object->IsDirty() ? "" : " (clean)"));
    return texts;
}

TEST(QivViewModelBase, DeletionListHoldsEqualObjectsOnceByTheClassesOwnEquality)
{
    auto owner = TestSupport::TestViewModel::Create("owner");
    const auto first = std::make_shared<Tag>(1);
    const auto sameKey = std::make_shared<Tag>(1);
    const auto other = std::make_shared<Tag>(2);

    first->MarkClean();
    owner->AddDeletedObject(first);
    owner->AddDeletedObject(sameKey);
    EXPECT_EQ(shown(owner->MyDeletedObjects()), (std::vector<std::string>{"Tag 1 (clean)"})) << "equal by key: held already";
    // One call covers both kinds of duplicate: sameKey equals an object already listed, and the
    // last Tag(2) equals one added earlier in the same call. Of three objects only one is added.
    owner->AddDeletedObjects({sameKey, other, std::make_shared<Tag>(2)});
    EXPECT_EQ(shown(owner->MyDeletedObjects()), (std::vector<std::string>{"Tag 1 (clean)", "Tag 2"}));
    EXPECT_TRUE(owner->MyDeletedObjects().last() == other) << "the first of equal objects stays";

    // Without an equality of its own, an object equals only itself.
    const auto a = TestSupport::TestViewModel::Create("twin");
    const auto b = TestSupport::TestViewModel::Create("twin");
    owner->AddDeletedObjects({a, b, a});
    // Comparing the lists compares shared pointers, so this checks identity and order. The twins
    // share a name and both stay, while the second a is dropped.
    EXPECT_TRUE(owner->MyDeletedObjects() == (GUI::ViewModelList{first, other, a, b}));

    // An object taken back off the list, by identity or by its equality, may come back.
    EXPECT_TRUE(owner->RemoveDeletedObject(first));
    EXPECT_TRUE(owner->RemoveDeletedObject(a));
    owner->AddDeletedObjects({sameKey, a});
    // With first gone, key 1 is free again and sameKey is accepted. Returning objects go to the
    // end, not to their former places.
    EXPECT_TRUE(owner->MyDeletedObjects() == (GUI::ViewModelList{other, b, sameKey, a}));
    owner->MarkClean();
    owner->AddDeletedObjects({b, std::make_shared<Tag>(2)});
    // Both objects have an equal in the old list of four, so a list that had survived MarkClean
    // would still count four here.
    EXPECT_EQ(owner->MyDeletedObjects().size(), 2) << "a clean object holds nothing from before";
}

TEST(QivViewModelBase, DeepCopySkipsPropertiesTypedWithTheSourcesClassOrADerivedOne)
{
    const auto child = std::make_shared<Branch>();
    const auto label = std::make_shared<Tag>(5);
    const auto source = std::make_shared<Node>();
    source->SetName(QStringLiteral("root"));
    source->SetLabel(label);
    source->SetChild(child);
    source->SetOwner(child);
    // The plain pointer owns nothing; the local child keeps the object alive for as long as source
    // refers to it.
    source->SetSibling(child.get());

    const auto copy = source->DeepCopy<Node>([] { return std::make_shared<Node>(); });
    EXPECT_EQ(copy->Name().toStdString(), "root");
    // Shared pointers compare by address, so this proves the very same Tag is held, not one with
    // an equal key.
    EXPECT_TRUE(copy->Label() == label) << "an unrelated class is copied, shared";
    EXPECT_FALSE(copy->Child()) << "held by std::shared_ptr of a derived class";
    EXPECT_TRUE(copy->Owner().expired()) << "held by std::weak_ptr of a derived class";
    EXPECT_FALSE(copy->Sibling()) << "a plain pointer of a derived class";
}

} // namespace
