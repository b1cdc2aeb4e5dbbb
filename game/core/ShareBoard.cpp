/*
 * Turns the board just won into a code, a web link and a ready share message. Show does the work
 * up front: it writes the code, hides the whole row when there is none, and picks the message for
 * a daily, shared or ordinary level. The two buttons then use the stored code and message, and do
 * nothing while the code is empty.
 */
#include "game/core/ShareBoard.h"

#include "engine/core/GameObject.h"
#include "engine/platform/services/Clipboard.h"
#include "engine/platform/services/OpenLink.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boardcode/BoardCode.h"
#include "game/core/PlayProgress.h"
#include "game/lang/Language.h"
#include "game/lang/LocalizedText.h"
#include "sdk/config/ServicesConfig.h"

void ShareBoard::Start() {
  engine::Ref<ShareBoard> self(this);
  if (ButtonShare)
    ButtonShare->onClick().AddListener([self] {
      if (self) self->OnShare();
    });
  if (ButtonLink)
    ButtonLink->onClick().AddListener([self] {
      if (self && !self->_code.empty()) engine::OpenLink::Open(Link(self->_code));
    });
}

std::string ShareBoard::StarsText(int stars) {
  std::string text;
  // The result has three signs whatever the count: 2 gives two filled and one outlined, 5 gives
  // three filled, and a negative count three outlined.
  for (int i = 0; i < 3; ++i) text += i < stars ? "\u2605" : "\u2606";
  return text;
}

std::string ShareBoard::Link(const std::string& code) {
  return sdk::ServicesConfig::Current().site.playAddress + "#b=" + code;
}

void ShareBoard::Show(const PlayProgress* progress) {
  if (TextCopied) TextCopied->gameObject()->SetActive(false);
  // OnShare swaps the link for the copied note, so a new showing swaps them back.
  if (ButtonLink) ButtonLink->gameObject()->SetActive(true);
  _code = progress ? BoardCode::Write(progress->LaidOut()) : std::string();
  gameObject()->SetActive(!_code.empty());
  // A null progress also gives an empty code, so below this line progress can be used without a
  // test.
  if (_code.empty()) return;
  const std::string code = _code;
  LocalizedText::Show(TextCode, "win.code", [code](const std::string& text) { return Fill(text, {{"code", code}}); });
  const std::optional<PlayProgress::Win>& win = progress->LastWin();
  const std::string stars = StarsText(win ? win->stars : 0), pours = std::to_string(win ? win->pours : 0);
  if (progress->DailyActive())
    _message = Tr("share.daily",
                  {{"date", progress->DailyDate().ShortText()}, {"stars", stars}, {"pours", pours}, {"code", code}});
  else if (progress->SharedActive())
    _message = Tr("share.board", {{"stars", stars}, {"pours", pours}, {"code", code}});
  else
    _message =
        Tr("share.level",
           {{"level", std::to_string(progress->ShownLevel() + 1)}, {"stars", stars}, {"pours", pours}, {"code", code}});
}

void ShareBoard::OnShare() {
  if (_code.empty()) return;
  engine::Clipboard::Copy(_message + "\n" + Link(_code));
  LocalizedText::Show(TextCopied, "win.copied");
  if (TextCopied) TextCopied->gameObject()->SetActive(true);
  if (ButtonLink) ButtonLink->gameObject()->SetActive(false);
}
