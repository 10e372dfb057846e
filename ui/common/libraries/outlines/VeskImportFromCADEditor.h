#pragma once
// "Import from CAD editor": the layers of a DXF drawing with tick boxes
// beside a view of the ticked layers' lines; "Import" or OK fills the
// outline's imported shape from the ticked layers. Closing without OK puts
// the imported shape back as it was.
#include <QListWidget>
#include <QPushButton>

#include <memory>

#include "VeskBaseEditor.h"
#include "VeskImportDataSnapshot.h"

class CommonOutlineClass;
class QAction;
class TVeskOutlineView;
class VeskImportFromCADDataClass;

class TFormVeskImportFromCADEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskImportFromCADEditor(QWidget* parent = nullptr);
  ~TFormVeskImportFromCADEditor() override;

  CommonOutlineClass* outline = nullptr;

  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;
  // Reads the drawing within the reader's limits; a refusal is told with
  // its reason and changes nothing.
  bool ReadDrawing(const QString& fileName);
  QStringList layers() const;
  void SetLayerTicked(const QString& layer, bool ticked);
  void btnSelectAllClick();
  void btnUnselectAllClick();
  // The ticked layers' lines become the outline's imported shape.
  void btnImportClick();

  QListWidget* lbLayers = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnUnselectAll = nullptr;
  QPushButton* btnImport = nullptr;
  TVeskOutlineView* pbMain = nullptr;
  QAction* ActionSelectSameColorSpans = nullptr;
  QAction* ActionSelectSameColorSpansForLayer = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  bool Ticked(const QString& layer) const;
  void PaintView();
  std::unique_ptr<VeskImportFromCADDataClass> p_Drawing;
  QStringList p_SpanLayers;
  VeskImportDataSnapshot p_Snapshot;
};
