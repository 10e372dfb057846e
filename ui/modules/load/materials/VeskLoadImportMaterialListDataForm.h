#pragma once
// "Import material list": copies materials of one load type from the
// dead-load library of another database folder into the job's library.
// The other folder's library is read into memory and never written; the
// job's library is put back on any close but OK and saved at OK when a
// copy changed it.
#include <QRadioButton>

#include <memory>

#include "VeskImportCopyBase.h"

class DeadLoadCollectionClass;
class VeskLoadCommonDataCollectionClass;

class TFormVeskLoadImportMaterialListData : public TFormVeskImportCopyBase {
  Q_OBJECT
 public:
  explicit TFormVeskLoadImportMaterialListData(QWidget* parent = nullptr);
  ~TFormVeskLoadImportMaterialListData() override;

  void InitialiseControls() override;
  // 0 uniform, 1 point, 2 moment loads.
  void SetLoadType(int loadType);
  int loadType() const { return p_LoadType; }
  QString NameProblem(const QString& name) const override;

  DeadLoadCollectionClass* destinationList() const;
  DeadLoadCollectionClass* sourceList() const;

  QRadioButton* rbUniform = nullptr;
  QRadioButton* rbPoint = nullptr;
  QRadioButton* rbMoment = nullptr;

 protected:
  VeskObjectClass* DestinationLibrary() const override;
  VeskObjectClass* UndoObject() const override;
  int DestinationCount() const override;
  VeskObjectClass* DestinationItemAt(int i) const override;
  bool HasSource() const override { return p_Source != nullptr; }
  int SourceCount() const override;
  VeskObjectClass* SourceItemAt(int i) const override;
  bool IsTicked(const VeskObjectClass* item) const override;
  void SetTicked(VeskObjectClass* item, bool state) override;
  bool DestinationHasName(const QString& name) const override;
  bool LoadSource(const QString& folder) override;
  void TickAllSource() override;
  QString ItemText(const VeskObjectClass* item) const override;
  void SortDestination(bool ascending) override;
  void SortSource(bool ascending) override;
  void CopyUnder(VeskObjectClass* source, const QString& name) override;
  void SaveDestination() override;

 private:
  VeskLoadCommonDataCollectionClass* destinationLibrary() const;
  DeadLoadCollectionClass* ListOf(const VeskLoadCommonDataCollectionClass* library) const;
  int p_LoadType = 0;
  std::unique_ptr<VeskLoadCommonDataCollectionClass> p_Source;
};
