// The seams of a main window under test: its message boxes are recorded and its
// close-down counts in g_exits instead of ending the process.
#pragma once

#include "app/main_window.h"
#include "tests/support/qt_messages.h"

namespace mirevo::testing {

inline int g_exits = 0;

inline ProgramSeams CountingExits() {
  ProgramSeams seams;
  seams.exit = [] { ++g_exits; };
  seams.boxes = RecordedBoxes();
  return seams;
}

}  // namespace mirevo::testing
