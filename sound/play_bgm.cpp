// play_bgm: each scene's music, from the GM or the XG set chosen on the launcher.
#include <cstdio>
#include <filesystem>

#include "app/form.h"
#include "media/errors.h"

namespace {

// The file of a music key: the music number, plus 10 for the XG set. Empty: no music.
const char* bgm_file(int key) {
  switch (key) {
    case 0: return "bgm/lmz_m1s.mid";
    case 1: return "bgm/lmz_cls.mid";
    case 2: return "bgm/lmz_tos.mid";
    case 3: return "bgm/lmz_dms.mid";
    case 4: return "bgm/lmz_eds.mid";
    case 5: return "bgm/lmz_bes.mid";
    case 9: return "bgm/defs.mid";
    case 10: return "bgm/lmz_m1xg.mid";
    case 11: return "bgm/lmz_clxg.mid";
    case 12: return "bgm/lmz_toxg.mid";
    case 13: return "bgm/lmz_dmxg.mid";
    case 14: return "bgm/lmz_edxg.mid";
    case 15: return "bgm/lmz_bexg.mid";
    case 19: return "bgm/defxg.mid";
    default: return "";
  }
}

}  // namespace

void Tlm1_form::play_bgm() {
  if (!bgm_on) return;
  const int key = bgm_no + (midi_kind == 2 ? 10 : 0);
  const std::string name = bgm_file(key);
  std::error_code ec;
  // A missing piece is skipped: whatever is playing goes on.
  if (name.empty() || !std::filesystem::is_regular_file(name, ec)) return;
  mci_play.FileName = name;
  mci_play.xg = key >= 10;
  try {
    mci_play.Open();
    mci_play.Play();
  } catch (const MediaPlayerError& e) {
    // Mended: a music error is told once and the game goes on silently instead of stopping in a scene.
    // The scene goes on without its music: a broken music file must not strand the player
    // in a scene whose frame timer was stopped. Told once; the music stays silent after.
    if (!mci_play.error_shown) {
      mci_play.error_shown = true;
      std::fprintf(stderr, "ルミエッタ: %s\n", e.what());
      platform.message_box("ルミエッタ", e.what());
    }
  }
}
