#pragma once

class QApplication;
class QString;

namespace mirevo {

// Application title, Qt's Chinese translations, fonts (宋体 maps to an installed
// CJK font) and the date and time formats. The program's date and time texts always follow its own five
// formats (see base/datetime.h); no operating-system setting is written.
void StartUp(QApplication& app);

// Where the program keeps the shortlist between runs: shortlist.txt in the
// user's data folder of the program (~/.local/share/Mirevo on Linux, or
// $XDG_DATA_HOME/Mirevo). Call after StartUp, which names the program.
QString KeptShortlistFile();

}  // namespace mirevo
