/*
 * Builds the login consent panel and registers a module that gives the follower a showing test and
 * this builder. SocialNetwork holds the pending login, and both buttons end in its AnswerConsent,
 * which clears that login and so turns the test false.
 */
#include "sdk/social/ConsentOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "sdk/config/ServicesConfig.h"
#include "sdk/overlay/OverlayBuilder.h"
#include "sdk/overlay/OverlayFollower.h"
#include "sdk/overlay/OverlayText.h"
#include "sdk/social/SocialNetwork.h"

namespace sdk {
namespace {

engine::GameObject* Build() {
  // AnswerConsent takes the id from this same configured player, so the name on the button belongs
  // to the account that gets logged in.
  const std::string& name = ServicesConfig::Current().social.player.name;
  engine::GameObject* root = OverlayBuilder::Canvas("SocialConsent");
  engine::GameObject* dim =
      OverlayBuilder::Panel("ConsentShade", root->transform(), {0, 0}, {1, 1}, engine::Color(0, 0, 0, 0.6f));
  engine::GameObject* panel =
      OverlayBuilder::Panel("ConsentPanel", dim->transform(), {0.08f, 0.3f}, {0.92f, 0.7f}, engine::Color(1, 1, 1, 1));
  engine::Color ink(0.15f, 0.15f, 0.2f, 1);
  OverlayBuilder::Label("ConsentTitle", panel->transform(), OverlayText::Of("consent.title", "Log in to Tindalo"), 64,
                        {0, 250}, {860, 100}, ink);
  OverlayBuilder::Label("ConsentText", panel->transform(),
                        OverlayText::Of("consent.text", "Tindalo will receive your name and profile picture."), 40,
                        {0, 120}, {860, 100}, ink);
  OverlayBuilder::Button("ButtonAccept", panel->transform(),
                         OverlayText::Of("consent.accept", "Continue as {value}", name), {0, -60}, {860, 140},
                         [] { SocialNetwork::Get().AnswerConsent(true); });
  // Refusing has to reach AnswerConsent too: while a login is pending, further login calls are
  // turned down.
  OverlayBuilder::Button("ButtonRefuse", panel->transform(), OverlayText::Of("consent.refuse", "Not now"), {0, -240},
                         {860, 140}, [] { SocialNetwork::Get().AnswerConsent(false); });
  return root;
}

}  // namespace

void ConsentOverlay::Install() {
  // The service is looked up at each check, so the module holds no reference to it.
  engine::Engine::InstallModule(
      "consent-overlay", [] { OverlayFollower::Follow([] { return SocialNetwork::Get().consentShowing(); }, Build); });
}

}  // namespace sdk
