/*
 * Checks how local and world placement are derived from each other along the parent chain, and how
 * children are attached and ordered. Expected positions are worked out by hand.
 */
#include "engine/core/Transform.h"

#include "Fixture.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
// Rotation brings rounding errors, so each component is compared with a tolerance.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(EngineTest, WorldPlacementComposesParentTranslationRotationAndScale) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalRotationZ(90);  // counter-clockwise
  parent->transform()->SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("child", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});
  // Scale comes first, then rotation, then translation: (1, 0) becomes (2, 0), turns to (0, 2) and
  // moves to (10, 2).
  ExpectNear(child->transform()->position(), {10, 2, 0});
  EXPECT_NEAR(child->transform()->worldRotationZ(), 90, 1e-4f);
  ExpectNear(child->transform()->lossyScale(), {2, 2, 1});

  child->transform()->SetPosition({8, 0, 0});
  // The same steps undone in reverse: (8, 0) less (10, 0) is (-2, 0), turned back by 90 degrees it
  // is (0, 2), and halved (0, 1).
  ExpectNear(child->transform()->localPosition(), {0, 1, 0});
  ExpectNear(parent->transform()->InverseTransformPoint({10, 2, 0}), {1, 0, 0});
}

TEST_F(EngineTest, ReparentingKeepsWorldPlacementOnlyWhenAsked) {
  GameObject* a = GameObject::Create("a");
  a->transform()->SetLocalPosition({5, 5, 0});
  a->transform()->SetLocalRotationZ(30);
  GameObject* b = GameObject::Create("b");
  b->transform()->SetLocalPosition({1, 2, 0});
  b->transform()->SetLocalRotationZ(10);

  // With true the local values are recomputed, so b stays where it was in the world; with false,
  // below, the local values stay and the world placement changes.
  b->transform()->SetParent(a->transform(), true);
  ExpectNear(b->transform()->position(), {1, 2, 0});
  EXPECT_NEAR(b->transform()->worldRotationZ(), 10, 1e-4f);

  GameObject* c = GameObject::Create("c");
  c->transform()->SetLocalPosition({1, 0, 0});
  c->transform()->SetParent(a->transform(), false);
  ExpectNear(c->transform()->localPosition(), {1, 0, 0});
  EXPECT_EQ(c->parent(), a);

  // c is already a child of a, so a would become its own ancestor; it stays a root instead.
  a->transform()->SetParent(c->transform());  // a cycle is refused
  EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(EngineTest, SiblingOrder) {
  GameObject* p = GameObject::Create("p");
  for (const char* n : {"x", "y", "z"}) GameObject::Create(n, p->transform());
  auto names = [&] {
    std::string s;
    for (auto& c : p->children()) s += c->name();
    return s;
  };
  EXPECT_EQ(names(), "xyz");
  p->transform()->GetChild(0)->SetAsLastSibling();
  EXPECT_EQ(names(), "yzx");
  p->transform()->GetChild(2)->SetAsFirstSibling();
  EXPECT_EQ(names(), "xyz");
  // The index is the position after the move: x leaves the front and ends up second, between y and
  // z.
  p->transform()->GetChild(0)->SetSiblingIndex(1);
  EXPECT_EQ(names(), "yxz");
  EXPECT_EQ(p->transform()->Find("z")->GetSiblingIndex(), 2);
  EXPECT_EQ(p->transform()->Find("w"), nullptr);
  EXPECT_EQ(p->transform()->GetChild(7), nullptr);
}
