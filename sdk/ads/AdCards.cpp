/*
 * Draws the full-screen ad card and the banner strip from the state that AdMediation reports. In
 * the input phase Sync compares the card it holds with the kind of ad showing, rebuilds the card
 * on a mismatch, then refreshes its texts and close button. The button only calls
 * AdMediation::Close; the card itself is taken down by a later Sync that finds the kind changed.
 * The banner needs no state here, since OverlayFollower gets a visibility test and a builder.
 */
#include "sdk/ads/AdCards.h"

#include <cmath>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/overlay/OverlayBuilder.h"
#include "sdk/overlay/OverlayFollower.h"
#include "sdk/overlay/OverlayText.h"

namespace sdk {
namespace {

// With no ad showing, root is empty and kind is None. Otherwise kind is the ad the widgets were
// built for, which tells Sync when they are out of date.
struct Card {
  engine::Ref<engine::GameObject> root;
  FullScreenAd kind = FullScreenAd::None;
  engine::Ref<engine::ui::Text> countdown;
  engine::Ref<engine::GameObject> close;
  engine::Ref<engine::ui::Text> closeLabel;
};

Card& TheCard() { return engine::Context::Get<Card>(); }

// An empty reference is accepted, so Sync can call this whether or not a card exists.
void Remove(engine::Ref<engine::GameObject>& ref) {
  if (engine::GameObject* o = ref.get()) engine::Object::Destroy(o);
  ref.reset();
}

void BuildCard(FullScreenAd kind) {
  Card& card = TheCard();
  bool rewarded = kind == FullScreenAd::Rewarded;
  engine::GameObject* root = OverlayBuilder::Canvas("AdCard");
  engine::GameObject* panel = OverlayBuilder::Panel(rewarded ? "AdRewarded" : "AdInterstitial", root->transform(),
                                                    {0, 0}, {1, 1}, engine::Color(0.08f, 0.09f, 0.14f, 1));
  OverlayBuilder::Label("AdTitle", panel->transform(),
                        rewarded ? OverlayText::Of("ad.rewarded", "Rewarded advertisement")
                                 : OverlayText::Of("ad.title", "Advertisement"),
                        72, {0, 300}, {1000, 120});
  card.countdown = OverlayBuilder::Label("AdCountdown", panel->transform(), "", 60, {0, 0}, {1000, 100});
  auto* close = OverlayBuilder::Button("ButtonCloseAd", panel->transform(), OverlayText::Of("ad.close", "Close"),
                                       {0, -400}, {420, 140}, [] { AdMediation::Get().Close(); });
  card.close = close->gameObject();
  // Takes the label from the button's first child, so it depends on the order in which
  // OverlayBuilder::Button adds children.
  card.closeLabel = close->gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>();
  card.root = root;
  card.kind = kind;
}

// Rounds up, so 4.2 seconds left reads "5" and "0" appears only when no time is left.
std::string Seconds(float s) { return std::to_string(static_cast<int>(std::ceil(s))); }

void UpdateCard() {
  Card& card = TheCard();
  AdMediation& ads = AdMediation::Get();
  // A rewarded ad may be closed at any time, so its button stays active and only the wording
  // changes, from skipping to closing, once the reward is granted.
  if (card.kind == FullScreenAd::Rewarded) {
    if (card.countdown)
      card.countdown->SetText(ads.rewardGranted() ? OverlayText::Of("ad.granted", "Reward granted")
                                                  : OverlayText::Of("ad.countdown", "Reward in {value} s",
                                                                    Seconds(ads.rewardedSecondsLeft())));
    if (card.closeLabel)
      card.closeLabel->SetText(ads.rewardGranted() ? OverlayText::Of("ad.close", "Close")
                                                   : OverlayText::Of("ad.skip", "Skip"));
    return;
  }
  bool canClose = ads.closeAvailable();
  if (card.close) card.close->SetActive(canClose);
  if (card.countdown) card.countdown->SetText(canClose ? "" : OverlayText::Of("ad.standin", "Stand-in ad"));
}

engine::GameObject* BuildBanner() {
  engine::GameObject* root = OverlayBuilder::Canvas("AdBannerCanvas", OverlayBuilder::SortingOrder - 1);
  engine::GameObject* strip =
      OverlayBuilder::Panel("AdBanner", root->transform(), {0, 0}, {1, 0}, engine::Color(0.93f, 0.93f, 0.9f, 1));
  // The strip's anchors span the width but have no height, so the top offset supplies all 150
  // units.
  auto* rt = engine::ui::RectTransform::Of(strip->transform());
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, AdCards::BannerHeight});
  OverlayBuilder::Label("AdBannerText", strip->transform(), OverlayText::Of("ad.title", "Advertisement"), 48, {0, 0},
                        {1000, AdCards::BannerHeight}, engine::Color(0.3f, 0.3f, 0.3f, 1));
  return root;
}

}  // namespace

void AdCards::Install() {
  engine::Engine::InstallModule("ad-cards", [] {
    engine::Engine::AddPhase(engine::Phase::Input, [] { Sync(); });
    OverlayFollower::Follow([] { return AdMediation::Get().bannerVisible(); }, BuildBanner);
  });
}

void AdCards::Sync() {
  Card& card = TheCard();
  FullScreenAd showing = AdMediation::Get().showing();
  // A missing root also forces a rebuild, even when the kind still matches.
  if (!card.root || card.kind != showing) {
    Remove(card.root);
    // Drops the old widget references and sets kind back to None, which is the state kept when
    // nothing is showing.
    card = Card{};
    if (showing != FullScreenAd::None) BuildCard(showing);
  }
  if (card.root) UpdateCard();
}

}  // namespace sdk
