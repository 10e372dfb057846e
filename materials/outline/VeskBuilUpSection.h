#pragma once
// Section properties of a cross-section assembled from rectangular and
// circular hollow elements, each with its own modulus. A working object: its
// owner builds it, sets the reference modulus, calculates, copies the
// results and frees it; nothing of it goes to a file.
#include <cstdint>
#include <vector>

#include "VeskBuilUpElement.h"

#pragma pack(push, 4)
// Second moments in 10^6 mm^4, moduli in 10^3 mm^3, radii and centroid
// distances in mm (from the left and bottom of the section's extent), area in
// mm^2, torsion constant in 10^3 mm^4.
struct VeskBuilUpSectionSaveDataType {
  std::int32_t recordSize = 0;
  double ymod = 0;  // reference modulus, set by the owner
  double Ixx = 0, Zxx = 0, Sxx = 0, Rxx = 0, Cx = 0;
  double Iyy = 0, Zyy = 0, Syy = 0, Ryy = 0, Cy = 0;
  double CSA = 0, Jxy = 0;
};
#pragma pack(pop)

// The section cannot be calculated (no area, no reference modulus).
class EBuilUpSectionError : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

class VeskBuilUpSectionClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskBuilUpSectionClass)
 public:
  explicit VeskBuilUpSectionClass(VeskObjectClass* parent);

  // A new rectangle (all values 0) appended; the caller sets its data.
  VeskBuilUpElementClass* CreateAndAddBuilUpElement();
  int numberOfBuilUpElements() const { return p_Elements.count(); }
  VeskBuilUpElementClass* GetBuilUpElement(int i) const { return p_Elements.GetItem(i); }  // 1-based

  // Area, elastic centroid (modulus weighted), second moments, elastic and
  // plastic moduli, radii of gyration and torsion constant. Raises
  // EBuilUpSectionError when the reference modulus is not positive or the
  // section has no area to find its plastic axis in; the results are then
  // left as they were.
  void RecalculateProperties();

  TVeskRectF boundingRect() const override;
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  void CreateLists() override;
  void ClearLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  double ymod() const { return sectionData.ymod; }
  void setYmod(double v) { sectionData.ymod = v; }
  double Ixx() const { return sectionData.Ixx; }
  double Zxx() const { return sectionData.Zxx; }
  double Sxx() const { return sectionData.Sxx; }
  double Rxx() const { return sectionData.Rxx; }
  double Cx() const { return sectionData.Cx; }
  double Iyy() const { return sectionData.Iyy; }
  double Zyy() const { return sectionData.Zyy; }
  double Syy() const { return sectionData.Syy; }
  double Ryy() const { return sectionData.Ryy; }
  double Cy() const { return sectionData.Cy; }
  double CSA() const { return sectionData.CSA; }
  double Jxy() const { return sectionData.Jxy; }

  VeskBuilUpSectionSaveDataType sectionData;

 private:
  VeskBuilUpElementListClass p_Elements;
};

// The position of the axis that divides the elements' rectangles into equal
// areas above and below, for bending about the horizontal axis (vertical
// false: positions in y) or the vertical axis (positions in x). Where a gap
// lets a range of positions balance, its middle. Raises EBuilUpSectionError
// when the elements have no area.
double FindPlasticAxis(const VeskBuilUpElementListClass& elements, bool vertical);

// A part of any section for its plastic axis, positions across the axis: a
// rectangle from v to v + e and w wide, a circular ring (outer radius R,
// inner r, lowest point v), or an area lumped at v (a root fillet).
struct PlasticStrip {
  double v = 0, e = 0, w = 0;
  bool ring = false;
  double R = 0, r = 0;
  double lump = 0;
  static PlasticStrip Band(double from, double to, double width);
  static PlasticStrip Lump(double area, double at);
};
// The axis that halves the strips' area, as FindPlasticAxis finds it.
double PlasticAxisOf(const std::vector<PlasticStrip>& strips);
// The sum of the first moments of the strips' areas about the axis.
double PlasticModulusAbout(const std::vector<PlasticStrip>& strips, double axis);
