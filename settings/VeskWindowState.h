#pragma once
// Where the user left windows and how mark lists were ordered, so that the
// program opens them the same way next time. Windows store their rectangles
// straight into the fields when they close: doing so does not mark the
// settings modified.
#include <array>
#include <cstdint>

#include "VeskObject.h"

#pragma pack(push, 4)
struct VeskLastScreenPositionSaveDataType {
  std::int32_t recordSize = 0;
  bool FormMaximized = false;
  std::int32_t FormHeight = 200;
  std::int32_t FormWidth = 324;
  std::int32_t FormLeft = 400;
  std::int32_t FormTop = 220;
};
struct VeskApplicationSettingsSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t DisplayInOrder = 0;  // 0 as entered, 1 alphabetically, 2 by date and time
  std::int32_t ScheduleInOrder = 0;
  std::int32_t PrintInOrder = 0;
  bool FullExpandMarks = false;
};
struct VeskButtonPositionSaveDataType {
  std::int32_t recordSize = 0;
  str25 BTNName{};
  std::int32_t BTNLeft = 0;
  std::int32_t BTNTop = 0;
};
struct VeskFloatingMarkViewerSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t ListLeft = 100;
  std::int32_t ListTop = 10;
  std::int32_t ListWidth = 500;
  std::int32_t ListHeight = 500;
  std::int32_t DependencyType = 0;
  std::array<std::int32_t, 9> ColumnWidth{120, 120, 120, 120, 120, 120, 120, 120, 120};
  bool ListVisible = false;
  bool ShowSize = true;
  bool ShowDescription = true;
  bool ShowReactions = false;
  bool ShowFrameSets = false;
  bool ShowEngineer = false;
  bool ShowDate = false;
};
#pragma pack(pop)

// A saved window rectangle.
class VeskLastScreenPositionClass : public VeskObjectClass {
  VESK_CLASS(VeskLastScreenPositionClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  bool formMaximized() const { return positionData.FormMaximized; }
  void setFormMaximized(bool value) { positionData.FormMaximized = value; }
  std::int32_t formHeight() const { return positionData.FormHeight; }
  void setFormHeight(std::int32_t value) { positionData.FormHeight = value; }
  std::int32_t formWidth() const { return positionData.FormWidth; }
  void setFormWidth(std::int32_t value) { positionData.FormWidth = value; }
  std::int32_t formLeft() const { return positionData.FormLeft; }
  void setFormLeft(std::int32_t value) { positionData.FormLeft = value; }
  std::int32_t formTop() const { return positionData.FormTop; }
  void setFormTop(std::int32_t value) { positionData.FormTop = value; }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskLastScreenPositionSaveDataType positionData;
};

// Ordering and expansion of mark lists, with the main and schedule windows.
class VeskApplicationSettingsClass : public VeskObjectClass {
  VESK_CLASS(VeskApplicationSettingsClass)
 public:
  explicit VeskApplicationSettingsClass(VeskObjectClass* parent);

  std::int32_t displayInOrder() const { return applicationData.DisplayInOrder; }
  void setDisplayInOrder(std::int32_t value) { applicationData.DisplayInOrder = value; }
  std::int32_t scheduleInOrder() const { return applicationData.ScheduleInOrder; }
  void setScheduleInOrder(std::int32_t value) { applicationData.ScheduleInOrder = value; }
  std::int32_t printInOrder() const { return applicationData.PrintInOrder; }
  void setPrintInOrder(std::int32_t value) { applicationData.PrintInOrder = value; }
  bool fullExpandMarks() const { return applicationData.FullExpandMarks; }
  void setFullExpandMarks(bool value) { applicationData.FullExpandMarks = value; }

  VeskLastScreenPositionClass* lastScreenPosition() const { return p_LastScreenPosition.get(); }
  VeskLastScreenPositionClass* lastSchedulePosition() const { return p_LastSchedulePosition.get(); }

  // Reads the main window and the list orders from the old text settings
  // "Vesksys.sys" and "Veskprogram.sys" in the folder; a missing file gives
  // the defaults.
  void LoadFromFile(const QString& settingsFolder, VeskProgressClass* progress);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  // The first position child becomes the main window, the second the
  // schedule window; further ones are dropped.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskApplicationSettingsSaveDataType applicationData;

 private:
  std::unique_ptr<VeskLastScreenPositionClass> p_LastScreenPosition;
  std::unique_ptr<VeskLastScreenPositionClass> p_LastSchedulePosition;
  std::int32_t p_LastScreenPositionIndex = 0;  // position children taken so far
};

// The front-page module's variant: its display order orders the standard forms.
class VeskApplicationSettingsSTDClass : public VeskApplicationSettingsClass {
  VESK_CLASS(VeskApplicationSettingsSTDClass)
 public:
  using VeskApplicationSettingsClass::VeskApplicationSettingsClass;
};

// Position of a movable button of the suite window.
class VeskButtonPositionClass : public VeskObjectClass {
  VESK_CLASS(VeskButtonPositionClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  QString btnName() const { return buttonData.BTNName.ToString(); }
  // A text differing in any way (case included) is stored, cut to 25
  // characters, and marks the object modified.
  void setBtnName(const QString& value);
  std::int32_t btnLeft() const { return buttonData.BTNLeft; }
  void setBtnLeft(std::int32_t value) { buttonData.BTNLeft = value; }
  std::int32_t btnTop() const { return buttonData.BTNTop; }
  void setBtnTop(std::int32_t value) { buttonData.BTNTop = value; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskButtonPositionSaveDataType buttonData;
};

class VeskButtonPositionListClass : public VeskOwningList<VeskButtonPositionClass> {};

// Geometry and column switches of the floating mark list window. Its module
// settings write it only when it differs from a new one.
class VeskFloatingMarkViewerClass : public VeskObjectClass {
  VESK_CLASS(VeskFloatingMarkViewerClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  static constexpr int NumberOfColumns = 9;

  std::int32_t listLeft() const { return viewerData.ListLeft; }
  void setListLeft(std::int32_t value) { viewerData.ListLeft = value; }
  std::int32_t listTop() const { return viewerData.ListTop; }
  void setListTop(std::int32_t value) { viewerData.ListTop = value; }
  std::int32_t listWidth() const { return viewerData.ListWidth; }
  void setListWidth(std::int32_t value) { viewerData.ListWidth = value; }
  std::int32_t listHeight() const { return viewerData.ListHeight; }
  void setListHeight(std::int32_t value) { viewerData.ListHeight = value; }
  std::int32_t dependencyType() const { return viewerData.DependencyType; }
  void setDependencyType(std::int32_t value) { viewerData.DependencyType = value; }
  // Columns 0 to 8; any other column answers 0 and stores nothing.
  std::int32_t columnWidth(int column) const;
  void setColumnWidth(int column, std::int32_t value);
  bool listVisible() const { return viewerData.ListVisible; }
  void setListVisible(bool value) { viewerData.ListVisible = value; }
  bool showSize() const { return viewerData.ShowSize; }
  void setShowSize(bool value) { viewerData.ShowSize = value; }
  bool showDescription() const { return viewerData.ShowDescription; }
  void setShowDescription(bool value) { viewerData.ShowDescription = value; }
  bool showReactions() const { return viewerData.ShowReactions; }
  void setShowReactions(bool value) { viewerData.ShowReactions = value; }
  bool showFrameSets() const { return viewerData.ShowFrameSets; }
  void setShowFrameSets(bool value) { viewerData.ShowFrameSets = value; }
  bool showEngineer() const { return viewerData.ShowEngineer; }
  void setShowEngineer(bool value) { viewerData.ShowEngineer = value; }
  bool showDate() const { return viewerData.ShowDate; }
  void setShowDate(bool value) { viewerData.ShowDate = value; }

  bool hasChanged() const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskFloatingMarkViewerSaveDataType viewerData;
};
