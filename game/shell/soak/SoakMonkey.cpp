#include "game/shell/soak/SoakMonkey.h"

#include <iterator>
#include <random>

#include "support/utilFormat.h"

namespace {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 400;
constexpr int KeyCtrl = 17;

// Keys a player's hands reach: Return, Escape, Tab, Backspace, Space, the
// arrows and the block above them, digits, letters, the keypad and F1 to F12.
const int PlainKeys[] = {13, 27, 9,  8,  32, 37, 38, 39, 40, 33, 34, 35, 36, 45, 46,
                         48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 65, 66, 67, 68, 69,
                         70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84,
                         85, 86, 87, 88, 89, 90, 96, 97, 98, 99, 100, 101, 102, 103, 104,
                         105, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123};
// With Ctrl: record, save, a screenshot and two that mean nothing. Ctrl+Q,
// which ends the game at the next key, comes seldom, so that a run lasts.
const int CtrlKeys[] = {'R', 'S', 'P', 'A', 'Z'};
constexpr int QuitOneIn = 3000;
// Where the buttons of the menus and notices lie on a 640 x 400 screen (over
// the view and centred), the lines of a centred list, and the entrance's
// resume switch: random clicks seldom find them. The right-hand buttons,
// which mostly quit, are left to chance.
struct Point {
  int x;
  int y;
};
const Point MenuPoints[] = {{118, 291}, {224, 217}, {214, 289}, {320, 215}, {320, 289},
                            {296, 96},  {296, 112}, {296, 128}, {296, 144}, {296, 160},
                            {555, 168}};

class Monkey {
 public:
  explicit Monkey(uint32_t seed) : random_(seed) {}

  std::string Script(uint32_t seed, int64_t frames) {
    // From the entrance into the dungeon; the rest is chance.
    script_ = utilFormat("# soak seed %u, %lld frames\nstate 12\nkey 13\nstate 50\n", seed,
                         static_cast<long long>(frames));
    while (frames_ < frames) Act();
    return script_;
  }

 private:
  int Below(int limit) { return static_cast<int>(random_() % static_cast<uint32_t>(limit)); }
  template <size_t N>
  int Pick(const int (&choices)[N]) {
    return choices[Below(static_cast<int>(N))];
  }
  void Line(const std::string& line, int frames = 1) {
    script_ += line + "\n";
    frames_ += frames;
  }
  void Key(int code) {
    Line(utilFormat("key %d", code));
    Line(utilFormat("keyup %d", code));
  }
  void MoveAnywhere() { Line(utilFormat("move %d %d", Below(ScreenWidth), Below(ScreenHeight))); }
  void Wait(int most) {
    const int frames = 1 + Below(most);
    Line(utilFormat("wait %d", frames), frames);
  }

  void Ctrl(int code) {
    Line(utilFormat("key %d", KeyCtrl));
    Key(code);
    Line(utilFormat("keyup %d", KeyCtrl));
  }

  void Act() {
    if (Below(QuitOneIn) == 0) {
      Ctrl('Q');
      return;
    }
    const int roll = Below(100);
    if (roll < 10) {  // a button of a menu
      const Point& point = MenuPoints[Below(static_cast<int>(std::size(MenuPoints)))];
      Line(utilFormat("move %d %d", point.x, point.y));
      Line("ldown");
      Line("lup");
    } else if (roll < 35) {  // a click anywhere
      MoveAnywhere();
      Line("ldown");
      if (Below(4) == 0) Wait(3);
      Line("lup");
    } else if (roll < 45) {  // a drag: pick up here, put down there
      MoveAnywhere();
      Line("ldown");
      MoveAnywhere();
      Line("lup");
    } else if (roll < 52) {
      MoveAnywhere();
      Line("rdown");
    } else if (roll < 75) {
      Key(Pick(PlainKeys));
    } else if (roll < 80) {
      Ctrl(Pick(CtrlKeys));
    } else {
      Wait(roll < 95 ? 10 : 120);
    }
  }

  std::mt19937 random_;
  std::string script_;
  int64_t frames_ = 0;
};

}  // namespace

std::string MonkeyScript(uint32_t seed, int64_t frames) { return Monkey(seed).Script(seed, frames); }
