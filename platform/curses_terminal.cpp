// The real terminal through ncursesw: an 80 x 25 shadow grid of cells drawn onto the
// terminal, keys read with type-ahead kept, the hand-over to child programs and hang-up.
#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "platform/curses_map.h"
#include "platform/screen_grid.h"
#include "platform/terminal.h"

namespace platform {
namespace {

// Set by SIGHUP: the terminal went away. Instead of dying wherever it is, the program
// goes on to its next key read, which ends it the orderly way (idle hook, terminal
// restored, code 9); a read already waiting for a key is interrupted.
volatile std::sig_atomic_t g_hangup = 0;

void OnHangup(int) { g_hangup = 1; }

void CatchHangup() {
  struct sigaction previous;
  if (sigaction(SIGHUP, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) return;
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = OnHangup;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a read waiting for a key returns and sees the flag
  sigaction(SIGHUP, &action, nullptr);
}

// Escape must end an entry at once, yet still be told apart from the start of a key's
// escape sequence.
constexpr int kEscDelayMs = 25;

class CursesTerminal final : public Terminal {
 public:
  // |screen| is the curses screen made for stdin/stdout; the terminal owns it.
  CursesTerminal(SCREEN* screen, bool utf8) : screen_(screen), utf8_(utf8) {
    colours_ = has_colors() && start_color() == OK;
    LeaveAlternateScreen();
    clearok(curscr, TRUE);
    Clear();
  }
  ~CursesTerminal() override {
    Shutdown();
    delscreen(screen_);
  }
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void Clear() override { ColourClear(7, 0); }

  void ColourClear(int fg, int bg) override {
    grid_.Clear(fg, bg);
    DrawAll();
  }

  void Display(int line, int col, std::string_view text, bool emphasised) override {
    const ScreenSpan span = grid_.Display(line, col, text, emphasised);
    if (shut_down_) return;
    for (int i = 0; i < span.count; ++i) DrawCell(span.line, span.col + i);
    PlaceCursor();
  }

  void Bell() override {
    if (!shut_down_) beep();
  }

  void SetCursor(int line, int col) override {
    grid_.SetCursor(line, col);
    PlaceCursor();
  }

  void Flush() override {
    if (shut_down_ || suspended_) return;
    PlaceCursor();
    refresh();
  }

  Cell CellAt(int line, int col) const override { return grid_.At(line, col); }
  std::string TextAt(int line, int col, int length) const override {
    return grid_.TextAt(line, col, length);
  }
  ScreenImage SaveScreen() const override { return grid_.image(); }
  void RestoreScreen(const ScreenImage& image) override {
    grid_.Restore(image);
    DrawAll();
  }

  Key ReadKey() override {
    for (;;) {
      std::optional<Key> key = std::exchange(pushback_, std::nullopt);
      if (!key) {
        // The hook commits the data files before anything new reaches the screen, so a
        // message such as "Member Added!" is never seen before its change is on disk, even
        // when keys typed ahead are already waiting.
        if (idle_hook_) idle_hook_();
        PlaceCursor();
        refresh();
        key = RawKey(/*wait=*/true);
      }
      if (key->code == KeyCode::kResize) {
        Repaint();
        continue;
      }
      if (key->code == KeyCode::kHangup) HangUp();
      return *key;
    }
  }

  bool KeyWaiting() override {
    while (!pushback_) {
      std::optional<Key> key = RawKey(/*wait=*/false);
      if (!key) return false;
      if (key->code == KeyCode::kHangup) HangUp();
      if (key->code == KeyCode::kResize) {
        Repaint();
      } else {
        pushback_ = key;
      }
    }
    return true;
  }

  void SetIdleHook(std::function<void()> hook) override { idle_hook_ = std::move(hook); }

  void Suspend() override {
    if (suspended_ || shut_down_) return;
    def_prog_mode();
    endwin();
    suspended_ = true;
  }

  void Resume() override {
    if (!suspended_ || shut_down_) return;
    reset_prog_mode();
    suspended_ = false;
    LeaveAlternateScreen();
    Repaint();
  }

  void Shutdown() override {
    if (shut_down_) return;
    if (!suspended_) {
      Flush();  // the last screen (a farewell, a refusal) stays on the terminal
      endwin();
    }
    shut_down_ = true;
  }

 private:
  // The next key from curses: waits for it when |wait|, else nothing when none is there.
  // A hang-up signal, or end of input while waiting, gives kHangup.
  std::optional<Key> RawKey(bool wait) {
    nodelay(stdscr, wait ? FALSE : TRUE);
    for (;;) {
      if (g_hangup) return Key{KeyCode::kHangup, 0};
      wint_t code = 0;
      errno = 0;
      const int result = wget_wch(stdscr, &code);
      if (result == OK || result == KEY_CODE_YES) {
        return TranslateCursesKey(result == KEY_CODE_YES, static_cast<unsigned>(code));
      }
      if (g_hangup) return Key{KeyCode::kHangup, 0};
      if (!wait) return std::nullopt;
      if (errno == EINTR) continue;
      return Key{KeyCode::kHangup, 0};
    }
  }

  [[noreturn]] void HangUp() {
    if (idle_hook_) idle_hook_();
    Shutdown();
    std::exit(9);
  }

  // A colour pair for palette colours |fg| on |bg|, made on first use; 0 (the terminal's
  // own colours) without colour support or when the terminal has no pairs left.
  short PairFor(int fg, int bg) {
    if (!colours_) return 0;
    short& pair = pairs_[fg & 7][bg & 7];
    if (pair == 0 && next_pair_ < COLOR_PAIRS) {
      if (init_pair(next_pair_, CursesColour(fg), CursesColour(bg)) == OK) pair = next_pair_++;
    }
    return pair;
  }

  void DrawCell(int line, int col) {
    if (line > LINES || col > COLS) return;
    const Cell cell = grid_.At(line, col);
    const CellLook look = LookOf(cell);
    const attr_t attrs = look.bold ? A_BOLD : A_NORMAL;
    const short pair = PairFor(look.fg, look.bg);
    if (!utf8_ && cell.ch >= 0x80) {
      const char letter = LineDrawingLetter(cell.ch);
      const chtype shown = letter ? NCURSES_ACS(letter) : static_cast<chtype>('?');
      mvaddch(line - 1, col - 1, shown | attrs | COLOR_PAIR(pair));
      return;
    }
    const wchar_t text[2] = {static_cast<wchar_t>(cell.ch), L'\0'};
    cchar_t shown;
    setcchar(&shown, text, attrs, pair, nullptr);
    // The bottom right cell of the terminal gives ERR (the cursor cannot move past it),
    // yet the character is drawn.
    mvadd_wch(line - 1, col - 1, &shown);
  }

  void PlaceCursor() {
    if (shut_down_) return;
    const ScreenImage& image = grid_.image();
    if (image.cursor_line <= LINES && image.cursor_col <= COLS) {
      move(image.cursor_line - 1, image.cursor_col - 1);
    }
  }

  // Draws every cell of the grid that fits on the terminal (line 25 only on 25 lines).
  void DrawAll() {
    if (shut_down_) return;
    for (int line = 1; line <= kLines; ++line) {
      for (int col = 1; col <= kColumns; ++col) DrawCell(line, col);
    }
    PlaceCursor();
  }

  // Draws the whole terminal afresh from the grid: after a resize, or after a child program
  // had the terminal.
  // Programs draw on the terminal's normal screen: the farewell and refusal texts a program
  // writes last ("Knock'em Stiff!", "ILLEGAL EXECUTION OF ...") must still stand there after
  // it ends, and leaving an alternate screen would take them away. curses enters the
  // alternate screen on its first update and on the first update after a hand-over, so
  // this flushes that update and leaves again; the next Repaint redraws everything.
  void LeaveAlternateScreen() {
    refresh();
    if (exit_ca_mode != nullptr && *exit_ca_mode != '\0') {
      putp(exit_ca_mode);
      std::fflush(stdout);
    }
  }

  void Repaint() {
    if (shut_down_) return;
    erase();
    DrawAll();
    clearok(curscr, TRUE);
    refresh();
  }

  SCREEN* screen_;
  const bool utf8_;
  bool colours_ = false;
  ScreenGrid grid_;
  short pairs_[8][8] = {};
  short next_pair_ = 1;
  std::optional<Key> pushback_;  // a key KeyWaiting took from curses
  std::function<void()> idle_hook_;
  bool suspended_ = false;
  bool shut_down_ = false;
};

// The terminal's size from the terminal description, the window size and LINES/COLUMNS,
// without writing anything; false with |error| set when the terminal cannot be used.
bool CheckTerminal(std::string* error) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    *error = "PARSCRIBE needs a terminal: standard input and output must be a terminal.";
    return false;
  }
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) {
    const char* term = std::getenv("TERM");
    *error = std::string("The terminal type \"") + (term ? term : "") + "\" is not known.";
    return false;
  }
  // (term.h defines "lines" and "columns" as macros.)
  const int line_count = tigetnum("lines");
  const int column_count = tigetnum("cols");
  // A terminal that cannot move its cursor (such as "dumb") cannot show a screen at all.
  const char* move_cursor = tigetstr("cup");
  const bool addressable =
      move_cursor != nullptr && move_cursor != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  if (!addressable) {
    const char* term = std::getenv("TERM");
    *error = std::string("The terminal type \"") + (term ? term : "") +
             "\" cannot place the cursor; PARSCRIBE needs a full-screen terminal.";
    return false;
  }
  if (line_count < 24 || column_count < Terminal::kColumns) {
    *error = "The terminal has " + std::to_string(column_count) + " columns and " +
             std::to_string(line_count) +
             " lines; PARSCRIBE needs at least 80 columns and 24 lines. Make the window "
             "larger and start again.";
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<Terminal> NewCursesTerminal(std::string* error) {
  std::setlocale(LC_ALL, "");
  if (!CheckTerminal(error)) return nullptr;
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  CatchHangup();
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    *error = "The terminal could not be set up.";
    return nullptr;
  }
  set_term(screen);
  set_escdelay(kEscDelayMs);
  // Raw mode: Ctrl-C, Ctrl-Z and Ctrl-S are keys like others (ignored by entries), so the
  // terminal is never left in program modes by a stray signal. Input is never flushed.
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  return std::make_unique<CursesTerminal>(screen, utf8);
}

}  // namespace platform
