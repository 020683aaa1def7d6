// The real terminal through ncursesw: an 80 x 25 shadow grid of cells drawn onto the
// terminal, keys read with type-ahead kept, the hand-over to child programs and hang-up.
#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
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

// The least time between two looks at the keyboard by KeyWaiting while no key is kept: a
// key is still seen at once, while a run over a million records does not spend its time
// asking the terminal.
constexpr auto kPollInterval = std::chrono::milliseconds(5);

// Shown alone while the terminal is smaller than the screen.
constexpr std::string_view kEnlargeNotice = "Enlarge the window to at least 80x24";

int PutToStdout(int ch) { return std::putchar(ch); }

class CursesTerminal final : public Terminal {
 public:
  // |screen| is the curses screen made for stdin/stdout; the terminal owns it.
  CursesTerminal(SCREEN* screen, bool utf8) : screen_(screen), utf8_(utf8) {
    colours_ = has_colors() && start_color() == OK;
    // With the terminal's own colours known, curses leaves the bottom line alone when it
    // ends; otherwise it erases that line to reset the colours, and a refusal written at
    // line 24 of a 24-line terminal would vanish as the program ends.
    if (colours_) use_default_colors();
    for (const KeySequence& sequence : CommonKeySequences()) {
      define_key(sequence.bytes, sequence.curses_key);
    }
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
    // A key KeyWaiting has just reported is handed out as it is: the halt check reads it
    // in the middle of a run.
    if (!std::exchange(key_reported_, false) && idle_hook_) {
      // The hook commits the data files before anything new reaches the screen, so a
      // message such as "Member Added!" is never seen before its change is on disk, even
      // when keys typed ahead are already waiting.
      idle_hook_();
    }
    // The next KeyWaiting looks at the keyboard at once.
    last_poll_ = std::chrono::steady_clock::time_point{};
    for (;;) {
      if (!keys_.empty() && !too_small_) {
        const Key key = keys_.front();
        keys_.pop_front();
        return key;
      }
      PlaceCursor();
      refresh();
      Take(NextKey(/*wait=*/true).value());
    }
  }

  bool KeyWaiting() override {
    // Everything typed so far is kept, so while keys are kept each call reports one of them
    // without asking the terminal. (While the terminal is too small they are held back, and
    // the terminal is still asked, for the resize that ends it.)
    if (keys_.empty() || too_small_) {
      const auto now = std::chrono::steady_clock::now();
      if (now - last_poll_ >= kPollInterval) {
        last_poll_ = now;
        while (std::optional<Key> key = NextKey(/*wait=*/false)) Take(*key);
      }
    }
    key_reported_ = !keys_.empty() && !too_small_;
    return key_reported_;
  }

  int DiscardTypedAhead() override {
    // Everything the terminal holds is read at once (a resize still repaints, a hang-up
    // still ends the program), then every kept key is thrown away.
    while (std::optional<Key> key = NextKey(/*wait=*/false)) Take(*key);
    const int discarded = static_cast<int>(keys_.size());
    keys_.clear();
    key_reported_ = false;
    return discarded;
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
      // The last screen (a farewell, a refusal) stays on the terminal, clipped when the
      // terminal is too small for it.
      if (too_small_) {
        too_small_ = false;
        erase();
        DrawAll();
      }
      Flush();
      endwin();
      ParkCursor();
    }
    shut_down_ = true;
  }

 private:
  // What curses gave: a character, a key code (KEY_F(1), KEY_RESIZE, ...), nothing, or the
  // end of input.
  struct Input {
    enum Kind { kNothing, kChar, kCode, kHangup } kind = kNothing;
    unsigned code = 0;
  };

  // The next input from curses (or the one put back): waits for it as long as it takes when
  // |wait_ms| is -1, else at most |wait_ms| (0: only what is there). A hang-up signal, or
  // end of input while waiting, gives kHangup.
  Input NextInput(int wait_ms) {
    if (unread_.kind != Input::kNothing) return std::exchange(unread_, Input{});
    wtimeout(stdscr, wait_ms);
    for (;;) {
      if (g_hangup) return {Input::kHangup};
      errno = 0;
      if (utf8_) {
        wint_t code = 0;
        const int result = wget_wch(stdscr, &code);
        if (result == OK) return {Input::kChar, static_cast<unsigned>(code)};
        if (result == KEY_CODE_YES) return {Input::kCode, static_cast<unsigned>(code)};
      } else {
        // Outside a UTF-8 locale, curses' own conversion swallows every key after a byte it
        // cannot convert: the bytes are taken as they come and put together by NextKey.
        const int result = wgetch(stdscr);
        if (result >= KEY_MIN) return {Input::kCode, static_cast<unsigned>(result)};
        if (result != ERR) return {Input::kChar, static_cast<unsigned>(result) & 0xFF};
      }
      if (g_hangup) return {Input::kHangup};
      if (wait_ms >= 0) return {};
      if (errno == EINTR) continue;
      return {Input::kHangup};
    }
  }

  // The next key: waits for it when |wait|, else nothing when none is there. An escape
  // sequence curses does not know is taken whole and dropped with the bell, never Esc
  // followed by letters.
  std::optional<Key> NextKey(bool wait) {
    for (;;) {
      const Input input = NextInput(wait ? -1 : 0);
      switch (input.kind) {
        case Input::kNothing: return std::nullopt;
        case Input::kHangup: return Key{KeyCode::kHangup, 0};
        case Input::kCode: return TranslateCursesKey(true, input.code);
        case Input::kChar: break;
      }
      if (!utf8_ && input.code >= 0x80) return ByteKey(input.code);
      if (input.code != 27) return TranslateCursesKey(false, input.code);
      // Curses has waited the Esc delay for the rest of a sequence it knows; the bytes of
      // one it does not know are already there.
      const Input next = NextInput(0);
      if (next.kind != Input::kChar || (next.code != '[' && next.code != 'O')) {
        unread_ = next;
        return Key{KeyCode::kEsc, 0};
      }
      DropSequence();
    }
  }

  // A byte above ASCII outside a UTF-8 locale. A terminal that sends UTF-8 all the same (the
  // usual case under LANG=C) sends a letter as two to four bytes, put together here so that
  // it is typed as its ASCII letters as in any other locale; a byte that begins no sequence,
  // or is not followed by one, is the Latin-1 character it stands for. A sequence broken off
  // after its second byte is no key.
  Key ByteKey(unsigned lead) {
    const int length = Utf8SequenceLength(lead);
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
      const Input next = NextInput(kEscDelayMs);
      if (next.kind != Input::kChar || !ContinuesUtf8(next.code)) {
        unread_ = next;
        return i == 1 ? TranslateCursesKey(false, lead) : Key{KeyCode::kOther, 0};
      }
      code = (code << 6) | (next.code & 0x3F);
    }
    return TranslateCursesKey(false, length == 0 ? lead : code);
  }

  // Takes the rest of an unknown sequence after its ESC [ or ESC O: parameter bytes up to
  // the final byte, each arriving within the Esc delay. What is no part of it is kept.
  void DropSequence() {
    for (;;) {
      const Input input = NextInput(kEscDelayMs);
      if (input.kind != Input::kChar) {
        unread_ = input;
        break;
      }
      if (EndsSequence(input.code)) break;
      if (!ContinuesSequence(input.code)) {
        unread_ = input;
        break;
      }
    }
    Bell();
  }

  // Keeps |key| for ReadKey; a resize repaints the screen at once, a hang-up ends the
  // program.
  void Take(const Key& key) {
    if (key.code == KeyCode::kHangup) HangUp();
    if (key.code == KeyCode::kResize) {
      Repaint();
    } else {
      keys_.push_back(key);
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
    if (too_small_ || line > LINES || col > COLS) return;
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
    if (shut_down_ || too_small_) return;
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

  // Programs draw on the terminal's normal screen: the farewell and refusal texts a program
  // writes last ("Knock'em Stiff!", "ILLEGAL EXECUTION OF ...") must still stand there after
  // it ends, and leaving an alternate screen would take them away. curses enters the
  // alternate screen on its first update and on the first update after a hand-over, so
  // this flushes that update and leaves again. Leaving puts the cursor back where it stood
  // when the alternate screen was entered, behind the back of curses, which would then
  // write its next update (the first line of a clear among them) from the wrong place: the
  // cursor is placed anew, so that curses knows where it is. The next Repaint redraws
  // everything.
  void LeaveAlternateScreen() {
    refresh();
    if (exit_ca_mode != nullptr && *exit_ca_mode != '\0') {
      putp(exit_ca_mode);
      mvcur(-1, -1, 0, 0);
      std::fflush(stdout);  // both go out through stdout, after the update
    }
  }

  // After curses has ended: the cursor goes to the start of the line below the last text of
  // the screen (the terminal scrolls by one when that text reaches its bottom line), so the
  // shell's prompt comes below the last screen, never over it. Curses itself leaves the
  // cursor at the bottom line or, on terminals that restore it when leaving the alternate
  // screen, where it stood when the program started.
  void ParkCursor() {
    const int bottom = std::min(LINES, kLines);
    int last = 0;
    for (int line = bottom; line >= 1 && last == 0; --line) {
      for (int col = 1; col <= kColumns; ++col) {
        if (grid_.At(line, col).ch != U' ') {
          last = line;
          break;
        }
      }
    }
    const char* move_cursor = tigetstr("cup");
    if (move_cursor == nullptr || move_cursor == reinterpret_cast<const char*>(-1)) return;
    if (last < LINES) {
      tputs(tiparm(move_cursor, last, 0), 1, PutToStdout);
    } else {
      tputs(tiparm(move_cursor, LINES - 1, 0), 1, PutToStdout);
      std::putchar('\n');
    }
    std::fflush(stdout);
  }

  // Draws the whole terminal afresh from the grid: after a resize, or after a child program
  // had the terminal. While the terminal is smaller than the screen it shows only the
  // notice to enlarge it, centred; keys typed meanwhile are kept until it is large enough.
  void Repaint() {
    if (shut_down_) return;
    too_small_ = LINES < 24 || COLS < kColumns;
    erase();
    if (too_small_) {
      const int length = static_cast<int>(kEnlargeNotice.size());
      const int col = std::max(0, (COLS - length) / 2);
      mvaddnstr((LINES - 1) / 2, col, kEnlargeNotice.data(), std::min(length, COLS - col));
    } else {
      DrawAll();
    }
    clearok(curscr, TRUE);
    refresh();
  }

  SCREEN* screen_;
  const bool utf8_;
  bool colours_ = false;
  ScreenGrid grid_;
  short pairs_[8][8] = {};
  short next_pair_ = 1;
  std::deque<Key> keys_;  // keys read from curses, not yet handed out
  Input unread_;          // an input read ahead while telling Esc from a sequence
  bool key_reported_ = false;  // KeyWaiting reported the first of keys_ as waiting
  std::chrono::steady_clock::time_point last_poll_;
  bool too_small_ = false;  // the terminal is smaller than 80 x 24: the notice is shown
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
