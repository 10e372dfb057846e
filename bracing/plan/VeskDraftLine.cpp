#include "VeskDraftLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "VeskPlane.h"

VESK_CLASS_IMPL(VeskDraftLineClass, VeskLineClass)

std::int32_t VeskDraftLineClass::lineLength() const {
  const double dx = double(pc2.X) - pc1.X, dy = double(pc2.Y) - pc1.Y, dz = double(pc2.Z) - pc1.Z;
  const double length = std::nearbyint(std::sqrt(dx * dx + dy * dy + dz * dz));
  return std::int32_t(std::min(length, double(std::numeric_limits<std::int32_t>::max())));
}

TPoint3D VeskDraftLineClass::CalcMidCoordinate() const { return GetPoint3DOnLine(true, 0.5); }

TPoint3D VeskDraftLineClass::GetPoint3DOnLine(bool fromStart, double ratio) const {
  const double r = fromStart ? ratio : 1.0 - ratio;
  return TPoint3D{float(pc1.X + (double(pc2.X) - pc1.X) * r), float(pc1.Y + (double(pc2.Y) - pc1.Y) * r),
                  float(pc1.Z + (double(pc2.Z) - pc1.Z) * r)};
}

bool VeskDraftLineClass::IsLineOnPlane(const VeskPlaneClass* plane, double tolerance) const {
  return plane && plane->OnPlane(pc1, tolerance) && plane->OnPlane(pc2, tolerance);
}

void VeskDraftLineClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskLineClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskDraftLineClass*>(target);
  if (!to || to == this) return;
  to->pc1 = pc1;
  to->pc2 = pc2;
}
