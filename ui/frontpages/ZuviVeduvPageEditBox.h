#pragma once
// The control that shows one page data: paints the sheet, its items and
// the selection handles through an off-screen picture, hands the mouse in
// page points to the current editing mode (select or place), and prints the
// page through the printing paths of the reports.
#include <QWidget>
#include <functional>
#include <memory>

#include "VeskPaintBox.h"
#include "ZuviVeduvPageItem.h"

class TPrinter;
class TVeskCanvas;
class VeskSystemDataClass;
class ZuviVeduvDeviceContextClass;
class ZuviVeduvPageClass;
class ZuviVeduvPageDataClass;
class ZuviVeduvPageModeClass;
class ZuviVeduvPagePlaceModeClass;
class ZuviVeduvPageSelectModeClass;
struct TDevMode;
struct TVeskRect;

class TZuviVeduvPageEditBox : public QWidget {
  Q_OBJECT
 public:
  explicit TZuviVeduvPageEditBox(QWidget* owner = nullptr);
  ~TZuviVeduvPageEditBox() override;
  // The box of a page: its page data, and the page's border drawn over the items.
  static std::unique_ptr<TZuviVeduvPageEditBox> CreateEditBox(ZuviVeduvPageClass& page, QWidget* owner = nullptr);

  ZuviVeduvPageDataClass* pageData() const { return p_PageData; }
  // Wires the page data's events to the box and makes its two modes. The
  // page data must outlive the box, which unwires it when it goes.
  void setPageData(ZuviVeduvPageDataClass* data);

  void FixUp();
  void Reset();
  PageItemTypeSet mode() const;
  void setMode(PageItemTypeSet value);
  ZuviVeduvPageModeClass* currentMode() const { return p_CurrentMode; }
  bool printPreview() const { return p_PrintPreview; }
  void setPrintPreview(bool value);
  bool leftButtonDown() const { return p_LeftDown; }
  // The box goes on the control, which becomes the page data's owner too.
  void SetParentWinControl(QWidget* control);

  void Print(TPrinter& printer);
  void PrintToPrinter(TPrinter& printer, TDevMode* devMode);
  void PrintToCanvas(TPrinter* printer, TVeskCanvas& canvas, const TVeskRect& totalRect,
                     const VeskSystemDataClass& settings);
  void SetPrinterAsSelected(TPrinter& printer);

  std::function<void(TZuviVeduvPageEditBox*)> onModeChange;
  std::function<void(TZuviVeduvPageEditBox*, ZuviVeduvDeviceContextClass&)> onBkGndPaint;
  std::function<void(TZuviVeduvPageEditBox*, ZuviVeduvPageDataClass*)> onEditProperties;
  std::function<void(TZuviVeduvPageEditBox*)> onLeftMouseDown;
  std::function<void()> onRightMouseDown, onStartUndoRedo, onEndUndoRedo;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void MakeModeCurrent(ZuviVeduvPageModeClass* mode);
  void Press(QMouseEvent* event, TShiftState extra);
  TPointF PagePoint(const QPointF& pixel) const;
  void UpdateSize();
  void DrawBorder(ZuviVeduvDeviceContextClass& dc);

  ZuviVeduvPageDataClass* p_PageData = nullptr;
  std::unique_ptr<ZuviVeduvPageSelectModeClass> p_SelectMode;
  std::unique_ptr<ZuviVeduvPagePlaceModeClass> p_PlaceMode;
  ZuviVeduvPageModeClass* p_CurrentMode = nullptr;
  bool p_PrintPreview = false;
  bool p_LeftDown = false;
};
