#pragma once
// "View options editor": a small tool window on top of the plan editor
// whose boxes switch what the 2D plan shows on the current drawing plane.
// Each box writes one display flag of the plane's view settings (or the
// user's "Show coordinate system") at once and raises onDataChanged; there
// is no OK nor Cancel, and nothing is recorded for undo.
#include <QCheckBox>
#include <QTabWidget>
#include <QWidget>

#include <functional>
#include <vector>

#include "VeskObjectLink.h"

class QPushButton;
class VeskDrawingPlaneClass;
class VeskDrawingPlaneSystemDataClass;
class VeskSystemDataClass;

class TFormVeskBracingViewOptionsEditor : public QWidget {
  Q_OBJECT
 public:
  explicit TFormVeskBracingViewOptionsEditor(QWidget* owner = nullptr);
  ~TFormVeskBracingViewOptionsEditor() override;

  VeskDrawingPlaneClass* drawingPlane() const { return p_Plane.get(); }
  void setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
  VeskSystemDataClass* veskSystemData() const { return p_Settings; }
  void setVeskSystemData(VeskSystemDataClass* settings) { p_Settings = settings; }
  std::function<void()> onDataChanged;

  // Every box from its flag, without running its click.
  void RefreshData();
  // The box of the caption; none for another text.
  QCheckBox* Box(const QString& caption) const;

  QTabWidget* pcMain = nullptr;
  QPushButton* ButtonClose = nullptr;

 private:
  struct Flag {
    QCheckBox* box;
    bool (*read)(const VeskDrawingPlaneSystemDataClass&);
    void (*write)(VeskDrawingPlaneSystemDataClass&, bool);
  };
  void Clicked(const Flag& flag, bool on);
  std::vector<Flag> p_Flags;
  QCheckBox* p_CoordinateSystem = nullptr;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  VeskSystemDataClass* p_Settings = nullptr;
};
