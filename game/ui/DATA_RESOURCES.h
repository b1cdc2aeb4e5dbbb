// Constant paths inside the packaged resource tree: the base folders and the sound effects.
// Only a holder of constants; nothing creates one.
#pragma once

struct DATA_RESOURCES {
  DATA_RESOURCES() = delete;

  struct PREFAB {
    static constexpr const char* BASE = "Prefabs/";
    static constexpr const char* EFFECT_BASE = "Prefabs/Effect/";
  };

  struct AUDIO {
    static constexpr const char* BASE = "Audios/Effect/";
    static constexpr const char* EFFECT_CLICK = "Audios/Effect/click_button";
    static constexpr const char* EFFECT_CORRECT = "Audios/Effect/correct";
    static constexpr const char* EFFECT_INCORRECT = "Audios/Effect/incorrect";
    static constexpr const char* EFFECT_TING = "Audios/Effect/ting";
    static constexpr const char* EFFECT_TADA = "Audios/Effect/tada";
    static constexpr const char* EFFECT_WATER = "Audios/Effect/water";
    static constexpr const char* EFFECT_COIN_FLY = "Audios/Effect/coin_fly";
    static constexpr const char* EFFECT_COIN_BONUS = "Audios/Effect/coins_bonus";
    // The loop that sounds while a stream flows, its pitch following the target's fill.
    static constexpr const char* EFFECT_POUR = "Audios/Effect/pour";
    static constexpr const char* MUSIC_BACKGROUND = "Audios/Music/background";
    // Every effect the play stage and its dialogs play, decoded while the loading cover shows.
    static constexpr const char* EFFECTS[] = {EFFECT_CLICK,    EFFECT_CORRECT,    EFFECT_INCORRECT,
                                              EFFECT_TING,     EFFECT_TADA,       EFFECT_WATER,
                                              EFFECT_COIN_FLY, EFFECT_COIN_BONUS, EFFECT_POUR};
  };

  struct DATA {
    static constexpr const char* BASE = "Data/";
  };
};
