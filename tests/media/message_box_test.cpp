// The game's own message box: its text drawn in the game's face and laid out in lines, the
// OK button, and the keys and clicks that close it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "media/cp932.h"
#include "media/message_box.h"

namespace {

constexpr int kEnter = 13, kEsc = 27, kSpace = 32, kZ = 90;
const uint16_t kBlack = 0;

// The columns of the box's text rows where anything black is drawn: [first, last].
std::pair<int, int> ink_span(const Surface& s, int top, int bottom, int left, int right) {
  int first = -1, last = -1;
  for (int x = left; x < right; ++x)
    for (int y = top; y < bottom; ++y)
      if (s.pixel(x, y) == kBlack) {
        if (first < 0) first = x;
        last = x;
      }
  return {first, last};
}

TEST(MessageBox, DrawsTheTextAMarkAndTheOKButton) {
  MessageBoxView box("ファイル pic/lmza1.bmp は開けません");
  ASSERT_EQ(box.lines().size(), 1u);
  EXPECT_EQ(box.lines()[0], to_cp932("ファイル pic/lmza1.bmp は開けません"));
  Surface s(box.width(), box.height());
  box.draw(s);

  // The text: ink from where the line starts to about its measured width, left of the edge.
  TCanvas measure(nullptr);
  measure.Font.SetHeight(16);
  const int text_w = measure.TextWidth(box.lines()[0]);
  const auto [first, last] = ink_span(s, box.text_top(), box.text_top() + 18, 0, box.width());
  EXPECT_NEAR(first, box.text_left(), 3);
  EXPECT_NEAR(last, box.text_left() + text_w, 4);
  EXPECT_LT(last, box.width() - 8);

  // The mark left of it is red; the button is outlined and says OK in its middle.
  EXPECT_EQ(rgb565_to_color(s.pixel(14 + 4, 14 + 16)) & 0xFF, 0xC8u) << "no red mark";
  const TRect ok = box.ok_button();
  EXPECT_GT(ok.Top, box.text_top() + 16);
  EXPECT_LT(ok.Bottom, box.height());
  EXPECT_NEAR(ok.Left + ok.Right, box.width(), 1) << "the button is centred";
  for (int x = ok.Left; x < ok.Right; ++x) ASSERT_EQ(s.pixel(x, ok.Top), kBlack) << x;
  const auto [ok_first, ok_last] = ink_span(s, ok.Top + 5, ok.Bottom - 5, ok.Left + 5, ok.Right - 5);
  EXPECT_GT(ok_first, ok.Left + 20);
  EXPECT_LT(ok_last, ok.Right - 20);
  EXPECT_GT(ok_last - ok_first, 10) << "no OK on the button";
}

TEST(MessageBox, LongTextIsLaidOutInLinesThatFit) {
  struct Case {
    const char* what;
    std::string text;
    size_t min_lines;
  } cases[] = {
      {"the missing face's message, Japanese then English",
       "フォント「ＭＳ Ｐゴシック」(IPAPゴシック) が見つかりません。パッケージ fonts-ipafont-gothic を入れてください。 "
       "/ The font "
       "\"ＭＳ Ｐゴシック\" (IPAPGothic) was not found: install the package fonts-ipafont-gothic. (no match)",
       3},
      {"its own line breaks", "一行目\n二行目\n\n四行目", 4},
      {"a name without blanks", "ファイル " + std::string(300, 'x') + " は開けません", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessageBoxView box(c.text);
    EXPECT_GE(box.lines().size(), c.min_lines);
    EXPECT_LE(box.width(), 520);
    TCanvas measure(nullptr);
    measure.Font.SetHeight(16);
    std::string joined;
    for (const std::string& line : box.lines()) {
      EXPECT_LE(box.text_left() + measure.TextWidth(line), box.width()) << cp932_to_utf8(line);
      EXPECT_FALSE(!line.empty() && line[0] == ' ') << "a line starts with the blank it broke at";
      joined += cp932_to_utf8(line);
    }
    // Nothing lost but the blanks and breaks the lines were made at.
    std::string squeezed;
    for (char ch : c.text)
      if (ch != ' ' && ch != '\n') squeezed += ch;
    std::string joined_squeezed;
    for (char ch : joined)
      if (ch != ' ') joined_squeezed += ch;
    EXPECT_EQ(joined_squeezed, squeezed);
    Surface s(box.width(), box.height());
    box.draw(s);  // every line inside the surface
  }
  // A character CP932 lacks, in a file's name, shows as "?" and keeps the rest.
  MessageBoxView accented("ファイル pic/café.bmp は開けません");
  EXPECT_EQ(cp932_to_utf8(accented.lines()[0]), "ファイル pic/caf?.bmp は開けません");
}

TEST(MessageBox, EnterSpaceOrEscLetGoCloseItAndNothingElseDoes) {
  struct Step {
    bool down;
    int vk;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    bool closed;
  } cases[] = {
      {"Enter", {{true, kEnter}, {false, kEnter}}, true},
      {"Space", {{true, kSpace}, {false, kSpace}}, true},
      {"Esc", {{true, kEsc}, {false, kEsc}}, true},
      {"Enter still held", {{true, kEnter}}, false},
      {"Z", {{true, kZ}, {false, kZ}}, false},
      {"a key already down when the box came, let go", {{false, kEnter}}, false},
      {"Enter down, Space up", {{true, kEnter}, {true, kSpace}, {false, kSpace}}, false},
      {"Enter down, Space down and up, Enter up",
       {{true, kEnter}, {true, kSpace}, {false, kSpace}, {false, kEnter}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessageBoxView box("テスト");
    for (const Step& s : c.steps) s.down ? box.key_down(s.vk) : box.key_up(s.vk);
    EXPECT_EQ(box.closed(), c.closed);
  }
  // While the key is down the button is drawn pressed in: its top edge grey, not white.
  MessageBoxView box("テスト");
  Surface s(box.width(), box.height());
  const TRect ok = box.ok_button();
  box.draw(s);
  const uint16_t raised = s.pixel(ok.Left + 2, ok.Top + 1);
  box.key_down(kSpace);
  box.draw(s);
  EXPECT_NE(s.pixel(ok.Left + 2, ok.Top + 1), raised);
  EXPECT_TRUE(box.button_sunk());
}

TEST(MessageBox, AClickLetGoOverOKClosesIt) {
  MessageBoxView probe("テスト");
  const TRect ok = probe.ok_button();
  const int in_x = (ok.Left + ok.Right) / 2, in_y = (ok.Top + ok.Bottom) / 2, out_x = 3, out_y = 3;
  struct Case {
    const char* what;
    std::function<void(MessageBoxView&)> act;
    bool closed;
  } cases[] = {
      {"on OK", [&](MessageBoxView& b) { b.mouse_down(in_x, in_y), b.mouse_up(in_x, in_y); }, true},
      {"pressed on OK, let go beside it",
       [&](MessageBoxView& b) { b.mouse_down(in_x, in_y), b.mouse_move(out_x, out_y), b.mouse_up(out_x, out_y); },
       false},
      {"pressed beside it, let go on OK",
       [&](MessageBoxView& b) { b.mouse_down(out_x, out_y), b.mouse_up(in_x, in_y); }, false},
      {"off OK and back",
       [&](MessageBoxView& b) {
         b.mouse_down(in_x, in_y), b.mouse_move(out_x, out_y), b.mouse_move(in_x, in_y), b.mouse_up(in_x, in_y);
       },
       true},
      {"on the text",
       [&](MessageBoxView& b) {
         b.mouse_down(b.text_left() + 5, b.text_top() + 5), b.mouse_up(b.text_left() + 5, b.text_top() + 5);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessageBoxView box("テスト");
    c.act(box);
    EXPECT_EQ(box.closed(), c.closed);
  }
}

}  // namespace
