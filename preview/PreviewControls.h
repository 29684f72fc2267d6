#pragma once

#include <QString>
#include <functional>

#include "model/Design.h"

class QWidget;

// The widget a placed control is in the running program: its real kind,
// with what the program gives it (the text its statement carries, the two
// items of a list, the picture of a bitmap button) and the design's colours.
// handled is called with a handler's label when the user does what runs it.
namespace PreviewControls {

using Handled = std::function<void(const QString& label)>;

// name is the control's handle name in the program ("button1"); its number
// is the one "selectindex" chooses.
QWidget* create(const zrn::Design& design, const zrn::PlacedControl& control, const QString& name, int number,
                QWidget* parent, const Handled& handled);

}  // namespace PreviewControls
