#include "engine/platform/services/Haptics.h"

#include "engine/core/Context.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

namespace engine {
namespace {

struct ImpactLog {
  std::vector<HapticImpact> impacts;
};

std::vector<HapticImpact>& Log() { return Context::Get<ImpactLog>().impacts; }

#if defined(__EMSCRIPTEN__)
// clang-format off
EM_JS(void, tindalo_vibrate, (int ms), {
  if (typeof navigator !== 'undefined' && navigator.vibrate) navigator.vibrate(ms);
});
// clang-format on
#endif

}  // namespace

void Haptics::Impact(HapticImpact impact) {
  std::vector<HapticImpact>& log = Log();
  // A long run keeps only its latest impacts; the record is for counting, not a history.
  if (log.size() >= Haptics::kKept) log.erase(log.begin(), log.begin() + static_cast<long>(log.size() / 2));
  log.push_back(impact);
#if defined(__EMSCRIPTEN__)
  tindalo_vibrate(impact == HapticImpact::Heavy ? 40 : 20);
#endif
}

const std::vector<HapticImpact>& Haptics::recorded() { return Log(); }

void Haptics::Clear() { Log().clear(); }

}  // namespace engine
