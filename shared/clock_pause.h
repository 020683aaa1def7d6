// The clock pause: a message left on the screen for a moment, without reading a key.
#pragma once

namespace shared {

class Program;

// Shows everything written so far, then makes the clock pause (Clock::Pause), so that a
// message written just before ("Updating File!", "Selected Colors Saved!") is seen.
void ClockPause(Program& program);

}  // namespace shared
