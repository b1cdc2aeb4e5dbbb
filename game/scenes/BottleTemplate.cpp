/*
 * Builds the bottle prefab as a tree of UI nodes and hands the parts to the components that drive
 * them. The slot carries Bottle, its Button, ColourSymbols and StreamEnds; the body under it holds
 * what is seen. Siblings are created from back to front: masked liquid, glass, stream, then the
 * stream's ends. RegisterBottle makes the builder available under BOTTLE, and each instance gets
 * its own nodes and wiring.
 */
#include <string>

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SceneBuilder.h"
#include "game/aids/ColourSymbols.h"
#include "game/core/Bottle.h"
#include "game/core/StreamEnds.h"
#include "game/core/WaterEffect.h"
#include "game/scenes/Layout.h"
#include "game/scenes/Templates.h"

using engine::ui::SceneNode;
using namespace layout;

namespace {

// A liquid surface: two copies of the wave laid end to end and three bubbles, hidden until a pour.
WaterEffect* Surface(const SceneNode& parent, const std::string& name) {
  // Anchored to the top centre of the mask and inactive from the start; the caller keeps the
  // returned component, through which the surface is reached later.
  SceneNode effect = parent.Child(name).Anchor({0.5f, 1}).Size(kBottleWidth, kSurfaceHeight).Active(false);
  auto* surface = effect.Add<WaterEffect>();
  SceneNode wave1 = effect.Child("ImageWave1").Size(kBottleWidth, kSurfaceHeight);
  surface->ImageWave1 = wave1.Picture("Liquid/wave");
  SceneNode wave2 = effect.Child("ImageWave2").Size(kBottleWidth, kSurfaceHeight);
  surface->ImageWave2 = wave2.Picture("Liquid/wave");
  SceneNode bubbles = effect.Child("BubbleParrent").Stretch();
  surface->BubbleParrent = bubbles.rect();
  surface->ImageCircle1 = bubbles.Child("ImageCircle1").Pos(-30, -12).Size(14, 14).Picture("Liquid/bubble");
  surface->ImageCircle2 = bubbles.Child("ImageCircle2").Pos(8, -20).Size(10, 10).Picture("Liquid/bubble");
  surface->ImageCircle3 = bubbles.Child("ImageCircle3").Pos(34, -8).Size(12, 12).Picture("Liquid/bubble");
  return surface;
}

// One bottle slot: the body (mask with four bands and two surfaces, the glass, the stream) and the
// pour anchor; the glass is the tap target.
engine::GameObject* BuildBottle(engine::Transform* parent) {
  // The pivot is the top centre, so the slot's position is that of the bottle's mouth and its
  // height extends downward.
  SceneNode slot = SceneNode(engine::GameObject::CreateWith<engine::ui::RectTransform>("Bottle", parent))
                       .Pivot({0.5f, 1})
                       .Size(kBottleWidth, kBottleHeight);
  auto* bottle = slot.Add<Bottle>();
  bottle->Button = slot.Add<engine::ui::Button>();

  // The body has the slot's size and top pivot but is a separate node: moving or turning
  // RectContent leaves the slot, its Button and the pour anchor where they are.
  SceneNode body = slot.Child("RectContent").Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(kBottleWidth, kBottleHeight);
  bottle->RectContent = body.rect();
  auto* symbols = slot.Add<ColourSymbols>();
  symbols->Bottle = bottle;
  SceneNode mask = body.Child("ImageMask").Stretch();
  bottle->ImageMask = mask.Picture("Tube/tube0_mask");
  // The mask picture only clips its children to the inside of the tube; it is not drawn itself.
  mask.Add<engine::ui::Mask>()->SetShowMaskGraphic(false);
  for (int i = 0; i < Bottle::SLOTS; ++i) {
    // Offset of the band's top from the top of the picture, negative downward. Measured from the
    // picture's bottom, band 0 spans 22 to 86 and band 1 spans 86 to 150, so index 0 is the lowest
    // unit of liquid.
    const float top = -(kBottleHeight - kBandBottom - kBandHeight * static_cast<float>(i + 1));
    SceneNode band = mask.Child("ImageWaters" + std::to_string(i))
                         .Anchor({0.5f, 1})
                         .Pivot({0.5f, 1})
                         .Pos(0, top)
                         .Size(kBottleWidth, kBandHeight);
    engine::ui::Image* image = band.Picture("Liquid/band");
    image->SetType(engine::ui::ImageType::Filled);
    bottle->ImageWaters[static_cast<std::size_t>(i)] = image;
  }
  // Created after the bands and under the same mask, so both surfaces lie over the liquid yet are
  // clipped by the glass.
  bottle->WaterEffect = Surface(mask, "WaterEffect");
  bottle->WaterEffect2 = Surface(mask, "WaterEffect2");
  // The colour symbols, inside the glass over the liquid and its surfaces; ColourSymbols places them.
  SceneNode symbolLayer = mask.Child("Symbols").Stretch();
  // One symbol for each band, at the same index as in ImageWaters; they start inactive.
  for (int i = 0; i < Bottle::SLOTS; ++i)
    symbols->ImageSymbols[static_cast<std::size_t>(i)] =
        symbolLayer.Child("ImageSymbols" + std::to_string(i))
            .Size(ColourSymbols::SYMBOL_SIZE, ColourSymbols::SYMBOL_SIZE)
            .Active(false)
            .Picture("Aids/symbol0");
  // A sibling of the mask, not a child, so the glass is drawn whole and over the liquid.
  bottle->ImageOutFit = body.Child("ImageOutFit").Stretch().Picture("Tube/tube0_normal", engine::Color::white(), true);

  // Pivoted at its top with height 0, so giving it a height extends the stream downward from the
  // lip.
  SceneNode stream = body.Child("WaterLine")
                         .Anchor({0.5f, 1})
                         .Pivot({0.5f, 1})
                         .Pos(kStreamX, kStreamY)
                         .Size(Bottle::STREAM_WIDTH, 0)
                         .Active(false);
  // The scale widens only the drawing: the rect keeps STREAM_WIDTH, so code that reads or sets its
  // size works in unscaled units.
  stream.transform()->SetLocalScale({kStreamDrawScale, 1, 1});
  bottle->WaterLine = stream.Picture("Liquid/stream");
  auto* ends = slot.Add<StreamEnds>();
  ends->Splash = body.Child("StreamSplash").Size(64, 24).Active(false).Picture("Liquid/ripple");
  ends->Head = body.Child("StreamHead").Size(16, 16).Active(false).Picture("Liquid/drop");
  ends->Tail = body.Child("StreamTail").Size(16, 16).Active(false).Picture("Liquid/drop");
  bottle->StreamEnds = ends;

  // An empty point under the slot, not the body, so it stays put while this bottle's own body
  // tilts.
  bottle->PourTranform =
      slot.Child("PourTranform").Anchor({0.5f, 1}).Pos(kPourAnchorX, kPourAnchorY).Size(0, 0).transform();
  return slot;
}

}  // namespace

void templates::RegisterBottle() { engine::Prefab::Register(BOTTLE, BuildBottle); }
