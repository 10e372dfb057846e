/*
 * Routes Qt paint and mouse events to a borrowed page data and to whichever of two owned mode
 * objects p_CurrentMode points at. setPageData comes first: it hooks the page data's callbacks to
 * the box and builds both modes but leaves none current, so mouse events are dropped until FixUp,
 * Reset or setMode picks one. An accepted left press sets p_LeftDown, and moves count as drags
 * only while that flag stands. Painting and the print calls hand the same DrawBorder on, so one
 * onBkGndPaint handler serves screen and paper.
 */
#include "ZuviVeduvPageEditBox.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "ZuviVeduvBrush.h"
#include "ZuviVeduvDeviceContext.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageMode.h"
#include "ZuviVeduvPagePrinter.h"
#include "ZuviVeduvPen.h"
#include "ZuviVeduvSceneDrawVisitor.h"
#include "ZuviVeduvSceneGroup.h"

namespace {

// The order matters to mode(): it returns the first tool here whose place class matches, so of two
// tools sharing a class the earlier is reported.
constexpr PageItemTypeSet kPlaceTools[] = {pit_Line,   pit_Text,     pit_Rect,     pit_Image, pit_ExcelImage,
                                           pit_PDFImage, pit_CADImage, pit_Table, pit_TextTable};
constexpr TColor kHandleFill = 0x00800000;  // navy squares outlined black (0x00BBGGRR)
constexpr TColor kHandleOutline = 0x00000000;

TShiftState ShiftOf(const QMouseEvent& event) {
  TShiftState s = 0;
  const Qt::KeyboardModifiers m = event.modifiers();
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  // On a release, buttons() no longer holds the button that went up, so button() is added to keep
  // it in the state.
  const Qt::MouseButtons b = event.buttons() | event.button();
  if (b & Qt::LeftButton) s |= ssLeft;
  if (b & Qt::RightButton) s |= ssRight;
  if (b & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

TMouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

}  // namespace

TZuviVeduvPageEditBox::TZuviVeduvPageEditBox(QWidget* owner) : QWidget(owner) {
  // Qt does not erase the background under this attribute, so paintEvent must cover the whole clip
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
}

// Unhooks the callbacks that captured this box, which the page data would otherwise still call
// after the box is gone.
TZuviVeduvPageEditBox::~TZuviVeduvPageEditBox() { setPageData(nullptr); }

std::unique_ptr<TZuviVeduvPageEditBox> TZuviVeduvPageEditBox::CreateEditBox(ZuviVeduvPageClass& page,
                                                                            QWidget* owner) {
  auto box = std::make_unique<TZuviVeduvPageEditBox>(owner);
  box->setPageData(page.pageData());
  // The lambda keeps a reference to the page, so the page must live as long as the box can paint
  // or print.
  box->onBkGndPaint = [&page](TZuviVeduvPageEditBox*, ZuviVeduvDeviceContextClass& dc) { page.DrawPageBorder(dc); };
  return box;
}

void TZuviVeduvPageEditBox::setPageData(ZuviVeduvPageDataClass* data) {
  if (p_PageData) {
    // The old page data no longer reaches a box that may be gone.
    p_PageData->onInvalidate = nullptr;
    p_PageData->onUpdateSize = nullptr;
    p_PageData->onEditProperties = nullptr;
    p_PageData->onResetMouseDown = nullptr;
    p_PageData->onResetMode = nullptr;
  }
  // A bare pointer into one of the two modes below, so it is cleared before they are destroyed.
  p_CurrentMode = nullptr;
  p_SelectMode.reset();
  p_PlaceMode.reset();
  p_PageData = data;
  if (!data) return;
  data->onInvalidate = [this] { update(); };
  data->onUpdateSize = [this] { UpdateSize(); };
  data->onEditProperties = [this] {
    if (onEditProperties) onEditProperties(this, p_PageData);
  };
  // Ends a drag from the page data's side: later moves are ignored until the next left press.
  data->onResetMouseDown = [this] { p_LeftDown = false; };
  data->onResetMode = [this] { setMode(pit_Select); };
  p_SelectMode = std::make_unique<ZuviVeduvPageSelectModeClass>(data);
  p_PlaceMode = std::make_unique<ZuviVeduvPagePlaceModeClass>(data);
  data->SetScreenDpi(logicalDpiX(), logicalDpiY());
  UpdateSize();
}

void TZuviVeduvPageEditBox::UpdateSize() {
  if (!p_PageData) return;
  // Twice the sheet, so the host can scroll past its edges.
  setFixedSize(std::max(1, 2 * p_PageData->newPageWidth()), std::max(1, 2 * p_PageData->newPageHeight()));
  update();
}

void TZuviVeduvPageEditBox::FixUp() { MakeModeCurrent(p_SelectMode.get()); }

void TZuviVeduvPageEditBox::Reset() {
  if (p_PageData) p_PageData->Reset();
  MakeModeCurrent(p_SelectMode.get());
}

// Does nothing for a null mode, which is what FixUp and Reset pass before any page data is set.
// The selection is dropped only on the way into placing, so returning to select keeps what is
// selected by then. onModeChange runs after p_CurrentMode is set, so its handler can already ask
// mode().
void TZuviVeduvPageEditBox::MakeModeCurrent(ZuviVeduvPageModeClass* mode) {
  if (!mode) return;
  if (mode != p_CurrentMode) {
    if (mode != p_SelectMode.get() && p_PageData) p_PageData->ClearSelectedItems();
    update();
    p_CurrentMode = mode;
    if (onModeChange) onModeChange(this);
  }
  // These look up the box's handlers when called, not now, so a host may set or replace them after
  // the mode became current.
  p_CurrentMode->onRightMouseDown = [this] {
    if (onRightMouseDown) onRightMouseDown();
  };
  p_CurrentMode->onStartUndoRedo = [this] {
    if (onStartUndoRedo) onStartUndoRedo();
  };
  p_CurrentMode->onEndUndoRedo = [this] {
    if (onEndUndoRedo) onEndUndoRedo();
  };
}

// The tool is not stored but worked out from the place mode's class; without a current mode the
// answer is pit_Select.
PageItemTypeSet TZuviVeduvPageEditBox::mode() const {
  if (!p_CurrentMode || p_CurrentMode != p_PlaceMode.get()) return pit_Select;
  for (PageItemTypeSet tool : kPlaceTools)
    if (PlaceClassOfTool(tool) == p_PlaceMode->placeClass()) return tool;
  return pit_Select;
}

void TZuviVeduvPageEditBox::setMode(PageItemTypeSet value) {
  if (!p_PageData || value == pit_None) return;
  if (value == pit_Select) {
    MakeModeCurrent(p_SelectMode.get());
    return;
  }
  const VeskClassInfo* place = PlaceClassOfTool(value);
  if (!place) return;
  // Set before the mode becomes current, so an onModeChange handler reading mode() sees the new
  // tool.
  p_PlaceMode->setPlaceClass(place);
  MakeModeCurrent(p_PlaceMode.get());
}

void TZuviVeduvPageEditBox::setPrintPreview(bool value) {
  p_PrintPreview = value;
  if (p_PageData) p_PageData->setPrintPreview(value);
  update();
}

void TZuviVeduvPageEditBox::SetParentWinControl(QWidget* control) {
  // Qt hides a widget when its parent changes, so the caller has to show the box again.
  setParent(control);
  if (p_PageData) p_PageData->Setowner(control);
}

// Uses p_PageData unchecked; the mouse handlers test it before calling. The transform changes x
// and y in place.
TPointF TZuviVeduvPageEditBox::PagePoint(const QPointF& pixel) const {
  double x = pixel.x(), y = pixel.y();
  p_PageData->TransformScreenToPage(x, y);
  return TPointF{float(x), float(y)};
}

void TZuviVeduvPageEditBox::Press(QMouseEvent* event, TShiftState extra) {
  if (p_PrintPreview || !p_PageData || !p_CurrentMode) return;
  // Only a page's own page data is edited, and not while the page is locked.
  const auto* page = dynamic_cast<const ZuviVeduvPageClass*>(p_PageData->parent());
  if (!page || page->locked()) return;
  // Set before the mode sees the press, so an onResetMouseDown raised during DoMouseDown is not
  // overwritten afterwards.
  if (event->button() == Qt::LeftButton) p_LeftDown = true;
  p_CurrentMode->DoMouseDown(ButtonOf(event->button()), ShiftOf(*event) | extra, PagePoint(event->position()));
  if (onLeftMouseDown) onLeftMouseDown(this);
}

void TZuviVeduvPageEditBox::mousePressEvent(QMouseEvent* event) { Press(event, 0); }

// Qt sends this event in place of the second press, so it takes the same path with ssDouble added.
void TZuviVeduvPageEditBox::mouseDoubleClickEvent(QMouseEvent* event) { Press(event, ssDouble); }

void TZuviVeduvPageEditBox::mouseReleaseEvent(QMouseEvent* event) {
  if (p_PrintPreview || !p_PageData || !p_CurrentMode) return;
  // The mode handles the release first, while leftButtonDown() still answers true.
  p_CurrentMode->DoMouseUp(ButtonOf(event->button()), ShiftOf(*event), PagePoint(event->position()));
  if (event->button() == Qt::LeftButton) p_LeftDown = false;
}

void TZuviVeduvPageEditBox::mouseMoveEvent(QMouseEvent* event) {
  if (p_PrintPreview || !p_PageData || !p_CurrentMode || !p_LeftDown) return;
  p_CurrentMode->DoMouseDrag(ShiftOf(*event), PagePoint(event->position()));
}

void TZuviVeduvPageEditBox::DrawBorder(ZuviVeduvDeviceContextClass& dc) {
  if (onBkGndPaint) onBkGndPaint(this, dc);
}

void TZuviVeduvPageEditBox::paintEvent(QPaintEvent* event) {
  const QRect clip = event->rect();
  if (clip.isEmpty()) return;
  // Drawn whole off screen, then copied at once: no half-drawn page shows.
  QImage buffer(clip.size(), QImage::Format_RGB32);
  buffer.fill(Qt::white);
  if (p_PageData) {
    ZuviVeduvDeviceContextClass dc(&buffer);
    // Moves widget coordinates onto the clip-sized buffer: with a clip starting at (100, 50),
    // widget point (100, 50) lands on buffer pixel (0, 0).
    dc.Translate(-clip.left(), -clip.top());
    p_PageData->UpdateDC(dc);
    ZuviVeduvSceneDrawVisitorClass draw(dc);
    p_PageData->rootItem()->node()->Accept(draw);
    DrawBorder(dc);
    if (p_PageData->activeLayer()) {
      const double h = ZuviVeduvPageDataClass::handleSize();
      auto fill = ZuviVeduvSolidBrushClass::CreateSolidBrush(nullptr, kHandleFill);
      auto outline = ZuviVeduvPenClass::CreatePen(nullptr, kHandleOutline, 1);
      // Selected items and their handles are both counted from 1.
      for (int i = 1; i <= p_PageData->numberOfSelectedItems(); ++i) {
        const ZuviVeduvPageItemClass* item = p_PageData->GetSelectedItem(i);
        for (int k = 1; k <= item->numberOfHandles(); ++k) {
          const TPointF at = item->GetHandle(k)->worldPos();
          // Each handle gets its own saved transform, so its shift and turn do not add to the next
          // one's. The square is centred on the handle and turns with the item, whose angle is in
          // degrees while Rotate gets radians: 90 becomes about 1.571.
          dc.PushTransform();
          dc.Translate(at.X, at.Y);
          dc.Rotate(item->rotationAngle() * M_PI / 180.0);
          dc.FillRectangle(-h / 2, -h / 2, h, h, *fill);
          dc.DrawRectangle(-h / 2, -h / 2, h, h, *outline);
          dc.PopTransform();
        }
      }
    }
  }
  QPainter painter(this);
  painter.drawImage(clip.topLeft(), buffer);
}

void TZuviVeduvPageEditBox::Print(TPrinter& printer) {
  if (p_PageData)
    ZuviVeduvPagePrinter(*p_PageData, [this](ZuviVeduvDeviceContextClass& dc) { DrawBorder(dc); }).Print(printer);
}

void TZuviVeduvPageEditBox::PrintToPrinter(TPrinter& printer, TDevMode* devMode) {
  if (p_PageData)
    ZuviVeduvPagePrinter(*p_PageData, [this](ZuviVeduvDeviceContextClass& dc) { DrawBorder(dc); })
        .PrintToPrinter(printer, devMode);
}

void TZuviVeduvPageEditBox::PrintToCanvas(TPrinter* printer, TVeskCanvas& canvas, const TVeskRect& totalRect,
                                          const VeskSystemDataClass& settings) {
  if (p_PageData)
    ZuviVeduvPagePrinter(*p_PageData, [this](ZuviVeduvDeviceContextClass& dc) { DrawBorder(dc); })
        .PrintToCanvas(printer, canvas, totalRect, settings);
}

void TZuviVeduvPageEditBox::SetPrinterAsSelected(TPrinter& printer) {
  // No border callback is handed over here, unlike in the print calls above.
  if (p_PageData) ZuviVeduvPagePrinter(*p_PageData, {}).SetPrinterAsSelected(printer);
}
