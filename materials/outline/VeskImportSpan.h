#pragma once
// A straight segment of a shape imported from a CAD drawing, between two
// import nodes of its container.
#include "VeskSpan.h"

class VeskImportSpanClass : public VeskSpanClass {
  VESK_CLASS(VeskImportSpanClass)
 public:
  explicit VeskImportSpanClass(VeskObjectClass* parent);
  int GetClickListIndex() const override { return 2; }
  // A clickable line two pixels wide, black or in the selection colour.
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  // Re-links the end nodes by their positions in the container's node list.
  void FixUpNodeReferences() override;
};
