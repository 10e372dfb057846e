#pragma once
// One leaf of a wall, outer or inner: drawn as a solid face with holes for
// its openings or as a wire frame of lines. Its faces are built from the
// wall's geometry; only the solid flag and the lines are kept here.
#include "VeskCoordinateSystem.h"
#include "VeskObjectList.h"
#include "VeskSelectableObject.h"

class VeskBracingWallSolidLineClass : public VeskSolidLineClass {
  VESK_CLASS(VeskBracingWallSolidLineClass)
 public:
  using VeskSolidLineClass::VeskSolidLineClass;
};
class VeskBracingOutWallSolidLineClass : public VeskBracingWallSolidLineClass {
  VESK_CLASS(VeskBracingOutWallSolidLineClass)
 public:
  using VeskBracingWallSolidLineClass::VeskBracingWallSolidLineClass;
};
class VeskBracingInWallSolidLineClass : public VeskBracingWallSolidLineClass {
  VESK_CLASS(VeskBracingInWallSolidLineClass)
 public:
  using VeskBracingWallSolidLineClass::VeskBracingWallSolidLineClass;
};

#pragma pack(push, 4)
struct VeskBracingCommonWallDataSaveDataType {
  std::int32_t recordSize = 0;
  bool ShowSolidWall = false;
};
#pragma pack(pop)

class VeskBracingCommonWallDataClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskBracingCommonWallDataClass)
 public:
  using VeskSelectableObjectClass::VeskSelectableObjectClass;

  bool showSolidWall() const { return leafData.ShowSolidWall; }
  void setShowSolidWall(bool value) { leafData.ShowSolidWall = value; }
  int numberOfSolidLines() const { return p_Lines.count(); }
  VeskBracingWallSolidLineClass* GetSolidLine(int i) const { return p_Lines.GetItem(i); }
  // A line of the leaf's kind.
  VeskBracingWallSolidLineClass* CreateAndAddSolidLine();
  void ClearSolidLines() { p_Lines.Clear(); }

  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskBracingCommonWallDataSaveDataType leafData;

 protected:
  virtual std::unique_ptr<VeskBracingWallSolidLineClass> MakeSolidLine();

 private:
  VeskOwningList<VeskBracingWallSolidLineClass> p_Lines;
};

class VeskBracingOutWallDataClass : public VeskBracingCommonWallDataClass {
  VESK_CLASS(VeskBracingOutWallDataClass)
 public:
  using VeskBracingCommonWallDataClass::VeskBracingCommonWallDataClass;

 protected:
  std::unique_ptr<VeskBracingWallSolidLineClass> MakeSolidLine() override;
};

class VeskBracingInWallDataClass : public VeskBracingCommonWallDataClass {
  VESK_CLASS(VeskBracingInWallDataClass)
 public:
  using VeskBracingCommonWallDataClass::VeskBracingCommonWallDataClass;

 protected:
  std::unique_ptr<VeskBracingWallSolidLineClass> MakeSolidLine() override;
};
