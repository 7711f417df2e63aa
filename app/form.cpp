// The form: its components, the pictures it loads at creation, and the close request.
#include "app/form.h"

#include "media/cp932.h"

// Members are built in declaration order, so ImageList1 and Sound1 exist before Screen1, WaveList1
// and mci_play, which are handed them.
Tlm1_form::Tlm1_form(Platform& p)
    : platform(p), Screen1(p, ImageList1), Input1(p), Sound1(p), WaveList1(Sound1), mci_play(Sound1) {
  form_canvas.Font.SetHeight(12);
  Input1.OnUpdate = [this] { track_presses(); };
  Screen1.OnInitialize = [this] { on_init(); };
  Screen1.OnFinalize = [this] { on_final(); };
  ImageList1.load_form_data();
  WaveList1.load_form_data();
  Input1.Update();
}

Tlm1_form::~Tlm1_form() = default;

// pictures_loaded is cleared first and set only after all nine pictures (the sheet, gbc_pic and
// the seven scene pictures) have been loaded in turn.
void Tlm1_form::FormCreate() {
  pictures_loaded = false;
  tile_sheet = TPicture(320, 320);
  tile_sheet.LoadFromFile("pic/lmza1.bmp");
  gbc_pic = TPicture();
  for (auto& p : scene_pic) p = TPicture();
  scene_pic[0].LoadFromFile("pic/vaz_b.jpg");
  gbc_pic.LoadFromFile("pic/vaz_gbc.bmp");
  scene_pic[1].LoadFromFile("pic/lmza_t1.jpg");
  static const char* stage_pics[] = {"pic/lmza_s1x.jpg", "pic/lmza_s2x.jpg", "pic/lmza_s3x.jpg", "pic/lmza_s4x.jpg",
                                     "pic/lmza_s5x.jpg"};
  // Slots 2 to 6 hold the five stage pictures; slots 0 and 1 are filled above.
  for (int i = 0; i < 5; ++i) scene_pic[2 + i].LoadFromFile(stage_pics[i]);
  cont_stage = 0;
  pictures_loaded = true;
}

// Only a flag is set here; nothing is torn down inside the current call.
void Tlm1_form::Close() { close_requested = true; }

void Tlm1_form::end_btClick() { Close(); }

void Tlm1_form::g_end() {}

// The timer is stopped before closing, so no further frame step runs.
void Tlm1_form::dd_key() {
  if (!Input1.Key(VK_ESCAPE)) return;
  Timer1.SetEnabled(false);
  quitting = true;
  Close();
}

void Tlm1_form::on_init() {}

void Tlm1_form::on_final() { Timer1.SetEnabled(false); }

// The effect is found by name in WaveList1.
void Tlm1_form::play_se(const char* name) { WaveList1.Find(name).Play(false); }
