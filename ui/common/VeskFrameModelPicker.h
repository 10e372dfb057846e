#pragma once
// A frame model of the beam/column model in a 3D view, for dialogs that take
// data from the members standing at its nodes: nodes and spans picked by a
// click, the show options of the beam/column settings in the view's pop-up
// menu (they stay changed, also after Cancel), "Member span properties" and
// "Select nodes with Comp members". The dialog adds its own action to the
// menu and says which frame model is shown.
#include <QFrame>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTimer;
class FrameModelScene;
class IVeskJobModel;
class IVeskScaleSettings;
class TFrameScaleSettings;
class TFrameVeskOpenGLViewer;
class VeskCompFrameModelClass;
class VeskObjectClass;
class VeskSystemDataClass;

// The frame member span viewer lives with the beam/column windows; the
// program hands its opener here. Without one "Member span properties"
// stays disabled.
using TVeskFrameMemberSpanViewerOpener =
    std::function<void(QWidget* owner, VeskCompFrameModelClass* frameModel, VeskObjectClass* job,
                       IVeskJobModel* model, VeskSystemDataClass* settings)>;
void SetVeskFrameMemberSpanViewerOpener(TVeskFrameMemberSpanViewerOpener opener);
bool HasVeskFrameMemberSpanViewerOpener();

class TFrameVeskFrameModelPicker : public QFrame {
  Q_OBJECT
 public:
  explicit TFrameVeskFrameModelPicker(QWidget* parent = nullptr);
  ~TFrameVeskFrameModelPicker() override;

  // The frame model the dialog has chosen; none shows nothing.
  std::function<VeskCompFrameModelClass*()> frameModel;
  // After a pick, a selection or a show option: the dialog's actions follow.
  std::function<void()> onSelectionChanged;
  // "Member span properties": the dialog opens the viewer behind its dimmer.
  std::function<void()> onSpanProperties;
  // A click with Ctrl adds a node to the selection (or takes it away);
  // otherwise a node picked is the only one selected.
  bool ctrlTogglesNodes = false;

  void setVeskSystemData(VeskSystemDataClass* settings);
  // The scales, the view's modes and menu, the show captions from the settings.
  void InitialiseControls(VeskSystemDataClass* settings);
  // The chosen frame model drawn (nothing while the drawings are locked):
  // fitted when it is another one than shown last.
  void ShowFrameModel();
  // The 3D data built again, the view refreshed (fitted on request).
  void Rebuild3D(bool fit);
  // A pick by its selection name (0 nothing): a span alone, a node, or
  // none of either.
  void PickObject(int selectionName, Qt::KeyboardModifiers modifiers = {});
  void SelectNodesWithCompMembers();
  // The spans of the frame member of that mark selected alone.
  void SelectMemberSpans(const QString& markName);
  // The span viewer on the one selected span, modally.
  void OpenSpanViewer(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model);
  void UpdateActions();
  void PlaceScaleSettings();

  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;
  TFrameScaleSettings* FrameScaleSettings = nullptr;
  QMenu* pmView = nullptr;
  QAction* ActionShowNodeNumbers = nullptr;
  QAction* ActionShowMemberNumbers = nullptr;
  QAction* ActionShowMemberMarks = nullptr;
  QAction* ActionShowNodes = nullptr;
  QAction* ActionShowMemberSolid = nullptr;
  QAction* ActionShowBackground = nullptr;
  QAction* ActionSpanProperties = nullptr;
  QAction* ActionSelectNodesWithComp = nullptr;
  QTimer* tmRedraw = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  VeskCompFrameModelClass* shownFrameModel() const;
  bool* ShowSetting(QAction* action) const;
  void CaptionShowOptions();
  void ToggleShowOption(QAction* action);
  void Changed();

  VeskSystemDataClass* p_Settings = nullptr;
  std::unique_ptr<FrameModelScene> p_Scene;
  std::unique_ptr<IVeskScaleSettings> p_ScaleSettings;
  VeskCompFrameModelClass* p_LastFrameModel = nullptr;
};
