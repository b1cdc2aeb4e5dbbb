// The game program run as a whole for the tests that look at its pixels: a driver script in, one
// parsed answer per line out, and the screenshots it wrote read back as bitmaps.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"

namespace window_program {

// Runs TINDALO_BIN with `arguments` on the driver script `script` (written beside it as
// `scriptFile`); an answer that is not JSON is kept as a discarded value.
inline std::vector<nlohmann::json> Run(const std::string& arguments, const std::filesystem::path& scriptFile,
                                       const std::string& script) {
  std::ofstream(scriptFile) << script;
  std::string command =
      std::string(TINDALO_BIN) + " " + arguments + " --script " + scriptFile.string() + " 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::vector<nlohmann::json> answers;
  char buffer[1 << 16];
  std::string line;
  while (pipe && fgets(buffer, sizeof buffer, pipe.get())) {
    line += buffer;
    if (line.back() != '\n') continue;
    answers.push_back(nlohmann::json::parse(line, nullptr, false));
    line.clear();
  }
  return answers;
}

// A screenshot the program wrote; an empty bitmap (and a failed expectation) when it cannot be read.
inline engine::Bitmap LoadPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::string error;
  auto bitmap = engine::Bitmap::DecodePng(bytes.str(), error);
  EXPECT_TRUE(bitmap) << file << ": " << error;
  return bitmap ? *bitmap : engine::Bitmap{};
}

}  // namespace window_program
