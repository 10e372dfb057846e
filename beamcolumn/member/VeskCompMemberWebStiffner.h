#pragma once
// The web stiffener of a rigid point: a plate welded or glued across the web
// of the member's section at the node, sized by default from the settings
// for the span's material.
#include <QString>

#include "VeskCompMemberElement.h"
#include "VeskFieldTable.h"

class VeskSystemDataClass;
class VeskCompMemberRigidDataClass;

#define VESK_FIELDS_VeskCompMemberWebStiffner(X) X(bool, ToApply, false, "ToApply", IfChanged)
VESK_RECORD(VeskCompMemberWebStiffnerSaveDataType, VESK_FIELDS_VeskCompMemberWebStiffner)

class VeskCompMemberWebStiffnerClass : public VeskCompMemberElementClass {
  VESK_CLASS(VeskCompMemberWebStiffnerClass)
 public:
  explicit VeskCompMemberWebStiffnerClass(VeskObjectClass* parent);

  bool toApply() const { return stiffnerData.ToApply; }
  void setToApply(bool value);
  // The entered size, or the default while none is entered (below 0).
  double width() const override;
  double length() const override;
  bool isSet() const { return length() > 1e-6 && width() > 1e-6; }
  bool isActive() const;
  // "width x length".
  QString sizeStr() const;
  // A stiffener at an end node that would stand out past the end cut moves
  // back inside the member: half its length less the cut's offset, towards
  // the member's middle; 0 elsewhere.
  double WebStiffnerEndShift() const;
  // The default sizes by the span's material and the settings; the rigid
  // data takes the span's material type.
  void UpdateDefaultData(bool xAxis, const VeskSystemDataClass* settings);

  bool UpdateDrawingPoints() override;
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  void ScaleFaceOnPaintBox(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskFaceClass& face) override;
  void PlaceFaceOnPaintBox(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskFaceClass& face) override;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  // "Width" and "Length" always, "ToApply" when on.
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompMemberWebStiffnerSaveDataType stiffnerData;

 private:
  VeskCompMemberRigidDataClass* rigidData() const;
};
