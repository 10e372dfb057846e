#pragma once
// Imports the sizes of one steel or concrete material from a spreadsheet
// file; the family's dialog names its material and applies the rows. The
// file's columns are linked to the section properties (saved beside the
// file as ".lin" and read back when the file is chosen again); "&Import"
// fills the preview; OK writes the ticked rows into the material only when
// every one of them is clean. The file and its folder are only read, except
// for the linkage file after "Save" or "Yes".
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

#include <functional>
#include <memory>
#include <optional>

#include "VeskLibraryDialog.h"
#include "VeskSectionFields.h"
#include "VeskSectionImport.h"

class VeskMaterialClass;
class TVeskCellGrid;
class VeskCsvLinesModel;
class VeskSectionPreviewModel;

// The import settings an editor keeps across its imports.
struct TSaveInitialData {
  unsigned RowIgnore = 0;
  unsigned RowHeading = 1;
  QString FileName;
  QString FilePath;
};

class TFormVeskSectionImportEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  // familyWord: "Steel" or "Concrete", as the captions name the family.
  TFormVeskSectionImportEditor(QWidget* parent, SpanMaterialTypeSet family, const QString& familyWord);
  ~TFormVeskSectionImportEditor() override;

  TSaveInitialData p_SaveInitialData;
  bool p_CanOpenSourceFile = false;

  QSpinBox *sebRowsIgnore = nullptr, *sebRowHeading = nullptr;
  QLineEdit* ebSourceFileName = nullptr;
  QPushButton* btnSourceFile = nullptr;
  TVeskCellGrid* StringGridDest = nullptr;
  TVeskCellGrid* StringGridSource = nullptr;
  QPushButton *btnClear = nullptr, *btnClearAll = nullptr, *btnSaveLinkage = nullptr, *btnLoadLinkage = nullptr,
              *btnAuto = nullptr, *btnToLinkage = nullptr;
  QLabel *imgSection = nullptr, *lblPicture = nullptr;
  QTabWidget* PageControl = nullptr;
  QTableView* StringGridData = nullptr;
  QTableView* StringGridOriginalData = nullptr;
  QPushButton *btnSelectAll = nullptr, *btnUnSelectAll = nullptr, *btnImportData = nullptr, *btnRefresh = nullptr,
              *btnGridFont = nullptr;
  std::array<QRadioButton*, 3> rbGrade{};

  void InitialiseControls() override;
  // A file chosen: its linkage, headings, raw lines and picture; false when
  // it cannot be read (the message names the file).
  bool OpenSourceFile(const QString& path);
  // "&Import": the preview from the file and the linkage.
  void ImportData();
  // "Save": the linkage file beside the chosen spreadsheet.
  bool SaveLinkage();
  bool LoadLinkage(const QString& path);
  void AutoLink();
  // The font family of the four grids, when it is installed.
  void SetGridFont(const QString& family);
  int gradeSlot() const;
  // "Clear" and the Delete key: every linkage row with a selected cell in
  // its destination, source or multiplier column.
  void ClearSelectedRows();
  // A source entry (0-based) dropped on a linkage row's source cell.
  void LinkDropped(int linkageRow, int sourceEntry);
  // The preview's selected cells as tab-separated lines, and lines pasted
  // from the selection's first cell on, within the grid's rows and columns.
  QString CopyPreviewSelection() const;
  void PastePreview(const QString& text);
  // What a dragged source entry carries.
  static constexpr char kSourceEntryMime[] = "application/x-zuri-source-field";
  VeskSectionImport& import() { return *p_Import; }
  const QList<VeskPreviewRow>& preview() const;
  void setAllTicks(bool ticked);

 protected:
  void ActionOKExecute() override;
  void RetakeItems() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The family's material: read, set again after a Cancel, and the kind of
  // its sections; the checked rows written into it (raises
  // ESectionFileError with every problem, having changed nothing).
  virtual VeskMaterialClass* importMaterial() const = 0;
  virtual void setImportMaterial(VeskMaterialClass* material) = 0;
  virtual section_properties::SectionKind importKind() const = 0;
  virtual void ApplyRows(const QList<VeskPreviewRow>& rows) = 0;
  // A value of the file the size editor's field would refuse is refused
  // here too: refusal gives the field's message for a ticked row's value of
  // a linked property (empty when the field takes it). Raises ESectionFileError
  // naming every such line and column, before anything is written.
  using FieldRefusal = std::function<QString(const VeskPreviewRow& row, int property, VeskSectionField field)>;
  void RefuseWhatTheEditorRefuses(const QList<VeskPreviewRow>& rows, const FieldRefusal& refusal) const;
  // The size editor's field that holds a section property (2 to 47).
  static std::optional<VeskSectionField> FieldOfProperty(int property);

 private:
  void FillLinkageGrid();
  void FillSourceGrid();
  void ShowSectionBitmap();
  void ReadHeadings();
  QString SourcePath() const;
  QString p_FamilyWord;
  std::unique_ptr<VeskSectionImport> p_Import;
  QByteArray p_SourceBytes;
  VeskSectionPreviewModel* p_PreviewModel = nullptr;
  VeskCsvLinesModel* p_RawModel = nullptr;
  QPoint p_DragStart;
};
