#pragma once
// "View options editor" of the wall data editor: a small tool window on
// top of it whose boxes switch what the wall's elevation shows. Each box
// writes one display flag of the wall's drawing plane at once and raises
// onDataChanged; "Close" only hides the window, which the editor keeps
// for its next use.
#include <QCheckBox>
#include <QWidget>

#include <functional>
#include <vector>

class QPushButton;
class VeskDrawingPlaneClass;
class VeskDrawingPlaneSystemDataClass;
class VeskSystemDataClass;

class TFormVeskBracingWallViewOptionsEditor : public QWidget {
  Q_OBJECT
 public:
  explicit TFormVeskBracingWallViewOptionsEditor(QWidget* owner = nullptr);

  VeskDrawingPlaneClass* drawingPlane() const { return p_Plane; }
  void setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
  VeskSystemDataClass* veskSystemData() const { return p_Settings; }
  void setVeskSystemData(VeskSystemDataClass* settings) { p_Settings = settings; }
  std::function<void()> onDataChanged;

  // Every box from its flag, without running its click.
  void RefreshData();
  // The box of the caption; none for another text.
  QCheckBox* Box(const QString& caption) const;

  QPushButton* ButtonClose = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct Flag {
    QCheckBox* box;
    bool (VeskDrawingPlaneSystemDataClass::*read)() const;
    void (VeskDrawingPlaneSystemDataClass::*write)(bool);
  };
  VeskDrawingPlaneSystemDataClass* view() const;
  std::vector<Flag> p_Flags;
  VeskDrawingPlaneClass* p_Plane = nullptr;
  VeskSystemDataClass* p_Settings = nullptr;
};
