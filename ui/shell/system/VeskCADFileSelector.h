#pragma once
// Picks a drawing file with a live preview and can copy the chosen file into
// the project folder. DXF and SVG preview through the CAD reader, PDF
// through the PDF module; the other kinds are listed without a preview.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "VeskBaseEditor.h"

class TVeskCADPreview;

// ".dxf", ".dwg", ".plt", ".pdf", ".cgm", ".svg", ".swf".
QStringList VeskCADFileExtensions();
// "*.dxf;*.dwg;..." in the order of the extensions.
QString VeskCADFileMask();
// The save filters in the same order.
QString VeskCADSaveFilters();
// Whether two folders are the same, ignoring case and trailing separators.
bool VeskSameFolder(const QString& a, const QString& b);

class TFormVeskCADFileSelector : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCADFileSelector(QWidget* parent = nullptr);

  QString CADFileName;
  QString captionItem;

  void InitialiseControls() override;
  // The folder the file list shows.
  QString currentFolder() const { return p_Folder; }
  void SetFolder(const QString& folder);
  // Clicking a file, "C&lear" and "Save at" as the user does them.
  void SelectFile(const QString& fileName);
  void btnClearClick();
  void ActionSaveAtExecute();
  bool saveAtEnabled() const;
  // Whether the preview panel shows a drawing.
  bool previewShown() const;

  QComboBox* dcbMain = nullptr;
  QLabel* lbFolder = nullptr;  // the folder the lists show
  QListWidget* dlbMain = nullptr;
  QListWidget* flbMain = nullptr;
  QWidget* Panel2D = nullptr;
  QWidget* pbMain = nullptr;  // the preview
  QPushButton* btnClear = nullptr;
  QPushButton* btnExcelSaveAt = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  QString projectFolder() const;
  void UpdatePreview();
  // Points the list at a file that was copied (or meant to be).
  void PointAt(const QString& target);
  QString p_Folder;
  TVeskCADPreview* p_Preview = nullptr;
};
