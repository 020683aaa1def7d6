// An in-memory terminal for tests: keys are scripted in, the 80 x 25 grid of cells with
// their attributes is read out. Every ReadKey counts as a wait: the idle hook runs before
// each key is handed out. A script that runs out ends the process with return code 97 and
// a message (with the screen) on stderr, so a test can never hang; a scripted kHangup ends
// it as the real terminal does (idle hook, return code 9); a scripted kResize is skipped.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/screen_grid.h"
#include "platform/terminal.h"

namespace platform {

class MemoryTerminal : public Terminal {
 public:
  MemoryTerminal();

  // Script: text (UTF-8) becomes kChar keys, except '\n' and '\r' which become kEnter and
  // '\x1b' which becomes kEsc; the Key overload adds any key.
  void Type(std::string_view text);
  void Press(Key key);
  void Press(KeyCode code) { Press(Key{code, 0}); }
  // Text as Type, with named keys in angle brackets: <Enter> <Esc> <F1>..<F12> (F8 and
  // above give kFOther) <Up> <Down> <Left> <Right> <Home> <End> <BS> <Del> <Resize>
  // <Hangup>, and <<> for a '<'. E.g. Script("12<Left>3<F1>"). An unknown name ends the
  // process with return code 97 and a message, like a script that runs out.
  void Script(std::string_view keys);
  // Keys as Script, typed ahead in one burst: while the program reads them, a discard of the
  // keys typed ahead drops the rest of the burst. Keys scripted otherwise count as typed each
  // when the program asks for it, so a discard never drops them.
  void TypeAhead(std::string_view keys);
  size_t keys_left() const { return keys_.size(); }
  int bells() const { return bells_; }
  int idle_calls() const { return idle_calls_; }
  // The whole screen as 25 lines of 80 characters (UTF-8), joined by '\n'.
  std::string Dump() const;

  void Clear() override;
  void ColourClear(int fg, int bg) override;
  void Display(int line, int col, std::string_view text, bool emphasised = false) override;
  void Bell() override { ++bells_; }
  void SetCursor(int line, int col) override;
  Cell CellAt(int line, int col) const override;
  std::string TextAt(int line, int col, int length) const override;
  ScreenImage SaveScreen() const override;
  void RestoreScreen(const ScreenImage& image) override;
  Key ReadKey() override;
  bool KeyWaiting() override { return !keys_.empty(); }
  int DiscardTypedAhead() override;
  void SetIdleHook(std::function<void()> hook) override { idle_hook_ = std::move(hook); }
  void Suspend() override {}
  void Resume() override {}
  void Shutdown() override {}

 private:
  ScreenGrid screen_;
  struct ScriptedKey {
    Key key;
    int burst = 0;  // 0: typed when asked for; else the number of its TypeAhead burst
  };
  std::deque<ScriptedKey> keys_;
  int bursts_ = 0;         // TypeAhead bursts scripted so far
  int scripting_burst_ = 0;  // the burst Press adds to (0 outside TypeAhead)
  int read_burst_ = 0;     // the burst of the key read last
  std::function<void()> idle_hook_;
  int bells_ = 0;
  int idle_calls_ = 0;
};

}  // namespace platform
