// The stored form of the saved record: one XML document in a fixed layout (our own writer) and
// a tolerant reader (RapidXML) that matches elements by name, in any order, and keeps defaults.
// The reader refuses deep nesting before parsing and never throws; it reports what it could not use.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/DataGame.h"

class DataGameXml {
 public:
  // Deepest element nesting the reader accepts; a record needs three levels.
  static constexpr int MAX_DEPTH = 16;

  struct ReadResult {
    // Empty when the text is not an XML document whose root is DataGame.
    std::optional<DataGame> record;
    // Why the record is empty, one line.
    std::string error;
    // Elements whose text could not be read; their fields keep the new record's defaults.
    std::vector<std::string> badValues;
    // Elements this version does not know (a newer version's fields): not read, and not written.
    std::vector<std::string> unknown;
  };

  static std::string Write(const DataGame& data);
  // Renders into `out`, replacing its contents (lets a caller reuse one buffer).
  static void WriteTo(const DataGame& data, std::string& out);
  static ReadResult Read(std::string_view text);

  // True when the element nesting of `text` goes deeper than `limit` (a cheap scan, no parse).
  static bool NestedDeeperThan(std::string_view text, int limit);
};
