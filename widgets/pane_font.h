// The font of panes whose lines are lined up with blanks.
#pragma once

#include <QFont>

namespace mirevo {

// A fixed-width Chinese font at `pixel_size` pixels whose Latin characters (and
// blanks) are exactly half as wide as a Chinese character, as 宋体's are: text
// padded by bytes then forms columns.
QFont AligningFont(int pixel_size = 12);

}  // namespace mirevo
