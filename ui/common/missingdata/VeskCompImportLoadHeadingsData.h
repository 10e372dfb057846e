#pragma once
// "Import load headings": copies headings from the beam/column common
// library of another database folder into this folder's library. A source
// heading counts as present when the destination has one of its name in
// any case (the library cannot hold both). Cancel puts the destination
// back; OK writes it when it changed.
#include <functional>
#include <memory>

#include <QColor>
#include <QString>

#include "VeskBaseEditor.h"

class QLabel;
class QPushButton;
class TVeskCellGrid;
class VeskCompCommonDataCollectionClass;
class VeskCompHeadingsSnapshot;
class VeskCompLCFactorsCollectionClass;
class VeskCompLoadCombinationFactorsClass;

class TFormVeskCompImportLoadHeadingsData : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompImportLoadHeadingsData(QWidget* parent = nullptr);
  ~TFormVeskCompImportLoadHeadingsData() override;

  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;

  // Loads the source library of a folder (a folder without one gives the
  // defaults); every source heading is marked.
  void LoadSource(const QString& folder);
  void SetImportMark(int sourceRow, bool marked);
  void SetImportMarks(bool marked);
  QColor SourceRowColor(int sourceRow) const;
  // The rename check: the refusal, empty when the name is taken.
  QString CheckNewHeadingName(const QString& name) const;
  void CopySelectedHeading(bool toNew);
  void CopyMarkedHeadings(bool askNewNames);
  VeskCompLoadCombinationFactorsClass* GetSelectedSourceHeading() const;
  void UpdateActions();

  // Asks for a new name until accept takes one; empty on Cancel (tests
  // answer in place of the dialog).
  std::function<QString(const QString& proposed, const std::function<bool(const QString&)>& accept)> askName;

  QString p_DestinationDirectory;
  QString p_SourceDirectory;
  VeskCompCommonDataCollectionClass* p_CommonDataCollection = nullptr;
  std::unique_ptr<VeskCompCommonDataCollectionClass> p_SourceDataCollection;

  TVeskCellGrid* StringGridDestination = nullptr;
  TVeskCellGrid* StringGridSource = nullptr;
  QPushButton* btnOpenSource = nullptr;
  QPushButton* btnCopyToNew = nullptr;
  QPushButton* btnCopyAndOverwrite = nullptr;
  QPushButton* btnCopyAll = nullptr;
  QPushButton* btnCopyAndOverwriteAll = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnUnselectAll = nullptr;
  QLabel* sbSource = nullptr;
  QLabel* sbDestination = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  VeskCompLCFactorsCollectionClass* destination() const;
  VeskCompLCFactorsCollectionClass* source() const;
  VeskCompLoadCombinationFactorsClass* DestinationNamed(const QString& name) const;
  QString AskNewName(const QString& proposed);
  void Overwrite(VeskCompLoadCombinationFactorsClass* from, VeskCompLoadCombinationFactorsClass* existing);
  void AppendCopy(VeskCompLoadCombinationFactorsClass* from, const QString& name);
  void FillDestinationGrid();
  void FillSourceGrid();
  void UpdateSourceRowColours();
  void ShowFolders();

  std::unique_ptr<VeskCompHeadingsSnapshot> p_Snapshot;
};
