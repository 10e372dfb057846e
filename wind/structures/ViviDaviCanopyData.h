#pragma once
// A canopy against a building wall: Width is its width out from the wall,
// Height its height; the eaves height of the building it is attached to is
// kept in the Length field. It has no length of its own.
#include "ViviDaviCommonData.h"

class ViviDaviCanopyDataClass : public ViviDaviCommonDataClass {
  VESK_CLASS(ViviDaviCanopyDataClass)
 public:
  explicit ViviDaviCanopyDataClass(VeskObjectClass* parent);

  double GetDefaultLength() const override { return 2400; }

  double eavesHeight() const { return length(); }
  void setEavesHeight(double value) { setLength(value); }
  double eavesHeight_m() const { return eavesHeight() / 1000; }

  // Shows the first problem when asked; code 66 recorded on failure.
  bool Validate(bool showError) const;
};
