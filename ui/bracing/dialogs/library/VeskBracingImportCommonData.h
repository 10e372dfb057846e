#pragma once
// "Import common data": wall bracing types, wall definitions, wall opening
// types or span materials copied from the bracing library of another
// database folder into the plan's library. The source folder is only read:
// its ticks live in memory and nothing is ever written there. Copies go
// into the plan's library at once; OK writes it when it changed, any other
// close puts it back.
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>

#include "VeskBaseEditor.h"
#include "VeskBracingConstants.h"

class TVeskCellGrid;
class VeskBracingCommonDataCollectionClass;
class VeskObjectClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;


// "wall bracing", "wall definition", "wall opening", "span material data".
QString BracingImportKindText(BracingImportTypeSet kind);
// A name proposed for a copy: empty, or one a destination item of the kind
// bears, gives the message; empty when the name may be taken.
QString BracingImportNameRefusal(const VeskBracingCommonDataCollectionClass& destination, BracingImportTypeSet kind,
                                 const QString& name);

class TFormVeskBracingImportCommonData : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingImportCommonData(QWidget* parent = nullptr);
  ~TFormVeskBracingImportCommonData() override;

  // Set by the opener before InitialiseData.
  BracingImportTypeSet importType = bits_WallBracing;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  // The source folder chosen (tests answer in its place); empty: none.
  std::function<QString()> chooseFolder;
  // A new name asked for a copy, proposed the source's; empty on Cancel
  // (tests answer in its place). The answer is checked until it passes.
  std::function<QString(const QString& proposed)> askName;

  // Loads the library of the folder as the source; false when its file
  // could not be read (told with the file and the reason, nothing listed).
  bool OpenSource(const QString& folder);
  void CopyToNew();
  void CopyAll();
  void SelectAll(bool ticked);
  void SortSource(int order);
  void SortDestination(int order);
  VeskBracingCommonDataCollectionClass* source() const { return p_Source.get(); }

  QLabel* lbSource = nullptr;
  QLabel* lbDestination = nullptr;
  QLabel* sbSource = nullptr;
  QLabel* sbDestination = nullptr;
  TVeskCellGrid* StringGridSource = nullptr;
  TVeskCellGrid* StringGridDestination = nullptr;
  QPushButton* btnOpenSource = nullptr;
  QPushButton* btnCopyToNew = nullptr;
  QPushButton* btnCopyAll = nullptr;
  QPushButton* btnSelectAllReports = nullptr;
  QPushButton* btnUnselectAllReports = nullptr;
  QPushButton* btnSortAscS = nullptr;
  QPushButton* btnSortDesS = nullptr;
  QPushButton* btnSortAscD = nullptr;
  QPushButton* btnSortDesD = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  void FillSource();
  void FillDestination();
  void ColourSourceRow(int row);
  void UpdateActions();
  // The source item copied into the destination under the name.
  void CopyItem(VeskObjectClass* from, const QString& name);
  // A name asked until it passes or the user cancels; empty on Cancel.
  QString AskNewName(const QString& proposed);
  TVeskCellVerdict SourceCellChanged(const TVeskCellEdit& edit);

  VeskBracingCommonDataCollectionClass* p_Destination = nullptr;
  std::unique_ptr<VeskBracingCommonDataCollectionClass> p_Source;
  QString p_SourceFolder;
};
