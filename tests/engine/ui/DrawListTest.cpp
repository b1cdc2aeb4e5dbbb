/*
 * Builds small UI scenes and checks the flat list of draw items made from them: its order, its
 * mask brackets, the values each item carries, its digest and the reuse of its text buffers. Order
 * tests turn the list into short strings through Summary, so a whole scene is compared at once.
 * Other tests read the items directly, either from a list they build themselves or from the
 * current one after a frame. Two tests look at the image alone, at its size and its fill amount.
 */
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

class DrawListTest : public UiScene {
 protected:
  // The object and its sprite share the name, which is how Summary's lines lead back to the
  // picture.
  Image* Picture(const std::string& name, Transform* parent, float x = 0, float y = 0, float w = 100, float h = 100) {
    Image* image = Box(name, parent, x, y, w, h)->gameObject()->AddComponent<Image>();
    image->SetSprite(TestSprite(name, 10, 10));
    return image;
  }

  // Each item as its kind and its sprite's name: "Image:A", "MaskBegin:M1", "Text:hello".
  static std::vector<std::string> Summary() {
    // A fresh list on each call, so a summary shows the scene as it is now.
    DrawList list;
    BuildDrawList(list);
    std::vector<std::string> out;
    for (auto& item : list.items) {
      switch (item.kind) {
        case DrawKind::Image: out.push_back("Image:" + item.sprite->name); break;
        case DrawKind::Text: out.push_back("Text:" + item.text); break;
        case DrawKind::MaskBegin:
          // The depth makes nesting visible: the outermost mask has depth 1 and one inside it has
          // 2, and the end carries the depth of its begin.
          out.push_back("MaskBegin" + std::to_string(item.maskDepth) + ":" + item.sprite->name);
          break;
        case DrawKind::MaskEnd: out.push_back("MaskEnd" + std::to_string(item.maskDepth)); break;
      }
    }
    return out;
  }
};

TEST_F(DrawListTest, CanvasesBySortOrderThenHierarchyOrder) {
  // The canvas to be drawn last is made first, so order of creation alone would give the wrong
  // result.
  Canvas* front = MakeCanvas("Front", 1);
  Canvas* back = MakeCanvas("Back", 0);
  Picture("F", front->transform());
  Image* b1 = Picture("B1", back->transform());
  Picture("B2", back->transform());
  Image* hidden = Picture("Hidden", back->transform());
  hidden->gameObject()->SetActive(false);
  Picture("Disabled", back->transform())->SetEnabled(false);
  EXPECT_EQ(Summary(), (std::vector<std::string>{"Image:B1", "Image:B2", "Image:F"}));

  b1->gameObject()->SetAsLastSibling();
  // Lifts Back above Front, whose order is 1. B1 also moved behind B2 among its siblings, so both
  // kinds of order change in one list.
  back->SetSortingOrder(2);
  EXPECT_EQ(Summary(), (std::vector<std::string>{"Image:F", "Image:B2", "Image:B1"}));
}

TEST_F(DrawListTest, NestedCanvasDrawsInlineUnlessItOverridesSorting) {
  Canvas* back = MakeCanvas("Back", 0);
  Canvas* front = MakeCanvas("Front", 1);
  Picture("F", front->transform());
  GameObject* popup = Box("Popup", back->transform(), 0, 0, 100, 100)->gameObject();
  Canvas* nested = popup->AddComponent<Canvas>();
  // Has no effect on a nested canvas until it overrides sorting: P stays at its place in the
  // hierarchy, before B. With the override, order 5 puts it after Front.
  nested->SetSortingOrder(5);
  Picture("P", popup->transform());
  Picture("B", back->transform());
  EXPECT_EQ(Summary(), (std::vector<std::string>{"Image:P", "Image:B", "Image:F"}));

  nested->SetOverrideSorting(true);
  EXPECT_EQ(Summary(), (std::vector<std::string>{"Image:B", "Image:F", "Image:P"}));
}

TEST_F(DrawListTest, MasksWrapTheirChildrenAndNest) {
  Canvas* canvas = MakeCanvas();
  Image* outer = Picture("M1", canvas->transform());
  outer->gameObject()->AddComponent<Mask>();
  Picture("A", outer->transform());
  Image* inner = Picture("M2", outer->transform());
  // The hidden graphic drops only the item Image:M2; the mask itself still begins and ends around
  // B.
  inner->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  Picture("B", inner->transform());
  Picture("C", canvas->transform());
  EXPECT_EQ(Summary(), (std::vector<std::string>{"MaskBegin1:M1", "Image:M1", "Image:A", "MaskBegin2:M2", "Image:B",
                                                 "MaskEnd2", "MaskEnd1", "Image:C"}));

  // A mask whose image is switched off clips nothing.
  inner->SetEnabled(false);
  EXPECT_EQ(Summary(),
            (std::vector<std::string>{"MaskBegin1:M1", "Image:M1", "Image:A", "Image:B", "MaskEnd1", "Image:C"}));
}

TEST_F(DrawListTest, ItemsCarryWorldCornersAndImageSettings) {
  Canvas* canvas = MakeCanvas();
  RectTransform* full = Box("Full", canvas->transform(), 0, 0, 0, 0);
  // Anchors at opposite corners with no extra size stretch the image over the whole canvas.
  full->SetAnchors({0, 0}, {1, 1});
  Image* image = full->gameObject()->AddComponent<Image>();
  image->SetColor({1, 0, 0, 0.5f});
  image->SetMaterial(Material::Grey());
  image->SetType(ImageType::Filled);
  image->SetFillAmount(0.25f);

  Image* sliced = Picture("Panel", canvas->transform());
  sliced->SetSprite(TestSprite("Panel", 60, 60, 20));
  sliced->SetType(ImageType::Sliced);

  Text* text = Box("Label", canvas->transform(), 0, 0, 300, 80)->gameObject()->AddComponent<Text>();
  text->SetText("Level 12");
  text->SetFontSize(48);
  text->SetAlignment(TextAnchor::MiddleCenter);

  Frame();
  const DrawList& list = CurrentDrawList();
  ASSERT_EQ(list.items.size(), 3u);
  const DrawItem& a = list.items[0];
  // The view is 10 world units high for 1920 canvas units, so half of the 1080 wide canvas is 5 *
  // 1080 / 1920 = 2.8125.
  float halfWidth = 5.0f * 1080 / 1920;
  // Corners run from bottom left to top left, top right and bottom right.
  const Vector2 corners[4] = {{-halfWidth, -5}, {-halfWidth, 5}, {halfWidth, 5}, {halfWidth, -5}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(a.corners[i].x, corners[i].x, 1e-4f);
    EXPECT_NEAR(a.corners[i].y, corners[i].y, 1e-4f);
  }
  // An image without a sprite is still drawn, as a plain area in its colour.
  EXPECT_EQ(a.sprite, nullptr);
  EXPECT_EQ(a.color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(a.material, DrawMaterial::Grey);
  EXPECT_FLOAT_EQ(a.fillAmount, 0.25f);

  EXPECT_TRUE(list.items[1].sliced);
  // Sizes given in canvas units reach the list in world units, at 10 / 1920 per unit. The font
  // size below follows the same rule: 48 * 10 / 1920 = 0.25.
  EXPECT_NEAR(list.items[1].borderScale, 10.0f / 1920, 1e-7f);
  EXPECT_FLOAT_EQ(list.items[1].fillAmount, 1);

  EXPECT_EQ(list.items[2].kind, DrawKind::Text);
  EXPECT_NEAR(list.items[2].fontSize, 48 * 10.0f / 1920, 1e-6f);
  EXPECT_EQ(list.items[2].align, TextAnchor::MiddleCenter);
}

TEST_F(DrawListTest, NativeSizeAndPreserveAspect) {
  Canvas* canvas = MakeCanvas();
  RectTransform* rt = Box("Coin", canvas->transform(), 100, 100, 10, 10);
  // Spreads the anchors, so that the size offset is no longer the size. SetNativeSize has to bring
  // them together again for 64 × 32 to hold.
  rt->SetAnchorMax({1, 1});
  Image* image = rt->gameObject()->AddComponent<Image>();
  image->SetSprite(TestSprite("coin", 64, 32));
  image->SetNativeSize();
  EXPECT_EQ(rt->sizeDelta(), (Vector2{64, 32}));
  EXPECT_EQ(rt->anchorMax(), rt->anchorMin());

  // A 2:1 sprite in a 200 × 200 box keeps its shape, centred by the pivot.
  rt->SetSizeDelta({200, 200});
  rt->SetPivot({0.5f, 0.5f});
  image->SetPreserveAspect(true);
  Rect drawn = image->DrawnRect(rt->rect());
  EXPECT_NEAR(drawn.width, 200, 1e-4f);
  EXPECT_NEAR(drawn.height, 100, 1e-4f);
  // The box reaches from -100 to 100 around its centred pivot; the drawn height of 100 leaves 50
  // free below and above.
  EXPECT_NEAR(drawn.y, -50, 1e-4f);
}

TEST_F(DrawListTest, FillAmountIsClamped) {
  Image* image = MakeCanvas()->gameObject()->AddComponent<Image>();
  // NaN fails every comparison and would slip through a plain clamp, yet it has to come out as 0.
  const std::pair<float, float> cases[] = {{-1, 0}, {0.4f, 0.4f}, {3, 1}, {std::nanf(""), 0}};
  for (auto [in, out] : cases) {
    image->SetFillAmount(in);
    EXPECT_FLOAT_EQ(image->fillAmount(), out);
  }
}

// The window's backdrop set by the game rides on every list built after, and a list that differs
// from the last drawn one only in its backdrop is told apart (so a theme change is drawn).
TEST_F(DrawListTest, TheBackdropRidesOnTheListAndItsDigest) {
  Picture("A", MakeCanvas()->transform());
  const Sprite *night = TestSprite("night", 9, 16), *dawn = TestSprite("dawn", 9, 16);
  auto built = [] {
    DrawList list;
    BuildDrawList(list);
    return list;
  };
  const std::uint64_t plain = built().digest();
  SetBackdrop({night, Color::white()});
  const DrawList withNight = built();
  EXPECT_EQ(withNight.backdrop.sprite, night);
  SetBackdrop({dawn, Color::white()});
  const std::uint64_t withDawn = built().digest();
  // Same sprite with another tint: the colour alone must change the digest too.
  SetBackdrop({dawn, {0.5f, 0.5f, 0.5f, 1}});
  const std::uint64_t dimmed = built().digest();
  EXPECT_NE(plain, withNight.digest());
  EXPECT_NE(withNight.digest(), withDawn);
  EXPECT_NE(withDawn, dimmed);
  // Without a backdrop the digest is the first one again, so it depends on content and not on how
  // often lists were built.
  SetBackdrop({});
  EXPECT_EQ(built().digest(), plain);
}

// A frame that draws the last one's texts writes them into the same buffers, whatever the length;
// a text that changed or is new still comes out as it reads.
TEST_F(DrawListTest, TextsOfTheLastFrameReuseTheirBuffers) {
  Canvas* canvas = MakeCanvas();
  // Both lines are too long for a string's inner storage, so data() points to an allocated buffer
  // and equal pointers mean that it was kept.
  const std::string lines[] = {"A text too long to sit inside the string itself", "Another long line of text, longer"};
  Text* texts[2];
  for (int i = 0; i < 2; ++i) {
    texts[i] = Box("Text" + std::to_string(i), canvas->transform(), 0, 100.0f * i, 300, 80)
                   ->gameObject()
                   ->AddComponent<Text>();
    texts[i]->SetText(lines[i]);
  }
  DrawList list;
  BuildDrawList(list);
  ASSERT_EQ(list.items.size(), 2u);
  const char* buffers[2] = {list.items[0].text.data(), list.items[1].text.data()};
  // Must be the same list object, since its old items hold the buffers to be reused.
  BuildDrawList(list);
  EXPECT_EQ(list.items[0].text.data(), buffers[0]);
  EXPECT_EQ(list.items[1].text.data(), buffers[1]);
  EXPECT_EQ(list.items[0].text, lines[0]);

  // The shorter text and the added item must not pick up remains of the earlier, longer texts.
  texts[1]->SetText("short");
  Text* added = Box("Added", canvas->transform(), 0, 300, 300, 80)->gameObject()->AddComponent<Text>();
  added->SetText("A third text, as long as the others are");
  BuildDrawList(list);
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[0].text, lines[0]);
  EXPECT_EQ(list.items[1].text, "short");
  EXPECT_EQ(list.items[2].text, "A third text, as long as the others are");
}

}  // namespace
}  // namespace uitest
