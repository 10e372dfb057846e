#pragma once
// Tie-down fasteners of the bracing library: a group (a kind of strap, rod or
// bolt with its picture and CAD drawing) owns its fasteners, each with its
// capacity per joint group of the timber, a short label and a plan symbol.
// Match entries map the group and fastener names a job used that the library
// lacks onto the ones the user chose.
#include <memory>

#include "MatchMissing.h"
#include "VeskBracingConstants.h"
#include "VeskCommonTypes.h"
#include "VeskFieldTable.h"
#include "VeskObjectList.h"
#include "VeskSelectableObject.h"

class TVeskCanvas;
class TVeskPaintBox;
class VeskCADDataClass;
class VeskFontClass;
class VeskSystemDataClass;

#define VESK_FIELDS_VeskBracingFastener(X)                          \
  X(double, J2, 0.0, "J2", Always)                                  \
  X(double, J3, 0.0, "J3", Always)                                  \
  X(double, J4, 0.0, "J4", Always)                                  \
  X(double, JD4, 0.0, "JD4", Always)                                \
  X(double, JD5, 0.0, "JD5", Always)                                \
  X(double, JD6, 0.0, "JD6", Always)                                \
  X(VeskFixedText<4>, FastenerLabel, {}, "FastenerLabel", Always)   \
  X(FastenerLogoTypeSet, LogoType, flt_Circle, "LogoType", Always)  \
  X(double, Width, 0.0, "Width", Never)                             \
  X(double, Rotation, 0.0, "Rotation", Never)
VESK_RECORD(VeskBracingFastenerSaveDataType, VESK_FIELDS_VeskBracingFastener)

class VeskBracingFastenerClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskBracingFastenerClass)
 public:
  explicit VeskBracingFastenerClass(VeskObjectClass* parent);
  ~VeskBracingFastenerClass() override;

  // Capacities in kN; a setter marks the fastener modified only on a change
  // of more than 1e-6.
  double j2() const { return fastenerData.J2; }
  void setJ2(double value) { SetReal(fastenerData.J2, value, false); }
  double j3() const { return fastenerData.J3; }
  void setJ3(double value) { SetReal(fastenerData.J3, value, false); }
  double j4() const { return fastenerData.J4; }
  void setJ4(double value) { SetReal(fastenerData.J4, value, false); }
  double jD4() const { return fastenerData.JD4; }
  void setJD4(double value) { SetReal(fastenerData.JD4, value, false); }
  double jD5() const { return fastenerData.JD5; }
  void setJD5(double value) { SetReal(fastenerData.JD5, value, false); }
  double jD6() const { return fastenerData.JD6; }
  void setJD6(double value) { SetReal(fastenerData.JD6, value, false); }
  // The capacity that applies to timber of the joint group.
  double Capacity(FastenerTypeSet jointGroup) const;
  // Symbol size and turn, set by the plan drawing; they redraw.
  double width() const { return fastenerData.Width; }
  void setWidth(double value) { SetReal(fastenerData.Width, value, true); }
  double rotation() const { return fastenerData.Rotation; }
  void setRotation(double value) { SetReal(fastenerData.Rotation, value, true); }
  FastenerLogoTypeSet logoType() const { return fastenerData.LogoType; }
  void setLogoType(FastenerLogoTypeSet value);
  // At most four characters are kept (compared with case).
  QString fastenerLabel() const { return fastenerData.FastenerLabel.ToString(); }
  void setFastenerLabel(const QString& value) { SetText(fastenerData.FastenerLabel, value); }
  VeskFontClass* labelFont() const { return p_LabelFont.get(); }
  VeskFontClass* labelCADFont() const { return p_LabelCADFont.get(); }
  const TPoint3D& point() const { return p_Point; }
  void setPoint(const TPoint3D& value) { p_Point = value; }

  // The symbol's faces about the origin, w = Width: a circle (a point every
  // 10 degrees) or a square, with the two diagonals for the crossed kinds.
  bool UpdateDrawingPoints() override;
  static bool IsFilledLogo(FastenerLogoTypeSet type);
  // The symbol on a plan, turned by Rotation and moved to point: a black
  // pen of width 1, the filled kinds in the settings' tie-down colour (on a
  // black fill the cross turns to the window colour), and the same outlines
  // into the CAD data when given. Nothing while the output goes to PDF.
  void DrawOutline(TVeskPaintBox& box, const VeskSystemDataClass* systemData, VeskCADDataClass* CADData);
  // The same on a plain canvas (a picture of the fastener), the points
  // rounded to whole canvas units; a filled kind is filled, then outlined.
  void DrawOutlineToCanvas(TVeskCanvas& canvas, const VeskSystemDataClass* systemData);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  // The object part, the six capacities and both fonts; the label, the
  // symbol kind, its size and turn stay the target's.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // Name and save number, then the capacities (a text that is no number
  // keeps the capacity) and the label from "<prefix><n>FastenerClass".
  void LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) override;

  VeskBracingFastenerSaveDataType fastenerData;

 private:
  void SetReal(double& field, double value, bool redraw);
  // Each face of the symbol turned by Rotation and moved to point, with the
  // pen and brush of the symbol set on the canvas and put back afterwards.
  template <class DrawFace>
  void DrawPlacedFaces(TVeskCanvas& canvas, const VeskSystemDataClass* systemData, DrawFace drawFace);
  std::unique_ptr<VeskFontClass> p_LabelFont;
  std::unique_ptr<VeskFontClass> p_LabelCADFont;
  int p_FontsRestored = 0;
  TPoint3D p_Point{};
};

using VeskBracingFastenerListClass = VeskOwningList<VeskBracingFastenerClass>;

#define VESK_FIELDS_VeskBracingFastenerGroup(X)               \
  X(str255, PictureFilePath, {}, "PictureFilePath", Always)   \
  X(str255, CADFileName, {}, "CADFileName", Always)           \
  X(str255, Description, {}, "Description", Always)
VESK_RECORD(VeskBracingFastenerGroupSaveDataType, VESK_FIELDS_VeskBracingFastenerGroup)

class VeskBracingFastenerGroupClass : public VeskObjectClass {
  VESK_CLASS(VeskBracingFastenerGroupClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // Paths are texts kept for the dialogs; nothing here opens them.
  QString pictureFilePath() const { return groupData.PictureFilePath.ToString(); }
  void setPictureFilePath(const QString& value) { SetText(groupData.PictureFilePath, value); }
  QString CADFileName() const { return groupData.CADFileName.ToString(); }
  void setCADFileName(const QString& value) { SetText(groupData.CADFileName, value); }
  QString description() const { return groupData.Description.ToString(); }
  void setDescription(const QString& value) { SetText(groupData.Description, value); }

  int numberOfFasteners() const { return p_Fasteners.count(); }
  VeskBracingFastenerClass* GetFastener(int i) const { return p_Fasteners.GetItem(i); }  // 1-based
  VeskBracingFastenerClass* GetFastenerByName(const QString& name) const;             // case ignored
  VeskBracingFastenerClass* CreateAndAddFastener();
  QString GetNextFastenerName(const QString& base) const;
  bool FastenerNameAlreadyExists(const QString& name, const VeskBracingFastenerClass* except) const;
  void RemoveFastener(VeskBracingFastenerClass* fastener);
  void ClearAllLists() { p_Fasteners.Clear(); }
  // 0 ascending, 1 descending by natural name order; marks modified always.
  void SortFasteners(int sortIndex);

  void setSelected(bool value) override;
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void Renumber(std::int32_t fromSaveNumber) override;
  // Replaces the target's fasteners by copies of these under their names.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // The group's name from "<prefix><n><n>CSObjectClass", its texts and
  // fasteners from "<prefix><n>FastenerGroupClass".
  void LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) override;

  VeskBracingFastenerGroupSaveDataType groupData;

 private:
  VeskBracingFastenerListClass p_Fasteners;
};

using VeskBracingFastenerGroupListClass = VeskOwningList<VeskBracingFastenerGroupClass>;

// A missing fastener name of a group and its replacement.
class MatchMissingFastenerClass : public MatchMissingClass {
  VESK_CLASS(MatchMissingFastenerClass)
 public:
  using MatchMissingClass::MatchMissingClass;
};

// A missing group name with the matches of its fasteners.
class MatchMissingfastenerGroupClass : public MatchMissingClass {
  VESK_CLASS(MatchMissingfastenerGroupClass)
 public:
  using MatchMissingClass::MatchMissingClass;

  int numberOfMatchMissingFasteners() const { return p_Fasteners.count(); }
  MatchMissingClass* GetMatchMissingFastener(int i) const { return p_Fasteners.GetItem(i); }
  MatchMissingClass* CreateAndAddMatchMissingFastener(const QString& origName);
  MatchMissingClass* FindMatchMissingFastener(const QString& origName, bool createNew);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 private:
  MatchMissingListClass p_Fasteners;
};

using MatchMissingfastenerGroupListClass = VeskOwningList<MatchMissingfastenerGroupClass>;
