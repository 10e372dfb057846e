/*
 * Builds two strips of small buttons and turns their clicks into calls on a view that the
 * embedding window attaches later. On the 2D strip a press makes one step and starts a continuous
 * motion that the release ends, and its zoom-window button is a toggle which the other zoom and
 * move commands switch off first. The 3D strip has one button per mode and passes camera modes and
 * distances to its view, leaving some actions to the embedder. Both view pointers start null and
 * are tested before each use, so the strips can be built and clicked without a view.
 */
#include "VeskDrawingToolbars.h"

#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

#include <utility>

#include "VeskPaintBox.h"

namespace {

QToolButton* MakeButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& text, const QString& hint,
                        int size) {
  // The parent owns the button and also lends its style for the icon, so it must not be null.
  auto* button = new QToolButton(parent);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setText(text);
  button->setToolTip(hint);
  button->setAutoRaise(true);
  button->setFixedSize(size, size);
  return button;
}

}  // namespace

// ---------------------------------------------------------------------------

TFrameVeskPaintBoxToolBar::TFrameVeskPaintBoxToolBar(QWidget* owner) : QFrame(owner) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  p_BtnZoomIn = MakeButton(this, QStyle::SP_ArrowUp, QStringLiteral("+"), QStringLiteral("Zoom In"), 24);
  p_BtnZoomOut = MakeButton(this, QStyle::SP_ArrowDown, QStringLiteral("-"), QStringLiteral("Zoom Out"), 24);
  p_BtnRestore = MakeButton(this, QStyle::SP_BrowserReload, QStringLiteral("1"), QStringLiteral("Zoom Restore"), 24);
  p_BtnSelect = MakeButton(this, QStyle::SP_FileDialogContentsView, QStringLiteral("[]"),
                           QStringLiteral("Zoom Select"), 24);
  p_BtnSelect->setCheckable(true);  // may be all up
  for (QToolButton* b : {p_BtnZoomIn, p_BtnZoomOut, p_BtnRestore, p_BtnSelect}) layout->addWidget(b);
  layout->addStretch();

  // The zoom repeats while the button is held.
  connect(p_BtnZoomIn, &QToolButton::pressed, this, &TFrameVeskPaintBoxToolBar::ZoomIn);
  connect(p_BtnZoomOut, &QToolButton::pressed, this, &TFrameVeskPaintBoxToolBar::ZoomOut);
  connect(p_BtnZoomIn, &QToolButton::released, this, &TFrameVeskPaintBoxToolBar::StopZoom);
  connect(p_BtnZoomOut, &QToolButton::released, this, &TFrameVeskPaintBoxToolBar::StopZoom);
  // These two act once per click. For the checkable button, clicked arrives after the checked
  // state has flipped, and btnSelectClick relies on reading the new state.
  connect(p_BtnRestore, &QToolButton::clicked, this, &TFrameVeskPaintBoxToolBar::btnRestoreClick);
  connect(p_BtnSelect, &QToolButton::clicked, this, &TFrameVeskPaintBoxToolBar::btnSelectClick);
}

// The checked state of the button is the record that window mode is on, so the paint box's state
// is left alone while the button is up. setChecked does not emit clicked, so btnSelectClick does
// not run again from here.
void TFrameVeskPaintBoxToolBar::CancelZoomSelect() {
  if (!p_BtnSelect->isChecked()) return;
  if (p_PaintBox) p_PaintBox->setState(_searchMode);
  p_BtnSelect->setChecked(false);
}

// The single step gives even a short click an effect; the continuous zoom started after it runs
// until StopZoom. Window mode is left even without a paint box, so the toggle does not stay down.
void TFrameVeskPaintBoxToolBar::ZoomIn() {
  CancelZoomSelect();
  if (!p_PaintBox) return;
  p_PaintBox->ZoomInByFactor(this);
  p_PaintBox->StartDynamicZoomIn();
}

void TFrameVeskPaintBoxToolBar::ZoomOut() {
  CancelZoomSelect();
  if (!p_PaintBox) return;
  p_PaintBox->ZoomOutByFactor(this);
  p_PaintBox->StartDynamicZoomOut();
}

void TFrameVeskPaintBoxToolBar::StopZoom() {
  if (p_PaintBox) p_PaintBox->StopDynamicZoom();
}

// The four moves follow the pattern of the zooms, one step and then a continuous motion. Whoever
// starts one has to call StopMove to end it.
void TFrameVeskPaintBoxToolBar::MoveLeft() {
  CancelZoomSelect();
  if (!p_PaintBox) return;
  p_PaintBox->MoveLeftByFactor(this);
  p_PaintBox->StartDynamicMoveLeft();
}

void TFrameVeskPaintBoxToolBar::MoveRight() {
  CancelZoomSelect();
  if (!p_PaintBox) return;
  p_PaintBox->MoveRightByFactor(this);
  p_PaintBox->StartDynamicMoveRight();
}

void TFrameVeskPaintBoxToolBar::MoveTop() {
  CancelZoomSelect();
  if (!p_PaintBox) return;
  p_PaintBox->MoveTopByFactor(this);
  p_PaintBox->StartDynamicMoveTop();
}

void TFrameVeskPaintBoxToolBar::MoveBottom() {
  CancelZoomSelect();
  if (!p_PaintBox) return;
  p_PaintBox->MoveBottomByFactor(this);
  p_PaintBox->StartDynamicMoveBottom();
}

void TFrameVeskPaintBoxToolBar::StopMove() {
  if (p_PaintBox) p_PaintBox->StopDynamicMove();
}

// The callback runs also without a paint box, and after the reset call, so a handler can read the
// restored scale.
void TFrameVeskPaintBoxToolBar::btnRestoreClick() {
  CancelZoomSelect();
  if (p_PaintBox) p_PaintBox->ResetZoomScale();
  if (onResetMode) onResetMode(this);
}

void TFrameVeskPaintBoxToolBar::btnSelectClick() {
  if (p_PaintBox) p_PaintBox->setState(p_BtnSelect->isChecked() ? _zoomWindowMode : _searchMode);
}

// ---------------------------------------------------------------------------

TFrameVeskOpenGLToolBar::TFrameVeskOpenGLToolBar(QWidget* owner) : QFrame(owner) {
  resize(293, 38);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  p_TbMain = new QWidget(this);
  p_TbMain->setObjectName(QStringLiteral("tbMain"));
  outer->addWidget(p_TbMain);
  auto* layout = new QHBoxLayout(p_TbMain);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  struct ButtonDef {
    OpenGLModeType mode;
    QStyle::StandardPixmap icon;
    const char* name;
    const char* text;
  };
  // Each mode needs a row, because setListedOpenGLModes uses the button of every mode without a
  // null test. The rows give the order on the strip, while the buttons are filed by mode, so rows
  // may be reordered freely.
  static constexpr ButtonDef kButtons[] = {
      {mt_Select, QStyle::SP_ArrowForward, "btnSelect", "Select"},
      {mt_Spin, QStyle::SP_BrowserReload, "btnRotate", "Rotate"},
      {mt_InOut, QStyle::SP_ArrowUp, "btnInOut", "In/Out"},
      {mt_InOutFast, QStyle::SP_ArrowDown, "btnInOutFast", "Zoom"},
      {mt_Translate, QStyle::SP_ArrowRight, "btnTranslate", "Translate"},
      {mt_Reset, QStyle::SP_DialogResetButton, "btnReset", "Reset"},
      {mt_SelectWindow, QStyle::SP_FileDialogContentsView, "btnSelectWindow", "Select Window"},
  };
  for (const ButtonDef& def : kButtons) {
    QToolButton* b = MakeButton(p_TbMain, def.icon, QString::fromLatin1(def.text), QString::fromLatin1(def.text), ButtonSize);
    b->setObjectName(QString::fromLatin1(def.name));
    layout->addWidget(b);
    p_Buttons[def.mode] = b;
  }

  auto makeAction = [this](const char* name, const QString& text) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    return action;
  };
  ActionSelect = makeAction("ActionSelect", QStringLiteral("Select"));
  ActionRotate = makeAction("ActionRotate", QStringLiteral("Rotate"));
  ActionInOut = makeAction("ActionInOut", QStringLiteral("In/Out"));
  ActionTranslate = makeAction("ActionTranslate", QStringLiteral("Translate"));
  ActionReset = makeAction("ActionReset", QStringLiteral("Reset"));
  ActionSelectWindow = makeAction("ActionSelectWindow", QStringLiteral("Select Window"));
  // A default action brings its own icon and text to the button: without the
  // button's icon the 24-pixel button would print the action's whole text.
  for (const auto& [mode, action] : {std::pair{mt_Select, ActionSelect}, std::pair{mt_Spin, ActionRotate},
                                     std::pair{mt_InOut, ActionInOut}, std::pair{mt_Translate, ActionTranslate},
                                     std::pair{mt_Reset, ActionReset}, std::pair{mt_SelectWindow, ActionSelectWindow}}) {
    action->setIcon(p_Buttons[mode]->icon());
    p_Buttons[mode]->setDefaultAction(action);
  }
  connect(ActionSelect, &QAction::triggered, this, &TFrameVeskOpenGLToolBar::ActionSelectExecute);
  connect(ActionRotate, &QAction::triggered, this, &TFrameVeskOpenGLToolBar::ActionRotateExecute);
  connect(ActionInOut, &QAction::triggered, this, &TFrameVeskOpenGLToolBar::ActionInOutExecute);
  // This button has no default action, so its own click is connected. For the buttons above, the
  // action's signal also covers other places where the action is shown.
  connect(p_Buttons[mt_InOutFast], &QToolButton::clicked, this, &TFrameVeskOpenGLToolBar::btnInOutFastClick);

  p_PpmZoomInOut = new QMenu(this);
  p_PpmZoomInOut->setObjectName(QStringLiteral("ppmZoomInOut"));
  // A negative tag brings the eye nearer.
  for (const auto& [caption, sign] : {std::pair{"Zoom in", -1}, std::pair{"Zoom out", 1}}) {
    QMenu* sub = p_PpmZoomInOut->addMenu(QString::fromLatin1(caption));
    for (int percent : {20, 40, 60, 80}) {
      QAction* item = sub->addAction(QStringLiteral("%1 %").arg(percent));
      const int tag = sign * percent;
      item->setData(tag);
      // The tag is captured by value because the loop variables are gone when the item is
      // triggered.
      connect(item, &QAction::triggered, this, [this, tag] { SubMenuItemZoomClick(tag); });
    }
  }
}

// A set of Select, Spin and Reset is 1 + 2 + 32 = 35 and makes the frame 3 x 24 = 72 pixels wide.
// That sum holds only while the layouts keep zero margins and spacing. An empty set gives width 0.
void TFrameVeskOpenGLToolBar::setListedOpenGLModes(OpenGLModeTypes modes) {
  int count = 0;
  for (int m = 0; m < NumberOfOpenGLModeTypes; ++m) {
    const bool listed = (modes & OpenGLModeBit(OpenGLModeType(m))) != 0;
    p_Buttons[m]->setVisible(listed);
    count += listed ? 1 : 0;
  }
  setFixedWidth(ButtonSize * count);
}

// Selecting is the absence of a camera motion, so None replaces a Spin or InOut mode set by the
// handlers below.
void TFrameVeskOpenGLToolBar::ActionSelectExecute() {
  if (p_OpenGLControl) p_OpenGLControl->setCameraMoveMode(VeskToolBarMoveMode::None);
}

void TFrameVeskOpenGLToolBar::ActionRotateExecute() {
  if (p_OpenGLControl) p_OpenGLControl->setCameraMoveMode(VeskToolBarMoveMode::Spin);
}

void TFrameVeskOpenGLToolBar::ActionInOutExecute() {
  if (p_OpenGLControl) p_OpenGLControl->setCameraMoveMode(VeskToolBarMoveMode::InOut);
}

// popup returns at once; the choice arrives later through the triggered signal of the chosen item.
void TFrameVeskOpenGLToolBar::btnInOutFastClick() { p_PpmZoomInOut->popup(QCursor::pos()); }

void TFrameVeskOpenGLToolBar::SubMenuItemZoomClick(int tag) {
  if (!p_OpenGLControl) return;
  // From a distance of 50, tag -20 gives 50 x 0.8 = 40 and tag 80 gives 50 x 1.8 = 90. Steps
  // multiply, so 20 % in and then 20 % out ends at 0.96 of the start. The strongest step in is
  // -80, a factor of 0.2, so the menu does not change the sign of the distance.
  p_OpenGLControl->setCameraDistance(p_OpenGLControl->cameraDistance() * (1.0 + tag / 100.0));
  p_OpenGLControl->RepaintView();
}

void TFrameVeskOpenGLToolBar::DoOnShow() { update(); }
