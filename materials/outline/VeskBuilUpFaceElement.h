#pragma once
// An element of a section made of section faces, with its modulus and
// totals. A plain container: nothing fills its totals.
#include <cstdint>

#include "VeskSectionFace.h"
#include "VeskSelectableObject.h"

#pragma pack(push, 4)
struct VeskBuilUpFaceElementSaveDataType {
  std::int32_t recordSize = 0;
  double ymod = 0;
  double CSA = 0, Cax = 0, Cay = 0, Ix = 0, Iy = 0, Ixy = 0;
};
#pragma pack(pop)

class VeskBuilUpFaceElementClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskBuilUpFaceElementClass)
 public:
  explicit VeskBuilUpFaceElementClass(VeskObjectClass* parent);

  // A new section face with the element as parent, appended to its faces.
  VeskFaceClass* CreateAndAddFace() override;
  bool UpdateDrawingPoints() override;
  VeskSectionFaceClass* CreateAndAddSectionFace() { return static_cast<VeskSectionFaceClass*>(CreateAndAddFace()); }

  // Faces of type 0, 2, 3 and 4 in the face colour (the selected colour when
  // selected on screen), registered for clicks and CAD output.
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskBuilUpFaceElementSaveDataType faceElementData;
};

using VeskBuilUpFaceElementListClass = VeskOwningList<VeskBuilUpFaceElementClass>;
