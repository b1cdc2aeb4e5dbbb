// Watches the board of the play stage and, each time it comes to rest in a new position, has it
// analysed away from the frame (hint and dead-board test in one search). The hint button and the
// "No moves left" notice read the answer for the board as it stands.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "game/core/BoardView.h"
#include "game/core/SearchRunner.h"

class PlayController;

class BoardAnalyst : public engine::Behaviour {
 public:
  ::PlayController* PlayController = nullptr;

  // The runner is made with the scene, so its one-off start (a thread, or the solver's table in
  // the browser build) is no frame's work.
  void Awake() override;
  void Update() override;
  // No pour animating, no victory under way: the board the player sees is the board in play.
  bool AtRest() const;
  // The answer for the board as it stands, once the search has given it; null otherwise.
  const BoardAnalysis* Current() const;
  // Blocks until the search under way answers, at most `seconds` (driver and tests).
  void Await(double seconds);
  // Searches from now on run in a mode of the caller's choice (the browser's slices on desktop).
  void UseRunner(SearchRunner::Mode mode);

 private:
  SearchRunner& Runner();
  void Take(const BoardAnalysis& answer);

  std::unique_ptr<SearchRunner> _runner;
  std::optional<BoardView> _asked;        // the view of the newest search
  std::optional<BoardView> _answeredFor;  // the view `_answer` belongs to
  BoardAnalysis _answer;
};
