#pragma once
// The support and bearing dialogs of a mark (support material, axial base
// plate, bearings, web stiffener sizes) in the launcher table, and the
// scope in which the supports editor opens them: there its own whole-mark
// step covers their edits, so they record none.
class VeskCompInnerSupportDialog {
 public:
  VeskCompInnerSupportDialog();
  ~VeskCompInnerSupportDialog();
  VeskCompInnerSupportDialog(const VeskCompInnerSupportDialog&) = delete;
  VeskCompInnerSupportDialog& operator=(const VeskCompInnerSupportDialog&) = delete;
  static bool active();
};

void RegisterCompSupportDialogs();
