#pragma once
// The glue gaps of a cross-laminated panel as the 3D views draw them: one
// thin solid per lamella joint of every cross layer, lying in the panel's
// thickness at that layer. Made and placed by the 3D model, never stored in
// a library, so the classes are not registered.
#include <cstdint>
#include <memory>
#include <vector>

#include "VeskObjectLink.h"
#include "VeskObjectList.h"
#include "VeskSectionElement.h"

class TimberCrossLamCodeClass;
class TimberCrossLamCodeLayerClass;

#pragma pack(push, 4)
struct TimberCrossLamGlueGapSaveDataType {
  std::int32_t recordSize = 0;
  double OffsetX = 0;  // mm, along the panel's length
};

struct TimberCrossLamLayerGlueGapSaveDataType {
  std::int32_t recordSize = 0;
  double OffsetX = 0;  // mm, along the panel's length
};
#pragma pack(pop)

// One glue gap: a rectangle of its depth and width extruded over its length.
class TimberGlueGapClass : public VeskSelectableElementClass {
  VESK_CLASS(TimberGlueGapClass)
 public:
  using VeskSelectableElementClass::VeskSelectableElementClass;

  bool UpdateDrawingPoints() override;
};

// The glue gaps of one cross layer, repeated at each of its lamella joints.
class TimberCrossLamLayerGlueGapClass : public VeskSelectableElementClass {
  VESK_CLASS(TimberCrossLamLayerGlueGapClass)
 public:
  explicit TimberCrossLamLayerGlueGapClass(VeskObjectClass *parent);

  TimberCrossLamCodeClass *panel() const { return p_Panel.get(); }
  TimberCrossLamCodeLayerClass *layer() const { return p_Layer.get(); }
  void setPanelLayer(TimberCrossLamCodeClass *panel, TimberCrossLamCodeLayerClass *layer);
  double offsetX() const { return layerGlueGapData.OffsetX; }
  void setOffsetX(double value) { layerGlueGapData.OffsetX = value; }
  TimberGlueGapClass *glueGap() const { return p_GlueGap.get(); }

  // The joints' positions along the length, mm from the panel's start
  // (before OffsetX): l, 2l, ... while length - glue gap >= f. None for a
  // longways layer.
  std::vector<double> JointPositions() const;
  // The centre of the layer's thickness, mm above the panel's mid-depth.
  double LayerCentreHeight() const;

  bool UpdateDrawingPoints() override;
  void BuildOpenGL(IVeskOpenGL &gl, const TVeskDrawSettings &settings) override;
  void SetToRedraw() override;
  void ResetOpenGL() override;

  void SaveIt(VeskMemoryStream &stream) override;
  void RestoreIt(VeskObjectClass *parent, VeskMemoryStream &stream) override;

  TimberCrossLamLayerGlueGapSaveDataType layerGlueGapData;

 private:
  // The layer's position in the panel (1-based), 0 when it left the panel.
  int LayerIndex() const;

  VeskObjectLink<TimberCrossLamCodeClass> p_Panel;
  VeskObjectLink<TimberCrossLamCodeLayerClass> p_Layer;
  std::unique_ptr<TimberGlueGapClass> p_GlueGap;
};

class TimberCrossLamLayerGlueGapListClass : public VeskOwningList<TimberCrossLamLayerGlueGapClass> {};

// All the glue gaps of a panel: one layer glue gap per cross layer.
class TimberCrossLamGlueGapClass : public VeskSelectableElementClass {
  VESK_CLASS(TimberCrossLamGlueGapClass)
 public:
  explicit TimberCrossLamGlueGapClass(VeskObjectClass *parent);

  TimberCrossLamCodeClass *panel() const { return p_Panel.get(); }
  void setPanel(TimberCrossLamCodeClass *panel);
  double offsetX() const { return glueGapData.OffsetX; }
  void setOffsetX(double value) { glueGapData.OffsetX = value; }
  const TimberCrossLamLayerGlueGapListClass &layerGlueGaps() const { return p_LayerGlueGaps; }

  bool UpdateDrawingPoints() override;
  void BuildOpenGL(IVeskOpenGL &gl, const TVeskDrawSettings &settings) override;
  void SetToRedraw() override;
  void ResetOpenGL() override;

  void SaveIt(VeskMemoryStream &stream) override;
  void RestoreIt(VeskObjectClass *parent, VeskMemoryStream &stream) override;

  TimberCrossLamGlueGapSaveDataType glueGapData;

 private:
  VeskObjectLink<TimberCrossLamCodeClass> p_Panel;
  TimberCrossLamLayerGlueGapListClass p_LayerGlueGaps;
};
