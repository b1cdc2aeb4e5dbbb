/*
 * Gathers the recipes of every sprite family and draws them in parallel, keeping the list in
 * recipe order.
 */
#include "tools/sprites/Catalog.h"

#include <optional>

#include "tools/sprites/AidSprites.h"
#include "tools/sprites/Backgrounds.h"
#include "tools/sprites/Effects.h"
#include "tools/sprites/Icons.h"
#include "tools/sprites/Liquid.h"
#include "tools/sprites/Tubes.h"
#include "tools/sprites/Widgets.h"
#include "tools/sprites/WorkQueue.h"

namespace sprites {

Recipes AllRecipes() {
  Recipes all;
  AddTubes(all);
  AddBackgrounds(all);
  AddLiquid(all);
  AddIcons(all);
  AddWidgets(all);
  AddEffects(all);
  AddAidSprites(all);
  return all;
}

SpriteList DrawAllSprites(int threads) {
  Recipes recipes = AllRecipes();
  std::vector<std::optional<Canvas>> pictures(recipes.size());
  // Canvas has no default constructor, hence the optional slots. Each job fills its own index, so
  // the order holds whichever thread finishes first.
  RunJobs(static_cast<int>(recipes.size()), threads, [&](int i) { pictures[i] = recipes[i].draw(); });
  SpriteList all;
  for (size_t i = 0; i < recipes.size(); ++i)
    all.push_back({recipes[i].name, std::move(*pictures[i]), recipes[i].border});
  return all;
}

}  // namespace sprites
