#pragma once
// The settings file "VeskSystemData.3sys" beside the executable: one settings
// record per company and user, the users, the installed printers, the suite
// window's button positions and the application settings. Also the change
// markers, whose saved time tells whether a backup of the settings or of the
// common libraries is due.
#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <span>

#include "VeskBaseModel.h"
#include "VeskClientData.h"
#include "VeskFieldTable.h"
#include "VeskPrinterSettings.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"

class VeskReadObjectClass;

// Placement of the module buttons on the suite window; custom uses the
// saved positions.
enum ButtonsAlignementTypeSet : std::uint8_t { ba_Top, ba_Center, ba_Bottom, ba_Left, ba_Right, ba_Custom };
inline std::span<const char* const> VeskEnumNames(ButtonsAlignementTypeSet) {
  static const char* const names[] = {"ba_Top", "ba_Center", "ba_Bottom", "ba_Left", "ba_Right", "ba_Custom"};
  return names;
}

#define VESK_FIELDS_VeskSystemDataCollection(X)                                       \
  X(ButtonsAlignementTypeSet, ButtonsAlignType, ba_Center, "ButtonsAlignType", Always) \
  X(bool, ShowButtons, true, "ShowButtons", Always)                                   \
  X(bool, ShowBackgroundImage, true, "ShowBackgroundImage", Always)                   \
  X(std::int32_t, currentUserIndex, 0, "currentUserIndex", Always)                    \
  X(std::int32_t, currentCompanyIndex, 0, "currentCompanyIndex", Always)              \
  X(std::int32_t, UserCounter, 0, "UserCounter", Always)                              \
  X(bool, UpdatePrinters, true, "", Never)
VESK_RECORD(VeskSystemDataCollectionSaveDataType, VESK_FIELDS_VeskSystemDataCollection)

// What the collection needs to know of the installed printers; the printer
// unit of the reports supplies it.
class IVeskInstalledPrinters {
 public:
  struct Paper {
    QString name;
    std::int32_t width = 0;  // tenths of a millimetre
    std::int32_t height = 0;
  };
  virtual ~IVeskInstalledPrinters() = default;
  // In the order the system lists them.
  virtual QStringList PrinterNames() const = 0;
  virtual QList<Paper> PaperSizes(const QString& printerName) const = 0;
  virtual bool IsAvailable(const QString& printerName) const = 0;
};

// The installed printers of this run: the suite's start-up hands over the
// printer unit's (InstallVeskPrinterServices, reports/VeskPrinters.h); none
// until then.
void SetVeskInstalledPrinters(std::unique_ptr<IVeskInstalledPrinters> printers);
const IVeskInstalledPrinters* VeskInstalledPrinters();

class VeskSystemDataCollectionClass : public VeskBaseModelClass {
  VESK_CLASS(VeskSystemDataCollectionClass)
 public:
  explicit VeskSystemDataCollectionClass(VeskObjectClass* parent);
  ~VeskSystemDataCollectionClass() override;

  // The link, else the first settings record; none without one.
  VeskSystemDataClass* currentSystemData() const;
  void setCurrentSystemData(VeskSystemDataClass* value) { p_CurrentSystemData = value; }
  // The link, else the first user; none without users.
  VeskUserDataClass* currentUser() const;
  void setCurrentUser(VeskUserDataClass* value) { p_CurrentUser = value; }
  VeskApplicationSettingsClass* applicationSettings() const { return p_ApplicationSettings.get(); }

  // ---- settings records ----
  VeskSystemDataClass* CreateAndAddSystemData();
  void RemoveSystemData(VeskSystemDataClass* systemData);
  int numberOfSystemData() const { return p_SystemDataList.count(); }
  VeskSystemDataClass* GetSystemData(int i) const { return p_SystemDataList.GetItem(i); }
  VeskSystemDataClass* GetSystemDataByName(const QString& name) const;
  // The company name ignoring case; the user by identity (none matches none).
  VeskSystemDataClass* FindSystemDataByCompanyNameAndUser(const QString& companyName,
                                                          const VeskUserDataClass* user) const;
  // Every pair of a listed company and a user gets its record; the others
  // go, except the first record.
  void UpdateSystemDataList(const QStringList& companyNames);

  // ---- users ----
  // A new user with the next unique number.
  VeskUserDataClass* CreateAndAddUserData();
  void RemoveUserData(VeskUserDataClass* user);
  VeskUserDataClass* GetUser(int i) const { return p_UserList.GetItem(i); }
  int numberOfUsers() const { return p_UserList.count(); }
  // Ignoring case.
  VeskUserDataClass* FindUserByName(const QString& name) const;
  // Case counts.
  bool UserDataNameAlreadyExists(const QString& name, const VeskUserDataClass* skip) const;
  // base + "_" + the smallest number from 1 no user has.
  QString GetNextUserDataName(const QString& base) const;
  // 0 name ascending, 1 name descending, 2 sort number, 3 unique number.
  void SortUsers(std::int32_t key);

  // ---- printers ----
  VeskPrinterClass* CreateAndAddPrinter();
  void RemovePrinter(VeskPrinterClass* printer);
  VeskPrinterClass* GetPrinter(int i) const { return p_PrinterList.GetItem(i); }
  int numberOfPrinters() const { return p_PrinterList.count(); }
  VeskPrinterClass* GetPrinterByName(const QString& name) const;
  // Adds the printers installed since, with their papers, refreshes the
  // connection state of all and drops those no longer installed.
  void UpdatePrintersList(VeskProgressClass* progress, const IVeskInstalledPrinters& printers);
  // The same over the installed printers of this run; without them the
  // entries stay as they are.
  void UpdatePrintersList(VeskProgressClass* progress);

  // ---- button positions ----
  VeskButtonPositionClass* CreateAndAddVeskButtonPosition();
  VeskButtonPositionClass* FindVeskButtonPosition(const QString& buttonName) const;
  int numberOfButtonPositions() const { return p_ButtonPositionList.count(); }

  // Writes the whole file to the folder (given with its separator).
  void SaveCollection(const QString& systemFolder, VeskProgressClass* progress);

  // ---- undo of the user editors ----
  void SaveItUndoRedoUsers(VeskMemoryStream& stream);
  void RestoreItUndoRedoUsers(VeskMemoryStream& stream);
  void DoBeforeUndoRedo() { RenumberComponents(); }
  void DoAfterRestoreItUndoRedo();

  // ---- persistence ----
  void FixUp() override;
  void StoreSaveData() override;
  void RenumberComponents() override;
  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskSystemDataCollectionSaveDataType collectionData;

 private:
  VeskButtonPositionListClass p_ButtonPositionList;
  VeskOwningList<VeskSystemDataClass> p_SystemDataList;
  VeskUserDataListClass p_UserList;
  VeskPrinterListClass p_PrinterList;
  std::unique_ptr<VeskApplicationSettingsClass> p_ApplicationSettings;
  VeskSystemDataClass* p_CurrentSystemData = nullptr;
  VeskUserDataClass* p_CurrentUser = nullptr;
};

#define VESK_FIELDS_VeskSystemDataChange(X) \
  X(VeskDateTimeField, SavedDateTime, VeskDateTimeField(0.0), "SavedDateTime", Always)
VESK_RECORD(VeskSystemDataChangeSaveDataType, VESK_FIELDS_VeskSystemDataChange)

// A change marker: when the settings, or the common libraries, were last saved.
class VeskSystemDataChangeClass : public VeskBaseModelClass {
  VESK_CLASS(VeskSystemDataChangeClass)
 public:
  using VeskBaseModelClass::VeskBaseModelClass;

  TDateTime savedDateTime() const { return changeData.SavedDateTime.get(); }
  void setSavedDateTime(TDateTime value) { changeData.SavedDateTime.set(value); }
  // Stamps the marker with the present moment.
  void DoBackUpNextTime();

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskSystemDataChangeSaveDataType changeData;
};

// The settings file, its older name, and the change markers.
inline constexpr const char16_t* SystemDataFileName = u"VeskSystemData.3sys";
inline constexpr const char16_t* OlderSystemDataFileName = u"VeskSystemDataC.3sys";
inline constexpr const char16_t* SystemDataChangeFileName = u"VeskSystemDataChange.3sys";
inline constexpr const char16_t* CommonDataChangeFileName = u"VeskCommonDataChange.3sys";

// Reads a settings file (or a change marker) with the settings reader.
std::unique_ptr<VeskReadObjectClass> LoadSettingsFileReader(const QString& fileName, VeskProgressClass* progress);

// The settings to use from the folder (given with its separator). A file
// that cannot be read is reported, kept aside under another name and
// replaced by settings of "Default company"; a file of a newer version is
// reported and left exactly as it is, and EWrongVersionNumberException
// reaches the caller. With no file at all the older text settings are
// converted and the result saved at once, unless the folder is read-only.
std::unique_ptr<VeskSystemDataCollectionClass> LoadSystemDataCollection(const QString& systemFolder,
                                                                        VeskProgressClass* progress);
// The marker of the folder, or a new one (time 0) when it is missing or
// does not parse.
std::unique_ptr<VeskSystemDataChangeClass> LoadSystemDataChange(const QString& folder, VeskProgressClass* progress);
std::unique_ptr<VeskSystemDataChangeClass> LoadCommonDataChange(const QString& folder, VeskProgressClass* progress);
