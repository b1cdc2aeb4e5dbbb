/*
 * Checks object lifetime and component lookup. A Ref finds its target by an id and not by address
 * alone, so it turns null once the target is destroyed. Destroy only marks an object, and the
 * tests run a Frame before they expect it gone. The lookup test builds a small tree with one
 * inactive branch to show which searches skip it.
 */
#include "engine/core/Object.h"

#include "Fixture.h"
#include "engine/core/World.h"

using namespace engine;
using enginetest::EngineTest;

TEST_F(EngineTest, HandleGoesStaleOnDestroyAndStaysDeadAfterSlotReuse) {
  GameObject* a = GameObject::Create("a");
  Ref<GameObject> ref(a);
  Ref<Transform> tref(a->transform());
  ASSERT_EQ(ref.get(), a);
  Object::Destroy(a);
  EXPECT_EQ(ref.get(), a) << "destroy takes effect at the end of the frame";
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref.destroyed());
  EXPECT_FALSE(tref) << "components die with their object";

  // The freed slot is reused at once; the old handle must not see the newcomer.
  GameObject* b = GameObject::Create("b");
  Ref<GameObject> fresh(b);
  EXPECT_EQ(fresh.get(), b);
  EXPECT_EQ(ref.get(), nullptr);
  // The ids differ even though the slot is the same, which is what keeps the old handle from
  // resolving to b.
  EXPECT_NE(ref.id(), fresh.id());
  EXPECT_EQ(Ref<GameObject>().get(), nullptr);
}

TEST_F(EngineTest, DestroyingAnObjectDestroysItsSubtreeAndDetachesIt) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root->transform());
  GameObject* grandchild = GameObject::Create("grandchild", child->transform());
  Ref<GameObject> g(grandchild);
  // Only the middle object is destroyed by name; the grandchild goes with it, and root loses its
  // entry for the child.
  Object::Destroy(child);
  Object::Destroy(child);  // twice is harmless
  Frame();
  EXPECT_FALSE(g);
  EXPECT_TRUE(root->children().empty());
}

TEST_F(EngineTest, ComponentLookups) {
  struct A : Behaviour {};
  struct B : Behaviour {};
  GameObject* root = GameObject::Create("root");
  GameObject* hidden = GameObject::Create("hidden", root->transform());
  hidden->SetActive(false);
  GameObject* shown = GameObject::Create("shown", root->transform());
  B* inHidden = hidden->AddComponent<B>();
  B* inShown = shown->AddComponent<B>();
  A* onRoot = root->AddComponent<A>();

  EXPECT_EQ(root->GetComponent<A>(), onRoot);
  EXPECT_EQ(root->GetComponent<B>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<B>(), inShown) << "inactive objects are skipped";
  // The hidden object was created first, so it comes first once inactive objects count.
  EXPECT_EQ(root->GetComponentInChildren<B>(true), inHidden) << "unless asked for";
  EXPECT_EQ(FindObjectOfType<B>(), inShown);
  // The search climbs from shown to its parent, where the A was added.
  EXPECT_EQ(shown->GetComponentInParent<A>(), onRoot);

  // Destroying a component leaves its object alive, so root can still be searched after the frame.
  Object::Destroy(onRoot);
  Frame();
  EXPECT_EQ(root->GetComponent<A>(), nullptr);
  Object::Destroy(root->transform());  // a transform goes only with its object
  Frame();
  EXPECT_NE(root->transform(), nullptr);
}
