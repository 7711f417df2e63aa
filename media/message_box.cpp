// The message box's layout, look and behaviour, in the style of the launcher's dialog.
#include "media/message_box.h"

#include <algorithm>
#include <cstdlib>

#include "media/cp932.h"
#include "media/font.h"

namespace {

constexpr int kFontHeight = 16;
constexpr int kMargin = 14;
constexpr int kMark = 32;  // the warning mark's size
constexpr int kMaxTextWidth = 440;
constexpr int kButtonWidth = 80, kButtonHeight = 26;
constexpr int kEnter = 13, kEsc = 27, kSpace = 32;

const uint16_t kFace = color_to_565(rgb(212, 208, 200));
const uint16_t kHighlight = color_to_565(rgb(255, 255, 255));
const uint16_t kShadow = color_to_565(rgb(128, 128, 128));
const uint16_t kDark = color_to_565(rgb(64, 64, 64));
const uint16_t kRed = color_to_565(rgb(204, 32, 32));

int line_height() { return font_line_height(kFontHeight) + 3; }

// UTF-8 characters one by one into CP932; one that CP932 lacks (a file name in another
// script) becomes "?" rather than losing the whole message.
std::vector<std::string> cp932_pieces(const std::string& utf8) {
  std::vector<std::string> out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    n = std::min(n, utf8.size() - i);
    try {
      out.push_back(to_cp932(utf8.substr(i, n)));
    } catch (...) {
      out.push_back("?");
    }
    i += n;
  }
  return out;
}

int piece_width(const std::string& cp932) {
  static std::vector<char32_t> chars;
  cp932_chars(cp932, chars);
  int w = 0;
  for (char32_t c : chars) w += font_glyph(kFontHeight, c).advance;
  return w;
}

// Greedy lines: a line that grows too wide breaks after its last blank, or else before the
// character that did not fit (Japanese text breaks between any two characters).
std::vector<std::string> lay_out(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  int width = 0;
  size_t last_blank = std::string::npos;  // byte offset in `line` just after a blank
  for (const std::string& piece : cp932_pieces(text)) {
    if (piece == "\n") {
      lines.push_back(line);
      line.clear(), width = 0, last_blank = std::string::npos;
      continue;
    }
    const int w = piece_width(piece);
    if (width + w > kMaxTextWidth && !line.empty() && piece != " ") {
      std::string rest;
      if (last_blank != std::string::npos) {
        rest = line.substr(last_blank);
        line.erase(last_blank - 1);  // the blank itself goes
      }
      lines.push_back(line);
      line = rest;
      width = piece_width(line);
      last_blank = std::string::npos;
    }
    line += piece;
    width += w;
    if (piece == " ") last_blank = line.size();
  }
  lines.push_back(line);
  return lines;
}

void edge(Surface& s, const TRect& r, uint16_t top_left, uint16_t bottom_right) {
  s.FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1), top_left);
  s.FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom), top_left);
  s.FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), bottom_right);
  s.FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom), bottom_right);
}

TRect inset(const TRect& r, int n) { return Rect(r.Left + n, r.Top + n, r.Right - n, r.Bottom - n); }

// A red disc with a white cross, as error boxes have always shown.
void draw_mark(Surface& s, int left, int top) {
  const int c2 = kMark - 1;  // centre × 2
  for (int y = 0; y < kMark; ++y)
    for (int x = 0; x < kMark; ++x) {
      const int dx = 2 * x - c2, dy = 2 * y - c2;
      if (dx * dx + dy * dy > kMark * kMark) continue;
      const bool cross = std::abs(dx) < kMark / 2 && (std::abs(dx - dy) <= 3 || std::abs(dx + dy) <= 3);
      s.at(left + x, top + y) = cross ? kHighlight : kRed;
    }
}

}  // namespace

MessageBoxView::MessageBoxView(const std::string& text) : lines_(lay_out(text)) {
  int text_w = 0;
  for (const std::string& l : lines_) text_w = std::max(text_w, piece_width(l));
  const int text_h = static_cast<int>(lines_.size()) * line_height();
  width_ = std::max({text_left() + text_w + kMargin + 4, kButtonWidth + 2 * kMargin, 240});
  const int body = std::max(kMark, text_h);
  const int button_top = kMargin + body + kMargin;
  ok_ = Rect((width_ - kButtonWidth) / 2, button_top, (width_ + kButtonWidth) / 2, button_top + kButtonHeight);
  height_ = ok_.Bottom + kMargin;
}

int MessageBoxView::text_left() const { return kMargin + kMark + kMargin; }

// A single line stands level with the mark's middle.
int MessageBoxView::text_top() const {
  const int text_h = static_cast<int>(lines_.size()) * line_height();
  return kMargin + std::max(0, (kMark - text_h) / 2) + 1;
}

void MessageBoxView::draw(Surface& s) {
  s.Fill(kFace);
  draw_mark(s, kMargin, kMargin);
  // The button, always the default one: a black outline round its raised edge.
  const bool sunk = button_sunk();
  edge(s, ok_, 0, 0);
  if (sunk) {
    edge(s, inset(ok_, 1), kShadow, kShadow);
  } else {
    edge(s, inset(ok_, 1), kHighlight, kDark);
    edge(s, inset(ok_, 2), kFace, kShadow);
  }
  // The focus mark: the button has the focus whatever else happens.
  const TRect f = inset(ok_, 4);
  for (int x = f.Left; x < f.Right; ++x) {
    if (((x + f.Top) & 1) == 0) s.at(x, f.Top) = 0;
    if (((x + f.Bottom - 1) & 1) == 0) s.at(x, f.Bottom - 1) = 0;
  }
  for (int y = f.Top; y < f.Bottom; ++y) {
    if (((f.Left + y) & 1) == 0) s.at(f.Left, y) = 0;
    if (((f.Right - 1 + y) & 1) == 0) s.at(f.Right - 1, y) = 0;
  }

  TCanvas& canvas = s.Canvas();
  canvas.Font.SetHeight(kFontHeight);
  canvas.Font.Color = rgb(0, 0, 0);
  const int old_mode = canvas.SetBkMode(TRANSPARENT);
  for (size_t i = 0; i < lines_.size(); ++i)
    canvas.TextOut(text_left(), text_top() + static_cast<int>(i) * line_height(), lines_[i]);
  const int shift = sunk ? 1 : 0;
  const int ok_w = canvas.TextWidth("OK");
  canvas.TextOut((ok_.Left + ok_.Right - ok_w) / 2 + shift, ok_.Top + (kButtonHeight - kFontHeight) / 2 + shift, "OK");
  canvas.SetBkMode(old_mode);
  canvas.Release();
}

void MessageBoxView::key_down(int vk) {
  if ((vk == kEnter || vk == kSpace || vk == kEsc) && held_key_ == 0) held_key_ = vk;
}

void MessageBoxView::key_up(int vk) {
  if (vk != 0 && vk == held_key_) closed_ = true;
}

bool MessageBoxView::on_button(int x, int y) const {
  return x >= ok_.Left && x < ok_.Right && y >= ok_.Top && y < ok_.Bottom;
}

void MessageBoxView::mouse_down(int x, int y) {
  mouse_held_ = on_button(x, y);
  mouse_inside_ = mouse_held_;
}

void MessageBoxView::mouse_move(int x, int y) {
  if (mouse_held_) mouse_inside_ = on_button(x, y);
}

void MessageBoxView::mouse_up(int x, int y) {
  if (mouse_held_ && on_button(x, y)) closed_ = true;
  mouse_held_ = mouse_inside_ = false;
}
