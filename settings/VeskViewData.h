#pragma once
// How a printed or displayed table looks: its column widths, as fractions of
// the page frame it is drawn in, and its four grid pens. The member-schedule
// and connection-schedule variants add their column switches.
#include <cstdint>

#include "VeskObject.h"
#include "VeskPen.h"

#pragma pack(push, 4)
struct VeskViewDataSaveDataType {
  std::int32_t recordSize = 0;
  double FirstColWidth = 0.1;
  double SecondColWidth = 0.6;
  double ThirdColWidth = 0.1;
  double TotalWidth = 0.9;
};
struct VeskScheduleViewDataSaveDataType {
  std::int32_t recordSize = 0;
  bool ShowScheduleNote = false;
  bool ShowCrossSections = false;
  bool ShowRevisions = false;
  bool ShowWeights = true;
  bool ShowMaterialCost = false;
  bool ShowTreatmentCost = false;
  bool ShowEmbodiedEnergy = false;
  double FourtColWidth = 0.3;
  bool ShowCriticalOnly = false;
  std::int32_t MinimumWeightToShow = 1;  // kg; only heavier members show their weight
};
struct SmartConnectionScheduleViewDataSaveDataType {
  std::int32_t recordSize = 0;
  bool ShowScheduleNote = false;
  bool ShowPicture = false;
  double FourtColWidth = 0.3;
};
#pragma pack(pop)

class VeskViewDataClass : public VeskObjectClass {
  VESK_CLASS(VeskViewDataClass)
 public:
  explicit VeskViewDataClass(VeskObjectClass* parent);

  // Column widths below 0.02 store 0.02; a change within 1e-6 is none.
  double firstColWidth() const { return viewData.FirstColWidth; }
  void setFirstColWidth(double value);
  double secondColWidth() const { return viewData.SecondColWidth; }
  void setSecondColWidth(double value);
  double thirdColWidth() const { return viewData.ThirdColWidth; }
  void setThirdColWidth(double value);
  // The whole table is never wider than the frame: above 1 stores 1.
  double totalWidth() const { return viewData.TotalWidth; }
  void setTotalWidth(double value);

  virtual double GetDefaultFirstColWidth() const { return 0.1; }
  virtual double GetDefaultSecondColWidth() const { return 0.6; }
  virtual double GetDefaultThirdColWidth() const { return 0.1; }
  virtual double GetDefaultTotalWidth() const { return 0.9; }

  VeskHorizontalPenClass* horizontalLinePen() const { return p_HorizontalLinePen.get(); }
  VeskVerticalPenClass* verticalLinePen() const { return p_VerticalLinePen.get(); }
  VeskOutsidePenClass* outsideLinePen() const { return p_OutsideLinePen.get(); }
  VeskHeaderPenClass* headerLinePen() const { return p_HeaderLinePen.get(); }

  bool hasChanged() const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  // A pen of one of the four roles replaces the pen of that role.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // Pens are written only when they differ from a new pen.
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskViewDataSaveDataType viewData;

 protected:
  // Subclasses overriding a width default call this from their constructor:
  // the base constructor cannot reach the overrides.
  void ApplyDefaultWidths();

 private:
  std::unique_ptr<VeskHorizontalPenClass> p_HorizontalLinePen;
  std::unique_ptr<VeskVerticalPenClass> p_VerticalLinePen;
  std::unique_ptr<VeskOutsidePenClass> p_OutsideLinePen;
  std::unique_ptr<VeskHeaderPenClass> p_HeaderLinePen;
};

// Member schedules.
class VeskScheduleViewDataClass : public VeskViewDataClass {
  VESK_CLASS(VeskScheduleViewDataClass)
 public:
  explicit VeskScheduleViewDataClass(VeskObjectClass* parent);

  double GetDefaultSecondColWidth() const override { return 0.1; }

  bool showScheduleNote() const { return scheduleData.ShowScheduleNote; }
  void setShowScheduleNote(bool value);
  bool showCrossSections() const { return scheduleData.ShowCrossSections; }
  void setShowCrossSections(bool value);
  bool showRevisions() const { return scheduleData.ShowRevisions; }
  void setShowRevisions(bool value);
  bool showWeights() const { return scheduleData.ShowWeights; }
  void setShowWeights(bool value);
  bool showMaterialCost() const { return scheduleData.ShowMaterialCost; }
  void setShowMaterialCost(bool value);
  bool showTreatmentCost() const { return scheduleData.ShowTreatmentCost; }
  void setShowTreatmentCost(bool value);
  bool showEmbodiedEnergy() const { return scheduleData.ShowEmbodiedEnergy; }
  void setShowEmbodiedEnergy(bool value);
  // Below 0.2 stores 0.2; a change within 1e-6 is none.
  double fourtColWidth() const { return scheduleData.FourtColWidth; }
  void setFourtColWidth(double value);
  bool showCriticalOnly() const { return scheduleData.ShowCriticalOnly; }
  void setShowCriticalOnly(bool value);
  std::int32_t minimumWeightToShow() const { return scheduleData.MinimumWeightToShow; }
  void setMinimumWeightToShow(std::int32_t value);

  // The critical-only switch and the minimum weight do not count as a change.
  bool hasChanged() const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskScheduleViewDataSaveDataType scheduleData;
};

// Connection schedules. No settings object creates one, but files may hold it.
class SmartConnectionScheduleViewDataClass : public VeskViewDataClass {
  VESK_CLASS(SmartConnectionScheduleViewDataClass)
 public:
  explicit SmartConnectionScheduleViewDataClass(VeskObjectClass* parent);

  double GetDefaultSecondColWidth() const override { return 0.1; }

  bool showScheduleNote() const { return connectionData.ShowScheduleNote; }
  void setShowScheduleNote(bool value);
  bool showPicture() const { return connectionData.ShowPicture; }
  void setShowPicture(bool value);
  // Below 0.2 stores 0.2; a change within 1e-6 is none.
  double fourtColWidth() const { return connectionData.FourtColWidth; }
  void setFourtColWidth(double value);

  bool hasChanged() const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  SmartConnectionScheduleViewDataSaveDataType connectionData;
};
