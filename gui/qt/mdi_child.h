// What the main window asks of its child windows besides closing: they read
// the problem when they become active and store it (or refuse, keeping an
// invalid entry in front) when they lose activation or a menu opens.
#pragma once

namespace keldor::qt {

class MdiChild {
 public:
  virtual ~MdiChild() = default;
  virtual void activated() {}
  // false when an entry is invalid: the child stays in front.
  virtual bool deactivated() = 0;
};

}  // namespace keldor::qt
