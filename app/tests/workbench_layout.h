// Where a control of the workbench sits among the others.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace mirevo::testing {

// What is wrong with the place of `control`, a direct child of `window`: it
// leaves the window's 1000×682 client area, or it covers another visible
// control there (named by object name and class). Empty when it sits well.
inline QString PlacementFault(const QWidget& window, const QWidget& control) {
  const QRect inside(0, 0, 1000, 682);
  if (!inside.contains(control.geometry())) return QStringLiteral("outside the window");
  for (const QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other == &control || other->isHidden() || !other->geometry().intersects(inside)) continue;
    if (other->geometry().intersects(control.geometry()))
      return QStringLiteral("covers ") + other->objectName() + QLatin1String(other->metaObject()->className());
  }
  return {};
}

}  // namespace mirevo::testing
