// A remembered cast answers as dynamic_cast does: for each object, and for an object whose
// dynamic type is still one of its bases while it is built.
#include "core/CachedCast.h"

#include <gtest/gtest.h>

namespace {

struct Base {
    virtual ~Base() = default;
};
struct Other {
    virtual ~Other() = default;
};
struct Both : Base, Other {};

// Asks while only its own part is built, as an owner that makes its children in its constructor.
struct Asking : Base {
    explicit Asking(GUI::CachedCast<Other>& cast) : whileBuilt(cast(static_cast<Base*>(this))) {}
    Other* whileBuilt;
};
struct BuiltOnAsking : Asking, Other {
    explicit BuiltOnAsking(GUI::CachedCast<Other>& cast) : Asking(cast) {}
};

TEST(CachedCast, AnswersAsDynamicCastForEachObject)
{
    GUI::CachedCast<Other> cast;
    Both both;
    Both another;
    Base plain;
    EXPECT_EQ(cast(static_cast<Base*>(nullptr)), nullptr);
    EXPECT_EQ(cast(static_cast<Base*>(&both)), static_cast<Other*>(&both));
    EXPECT_EQ(cast(static_cast<Base*>(&both)), static_cast<Other*>(&both)) << "asked again";
    EXPECT_EQ(cast(static_cast<Base*>(&another)), static_cast<Other*>(&another));
    EXPECT_EQ(cast(&plain), nullptr);
    EXPECT_EQ(cast(static_cast<Base*>(&both)), static_cast<Other*>(&both));
}

TEST(CachedCast, CastsAgainOnceTheObjectIsOfItsWholeType)
{
    GUI::CachedCast<Other> cast;
    BuiltOnAsking built(cast);
    EXPECT_EQ(built.whileBuilt, nullptr) << "while built, it is only what asks";
    EXPECT_EQ(cast(static_cast<Base*>(&built)), static_cast<Other*>(&built)) << "the same address, now of its whole type";
}

} // namespace
