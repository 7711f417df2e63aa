// The launcher panel's look: a classic dialog in the button-face grey, raised panels, toggles
// that sink when pressed, push buttons, a dotted focus mark, the form's 12-pixel face.
#include "app/launcher.h"
#include "media/cp932.h"

namespace {

const uint16_t kFace = color_to_565(rgb(212, 208, 200));
const uint16_t kHighlight = color_to_565(rgb(255, 255, 255));
const uint16_t kShadow = color_to_565(rgb(128, 128, 128));
const uint16_t kDark = color_to_565(rgb(64, 64, 64));
const uint16_t kBlack = 0;
constexpr TColor kText = rgb(0, 0, 0);
constexpr int kFontHeight = 12;

TRect inset(const TRect& r, int n) { return Rect(r.Left + n, r.Top + n, r.Right - n, r.Bottom - n); }

// A one-pixel frame: top and left in one colour, bottom and right in another.
void edge(Surface& s, const TRect& r, uint16_t top_left, uint16_t bottom_right) {
  s.FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1), top_left);
  s.FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom), top_left);
  s.FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), bottom_right);
  s.FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom), bottom_right);
}

void raised(Surface& s, const TRect& r) {
  edge(s, r, kHighlight, kDark);
  edge(s, inset(r, 1), kFace, kShadow);
}

// A toggle that is down: sunk in, its face a fine white and grey check, as the dialogs of the
// game's era showed a latched button.
void latched(Surface& s, const TRect& r) {
  edge(s, r, kShadow, kHighlight);
  edge(s, inset(r, 1), kDark, kFace);
  TRect in = inset(r, 2);
  for (int y = in.Top; y < in.Bottom; ++y)
    for (int x = in.Left; x < in.Right; ++x) s.at(x, y) = ((x + y) & 1) ? kHighlight : kFace;
}

// A push button or toggle held down by the mouse: flat and sunk.
void held(Surface& s, const TRect& r) {
  edge(s, r, kBlack, kBlack);
  edge(s, inset(r, 1), kShadow, kShadow);
}

void dotted(Surface& s, const TRect& r) {
  for (int x = r.Left; x < r.Right; ++x) {
    if (((x + r.Top) & 1) == 0) s.at(x, r.Top) = kBlack;
    if (((x + r.Bottom - 1) & 1) == 0) s.at(x, r.Bottom - 1) = kBlack;
  }
  for (int y = r.Top; y < r.Bottom; ++y) {
    if (((r.Left + y) & 1) == 0) s.at(r.Left, y) = kBlack;
    if (((r.Right - 1 + y) & 1) == 0) s.at(r.Right - 1, y) = kBlack;
  }
}

}  // namespace

void Launcher::draw(Surface& s) {
  s.Fill(kFace);
  struct Caption {
    int x, y;
    std::string text;
  };
  std::vector<Caption> captions;
  TCanvas& canvas = s.Canvas();
  canvas.Font.SetHeight(kFontHeight);

  for (size_t i = 0; i < controls.size(); ++i) {
    const LauncherControl& c = controls[i];
    const int index = static_cast<int>(i);
    TRect r = bounds(index);
    std::string text = to_cp932(c.caption);
    int shift = 0;  // a sunk control's caption moves one pixel down and right
    switch (c.kind) {
      case LauncherControl::Panel: edge(s, r, kHighlight, kShadow); continue;
      case LauncherControl::Label: captions.push_back({r.Left, r.Top, text}); continue;
      case LauncherControl::Toggle:
        if (pressed == index && pressed_inside && !c.down) {
          held(s, r);
          shift = 1;
        } else if (c.down) {
          latched(s, r);
          shift = 1;
        } else {
          raised(s, r);
        }
        if (focus == index) dotted(s, inset(r, 3));
        break;
      case LauncherControl::Button:
        if (pressed == index && pressed_inside) {
          held(s, r);
          shift = 1;
        } else if (focus == index) {
          edge(s, r, kBlack, kBlack);  // the button Enter and Space would press
          raised(s, inset(r, 1));
        } else {
          raised(s, r);
        }
        if (focus == index) dotted(s, inset(r, 4));
        break;
    }
    int w = canvas.TextWidth(text);
    canvas.Release();
    captions.push_back({r.Left + (r.Width() - w) / 2 + shift, r.Top + (r.Height() - kFontHeight) / 2 + shift, text});
  }

  // Text last: fills and frames are never drawn while the canvas is open.
  canvas.Font.Color = kText;
  int old_mode = canvas.SetBkMode(TRANSPARENT);
  for (const Caption& c : captions) canvas.TextOut(c.x, c.y, c.text);
  canvas.SetBkMode(old_mode);
  canvas.Release();
}
