// Where things sit on screen and how big they are: the layout numbers of the scenes and templates,
// in layout units of the 1080-wide reference screen, named once.
#pragma once

#include "engine/core/Math.h"
#include "game/core/GlassShape.h"

namespace layout {

// The bottom strip kept free for the banner: the ad stand-in's banner height (the service tree
// checks the two agree).
inline constexpr float kBannerHeight = 150;

// A bottle slot and its body: the tube's picture size; the pivot is the top of the picture.
inline constexpr float kBottleWidth = glass::kPictureWidth, kBottleHeight = glass::kPictureHeight;
// Liquid bands: one unit of liquid each, stacked from the glass's inner bottom upright; the
// bottle levels and sizes them from their volume at every tilt.
inline constexpr float kBandHeight = 64, kBandBottom = 22;
// The stream leaves the lip on the side facing the target, just below the mouth.
inline constexpr float kStreamX = 40, kStreamY = -6, kStreamDrawScale = 2.2f;
// Where a source's pivot stands while it pours into a target: so low over the target's mouth that
// the lip (about 50 below it at every pour tilt) stays under the row above.
inline constexpr float kPourAnchorX = 20, kPourAnchorY = 45;
inline constexpr float kSurfaceHeight = 44;

// The board: up to three rows, authored as rows of five, laid out between the header (kBoardTop)
// and the buttons (kBoardBottom) for the screen it has. Between rows and above the top one lies
// the air a pouring glass hovers in, clear of the glasses around it: the least tilted pour (a
// glass of four at 50 degrees) stands about 305 units tall over its target's mouth.
inline constexpr float kBoardScale = 0.9f;
inline constexpr float kBoardTop = 270, kBoardBottom = 360;
inline constexpr float kRowHeight = kBottleHeight + 5, kRowSpacing = 300, kBoardHeadroom = 300;
inline constexpr float kColumnSpacing = 30, kMaxColumnSpacing = 120;
inline constexpr int kRows = 3, kSlotsPerRow = 5, kMaxSlotsPerRow = 8;
// The board grows to fit fewer bottles, up to this scale, keeping this margin at each side (and a
// lane wide enough for a glass going between rows, on boards of several rows: a tilted glass is
// up to about 320 units wide and flies a little clear of the board, so it stays on screen).
inline constexpr float kBoardMaxScale = 1.45f, kBoardMargin = 50, kBoardSideLane = 345;

// The heads-up controls.
inline constexpr float kTopButtonSize = 150, kTopButtonInset = 110, kTopButtonY = -130;
// The bottom row, evenly spread about the centre: hint, undo, extra bottle.
// The bottom row: hint, undo, extra bottle and daily board, one pitch apart about the centre.
inline constexpr float kBottomButtonSize = 170, kBottomButtonPitch = 260, kBottomButtonY = kBannerHeight + 120;
inline constexpr float kBottomButtonX = kBottomButtonPitch / 2;

// Level 1's pointer: the ring's size and the colour of ring and word.
inline constexpr float kTutorialRing = 230;
inline constexpr engine::Color kTutorialInk{1, 0.95f, 0.55f, 1};

// The notice that progress is not saved: a strip below the top controls.
inline constexpr float kSaveNoticeWidth = 960, kSaveNoticeHeight = 190, kSaveNoticeY = 350, kSaveNoticeInset = 28;
inline constexpr int kSaveNoticeFont = 44;

// Draw order between canvases.
inline constexpr int kPlayCanvasOrder = 0, kDialogCanvasOrder = 100;

inline constexpr engine::Color kInk{0.16f, 0.18f, 0.30f, 1};
// The title ribbons' rose, deep enough for their white words (3 : 1 and more at title size).
inline constexpr engine::Color kRibbonTint{0.78f, 0.78f, 0.78f, 1};
// The credits' buttons, a deeper blue: their names and licences may shrink below 24 px (4.5 : 1).
inline constexpr engine::Color kCreditTint{0.8f, 0.8f, 0.8f, 1};
inline constexpr engine::Color kBackdrop{0.05f, 0.06f, 0.12f, 0.72f};
inline constexpr engine::Color kMissing{1, 0, 1, 1};

}  // namespace layout
