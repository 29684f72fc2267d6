#pragma once

#include <QString>
#include <functional>

#include "model/PlacedControl.h"

class QWidget;

// The real Qt widget that shows a placed control of each kind, and the
// updates that keep it in step with the model.
namespace ControlWidgets {

// Creates the widget; textEdited is called when the user types into it,
// refused when a typed character cannot be saved (with a message naming it).
QWidget* create(zrn::ControlKind kind, QWidget* parent, std::function<void(const QString&)> textEdited,
                std::function<void(const QString&)> refused);

// Whether a light stand-in (LightTextBox) shows the kind on the canvas until
// a real widget is needed.
bool hasLightStandIn(zrn::ControlKind kind);

void showGeometry(QWidget* widget, const zrn::PlacedControl& control);
void showText(QWidget* widget, const zrn::PlacedControl& control);
void showColors(QWidget* widget, const zrn::PlacedControl& control);
// A check box or radio button unchecked, as a program shows it at start;
// other widgets are left as they are.
void showUnchecked(QWidget* widget);
// A bmpbutton's picture; an empty path clears it.
void showBitmap(QWidget* widget, const QString& path);

}  // namespace ControlWidgets
