#pragma once
// What the settings of every design module have in common: page numbering
// of its reports, its views, the titles of default member models, list
// orders, viewer positions, schedule font and view, the floating mark list
// and the hot keys it offers. The revision and treatment schedules of a job
// keep their settings in the same form, with a table view and column headings.
#include <cstdint>

#include "VeskFont.h"
#include "VeskHotKey.h"
#include "VeskObject.h"
#include "VeskScheduleHeader.h"
#include "VeskViewData.h"
#include "VeskWindowState.h"

#pragma pack(push, 4)
struct VeskSystemCommonDataSaveDataType {
  std::int32_t recordSize = 0;
  bool Show3DView = false;
  bool ShowBitmapView = false;
  VeskFixedText<5> BeforePageNumber{};  // "C" for a new object
  VeskFixedText<5> AfterPageNumber{};
  std::int32_t StartPageNumber = 1;
  std::int32_t CurrentPageNumber = 0;  // counters of a print run; not in files
  std::int32_t TotalPageCount = 0;
  std::int32_t MemberModelTitle = 1;  // 1 model name, 2 name and description, 3 description
};
#pragma pack(pop)

class VeskSystemCommonDataClass : public VeskObjectClass {
  VESK_CLASS(VeskSystemCommonDataClass)
 public:
  explicit VeskSystemCommonDataClass(VeskObjectClass* parent);

  // The hot key actions the module offers; none here, all three in every
  // module but the framing plan.
  virtual HotKeyTypes hotKeySet() const { return {}; }
  // Imports the module's part of the old text settings "Vesksys.sys" and
  // "Veskprogram.sys" in the folder; modules extend it.
  virtual void LoadFromFile(const QString& settingsFolder, VeskProgressClass* progress);

  int numberOfHotKeys() const { return hotKeySet().Count(); }

  bool show3DView() const { return commonData.Show3DView; }
  void setShow3DView(bool value) { commonData.Show3DView = value; }
  bool showBitmapView() const { return commonData.ShowBitmapView; }
  void setShowBitmapView(bool value) { commonData.ShowBitmapView = value; }
  // A text differing in any way (case included) is stored, cut to 5
  // characters, and marks the object modified.
  QString beforePageNumber() const { return commonData.BeforePageNumber.ToString(); }
  void setBeforePageNumber(const QString& value);
  QString afterPageNumber() const { return commonData.AfterPageNumber.ToString(); }
  void setAfterPageNumber(const QString& value);
  std::int32_t startPageNumber() const { return commonData.StartPageNumber; }
  void setStartPageNumber(std::int32_t value) { commonData.StartPageNumber = value; }
  std::int32_t currentPageNumber() const { return commonData.CurrentPageNumber; }
  void setCurrentPageNumber(std::int32_t value) { commonData.CurrentPageNumber = value; }
  std::int32_t totalPageCount() const { return commonData.TotalPageCount; }
  void setTotalPageCount(std::int32_t value) { commonData.TotalPageCount = value; }
  std::int32_t memberModelTitle() const { return commonData.MemberModelTitle; }
  void setMemberModelTitle(std::int32_t value) { commonData.MemberModelTitle = value; }

  // Prefix, current page number and suffix: "C7".
  QString pageString() const;
  // After each printed page of the module's reports.
  void UpdatePrintingCounters();

  VeskApplicationSettingsClass* applicationSettings() const { return p_ApplicationSettings.get(); }
  VeskLastScreenPositionClass* viewBitmapPosition() const { return p_ViewBitmapPosition.get(); }
  // Detail viewers take the S position when opened with source data, else D.
  VeskLastScreenPositionClass* viewMemDetPositionS() const { return p_ViewMemDetPositionS.get(); }
  VeskLastScreenPositionClass* viewMemDetPositionD() const { return p_ViewMemDetPositionD.get(); }
  VeskLastScreenPositionClass* viewModDetPositionS() const { return p_ViewModDetPositionS.get(); }
  VeskLastScreenPositionClass* viewModDetPositionD() const { return p_ViewModDetPositionD.get(); }
  // None unless the module has a member schedule.
  VeskScheduleViewDataClass* scheduleViewData() const { return p_ScheduleViewData.get(); }
  VeskScheduleFontClass* scheduleFont() const { return p_ScheduleFont.get(); }
  VeskFloatingMarkViewerClass* floatingMarkViewer() const { return p_FloatingMarkViewer.get(); }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  // Position children fill the five viewer positions in turn; a module
  // owning further positions must claim them before they reach this class.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskSystemCommonDataSaveDataType commonData;

 protected:
  // Modules with a member schedule give theirs from their constructor.
  void SetScheduleViewData(std::unique_ptr<VeskScheduleViewDataClass> viewData);

 private:
  std::unique_ptr<VeskLastScreenPositionClass>* PositionSlot(std::int32_t index);

  std::unique_ptr<VeskApplicationSettingsClass> p_ApplicationSettings;
  std::unique_ptr<VeskLastScreenPositionClass> p_ViewBitmapPosition;
  std::unique_ptr<VeskLastScreenPositionClass> p_ViewMemDetPositionS;
  std::unique_ptr<VeskLastScreenPositionClass> p_ViewMemDetPositionD;
  std::unique_ptr<VeskLastScreenPositionClass> p_ViewModDetPositionS;
  std::unique_ptr<VeskLastScreenPositionClass> p_ViewModDetPositionD;
  std::unique_ptr<VeskScheduleViewDataClass> p_ScheduleViewData;
  std::unique_ptr<VeskScheduleFontClass> p_ScheduleFont;
  std::unique_ptr<VeskFloatingMarkViewerClass> p_FloatingMarkViewer;
  std::int32_t p_PositionIndex = 0;  // position children restored since CreateLists
};

// Settings of a job schedule: a plain table view and the column headings.
class VeskScheduleSystemDataClass : public VeskSystemCommonDataClass {
  VESK_CLASS(VeskScheduleSystemDataClass)
 public:
  explicit VeskScheduleSystemDataClass(VeskObjectClass* parent);

  // The schedule's table view; the member-schedule view of the base stays empty.
  VeskViewDataClass* scheduleViewData() const { return p_TableViewData.get(); }

  int numberOfScheduleHeaders() const { return p_ScheduleHeaderList.count(); }
  VeskScheduleHeaderClass* GetScheduleHeader(int i) const { return p_ScheduleHeaderList.GetItem(i); }
  VeskScheduleHeaderClass* CreateAndAddScheduleHeader();

  // A default column: the name identifies it, the caption is printed.
  struct DefaultColumn {
    const char16_t* name;
    const char16_t* caption;
  };

  // Copies the view and the headers; the target gains headers it lacks and
  // keeps those beyond this object's count.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;

 protected:
  // Appends headers until there are as many as the table has rows; the
  // count after appending picks the row. Existing headers stay as they are.
  void AddMissingHeaders(const DefaultColumn* columns, int count);

 private:
  std::unique_ptr<VeskViewDataClass> p_TableViewData;
  VeskScheduleHeaderListClass p_ScheduleHeaderList;
};

// The job revision schedule: name, description, date and user initials.
class VeskRevisionSystemDataClass : public VeskScheduleSystemDataClass {
  VESK_CLASS(VeskRevisionSystemDataClass)
 public:
  using VeskScheduleSystemDataClass::VeskScheduleSystemDataClass;
  void FixUp() override;
};

// The timber and steel treatment schedules: name and description.
class VeskTreatmentSystemDataClass : public VeskScheduleSystemDataClass {
  VESK_CLASS(VeskTreatmentSystemDataClass)
 public:
  explicit VeskTreatmentSystemDataClass(VeskObjectClass* parent);
  void FixUp() override;
};
