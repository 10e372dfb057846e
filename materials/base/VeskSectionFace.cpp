/*
 * Integrates the polygon edge by edge and keeps the results in one record. The getters read that
 * record, and SaveIt and RestoreIt carry it after the base face's data. The getters do not
 * recalculate, so RecalculateProperties has to run after points change.
 */
#include "VeskSectionFace.h"

#include <cmath>

VESK_CLASS_IMPL(VeskSectionFaceClass, VeskFaceClass)

VeskSectionFaceClass::VeskSectionFaceClass(VeskObjectClass* parent) : VeskFaceClass(parent) {}

void VeskSectionFaceClass::RecalculateProperties() {
  double sA = 0, sX = 0, sY = 0, sXX = 0, sYY = 0, sXY = 0;
  const int n = numberOfFacePoints();
  for (int i = 1; i <= n; ++i) {
    const VeskFacePointClass* p = GetFacePoint(i);
    // The last point pairs with the first, which closes the outline.
    const VeskFacePointClass* q = GetFacePoint(i == n ? 1 : i + 1);
    const double x = p->X(), y = p->Y();
    const double dx = double(q->X()) - x, dy = double(q->Y()) - y;
    sA += x * dy - dx * y;
    sX -= dx * ((x * dy + dx * y) / 2 + x * y + dy * dx / 3);
    sY -= dx * (y * y + dy * y + dy * dy / 3) / 2;
    sXX -= dx * (dy * dy * dy / 4 + y * dy * dy + 1.5 * y * y * dy + y * y * y) / 3;
    sYY += dy * (dx * dx * dx / 4 + x * dx * dx + 1.5 * x * x * dx + x * x * x) / 3;
    sXY -= dx * (dy * dy * dx / 8 + x * y * y / 2 + y * (dx * y + 2 * x * dy) / 4 + dy * (x * dy + 2 * y * dx) / 6);
  }
  auto& r = sectionFaceData;
  // The clockwise square (0,0), (0,2), (2,2), (2,0) sums sA to -8, giving area 4 and centroid (1,
  // 1).
  r.CSA = -sA / 2;
  if (std::abs(r.CSA) < 1e-6) {
    r.CSA = r.Cax = r.Cay = 0;
  } else {
    r.Cax = -sX / r.CSA;
    r.Cay = -sY / r.CSA;
  }
  // The sums are taken about the origin; the area term moves them to the centroid.
  r.Ix = -(sXX + r.CSA * r.Cay * r.Cay) * 1e-6;
  r.Iy = -(sYY + r.CSA * r.Cax * r.Cax) * 1e-6;
  r.Ixy = -(sXY + r.CSA * r.Cax * r.Cay) * 1e-6;
}

void VeskSectionFaceClass::SaveIt(VeskMemoryStream& stream) {
  VeskFaceClass::SaveIt(stream);
  WriteSaveRecord(stream, sectionFaceData);
}

void VeskSectionFaceClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskFaceClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, sectionFaceData, "VeskSectionFaceClass");
}
