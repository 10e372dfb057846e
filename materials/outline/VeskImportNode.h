#pragma once
// A node of a shape imported from a CAD drawing.
#include "VeskNode.h"

class VeskImportNodeClass : public VeskNodeClass {
  VESK_CLASS(VeskImportNodeClass)
 public:
  explicit VeskImportNodeClass(VeskObjectClass* parent);
  int GetClickListIndex() const override { return 29; }
  // A disc of 6 pixels radius, clickable, filled black or in the selection colour.
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
};
