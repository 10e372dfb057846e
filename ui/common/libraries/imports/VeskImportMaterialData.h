#pragma once
// Copies timber, steel and concrete materials from the material libraries
// of another database folder into the job's libraries. The other folder's
// libraries are read for the code chosen here without touching the job
// model: its material code and state stay as they are. Editors opened on
// either list get no job model, so nothing they do is saved; OK saves the
// destination libraries that changed.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

#include "VeskCommonTypes.h"
#include "VeskImportLibraryBase.h"
#include "VeskLibraryOfFamily.h"

class VeskMaterialClass;
class VeskMaterialCollectionClass;

class TFormVeskImportMaterialData : public TFormVeskImportLibraryBase {
  Q_OBJECT
 public:
  explicit TFormVeskImportMaterialData(QWidget* parent = nullptr);
  ~TFormVeskImportMaterialData() override;

  // The destination: the job's holder of the three libraries.
  VeskMaterialCollectionClass* materialCollection = nullptr;
  // The source holder, owned here; none until a folder is read.
  VeskMaterialCollectionClass* sourceCollection() const { return p_Source.get(); }

  void InitialiseControls() override;
  SpanMaterialTypeSet materialType() const;
  void SetMaterialType(SpanMaterialTypeSet family);
  MaterialCodeTypeSet sourceMaterialCode() const;
  void SetSourceMaterialCode(MaterialCodeTypeSet code);

  void CopyToNew();
  void CopyToExisting();
  void ActionCopyAllExecute();
  void EditMaterial(bool source);
  void UpdateActions() override;

  QLineEdit* ebMaterialCode = nullptr;
  QComboBox* cbMaterialCode = nullptr;
  QRadioButton *rbTimber = nullptr, *rbSteel = nullptr, *rbConcrete = nullptr;
  QPushButton *btnCopyToNew = nullptr, *btnCopyToExisting = nullptr, *btnCopyAll = nullptr,
              *btnEditDestination = nullptr, *btnEditSource = nullptr;

 protected:
  VeskObjectClass* DestinationLibrary() const override;
  int UndoKind() const override;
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
  QString ExtraText(const VeskObjectClass* item, int column) const override;
  void ActionOKExecute() override;

 private:
  VeskLibraryOfFamily Destination() const;
  VeskLibraryOfFamily Source() const;
  // Copying into a library that could not be read is refused.
  bool DestinationWritable() const;
  void Paste(VeskMaterialClass* source, VeskMaterialClass* target, bool withName);
  // The selection of the source's items to take along; false on Cancel.
  bool SelectItemsToImport(VeskMaterialClass* destination, const QString& destinationName, VeskMaterialClass* source);
  void FamilyChanged();
  std::unique_ptr<VeskMaterialCollectionClass> p_Source;
};
