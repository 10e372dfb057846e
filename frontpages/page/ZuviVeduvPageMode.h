#pragma once
// What a mouse does on a page: the select mode picks items and handles and
// moves or reshapes them; the place mode draws a new item in one drag.
// Positions arrive in page points; the modes need no window.
#include <functional>
#include <vector>

#include "VeskObject.h"
#include "VeskPaintBox.h"
#include "ZuviVeduvPageItem.h"

class ZuviVeduvPageDataClass;

class ZuviVeduvPageModeClass : public VeskObjectClass {
 public:
  explicit ZuviVeduvPageModeClass(VeskObjectClass* pageData) : VeskObjectClass(pageData) {}
  virtual void DoMouseDown(TMouseButton button, TShiftState shift, const TPointF& position);
  virtual void DoMouseUp(TMouseButton button, TShiftState shift, const TPointF& position);
  virtual void DoMouseDrag(TShiftState /*shift*/, const TPointF& /*position*/) {}

  std::function<void()> onRightMouseDown, onStartUndoRedo, onEndUndoRedo;

 protected:
  ZuviVeduvPageDataClass* pageData() const;
  void Raise(const std::function<void()>& event) const {
    if (event) event();
  }
  bool p_MouseDown = false;
};

class ZuviVeduvPageSelectModeClass : public ZuviVeduvPageModeClass {
 public:
  using ZuviVeduvPageModeClass::ZuviVeduvPageModeClass;
  // Squared page points below which an item counts as clicked (about 2.2 pt).
  static constexpr double MaxSelectDistSq = 5.0;
  void DoMouseDown(TMouseButton button, TShiftState shift, const TPointF& position) override;
  void DoMouseDrag(TShiftState shift, const TPointF& position) override;

 private:
  void StoreClickOffsets(const TPointF& position);
  std::vector<TPointF> p_ClickOffsets;
  ZuviVeduvPageItemHandleClass* p_SelectedHandle = nullptr;
};

class ZuviVeduvPagePlaceModeClass : public ZuviVeduvPageModeClass {
 public:
  using ZuviVeduvPageModeClass::ZuviVeduvPageModeClass;
  const VeskClassInfo* placeClass() const { return p_ClassType; }
  void setPlaceClass(const VeskClassInfo* value) { p_ClassType = value; }
  virtual std::unique_ptr<ZuviVeduvPageItemClass> CreateItem(const TPointF& position);
  void DoMouseDown(TMouseButton button, TShiftState shift, const TPointF& position) override;
  void DoMouseUp(TMouseButton button, TShiftState shift, const TPointF& position) override;
  void DoMouseDrag(TShiftState shift, const TPointF& position) override;
  ZuviVeduvPageItemClass* placing() const { return p_Item; }

 private:
  const VeskClassInfo* p_ClassType = nullptr;
  ZuviVeduvPageItemClass* p_Item = nullptr;
  ZuviVeduvPageItemHandleClass* p_Handle = nullptr;
};

// The class a placement tool places; none for the select tool and none.
const VeskClassInfo* PlaceClassOfTool(PageItemTypeSet tool);
