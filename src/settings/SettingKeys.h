#pragma once
// Every preference the program keeps between runs: its section and key, the kind of value it
// holds and the value a read falls back to when the store has none. Declared once, here, so that
// the window, the dialogs and printing agree on names and defaults; SettingsStore reads and
// writes each by its kind.

namespace sv {

// A whole number; a value that is absent or not a whole number reads as `fallback`.
struct IntSetting {
    const char* section;
    const char* key;
    int fallback;
};

// A check box: stored "-1" when ticked, "0" when clear; any non-zero number reads as ticked.
struct CheckSetting {
    const char* section;
    const char* key;
    bool fallback;
};

// A text, read as stored.
struct TextSetting {
    const char* section;
    const char* key;
    const char* fallback;
};

// A window's edge in twips. No fixed fallback: absent, the window takes a place worked out when
// it opens (centred on the screen).
struct PlaceSetting {
    const char* section;
    const char* key;
};

namespace setting {
// "Options": written all together by the options dialog.
inline constexpr IntSetting Griller{"Options", "Griller", 0};           // 0 = 9x9, non-zero = 16x16
inline constexpr CheckSetting AideResol{"Options", "AideResol", false}; // guessing allowed
inline constexpr CheckSetting AideButton{"Options", "AideButton", false}; // right-button help
inline constexpr IntSetting Transparence{"Options", "Transparence", 0};   // 0..3
inline constexpr CheckSetting Visible{"Options", "Visible", true};        // stay on top
inline constexpr IntSetting EtatColor{"Options", "EtatColor", 0};    // 0 = skin, 1 = plain colour
inline constexpr IntSetting Couleur{"Options", "Couleur", 16777215}; // 0x00BBGGRR, white
// Asked before a game in progress is thrown away; the kept game brought back at start-up.
inline constexpr CheckSetting AskAbandon{"Options", "Abandon", true};
inline constexpr CheckSetting ResumeKept{"Options", "Reprendre", true};
// Conseiller's help: 0 plain, 1 detailed, 2 progressive (sv::HintStyle in that order).
inline constexpr IntSetting IndicesDetailles{"Options", "IndicesDetailles", 0};
// A placed symbol strikes itself from its units' notes; the selected symbol's equals are lit.
inline constexpr CheckSetting NotesAutoClean{"Options", "NettoyerNotes", true};
inline constexpr CheckSetting LitEqualSymbols{"Options", "EclairerEgaux", true};
// "Settings": written at the moment they change (Left/Top only by ConfirmQuit).
inline constexpr TextSetting NomJoueur{"Settings", "NomJoueur", ""};
inline constexpr PlaceSetting Left{"Settings", "Left"};
inline constexpr PlaceSetting Top{"Settings", "Top"};
inline constexpr IntSetting Tasknook{"Settings", "Tasknook", 1}; // 0: last left in the tray
inline constexpr IntSetting Level{"Niveau", "Level", 0};         // 0..6
inline constexpr TextSetting Skin{"SkinsMain", "skins", ""};     // file name inside "skins"
inline constexpr CheckSetting PrintRandom{"Impression", "Random", false};
inline constexpr CheckSetting PrintShowName{"Impression", "Showname", false};
} // namespace setting

// A check box state as stored: "-1" ticked, "0" clear.
inline constexpr int kCheckedValue = -1;

} // namespace sv
