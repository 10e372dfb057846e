/*
 * Turns mouse presses, drags and releases into selecting, moving and placing page items. A press
 * decides what later drags act on: the select mode stores click offsets or a handle, the place
 * mode a new item and its handle, and DoMouseDrag reads that state. The page is looked up through
 * the parent chain on each event, not stored. The undo start is raised before an item is moved or
 * created, the end on release.
 */
#include "ZuviVeduvPageMode.h"

#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageImage.h"
#include "ZuviVeduvPageRectangle.h"
#include "ZuviVeduvPageTable.h"
#include "ZuviVeduvPageText.h"

const VeskClassInfo* PlaceClassOfTool(PageItemTypeSet tool) {
  switch (tool) {
    case pit_Line: return &ZuviVeduvPageLineClass::StaticClassInfo();
    case pit_Text: return &ZuviVeduvPageTextClass::StaticClassInfo();
    case pit_Rect: return &ZuviVeduvPageRectangleClass::StaticClassInfo();
    case pit_Image: return &ZuviVeduvPageImageClass::StaticClassInfo();
    case pit_ExcelImage: return &ZuviVeduvPageExcelImageClass::StaticClassInfo();
    case pit_PDFImage: return &ZuviVeduvPagePDFImageClass::StaticClassInfo();
    case pit_CADImage: return &ZuviVeduvPageCADImageClass::StaticClassInfo();
    case pit_Table: return &ZuviVeduvPageTableClass::StaticClassInfo();
    case pit_TextTable: return &ZuviVeduvPageTextTableClass::StaticClassInfo();
    // With a null class set, the place mode is idle: its DoMouseDown returns before it raises an
    // undo start.
    default: return nullptr;
  }
}

ZuviVeduvPageDataClass* ZuviVeduvPageModeClass::pageData() const {
  // Starts at the parent, so a mode nested deeper still finds its page. The result is null when no
  // ancestor is a page.
  for (VeskObjectClass* p = parent(); p; p = p->parent())
    if (auto* data = dynamic_cast<ZuviVeduvPageDataClass*>(p)) return data;
  return nullptr;
}

void ZuviVeduvPageModeClass::DoMouseDown(TMouseButton, TShiftState, const TPointF&) {}

// The end is raised on each release, also after a click without a drag that raised no start, so a
// handler must accept an end on its own.
void ZuviVeduvPageModeClass::DoMouseUp(TMouseButton, TShiftState, const TPointF&) {
  p_MouseDown = false;
  Raise(onEndUndoRedo);
}

// --- select ------------------------------------------------------------------

void ZuviVeduvPageSelectModeClass::StoreClickOffsets(const TPointF& position) {
  // Not checked for null: DoMouseDown calls this only once it has a page.
  ZuviVeduvPageDataClass* page = pageData();
  p_ClickOffsets.clear();
  for (int i = 1; i <= page->numberOfSelectedItems(); ++i) {
    // The offset runs from the mouse to the item's origin. An origin at (100, 50) pressed at (110,
    // 55) stores (-10, -5); a drag to (130, 75) then aims the origin at (120, 70) before snapping.
    // Selected items count from 1, so item i has its offset at index i - 1.
    const TPointF origin = page->GetSelectedItem(i)->TransformLocalToWorld(TPointF{0, 0});
    p_ClickOffsets.push_back(TPointF{origin.X - position.X, origin.Y - position.Y});
  }
}

void ZuviVeduvPageSelectModeClass::DoMouseDown(TMouseButton button, TShiftState shift, const TPointF& position) {
  p_SelectedHandle = nullptr;
  ZuviVeduvPageDataClass* page = pageData();
  if (button == mbRight) {
    Raise(onRightMouseDown);
    return;
  }
  if (button != mbLeft || !page) return;
  p_MouseDown = true;
  if (shift & ssDouble) {
    page->EditProperties();
    page->ResetMouseDown();
    return;
  }
  ZuviVeduvPageItemClass* item = nullptr;
  if (shift & ssShift) {
    const double d = page->FindClosestItem(item, position);
    // A miss with Shift held leaves the selection alone, while a plain miss further down empties
    // it.
    if (!item || d >= MaxSelectDistSq) return;
    if (page->IsItemSelected(item)) {
      page->RemoveSelectedItem(item);
    } else {
      page->AddSelectedItem(item);
      item->RefreshHandles();
    }
    StoreClickOffsets(position);
    page->Invalidate();
    return;
  }
  ZuviVeduvPageItemHandleClass* handle = nullptr;
  // Handles are tried before items, so one lying over another item's body can still be grabbed.
  const double h = page->FindClosestHandle(item, handle, position);
  if (item && h >= 0 && h < page->handleSize()) {
    // The handle's owner becomes the sole selection because DoMouseDrag applies the handle to
    // selected item 1.
    page->ClearSelectedItems();
    page->AddSelectedItem(item);
    p_SelectedHandle = handle;
    page->Invalidate();
    return;
  }
  // A press on an already selected item keeps the whole selection, so several items can be dragged
  // together. A press on an unselected one replaces it.
  const double d = page->FindClosestItem(item, position);
  if (!item || d >= MaxSelectDistSq) {
    page->ClearSelectedItems();
  } else if (!page->IsItemSelected(item)) {
    page->ClearSelectedItems();
    page->AddSelectedItem(item);
  }
  StoreClickOffsets(position);
  page->Invalidate();
}

void ZuviVeduvPageSelectModeClass::DoMouseDrag(TShiftState shift, const TPointF& position) {
  ZuviVeduvPageDataClass* page = pageData();
  if (!page || page->numberOfSelectedItems() == 0) return;
  // Here the flag means that no undo start was raised since the press. Clearing it keeps one
  // gesture to one start, however many drag events follow.
  if (p_MouseDown) {
    Raise(onStartUndoRedo);
    p_MouseDown = false;
  }
  if (p_SelectedHandle) {
    page->GetSelectedItem(1)->DoMove(page->Snap(position), shift, p_SelectedHandle);
    page->Invalidate();
    return;
  }
  // Only items that have a stored offset are moved: with three selected and two offsets, n is 2.
  const int n = std::min<int>(page->numberOfSelectedItems(), int(p_ClickOffsets.size()));
  for (int i = 1; i <= n; ++i) {
    const TPointF& o = p_ClickOffsets[size_t(i - 1)];
    // Each target is worked out from the offset taken at the press, not from the last drag, so
    // rounding by Snap does not add up.
    page->GetSelectedItem(i)->DoMove(page->Snap(TPointF{o.X + position.X, o.Y + position.Y}), shift, nullptr);
    page->Invalidate();
  }
}

// --- place -------------------------------------------------------------------

std::unique_ptr<ZuviVeduvPageItemClass> ZuviVeduvPagePlaceModeClass::CreateItem(const TPointF& position) {
  if (!p_ClassType || !p_ClassType->create) return nullptr;
  std::unique_ptr<ZuviVeduvPageItemClass> item;
  if (p_ClassType == &ZuviVeduvPageTextClass::StaticClassInfo()) {
    item = ZuviVeduvPageTextClass::CreateFormItem(nullptr);
  } else {
    std::unique_ptr<VeskObjectClass> made = VeskObjectClass::CreateInstance(*p_ClassType, nullptr);
    // setPlaceClass accepts a class of any kind, so the new object must prove to be a page item
    // before it is taken as one.
    if (!made || !made->IsA(ZuviVeduvPageItemClass::StaticClassInfo())) return nullptr;
    item = TakeAs<ZuviVeduvPageItemClass>(made);
  }
  item->InitNewObject(position);
  if (ZuviVeduvPageDataClass* page = pageData())
    if (item->IsA(ZuviVeduvPageTextClass::StaticClassInfo()) || item->IsA(ZuviVeduvPageTableClass::StaticClassInfo()) ||
        item->IsA(ZuviVeduvPageImageClass::StaticClassInfo()))
      item->setShowFieldName(page->showFieldNames());
  return item;
}

void ZuviVeduvPagePlaceModeClass::DoMouseDown(TMouseButton, TShiftState, const TPointF& position) {
  ZuviVeduvPageDataClass* page = pageData();
  if (!p_ClassType || !page || !page->activeLayer()) return;
  const TPointF at = page->Snap(position);
  // Raised before the item exists, so the undo step begins ahead of the change to the page. If
  // CreateItem then gives nothing, DoMouseUp still raises the end.
  Raise(onStartUndoRedo);
  std::unique_ptr<ZuviVeduvPageItemClass> item = CreateItem(at);
  if (!item) return;
  p_Handle = item->GetNewObjectDefaultHandle();
  item->setParent(page->activeLayer());
  // The layer receives the released pointer; p_Item and p_Handle are only borrowed until the mouse
  // is released.
  p_Item = page->activeLayer()->AddChild(item.release());
  page->ClearSelectedItems();
  page->AddSelectedItem(p_Item);
  page->Invalidate();
  p_Item->node()->SetTranslate(at.X, at.Y);
  p_Item->SetDefaults();
  // Handles are refreshed last, once the position and the defaults are set.
  p_Item->RefreshHandles();
}

void ZuviVeduvPagePlaceModeClass::DoMouseDrag(TShiftState shift, const TPointF& position) {
  ZuviVeduvPageDataClass* page = pageData();
  if (!p_Item || !page) return;
  p_Item->DoMove(page->Snap(position), shift, p_Handle);
  page->Invalidate();
}

void ZuviVeduvPagePlaceModeClass::DoMouseUp(TMouseButton button, TShiftState shift, const TPointF& position) {
  // With p_Item cleared, a late drag does nothing. The base call stands last, so the undo end is
  // raised after the page has reset its mode.
  p_Item = nullptr;
  p_Handle = nullptr;
  if (ZuviVeduvPageDataClass* page = pageData()) page->ResetMode();
  ZuviVeduvPageModeClass::DoMouseUp(button, shift, position);
}
