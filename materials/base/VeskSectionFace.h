#pragma once
// A polygon face that integrates its own area, centroid and centroidal
// second moments (Green's theorem over its edges, the last point joined back
// to the first). A clockwise face in y-up coordinates gives positive values;
// an anticlockwise one the same centroid with area and moments negated.
#include <cstdint>

#include "VeskFace.h"

#pragma pack(push, 4)
struct VeskSectionFaceSaveDataType {
  std::int32_t recordSize = 0;
  double CSA = 0;           // mm^2
  double Cax = 0, Cay = 0;  // centroid, mm, in the face's coordinates
  double Ix = 0, Iy = 0, Ixy = 0;  // about centroidal axes, 10^6 mm^4
};
#pragma pack(pop)

class VeskSectionFaceClass : public VeskFaceClass {
  VESK_CLASS(VeskSectionFaceClass)
 public:
  explicit VeskSectionFaceClass(VeskObjectClass* parent);

  void RecalculateProperties();

  double CSA() const { return sectionFaceData.CSA; }
  double Cax() const { return sectionFaceData.Cax; }
  double Cay() const { return sectionFaceData.Cay; }
  double Ix() const { return sectionFaceData.Ix; }
  double Iy() const { return sectionFaceData.Iy; }
  double Ixy() const { return sectionFaceData.Ixy; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskSectionFaceSaveDataType sectionFaceData;
};
