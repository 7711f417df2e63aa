#pragma once
// The game's one form, Tlm1_form. Its routines are defined in the folder of their subsystem
// (app/, maze/, story/, battle/, sound/); its members are the game's module state. What every
// subsystem shares (the frame driver, the waits, the text helpers) lives in app/, so no
// subsystem reaches into a sibling's folder for it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/game_codes.h"
#include "app/key_press.h"
#include "app/launcher.h"
#include "media/input.h"
#include "media/picture.h"
#include "media/platform/platform.h"
#include "media/screen.h"
#include "media/sound.h"
#include "media/sprite_list.h"
#include "media/timer.h"
#include "media/types.h"

// Virtual-key numbers the game reads.
enum : int {
  VK_RETURN = 13,
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_E = 69,
  VK_F = 70,
  VK_H = 72,
  VK_J = 74,
  VK_K = 75,
  VK_L = 76,
  VK_X = 88,
  VK_Z = 90,
  VK_NUMPAD2 = 98,
  VK_NUMPAD4 = 100,
  VK_NUMPAD6 = 102,
  VK_NUMPAD8 = 104,
  VK_F2 = 113,
};

class Tlm1_form {
 public:
  explicit Tlm1_form(Platform& platform);
  ~Tlm1_form();
  Tlm1_form(const Tlm1_form&) = delete;
  Tlm1_form& operator=(const Tlm1_form&) = delete;

  Platform& platform;

  // --- components, owned for the program's life ---
  SpriteList ImageList1;
  TScreen Screen1;
  TTimer Timer1;
  TInput Input1;
  TSound Sound1;
  TWaveList WaveList1;
  TMediaPlayer mci_play;
  // The window's own canvas: measures text in the form's 12-pixel face.
  TCanvas form_canvas{nullptr};
  Launcher launcher;

  // --- start-up and launcher (app/) ---
  void FormCreate();
  void cfg_end_btClick();
  void end_btClick();
  void g_end();
  void dd_key();
  void on_init();
  void on_final();
  // Asks the form to close; takes effect once control is back in the message loop.
  void Close();
  bool close_requested = false;
  bool pictures_loaded = false;  // all nine pictures loaded by FormCreate
  bool surface_open = false;     // the start button has turned the window into the play surface

  bool joy_on = true;
  bool bgm_on = true;
  int midi_kind = 1;    // 1 GM, 2 XG
  int screen_kind = 1;  // 1 full screen, 2 window

  TPicture tile_sheet;
  TPicture gbc_pic;
  std::array<TPicture, 7> scene_pic;

  // --- frame driver and pacing (app/) ---
  void Timer1Timer();
  void to_title();
  Mode game_mode = Mode::Title;
  int32_t stage_no = 1;
  int32_t cont_stage = 0;
  uint32_t tick_due = 0;
  bool quitting = false;

  bool key_ok();
  bool key_fast();
  bool key_up();
  bool key_down();
  bool key_left();
  bool key_right();
  bool key_esc();
  bool key_skip();
  void wait_ok();
  // wait_ok for a press of its own: a confirm already down when the wait begins must come up
  // first.
  void wait_new_ok();
  void spin_pause();
  void char_wait();
  void msg_wait();
  void short_pause();
  // Blocking frame pace: tick_due := now + ms, then rest until it is reached.
  void frame_pace(uint32_t ms);
  // Deadline rules on the signed 32-bit difference now − deadline.
  bool deadline_reached(uint32_t deadline);  // wait ended: difference ≥ 0
  bool step_due();                           // paced step due: now − tick_due > 0
  static bool tick_reached(uint32_t tick, uint32_t deadline);
  // Rests until the deadline has been reached, reading no input.
  void rest_until(uint32_t deadline);

  // Presses of the confirm key and of up and down, followed on every poll: a press acts
  // once; held, it acts again after kHoldMs.
  KeyPress ok_press, up_press, down_press;
  static constexpr uint32_t kHoldMs = 300;
  void track_presses();
  bool take_ok();
  bool take_up(uint32_t gap);
  bool take_down(uint32_t gap);
  uint32_t now() { return platform.GetTickCount(); }

  // --- the surface, for the routines that draw ---
  Surface& surf() { return Screen1.surface(); }
  TCanvas& canvas() { return Screen1.surface().Canvas(); }

  // --- text every screen shares (app/) ---
  void draw_text(int x, int y, const std::string& text, int points, TColor color);
  static void zen_digits(int32_t n, std::string& dest);

  // --- maze stages (maze/) ---
  void map_load();
  void maze_move();
  void maze_draw();
  void time_tick();
  void stage_start();
  void stage_clear();
  void game_over();
  int32_t map_w = 0, map_h = 0;
  std::vector<std::vector<uint8_t>> map_cell;  // map_cell[x][y]
  int32_t start_x = 0, start_y = 0, goal_x = 0, goal_y = 0;
  int32_t floor_a = 0, floor_b = 0;
  int32_t max_x = 0, max_y = 0;
  int32_t hero_x = 0, hero_y = 0;
  Facing hero_dir = Facing::Down;
  int32_t walk_count = 0, scroll_count = 0;
  int32_t time_left = 0;

  // --- text, title and story (story/) ---
  void type_lines();
  void ending_step();
  void title_draw();
  void title_input();
  void menu_go();
  void opening_go();
  void opening_scene();
  void stage_scene_go();
  void request_scene();
  void boss_intro_go();
  void boss_intro_scene();
  void ending_scene();
  void draw_ending_boss();
  std::array<std::string, 26> script_line;
  int32_t first_line = 0, line_count = 0, line_x = 0, line_y = 0;
  TColor line_color = 0;
  std::array<std::string, 11> msg_line;
  std::array<TColor, 10> msg_color{};
  int32_t msg_row = 0, msg_char = 0, ending_x = 0;
  int saved_bk_mode = 0;
  int32_t menu_pos = 0;

  // --- boss battle (battle/) ---
  void battle_begin();
  void battle_input();
  void msg_step();
  void hero_act();
  void boss_act();
  void boss_beaten();
  void battle_idle();
  void draw_battle_back();
  void clear_screen();
  void draw_boss();
  void draw_boss_gbc();
  void draw_power();
  void draw_commands();
  void hit_shake();
  void mist_grow();
  void draw_mist();
  void boss_fade();
  int32_t hero_power = 0, boss_life = 0;
  int32_t cmd_pos = 0;  // the cursor's row on the command panel
  Command cmd_chosen = Command::Punch;
  bool slept = false;
  int32_t guard = 0, boss_turn = 0, boss_move = 0;
  int32_t bob = 0;
  bool bob_down = false;
  int32_t boss_frame = 0, cursor_tick = 0, shake_step = 0, shake_x = 0, shake_y = 0;
  int32_t mist_size = 0, fade_alpha = 0;

  // --- sound (sound/) ---
  void play_bgm();
  void play_se(const char* name);  // an effect of WaveList1, without waiting
  int32_t bgm_no = 0;
};
