#pragma once
// A cross-laminated panel product: a code of a cross-laminated material
// made of timber layers glued face to face (layer 1 on top), each layer a
// timber choice whose lamellas run along the span or across it.
#include <memory>

#include "ManufacturedCode.h"
#include "TimberCrossLamCalculation.h"
#include "TimberCrossLamResults.h"
#include "VeskCommonTimberData.h"

#pragma pack(push, 4)
struct TimberCrossLamCodeLayerSaveDataType {
  std::int32_t recordSize = 0;
  bool LaminateHorizontally = true;  // lamellas flat: the thickness is the timber's depth
  bool LaminateLongways = true;      // lamellas along the span; false: a cross layer
};

struct TimberCrossLamCodeSaveDataType {
  std::int32_t recordSize = 0;
  double Width = 1000;       // nominal panel width, mm
  double BaseLength = 6000;  // nominal panel length, mm
  CrossLamPNMethodTypeSet PNMethodType = clpnmt_SAM;
  CrossLamPAMethodTypeSet PAMethodType = clpamt_Simple;
  double DrawWidth = 0;  // 0: draw Width
  bool DrawSingle = false;
};
#pragma pack(pop)

class TimberCrossLamCodeClass;

class TimberCrossLamCodeLayerClass : public VeskCommonTimberDataClass {
  VESK_CLASS(TimberCrossLamCodeLayerClass)
 public:
  explicit TimberCrossLamCodeLayerClass(VeskObjectClass* parent);

  bool laminateHorizontally() const { return layerData.LaminateHorizontally; }
  void setLaminateHorizontally(bool value);
  bool laminateLongways() const { return layerData.LaminateLongways; }
  void setLaminateLongways(bool value);
  // The timber's depth when laminated horizontally, else its width.
  double layerDepth() const { return laminateHorizontally() ? actualDepth() : actualWidth(); }
  void setColor(TColor value) override;
  TimberCrossLamCodeClass* panel() const;

  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const override;
  // The layer's cross-section: lamellas and glue lines (see the panel).
  bool UpdateDrawingPoints() override;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  TimberCrossLamCodeLayerSaveDataType layerData;
};

class TimberCrossLamCodeLayerListClass : public VeskOwningList<TimberCrossLamCodeLayerClass> {};

class TimberCrossLamCodeClass : public ManufacturedCodeClass {
  VESK_CLASS(TimberCrossLamCodeClass)
 public:
  explicit TimberCrossLamCodeClass(VeskObjectClass* parent);

  double width() const { return panelData.Width; }
  void setWidth(double value);
  double baseLength() const { return panelData.BaseLength; }
  void setBaseLength(double value);
  CrossLamPNMethodTypeSet PNMethodType() const { return panelData.PNMethodType; }
  void setPNMethodType(CrossLamPNMethodTypeSet value);
  CrossLamPAMethodTypeSet PAMethodType() const { return panelData.PAMethodType; }
  void setPAMethodType(CrossLamPAMethodTypeSet value);
  double drawWidth() const { return panelData.DrawWidth; }
  void setDrawWidth(double value) { panelData.DrawWidth = value; }
  bool drawSinglePanel() const { return panelData.DrawSingle; }
  void setDrawSinglePanel(bool value) { panelData.DrawSingle = value; }
  // The width drawn: Width when drawing a single panel or without a
  // drawing width.
  double drawnWidth() const;

  // ---- layers (1-based, from the top face) ----
  TimberCrossLamCodeLayerClass* CreateAndAddLayer();
  void RemoveLayer(TimberCrossLamCodeLayerClass* layer);
  void MoveLayer(TimberCrossLamCodeLayerClass* layer, bool up);
  QString GetNextLayerName(const QString& name) const;
  bool LayerNameAlreadyExists(const QString& name, const TimberCrossLamCodeLayerClass* except) const;
  int numberOfLayers() const { return p_Layers.count(); }
  TimberCrossLamCodeLayerClass* GetLayer(int i) const {
    return i >= 1 && i <= p_Layers.count() ? p_Layers.GetItem(i) : nullptr;
  }
  TimberCrossLamResultsClass* results() const { return p_Results.get(); }

  // Round(0.04 * the smaller of Width and the panel thickness), mm.
  double glueGap() const;
  // Each layer's thickness, grade values and direction; a layer without a
  // grade counts with zero values.
  std::vector<CrossLamLayerValues> LayerValues() const;
  // One result set for a design width and span; the code's limit-state
  // record carries the values of this latest calculation.
  void CalculateProperties(CrossLamPNMethodTypeSet pnMethod, TimberCrossLamResultsClass& results, double width,
                           double length);
  // With the library's strong-axis method; the panel's own without a record.
  void RecalculateProperties(const LoadMaterialCollectionRecord* record) override;
  void RecalculateWith(CrossLamPNMethodTypeSet pnMethod);
  // Methods from the material settings, without marking the panel modified.
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);

  double GetactualDepth() const override;
  double GetactualWidth() const override { return panelData.Width; }
  double outsidePerimeter() const override;
  double sectionArea() const override;
  double weight() const override;
  QString CheckPositiveValues() const override;
  TColor Get3DColor(const VeskSystemDataClass* systemData) const override;
  bool ValidateAllData1(QObject* owner, const VeskSystemDataClass* systemData, bool showError) override;
  bool ValidateLayers(QObject* owner, const VeskSystemDataClass* systemData, const QString& prefix, bool showError);
  bool Validate(QObject* owner, const VeskSystemDataClass* systemData, bool showError) override;

  void SetToRedraw() override;
  bool UpdateDrawingPoints() override;
  void ResetOpenGL() override;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  TimberCrossLamCodeSaveDataType panelData;

 private:
  TimberCrossLamCodeLayerListClass p_Layers;
  std::unique_ptr<TimberCrossLamResultsClass> p_Results;
};
