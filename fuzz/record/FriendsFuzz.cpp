// Any reply text gives a list of friend records (maybe empty) and never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/util/Utilss.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto friends = Utilss::DeserializeJSONFriends(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const auto& record : friends) (void)record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return 0;
}
