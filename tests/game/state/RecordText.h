// The stored text of a new record, exactly as the writer lays it out.
#pragma once

#include <string>

// The text is compared whole, so indentation, line breaks and the lack of a newline after the
// closing tag all count. A new field or a changed default in the record must be mirrored here.
inline std::string NewRecordText() {
  std::string flags;
  // Twenty flags with the first one true; the same block fills both the tube and the theme list.
  for (int i = 0; i < 20; ++i) flags += i == 0 ? "    <boolean>true</boolean>\n" : "    <boolean>false</boolean>\n";
  // Neighbouring literals are joined before any `+` applies, so each `+` has a `std::string` on
  // one side.
  return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
         "<DataGame xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
         "  <IsMusic>true</IsMusic>\n"
         "  <IsSound>true</IsSound>\n"
         "  <IsVibrate>true</IsVibrate>\n"
         "  <NoAds>false</NoAds>\n"
         "  <CurrentLevel>0</CurrentLevel>\n"
         "  <NumUndo>5</NumUndo>\n"
         "  <TubeStatus>\n" +
         flags +
         "  </TubeStatus>\n"
         "  <ThemeStatus>\n" +
         flags +
         "  </ThemeStatus>\n"
         "  <DefaultTube>0</DefaultTube>\n"
         "  <DefaultTheme>0</DefaultTheme>\n"
         "  <Coin>0</Coin>\n"
         "  <GameConfig>\n"
         "    <TimeCanWatchAds>45</TimeCanWatchAds>\n"
         "    <ShowAdResumeGame>true</ShowAdResumeGame>\n"
         "    <ArdelLevel>true</ArdelLevel>\n"
         "  </GameConfig>\n"
         "  <WinCount>0</WinCount>\n"
         "</DataGame>";
}
