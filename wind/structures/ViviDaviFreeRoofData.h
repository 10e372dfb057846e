#pragma once
// A free-standing roof on posts: Width is the distance across the roof
// between the post lines, Length the distance along it, Height the height of
// the roof at the posts; pitched (ridge in the middle), troughed (valley in
// the middle) or monoslope (AS/NZS 1170.2 Cl D3).
#include "VeskFieldTable.h"
#include "ViviDaviCommonData.h"
#include "ViviDaviConstants.h"

#include <memory>

#include "ViviDaviDrawElement.h"

struct VeskDimmerSettings;
struct ViviDaviSystemDataSaveDataType;
class QObject;

#define VESK_FIELDS_ViviDaviFreeRoofData(X)                            \
  X(FreeRoofTypeSet, RoofType, frt_Pitched, "RoofType", IfChanged)     \
  X(double, Pitch, 15.0, "Pitch", IfChanged)                           \
  X(double, Thicknes, 300.0, "Thicknes", IfChanged)                    \
  X(CladdingTypeSet, Cladding, ct_Corrugations, "Cladding", IfChanged) \
  X(bool, BlockedUnder, true, "BlockedUnder", IfChanged)               \
  X(bool, SinglePost, false, "SinglePost", IfChanged)                  \
  X(double, CantileverA, 0.0, "CantileverA", IfChanged)                \
  X(double, CantileverB, 0.0, "CantileverB", IfChanged)                \
  X(double, CantileverC, 0.0, "CantileverC", IfChanged)                \
  X(double, CantileverD, 0.0, "CantileverD", IfChanged)                \
  X(double, PostDepth, 400.0, "PostDepth", IfChanged)                  \
  X(double, PostWidth, 300.0, "PostWidth", IfChanged)
VESK_RECORD(ViviDaviFreeRoofDataSaveDataType, VESK_FIELDS_ViviDaviFreeRoofData)

class ViviDaviFreeRoofDataClass : public ViviDaviCommonDataClass {
  VESK_CLASS(ViviDaviFreeRoofDataClass)
 public:
  explicit ViviDaviFreeRoofDataClass(VeskObjectClass* parent);

  double GetDefaultHeight() const override { return 4000; }
  double GetDefaultWidth() const override { return 6000; }
  void SetPropertiesFromRecord(const TWindInputData& record) override;
  void DoAfterRestoreItUndoRedo() {}

  FreeRoofTypeSet roofType() const { return freeRoofData.RoofType; }
  void setRoofType(FreeRoofTypeSet value);
  double pitch() const { return freeRoofData.Pitch; }
  void setPitch(double value);
  double thicknes() const { return freeRoofData.Thicknes; }
  void setThicknes(double value);
  CladdingTypeSet cladding() const { return freeRoofData.Cladding; }
  void setCladding(CladdingTypeSet value);
  bool blockedUnder() const { return freeRoofData.BlockedUnder; }
  void setBlockedUnder(bool value);
  bool singlePost() const { return freeRoofData.SinglePost; }
  void setSinglePost(bool value);
  double cantileverA() const { return freeRoofData.CantileverA; }
  void setCantileverA(double value);
  double cantileverB() const { return freeRoofData.CantileverB; }
  void setCantileverB(double value);
  double cantileverC() const { return freeRoofData.CantileverC; }
  void setCantileverC(double value);
  double cantileverD() const { return freeRoofData.CantileverD; }
  void setCantileverD(double value);
  double postDepth() const { return freeRoofData.PostDepth; }
  void setPostDepth(double value);
  double postWidth() const { return freeRoofData.PostWidth; }
  void setPostWidth(double value);

  // The plan area, and the plan area with the cantilevers (square metres).
  double area() const { return width() * length() * 0.000001; }
  double RoofSurfaceArea() const;

  // Shows the first problem in the common message box over the owner when
  // asked; code 66 recorded on failure.
  bool Validate(QObject* owner, const VeskDimmerSettings* systemData, bool showError) const;

  // The posts and roof plates, each its own element made on first use and
  // placed here, in the default wind colours or those given.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings, const ViviDaviSystemDataSaveDataType& colours);
  void ResetOpenGL() override;
  // The elements made so far (none before the first picture).
  WindDrawElementClass* postLeft() const { return p_PostLeft.get(); }
  WindDrawElementClass* postRight() const { return p_PostRight.get(); }
  WindDrawElementClass* roofLeft() const { return p_RoofLeft.get(); }
  WindDrawElementClass* roofRight() const { return p_RoofRight.get(); }

  bool hasChanged() const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  ViviDaviFreeRoofDataSaveDataType freeRoofData;

 private:
  std::unique_ptr<WindDrawElementClass> p_PostLeft, p_PostRight, p_RoofLeft, p_RoofRight;
};
