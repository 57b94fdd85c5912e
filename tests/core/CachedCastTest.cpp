// A remembered cast answers as dynamic_cast does: for each object, and for an object whose
// dynamic type is still one of its bases while it is built. A cast remembered by type answers as
// dynamic_cast does for whole objects of many types, through virtual bases and from either of two
// subobjects of the same class.
#include "core/CachedCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

// Interfaces reached through virtual bases at offsets that differ between the kinds.
struct Face {
    virtual ~Face() = default;
};
struct Parser {
    virtual ~Parser() = default;
};
struct Padding {
    virtual ~Padding() = default;
    long pad[3] = {};
};
template <int N>
struct Kind : virtual Face, Padding, virtual Parser {
    long own[N] = {};
};
struct NoParser : virtual Face {};
// Two Face subobjects, one on each side; only the left side is a Parser.
struct Left : Face, Parser {};
struct Right : Face {};
struct Twice : Left, Right {};

TEST(TypeCast, AnswersAsDynamicCastForWholeObjectsOfManyTypes)
{
    std::vector<std::shared_ptr<Face>> objects;
    // More kinds than it remembers at once, twice over, so that answers are dropped and made again.
    for (int round = 0; round < 2; ++round) {
        objects.push_back(std::make_shared<Kind<1>>());
        objects.push_back(std::make_shared<NoParser>());
        objects.push_back(std::make_shared<Kind<2>>());
        objects.push_back(std::make_shared<Kind<3>>());
        objects.push_back(std::make_shared<Kind<4>>());
        objects.push_back(std::make_shared<NoParser>());
        objects.push_back(std::make_shared<Kind<5>>());
        objects.push_back(std::make_shared<Kind<6>>());
        objects.push_back(std::make_shared<Kind<7>>());
        objects.push_back(std::make_shared<Kind<8>>());
        objects.push_back(std::make_shared<Kind<9>>());
    }
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            Face* face = objects[i].get();
            EXPECT_EQ(GUI::TypeCast<Parser>(face), dynamic_cast<Parser*>(face)) << "object " << i << ", pass " << pass;
            EXPECT_EQ(GUI::TypeCast<Padding>(face), dynamic_cast<Padding*>(face)) << "object " << i << ", pass " << pass;
            const Face* constant = face;
            EXPECT_EQ(GUI::TypeCast<const Parser>(constant), dynamic_cast<const Parser*>(constant));
            EXPECT_EQ(GUI::TypePointerCast<Parser>(objects[i]).get(), dynamic_cast<Parser*>(face));
        }
    }
    EXPECT_EQ(GUI::TypeCast<Parser>(static_cast<Face*>(nullptr)), nullptr);
}

TEST(TypeCast, TellsTwoSubobjectsOfTheSameClassApart)
{
    Twice twice;
    Face* left = static_cast<Left*>(&twice);
    Face* right = static_cast<Right*>(&twice);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(GUI::TypeCast<Parser>(left), dynamic_cast<Parser*>(left));
        EXPECT_EQ(GUI::TypeCast<Parser>(right), dynamic_cast<Parser*>(right));
        EXPECT_EQ(GUI::TypeCast<Right>(left), dynamic_cast<Right*>(left));
        EXPECT_EQ(GUI::TypeCast<Left>(right), dynamic_cast<Left*>(right));
    }
    EXPECT_NE(GUI::TypeCast<Parser>(left), nullptr);
}

} // namespace
