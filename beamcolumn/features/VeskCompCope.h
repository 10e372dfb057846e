#pragma once
// A cope: a cut at one end of a span, over a length from the span end,
// down to a smaller remaining depth, straight or at a crop angle, from the
// bottom edge or the top. Steel copes may carry web stiffeners (the
// material choice is their section); on timber the same cut is a taper.
// Each span owns a left and a right cope per material kind. Millimetres
// and degrees.
#include <cstdint>

#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskCommonMaterialSet.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskFieldTable.h"

class SpanMaterialDataClass;
class TVeskPaintBox;

#define VESK_FIELDS_VeskCompCope(X)                                    \
  X(bool, Apply, false, "Apply", IfChanged)                            \
  X(bool, ApplyOnTop, false, "ApplyOnTop", IfChanged)                  \
  X(bool, ApplyWebStiffner, false, "ApplyWebStiffner", IfChanged)      \
  X(bool, WebStiffnerTop, false, "WebStiffnerTop", IfChanged)          \
  X(bool, WebStiffnerLeft, false, "WebStiffnerLeft", IfChanged)        \
  X(bool, WebStiffnerRight, false, "WebStiffnerRight", IfChanged)      \
  X(bool, ApplyCropAngle, false, "ApplyCropAngle", IfChanged)          \
  X(double, UserLength, 0.0, "UserLength", IfChanged)                  \
  X(double, StartDepth, 0.0, "StartDepth", IfChanged)                  \
  X(double, EndDepth, 0.0, "EndDepth", IfChanged)                      \
  X(double, Extension, 0.0, "Extension", IfChanged)                    \
  X(double, CropAngle, 0.0, "CropAngle", IfChanged)                    \
  X(std::int32_t, Segments, 4, "Segments", IfChanged)
VESK_RECORD(VeskCompCopeSaveDataType, VESK_FIELDS_VeskCompCope)

class VeskCompCopeClass : public VeskCommonMaterialSetClass, public IVeskCompCope {
  VESK_CLASS(VeskCompCopeClass)
 public:
  explicit VeskCompCopeClass(VeskObjectClass* parent);

  bool apply() const { return copeData.Apply; }
  void setApply(bool value);
  bool applyOnTop() const { return copeData.ApplyOnTop; }
  void setApplyOnTop(bool value);
  bool applyWebStiffner() const override { return copeData.ApplyWebStiffner; }
  void setApplyWebStiffner(bool value);
  bool webStiffnerTop() const { return copeData.WebStiffnerTop; }
  void setWebStiffnerTop(bool value);
  bool webStiffnerLeft() const { return copeData.WebStiffnerLeft; }
  void setWebStiffnerLeft(bool value);
  bool webStiffnerRight() const { return copeData.WebStiffnerRight; }
  void setWebStiffnerRight(bool value);
  bool applyCropAngle() const { return copeData.ApplyCropAngle; }
  void setApplyCropAngle(bool value);
  double userLength() const { return copeData.UserLength; }
  void setUserLength(double value);
  // Remaining depths at the cope's start (left end) and end (right end).
  double startDepth() const { return copeData.StartDepth; }
  void setStartDepth(double value);
  double endDepth() const { return copeData.EndDepth; }
  void setEndDepth(double value);
  double extension() const { return copeData.Extension; }
  void setExtension(double value);
  double cropAngle() const { return copeData.CropAngle; }
  void setCropAngle(double value);
  std::int32_t segments() const { return copeData.Segments; }
  void setSegments(std::int32_t value);

  virtual double actualLength() const { return 0; }
  virtual double actualEndDepth() const { return 0; }
  virtual double actualStartDepth() const { return 0; }
  virtual double startDepthMin() const { return 0; }
  virtual double startDepthMax() const { return 1000; }
  virtual double endDepthMax() const { return 1000; }
  virtual double endDepthMin() const { return 0; }
  virtual double endOnLength() const { return 0; }
  virtual double startOnLength() const { return 0; }
  virtual double startDepthCut() const { return 0; }
  virtual double endDepthCut() const { return 0; }
  virtual double extensionDepth() const { return 0; }
  virtual double extensionMax() const { return userLengthMax(); }
  virtual double extensionMin() const { return 0; }
  // The depth and flange thickness of the span's section; 0 outside one.
  virtual double GetSectionDepth() const { return 0; }
  virtual double GetFlangeThickness() const { return 0; }
  double userLengthMin() const { return 0; }
  // The span's length; 1000 outside a span.
  double userLengthMax() const;

  // The remaining depth at a distance along the member; 0 outside the cope.
  double CopeDepthOnDistance(double distance) const;
  // The section left by the cut at the distance. Kinds without a rule
  // (concrete) leave it unchanged; their validation refuses them.
  virtual void UpdateSpanDataProperties(LoadAxisTypeSet axis, SpanMaterialDataClass& span, double distance) const;
  // The cut on the member elevation.
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;

  // ---- material choice: the web stiffeners' ----
  void GetValidationText(QString& text) const override;
  bool hasMissingData() const override;
  TimberMaterialClass* GetFirstTimberMaterial() const override;
  SteelMaterialClass* GetFirstSteelMaterial() const override;
  IVeskMaterialLibraries* GetModelMaterialCollection() const override;
  bool HasSameMissingTimberData(const VeskCommonMaterialSetClass& other) const override;
  bool HasSameMissingSteelData(const VeskCommonMaterialSetClass& other) const override;
  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& record) const override;
  bool HasSameDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& record) const override;
  bool HasSameMaterial(const VeskCommonMaterialSetClass& other) const override {
    return VeskCommonMaterialSetClass::HasSameMaterial(other);
  }
  bool HasSameMaterial(const IVeskCompCope& other) const override;
  // Records warning 11 when the cope is not valid.
  bool ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, const QString& text,
                       bool showError) override;

  // ---- persistence ----
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskCompCopeSaveDataType copeData;

 protected:
  // The cut slopes at the crop angle.
  bool cropped() const { return copeData.ApplyCropAngle && copeData.CropAngle > 0; }
  double cropTan() const;
  // Along a straight (uncropped) cut between the remaining depths a and b:
  // the depth left once the cut runs on by the extension.
  double StraightExtensionDepth(double a, double b) const;
  // The length of a cropped cut from a remaining depth until it reaches
  // the full depth, whole millimetres.
  double CroppedLength(double depth) const;
  double IOnLength() const;
  double JOnLength() const;
  // The kind of section cut: concrete copes have no section rule.
  virtual bool concreteCope() const { return false; }
  // The steel section kinds whose depths need less.
  double minSteelStartDepth() const;
  double minSteelEndDepth() const;
  bool spanSectionIs(SteelType type) const;
  // The timber and steel section rules.
  void TimberSection(SpanMaterialDataClass& span, LoadAxisTypeSet axis, double distance) const;
  void SteelSection(SpanMaterialDataClass& span, double distance) const;
  // Left copes cut from the I end, right copes from the J end.
  virtual bool leftCope() const { return true; }

};

// ---- the two ends ----

class VeskCompCopeLeftClass : public VeskCompCopeClass {
  VESK_CLASS(VeskCompCopeLeftClass)
 public:
  using VeskCompCopeClass::VeskCompCopeClass;
  QString caption() const override { return QStringLiteral("Left Cope"); }
  double actualLength() const override;
  double actualEndDepth() const override;
  double actualStartDepth() const override { return copeData.StartDepth; }
  double startDepthMin() const override { return 0; }
  double startDepthMax() const override { return GetSectionDepth() - GetFlangeThickness(); }
  double endDepthMax() const override { return GetSectionDepth(); }
  double endDepthMin() const override { return std::max(double(copeData.StartDepth), 0.0); }
  double startOnLength() const override { return IOnLength(); }
  double endOnLength() const override { return IOnLength() + actualLength(); }
  double startDepthCut() const override { return GetSectionDepth() - copeData.StartDepth; }
  double endDepthCut() const override;
  double extensionDepth() const override;
  double extensionMax() const override;
};

class VeskCompCopeRightClass : public VeskCompCopeClass {
  VESK_CLASS(VeskCompCopeRightClass)
 public:
  using VeskCompCopeClass::VeskCompCopeClass;
  QString caption() const override { return QStringLiteral("Right Cope"); }
  double actualLength() const override;
  double actualEndDepth() const override { return copeData.EndDepth; }
  double actualStartDepth() const override;
  double startDepthMin() const override { return std::max(double(copeData.EndDepth), 35.0); }
  double startDepthMax() const override { return GetSectionDepth(); }
  double endDepthMax() const override { return GetSectionDepth() - GetFlangeThickness(); }
  double endDepthMin() const override { return 35; }
  double startOnLength() const override { return JOnLength() - actualLength(); }
  double endOnLength() const override { return JOnLength(); }
  double startDepthCut() const override;
  double endDepthCut() const override { return GetSectionDepth() - copeData.EndDepth; }
  double extensionDepth() const override;
  double extensionMax() const override { return userLengthMax(); }

 protected:
  bool leftCope() const override { return false; }
};

// ---- by section kind ----

#define VESK_COPE_KIND(Name, Base, Caption)                                                           \
  class Name : public Base {                                                                         \
    VESK_CLASS(Name)                                                                                 \
   public:                                                                                           \
    explicit Name(VeskObjectClass* parent);                                                          \
    QString caption() const override { return QStringLiteral(Caption); }                            \
    double GetSectionDepth() const override;                                                         \
    double GetFlangeThickness() const override;                                                      \
    void UpdateSpanDataProperties(LoadAxisTypeSet axis, SpanMaterialDataClass& span, double distance) \
        const override;                                                                              \
    SpanMaterialTypeSet spanMaterialType() const override;                                          \
    double startDepthMin() const override;                                                           \
    double endDepthMin() const override;                                                             \
                                                                                                     \
   protected:                                                                                        \
    bool concreteCope() const override;                                                              \
  };

VESK_COPE_KIND(VeskCompSteelCopeLeftClass, VeskCompCopeLeftClass, "Left Cope")
VESK_COPE_KIND(VeskCompSteelCopeRightClass, VeskCompCopeRightClass, "Right Cope")
VESK_COPE_KIND(VeskCompTimberCopeLeftClass, VeskCompCopeLeftClass, "Left Taper")
VESK_COPE_KIND(VeskCompTimberCopeRightClass, VeskCompCopeRightClass, "Right Taper")
VESK_COPE_KIND(VeskCompConcreteCopeLeftClass, VeskCompCopeLeftClass, "Left Cope")
VESK_COPE_KIND(VeskCompConcreteCopeRightClass, VeskCompCopeRightClass, "Right Cope")

#undef VESK_COPE_KIND
