#include "widgets/pane_font.h"

#include <QStringList>

namespace mirevo {

QFont AligningFont(int pixel_size) {
  QFont font;
  font.setFamilies({QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("NSimSun"), QStringLiteral("monospace")});
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPixelSize(pixel_size);
  return font;
}

}  // namespace mirevo
