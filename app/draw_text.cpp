// draw_text and zen_digits: the two small text operations every screen shares.
#include "app/form.h"
#include "media/cp932.h"

void Tlm1_form::draw_text(int x, int y, const std::string& text, int points, TColor color) {
  TCanvas& c = canvas();
  // The old background mode is kept in saved_bk_mode and restored after TextOut, so only this call
  // draws without a background box.
  saved_bk_mode = c.SetBkMode(TRANSPARENT);
  c.Font.SetSize(points);
  c.Font.Color = color;
  c.TextOut(x, y, text);
  c.SetBkMode(saved_bk_mode);
}

void Tlm1_form::zen_digits(int32_t n, std::string& dest) {
  if (n < 0) return;
  static const char* const digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  // For n = 205 the split gives h=2, t=0, u=5; n > 99 keeps the zero tens, giving "２０５". For n = 7
  // it gives "７".
  int32_t h = n / 100, t = (n - 100 * h) / 10, u = n - 100 * h - 10 * t;
  std::string s;
  if (h != 0) s += sj(digits[h % 10]);
  if (t != 0 || n > 99) s += sj(digits[t]);
  s += sj(digits[u]);
  dest = s;
}
