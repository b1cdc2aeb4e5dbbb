/*
 * Checks how scenes replace each other and how prefabs are built, using recorders whose logged
 * lifecycle calls show the order of events. Scenes and prefabs are registered as builder functions
 * under a name, and loading or instantiating runs the builder. TakeCalls() hands over the log and
 * empties it, so each comparison covers only what happened since the last one.
 */
#include "engine/core/SceneManager.h"

#include "Fixture.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;
using Calls = std::vector<std::string>;

namespace {
void RegisterTwoScenes() {
  SceneManager::RegisterScene("One", [] {
    auto* r = GameObject::Create("one")->AddComponent<Recorder>();
    r->tag = "one";
  });
  SceneManager::RegisterScene("Two", [] {
    auto* r = GameObject::Create("two")->AddComponent<Recorder>();
    r->tag = "two";
  });
}
}  // namespace

TEST_F(EngineTest, BackgroundLoadIsNotDoneOnTheFrameOfTheRequest) {
  RegisterTwoScenes();
  ASSERT_TRUE(SceneManager::LoadScene("One"));
  GameObject* kept = GameObject::Create("kept");
  Object::DontDestroyOnLoad(kept);
  // A Ref turns false once its object is destroyed, so it can be tested after the load where a raw
  // pointer would dangle.
  Ref<GameObject> one(FindObjectOfType<Recorder>()->gameObject());

  // A behaviour that requests the load during Update and looks at it the same frame.
  struct Loader : Behaviour {
    std::shared_ptr<AsyncOperation> op;
    bool doneSameFrame = true;
    void Update() override {
      // Requests the load once; without this check the loader, which survives the load, would ask
      // for the scene again in each later frame.
      if (op) return;
      op = SceneManager::LoadSceneAsync("Two");
      doneSameFrame = op->isDone();
    }
  };
  auto* loader = kept->AddComponent<Loader>();
  TakeCalls();
  Frame();
  ASSERT_TRUE(loader->op);
  EXPECT_FALSE(loader->doneSameFrame);
  EXPECT_TRUE(loader->op->isDone()) << "made current at the end of the request frame";
  EXPECT_EQ(SceneManager::activeSceneName(), "Two");
  EXPECT_FALSE(one) << "the old scene's objects are gone";
  EXPECT_TRUE(Ref<GameObject>(kept)) << "objects kept across loads survive";
  // The old scene still gets its Start and Update in the frame of the request and is torn down at
  // its end. The new objects wake in that same frame, but their Start waits for the next one.
  EXPECT_EQ(TakeCalls(),
            (Calls{"one.Start", "one.Update", "one.OnDisable", "one.OnDestroy", "two.Awake", "two.OnEnable"}));
  Frame();
  EXPECT_EQ(TakeCalls(), (Calls{"two.Start", "two.Update"}));
}

TEST_F(EngineTest, UnknownScenesAndTemplatesAreRefusedQuietly) {
  EXPECT_FALSE(SceneManager::LoadScene("Nope"));
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nope"), nullptr);
  EXPECT_EQ(Prefab::Instantiate("Prefabs/Nope"), nullptr);
}

TEST_F(EngineTest, TemplateCopiesAreBuiltAfreshUnderTheirParent) {
  Prefab::Register("Prefabs/Thing", [](Transform* parent) {
    GameObject* root = GameObject::Create("Thing", parent);
    GameObject::Create("Part", root->transform());
    root->AddComponent<Recorder>()->tag = "thing";
    return root;
  });
  GameObject* holder = GameObject::Create("holder");
  GameObject* a = Prefab::Instantiate("Prefabs/Thing", holder->transform());
  GameObject* b = Prefab::Instantiate(PrefabRef{"Prefabs/Thing"}, holder->transform());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  // Both ways of naming the prefab, by path and by PrefabRef, put a separate copy under the
  // holder.
  EXPECT_EQ(holder->children().size(), 2u);
  EXPECT_EQ(a->children().size(), 1u);
  // The builder ran once per copy, giving two pairs of calls. No frame has run, so there is no
  // Start.
  EXPECT_EQ(TakeCalls(), (Calls{"thing.Awake", "thing.OnEnable", "thing.Awake", "thing.OnEnable"}));
}
