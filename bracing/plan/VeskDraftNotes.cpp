/*
 * Lays out, draws, drags and stores plan notes: a turnable text box with eight resize handles, and
 * leader lines running from a handle to an end point. A drag goes through MouseDown, MouseMove and
 * MouseUp; the first picks the handle, the second changes the box or end point through setters
 * that mark the object modified. Drawing a note refreshes its handle positions before the leaders,
 * because the leaders' start points and the next hit test read them. Children return through
 * RestoreObject, which sorts them by class and the two fonts by order of arrival.
 */
#include "VeskDraftNotes.h"

#include <cmath>

#include "PlanItemDrawing.h"
#include "VeskCoordinateSystem.h"
#include "VeskDrawRoutines.h"
#include "VeskDrawText.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskFace.h"
#include "VeskLine.h"
#include "VeskOwnedChildren.h"
#include "VeskPaintBox.h"
#include "VeskStoreValue.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskDraftNotesHandleClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(VeskDraftNotesTextLineClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskDraftLeaderLineClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(VeskDraftNotesClass, VeskSelectableObjectClass)

std::span<const char* const> VeskEnumNames(THandleType) {
  // Static storage keeps the returned span valid after the call. The unnamed parameter serves only
  // to choose the overload by its type.
  static const char* const names[] = {"ht_ResizeTL",    "ht_ResizeTR",     "ht_ResizeBL",
                                      "ht_ResizeBR",    "ht_ResizeTop",    "ht_ResizeRight",
                                      "ht_ResizeBottom", "ht_ResizeLeft", "ht_Move"};
  return names;
}

std::span<const char* const> VeskEnumNames(LeaderLineEndTypeSet) {
  static const char* const names[] = {"llet_Arrow", "llet_Circle", "llet_Rectangle"};
  return names;
}

namespace {

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3. Drags work on these whole world
// units.
TPoint Rounded(const TPointF& p) { return {std::int32_t(std::lround(p.X)), std::int32_t(std::lround(p.Y))}; }

// More than the threshold from the last point acted on.
bool MovedEnough(const TPoint& from, const TPoint& to) {
  return std::hypot(double(to.X) - from.X, double(to.Y) - from.Y) > NoteDragThreshold;
}

// Writes a point as an empty element with its coordinates as attributes. A coordinate within 1e-6
// of zero is left out, so on reading RestoreRecord gets no call for it and the field keeps the
// value it had.
void WritePoint(VeskXMLWriter& writer, const QString& element, std::initializer_list<std::pair<const char*, double>> xyz) {
  VeskXMLAttributes attributes;
  for (const auto& [name, value] : xyz)
    if (std::fabs(value) > 1e-6) attributes.AddReal(QLatin1String(name), value);
  writer.StartElement(element, attributes);
  writer.EndElement(element);
}

}  // namespace

// ---- handles ----

std::unique_ptr<VeskDraftNotesHandleClass> VeskDraftNotesHandleClass::CreateHandle(VeskObjectClass* parent,
                                                                                   THandleType type) {
  auto handle = std::make_unique<VeskDraftNotesHandleClass>(parent);
  handle->handleData.HandleType = type;
  return handle;
}

bool VeskDraftNotesHandleClass::PointOverHandle(const TPoint& p, double mmPerPixel) const {
  // The handle's size is in pixels, so it is scaled to world units and then halved as a whole
  // number: Width 7 at 3 mm per pixel gives 21 and a half width of 10.
  const std::int64_t hw = std::llround(handleData.Width * mmPerPixel) / 2;
  const std::int64_t hh = std::llabs(std::llround(handleData.Height * mmPerPixel)) / 2;
  const double x = handleData.WorldPosX, y = handleData.WorldPosY;
  // The bounds are strict: a point exactly on the handle's edge misses, and a half size of 0 can
  // never be hit.
  return x - hw < p.X && p.X < x + hw && y - hh < p.Y && p.Y < y + hh;
}

VESK_LEVEL_SNAPSHOT(VeskDraftNotesHandleClass, VeskSelectableObjectClass, handleData)
VESK_LEVEL_XML_FIELDS(VeskDraftNotesHandleClass, VeskSelectableObjectClass, handleData,
                      VeskDraftNotesHandleSaveDataType)

// ---- text lines ----

void VeskDraftNotesTextLineClass::setDescription(const QString& value) {
  if (VeskStoreText(textLineData.Description, value)) SetModified();
}

VESK_LEVEL_SNAPSHOT(VeskDraftNotesTextLineClass, VeskObjectClass, textLineData)
VESK_LEVEL_XML_FIELDS(VeskDraftNotesTextLineClass, VeskObjectClass, textLineData, VeskDraftNotesTextLineSaveDataType)

// ---- leader lines ----

VeskDraftLeaderLineClass::VeskDraftLeaderLineClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent),
      p_LinePen(std::make_unique<VeskPenClass>(this)),
      p_EndHandle(VeskDraftNotesHandleClass::CreateHandle(this, ht_Move)) {}

VeskDraftLeaderLineClass::~VeskDraftLeaderLineClass() = default;

void VeskDraftLeaderLineClass::setStartHandle(THandleType value) {
  if (VeskStoreValue(leaderData.StartHandle, value)) SetModified();
}

void VeskDraftLeaderLineClass::setEndPoint(const TPointF& value) {
  // Compared as float, the precision of the incoming point, so setting the same point again does
  // not mark the leader modified.
  if (float(leaderData.EndPointX) == value.X && float(leaderData.EndPointY) == value.Y) return;
  leaderData.EndPointX = value.X;
  leaderData.EndPointY = value.Y;
  SetModified();
}

void VeskDraftLeaderLineClass::setEndType(LeaderLineEndTypeSet value) {
  if (VeskStoreValue(leaderData.EndType, value)) SetModified();
}

void VeskDraftLeaderLineClass::setArrowSize(std::int32_t value) {
  if (VeskStoreValue(leaderData.ArrowSize, value)) SetModified();
}

// Null when the parent is not a note; callers have to test for it.
VeskDraftNotesClass* VeskDraftLeaderLineClass::note() const { return dynamic_cast<VeskDraftNotesClass*>(parent()); }

int VeskDraftLeaderLineClass::ClickIdentifier() const {
  const VeskDraftNotesClass* n = note();
  // Packs note and leader into one click number: leader 3 of note 12 gives 12003. The numbers stay
  // distinct as long as a note's leaders are numbered below 1000.
  return number() + (n ? n->number() : 0) * 1000;
}

NoteCursorKind VeskDraftLeaderLineClass::MouseDown(const TPointF& point, double mmPerPixel) {
  p_Last = Rounded(point);
  // The handle is placed at the rounded end point first, since the hit test reads its stored
  // position, which may date from before the last change.
  p_EndHandle->setWorldPos({float(std::lround(leaderData.EndPointX)), float(std::lround(leaderData.EndPointY))});
  // Only the end handle starts a drag; a press elsewhere on the leader leaves MouseMove without
  // effect.
  p_MouseDown = p_EndHandle->PointOverHandle(p_Last, mmPerPixel);
  return p_MouseDown ? NoteCursorKind::Move : NoteCursorKind::Default;
}

void VeskDraftLeaderLineClass::MouseMove(const TPointF& point) {
  if (!p_MouseDown) return;
  const TPoint now = Rounded(point);
  // p_Last is left alone on a small move, so slow movements add up until they pass the threshold
  // and no distance is lost.
  if (!MovedEnough(p_Last, now)) return;
  // Through the setter: the drag is a change the model and undo know of.
  setEndPoint({float(leaderData.EndPointX + (now.X - p_Last.X)), float(leaderData.EndPointY + (now.Y - p_Last.Y))});
  // Moved on only after the step was applied; otherwise the next step would add the same distance
  // again.
  p_Last = now;
}

NoteCursorKind VeskDraftLeaderLineClass::MouseUp() {
  p_MouseDown = false;
  return NoteCursorKind::Default;
}

void VeskDraftLeaderLineClass::SaveItObjects(VeskMemoryStream& stream) {
  // Pen and end handle go ahead of the base class's objects. RestoreObject recognises both by
  // class, so their order between themselves does not matter.
  p_LinePen->SaveIt(stream);
  p_EndHandle->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

VESK_LEVEL_SNAPSHOT(VeskDraftLeaderLineClass, VeskSelectableObjectClass, leaderData)
VESK_LEVEL_XML_FIELDS(VeskDraftLeaderLineClass, VeskSelectableObjectClass, leaderData, VeskDraftLeaderLineSaveDataType)

void VeskDraftLeaderLineClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // The end handle is not written to XML: its place is derived from the end point whenever it is
  // drawn or pressed.
  p_LinePen->SaveToXML(writer);
  VeskSelectableObjectClass::SaveXMLObjects(writer, progress);
  // Copies: the packed record's fields are not aligned for a reference.
  WritePoint(writer, QStringLiteral("EndPoint"), {{"X", double(leaderData.EndPointX)}, {"Y", double(leaderData.EndPointY)}});
}

void VeskDraftLeaderLineClass::RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                                             const QString& attributeName) {
  // Attributes of the EndPoint element arrive one call at a time; other records belong to the base
  // class.
  if (!VeskSameText(recordName, u"EndPoint")) {
    VeskSelectableObjectClass::RestoreRecord(recordName, firstAttribute, value, attributeName);
    return;
  }
  if (VeskSameText(attributeName, u"X")) leaderData.EndPointX = float(XMLTextToReal(value));
  if (VeskSameText(attributeName, u"Y")) leaderData.EndPointY = float(XMLTextToReal(value));
}

void VeskDraftLeaderLineClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  // Exact class comparison, so an object of a derived class goes on to the base class. An accepted
  // child replaces the one made in the constructor, and pointers taken to the old one are no
  // longer valid.
  if (&child->ClassInfo() == &VeskPenClass::StaticClassInfo()) {
    child->setParent(this);
    p_LinePen = TakeAs<VeskPenClass>(child);
  } else if (&child->ClassInfo() == &VeskDraftNotesHandleClass::StaticClassInfo()) {
    child->setParent(this);
    p_EndHandle = TakeAs<VeskDraftNotesHandleClass>(child);
  } else {
    VeskSelectableObjectClass::RestoreObject(std::move(child));
  }
}

// ---- notes ----

VeskDraftNotesClass::VeskDraftNotesClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent),
      p_Font(std::make_unique<VeskFontClass>(this)),
      p_CADFont(std::make_unique<VeskFontClass>(this)),
      p_LinePen(std::make_unique<VeskPenClass>(this)) {
  // A new note has its handles at once; reading a snapshot clears them again in CreateLists before
  // the stored ones arrive.
  MakeHandles();
}

VeskDraftNotesClass::~VeskDraftNotesClass() = default;

// Numbers the handles 1 to 8, as the count is read after the handle was added. The order also
// settles overlaps, because MouseDown takes the first handle that is hit. ht_Move is not among
// them: moving the note is the case without a handle.
void VeskDraftNotesClass::MakeHandles() {
  for (THandleType type : {ht_ResizeTL, ht_ResizeTop, ht_ResizeTR, ht_ResizeLeft, ht_ResizeRight, ht_ResizeBL,
                           ht_ResizeBottom, ht_ResizeBR})
    p_Handles.Add(VeskDraftNotesHandleClass::CreateHandle(this, type))->setNumber(p_Handles.count());
}

void VeskDraftNotesClass::setOrigin(const TPoint3D& value) {
  // Compared as a whole point, so a change in a single coordinate stores all three and marks the
  // note modified once.
  if (origin() == value) return;
  notesData.OriginX = value.X;
  notesData.OriginY = value.Y;
  notesData.OriginZ = value.Z;
  SetModified();
}
void VeskDraftNotesClass::setWidth(std::int32_t value) {
  if (VeskStoreValue(notesData.Width, value)) SetModified();
}
void VeskDraftNotesClass::setHeight(std::int32_t value) {
  if (VeskStoreValue(notesData.Height, value)) SetModified();
}
void VeskDraftNotesClass::setTop(std::int32_t value) {
  if (VeskStoreValue(notesData.Top, value)) SetModified();
}
void VeskDraftNotesClass::setLeft(std::int32_t value) {
  if (VeskStoreValue(notesData.Left, value)) SetModified();
}
void VeskDraftNotesClass::setDrawBorder(bool value) {
  if (bool(notesData.DrawBorder) == value) return;
  notesData.DrawBorder = value;
  SetModified();
}
void VeskDraftNotesClass::setRotationAngle(double value) {
  // NaN has to be refused explicitly: its comparison with the tolerance is false, so it would
  // otherwise be stored and spoil every turned point. Changes up to 1e-6 degrees count as none.
  if (!std::isfinite(value) || std::fabs(value - notesData.RotationAngle) <= 1e-6) return;
  notesData.RotationAngle = value;
  SetModified();
}
void VeskDraftNotesClass::setHAlignement(HAlignementTypeSet value) {
  if (VeskStoreValue(notesData.HAlignement, value)) SetModified();
}

VeskDraftNotesTextLineClass* VeskDraftNotesClass::CreateAndAddTextLine(const QString& text) {
  auto* line = p_TextLines.Add(std::make_unique<VeskDraftNotesTextLineClass>(this));
  // Set after adding, so the first line gets number 1.
  line->setNumber(p_TextLines.count());
  line->setDescription(text);
  return line;
}

void VeskDraftNotesClass::ClearTextLines() { p_TextLines.Clear(); }

void VeskDraftNotesClass::SetText(const QStringList& lines) {
  // Replaces the whole text; pointers to the former line objects end here.
  ClearTextLines();
  for (const QString& line : lines) CreateAndAddTextLine(line);
}

VeskDraftLeaderLineClass* VeskDraftNotesClass::CreateAndAddLeaderLine(const TPointF& endPoint) {
  auto* leader = p_Leaders.Add(std::make_unique<VeskDraftLeaderLineClass>(this));
  // MouseUp leaves p_CurrentHandle set, so a leader added after a drag starts at the handle last
  // pressed.
  leader->leaderData.StartHandle = p_CurrentHandle ? p_CurrentHandle->handleType() : ht_Move;
  // Fields are written directly instead of through the leader's setters; the single SetModified on
  // the note below covers the whole addition.
  leader->leaderData.EndPointX = endPoint.X;
  leader->leaderData.EndPointY = endPoint.Y;
  leader->setNumber(p_Leaders.count());
  SetModified();
  return leader;
}

void VeskDraftNotesClass::RemoveLeaderLine(VeskDraftLeaderLineClass* leader) {
  for (int i = 1; i <= p_Leaders.count(); ++i)
    if (p_Leaders.GetItem(i) == leader) {
      // Deleting ends the leader's life, so the pointer must not be used after this. The rest are
      // renumbered because click identifiers are built from the numbers. A leader that is not in
      // the list changes nothing.
      p_Leaders.Delete(i);
      RenumberComponents();
      SetModified();
      return;
    }
}

// Places the handles on the corners and edge middles of the unturned box, then turns them about o,
// the note's origin in plane coordinates. Y grows upwards, so the bottom edge lies at t - h.
void VeskDraftNotesClass::UpdateHandlePositions(const TPointF& o) {
  const double l = notesData.Left, t = notesData.Top, w = notesData.Width, h = notesData.Height;
  const double a = notesData.RotationAngle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  for (const auto& handle : p_Handles) {
    double x = l, y = t;
    switch (handle->handleType()) {
      case ht_ResizeTL: break;
      case ht_ResizeTR: x = l + w; break;
      case ht_ResizeBL: y = t - h; break;
      case ht_ResizeBR: x = l + w; y = t - h; break;
      case ht_ResizeTop: x = l + w / 2; break;
      case ht_ResizeRight: x = l + w; y = t - h / 2; break;
      case ht_ResizeBottom: x = l + w / 2; y = t - h; break;
      case ht_ResizeLeft: y = t - h / 2; break;
      default: break;
    }
    // With l = 100, t = 200, w = 50, h = 20, o at 100,200 and 90 degrees, the bottom right corner
    // 150,180 has the offset 50,-20 and ends at 120,250.
    const double dx = x - o.X, dy = y - o.Y;
    handle->setWorldPos({float(o.X + c * dx - s * dy), float(o.Y + s * dx + c * dy)});
  }
}

NoteCursorKind VeskDraftNotesClass::MouseDown(const TPointF& point, double mmPerPixel) {
  p_CurrentHandle = nullptr;
  // Set even when no handle is hit, as that case drags the whole note. The point is not tested
  // against the box, so the caller must already know that the note was pressed.
  p_MouseDown = true;
  p_Last = Rounded(point);
  // Uses the positions left by the last UpdateHandlePositions call, which DrawOnPlane makes.
  for (const auto& handle : p_Handles)
    if (handle->PointOverHandle(p_Last, mmPerPixel)) {
      p_CurrentHandle = handle.get();
      break;
    }
  if (!p_CurrentHandle) return NoteCursorKind::Move;
  switch (p_CurrentHandle->handleType()) {
    case ht_ResizeTL:
    case ht_ResizeBR: return NoteCursorKind::SizeNWSE;
    case ht_ResizeTR:
    case ht_ResizeBL: return NoteCursorKind::SizeNESW;
    case ht_ResizeTop:
    case ht_ResizeBottom: return NoteCursorKind::SizeNS;
    case ht_ResizeRight:
    case ht_ResizeLeft: return NoteCursorKind::SizeWE;
    default: return NoteCursorKind::Move;
  }
}

void VeskDraftNotesClass::MouseMove(const TPointF& point) {
  if (!p_MouseDown) return;
  const TPoint now = Rounded(point);
  // p_Last stays where it was on a small move, so the distance builds up towards the threshold.
  if (!MovedEnough(p_Last, now)) return;
  const std::int32_t dx = now.X - p_Last.X, dy = now.Y - p_Last.Y;
  const THandleType type = p_CurrentHandle ? p_CurrentHandle->handleType() : ht_Move;
  auto is = [type](std::initializer_list<THandleType> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
  };
  // Without a handle the box keeps its size and only its corner moves.
  if (!p_CurrentHandle) {
    setLeft(left() + dx);
    setTop(top() + dy);
  } else {
    // Dragging a left handle keeps the right edge in place: left 100 and width 500 with dx = 20
    // become 120 and 480, and the right edge stays at 600. A corner handle also passes one of the
    // vertical tests below.
    if (is({ht_ResizeTL, ht_ResizeBL, ht_ResizeLeft})) {
      setLeft(left() + dx);
      setWidth(width() - dx);
    }
    // Top and height grow together because Y points up, so the bottom edge at top - height does
    // not move.
    if (is({ht_ResizeTL, ht_ResizeTR, ht_ResizeTop})) {
      setTop(top() + dy);
      setHeight(height() + dy);
    }
    if (is({ht_ResizeTR, ht_ResizeBR, ht_ResizeRight})) setWidth(width() + dx);
    // Dragging the bottom edge down gives a negative dy, which adds to the height while the top
    // stays.
    if (is({ht_ResizeBL, ht_ResizeBR, ht_ResizeBottom})) setHeight(height() - dy);
  }
  p_Last = now;
}

NoteCursorKind VeskDraftNotesClass::MouseUp() {
  // p_CurrentHandle is deliberately not cleared with the flag: CreateAndAddLeaderLine still reads
  // it to choose the new leader's start.
  p_MouseDown = false;
  return NoteCursorKind::Default;
}

void VeskDraftNotesClass::SetSelectedState(bool state) {
  VeskSelectableObjectClass::SetSelectedState(state);
  // Leaders follow the note in both directions: selecting it selects them all, and deselecting it
  // also clears a leader selected on its own.
  for (const auto& leader : p_Leaders) leader->SetSelectedState(state);
}

void VeskDraftNotesClass::RenumberComponents() {
  VeskSelectableObjectClass::RenumberComponents();
  // Leaders are numbered from 1 without gaps in list order.
  int n = 0;
  for (const auto& leader : p_Leaders) leader->setNumber(++n);
}

void VeskDraftNotesClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  // A snapshot brings its own handles.
  p_Handles.Clear();
  p_TextLines.Clear();
  p_Leaders.Clear();
  // Starts the font count again, so the next two fonts read are taken as the note font and the CAD
  // font.
  p_FontsRead = 0;
  // The handle it pointed to was destroyed with the list above.
  p_CurrentHandle = nullptr;
}

void VeskDraftNotesClass::SaveItObjects(VeskMemoryStream& stream) {
  VeskSaveItems(p_Handles, stream);
  VeskSaveItems(p_Leaders, stream);
  VeskSaveItems(p_TextLines, stream);
  // The note font must come before the CAD font, because RestoreObject tells them apart by order
  // alone. The same holds for the XML output.
  p_Font->SaveIt(stream);
  p_CADFont->SaveIt(stream);
  p_LinePen->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

VESK_LEVEL_SNAPSHOT(VeskDraftNotesClass, VeskSelectableObjectClass, notesData)
VESK_LEVEL_XML_FIELDS(VeskDraftNotesClass, VeskSelectableObjectClass, notesData, VeskDraftNotesSaveDataType)

void VeskDraftNotesClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Handles are left out of the XML, so a note read from it keeps the eight made by its
  // constructor.
  for (const auto& line : p_TextLines) line->SaveToXML(writer);
  for (const auto& leader : p_Leaders) leader->SaveToXML(writer);
  p_Font->SaveToXML(writer);
  p_CADFont->SaveToXML(writer);
  p_LinePen->SaveToXML(writer);
  VeskSelectableObjectClass::SaveXMLObjects(writer, progress);
  WritePoint(writer, QStringLiteral("Origin"),
             {{"X", double(notesData.OriginX)}, {"Y", double(notesData.OriginY)}, {"Z", double(notesData.OriginZ)}});
}

void VeskDraftNotesClass::RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                                        const QString& attributeName) {
  if (!VeskSameText(recordName, u"Origin")) {
    VeskSelectableObjectClass::RestoreRecord(recordName, firstAttribute, value, attributeName);
    return;
  }
  // Passed through float, the precision in which setOrigin receives its points.
  const double v = float(XMLTextToReal(value));
  if (VeskSameText(attributeName, u"X")) notesData.OriginX = v;
  if (VeskSameText(attributeName, u"Y")) notesData.OriginY = v;
  if (VeskSameText(attributeName, u"Z")) notesData.OriginZ = v;
}

void VeskDraftNotesClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  // VeskTakeChild returns true when it has taken the child into the list it was given; the search
  // ends there, as child no longer holds the object.
  if (VeskTakeChild(p_Handles, child, this, true) || VeskTakeChild(p_Leaders, child, this, true) ||
      VeskTakeChild(p_TextLines, child, this, true))
    return;
  if (&child->ClassInfo() == &VeskFontClass::StaticClassInfo()) {
    // The note font, then the CAD font; more are not ours.
    if (p_FontsRead < 2) {
      child->setParent(this);
      (p_FontsRead++ == 0 ? p_Font : p_CADFont) = TakeAs<VeskFontClass>(child);
    }
    return;
  }
  if (&child->ClassInfo() == &VeskPenClass::StaticClassInfo()) {
    child->setParent(this);
    p_LinePen = TakeAs<VeskPenClass>(child);
    return;
  }
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}

void VeskDraftNotesClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskDraftNotesClass*>(target);
  // Only the look is copied: border, angle, alignment, fonts and pen. Position, size, text and
  // leaders of the target stay its own, and pasting a note onto itself stops here.
  if (!to || to == this) return;
  to->setDrawBorder(drawBorder());
  to->setRotationAngle(rotationAngle());
  to->setHAlignement(hAlignement());
  p_Font->PastePropertiesTo(to->p_Font.get(), true);
  p_CADFont->PastePropertiesTo(to->p_CADFont.get(), true);
  p_LinePen->PastePropertiesTo(to->p_LinePen.get(), true);
}

// ---- drawing ----

namespace {

// Turns counter-clockwise with Y upwards: the point 10,0 about 0,0 by 90 degrees gives 0,10. The
// sums run in double and are narrowed to float at the end.
TPointF Turned(double x, double y, const TPointF& about, double degrees) {
  const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  const double dx = x - about.X, dy = y - about.Y;
  return {float(about.X + c * dx - s * dy), float(about.Y + s * dx + c * dy)};
}

bool NotesShown(VeskCoordinateSystemClass& plane) {
  const VeskDrawingPlaneSystemDataClass* view = plan_drawing::PlaneView(plane);
  // A plane without settings of its own shows notes.
  return !view || view->showDraftNotes();
}

// The first crossing of the segment a-b with the polyline, nearest to a.
bool FirstCrossing(const TPointF& a, const TPointF& b, const QList<TPointF>& shape, TPointF& at) {
  bool found = false;
  double best = 0;
  const VeskLineClass line(nullptr, TPoint3D{a.X, a.Y, 0}, TPoint3D{b.X, b.Y, 0});
  for (int k = 0; k + 1 < shape.size(); ++k) {
    const VeskLineClass edge(nullptr, TPoint3D{shape[k].X, shape[k].Y, 0}, TPoint3D{shape[k + 1].X, shape[k + 1].Y, 0});
    TPoint3D x;
    // Edges without a usable length are skipped, as an arrow of size 1 has: its half size is 0 in
    // whole numbers, which puts two neighbouring points on the same spot.
    if (!edge.valid() || !line.LineSegmentIntersectionWithLineSegment(edge, x, 1e-6)) continue;
    const double d = std::hypot(double(x.X) - a.X, double(x.Y) - a.Y);
    if (!found || d < best) {
      found = true;
      best = d;
      at = {x.X, x.Y};
    }
  }
  // Without a crossing, at is left untouched, so the caller's preset point stays in force.
  return found;
}

}  // namespace

QList<TPointF> LeaderEndShape(LeaderLineEndTypeSet type, const TPointF& start, const TPointF& end,
                              std::int32_t arrowSize, std::int32_t diameter, std::int32_t width,
                              std::int32_t height) {
  QList<TPointF> points;
  if (type == llet_Circle) {
    // Halved as a whole number before the conversion: a diameter of 25 gives a radius of 12. Steps
    // of 10 degrees from 0 to 360 give 37 points, the last closing the circle on the first.
    const double r = diameter / 2;
    for (int deg = 0; deg <= 360; deg += 10)
      points << TPointF{float(end.X + r * std::cos(deg * M_PI / 180)), float(end.Y + r * std::sin(deg * M_PI / 180))};
    return points;
  }
  if (type == llet_Rectangle) {
    // Whole-number halves again. The first corner is repeated at the end to close the outline.
    const double w = width / 2, h = height / 2;
    for (const auto& [x, y] : {std::pair{-w, -h}, {w, -h}, {w, h}, {-w, h}, {-w, -h}})
      points << TPointF{float(end.X + x), float(end.Y + y)};
    return points;
  }
  // Tip at the origin along +Y, turned to the direction start to end.
  const double s = arrowSize;
  // atan2 gives 0 for equal points, so a leader without length gets an arrow pointing along +X.
  double a = std::atan2(double(end.Y) - start.Y, double(end.X) - start.X) * 180.0 / M_PI;
  if (a < 0) a += 360;
  const TPointF origin{0, 0};
  // One unbroken stroke that keeps returning to the tip, so a single polyline draws both barbs and
  // the short shaft.
  for (const auto& [x, y] : {std::pair{-s / 4, -s / 2}, {0.0, 0.0}, {0.0, -double(arrowSize / 2)}, {0.0, 0.0},
                             {s / 4, -s / 2}, {0.0, 0.0}, {-s / 4, -s / 2}}) {
    // The arrow is defined pointing along +Y, which is 90 degrees, hence the subtraction. For a
    // leader running to the right a is 0, and with size 100 the barb -25,-50 turns by -90 to
    // -50,25, behind the tip.
    const TPointF p = Turned(x, y, origin, a - 90);
    points << TPointF{end.X + p.X, end.Y + p.Y};
  }
  return points;
}

void VeskDraftLeaderLineClass::DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                           VeskCADDataClass* cadData, VeskCoordinateSystemClass&) {
  const VeskDraftNotesClass* owner = note();
  // The start point comes from the note's handles, so a leader without a note cannot be drawn.
  if (!owner) return;
  TPointF start{0, 0};
  for (int i = 1; i <= owner->numberOfHandles(); ++i)
    if (owner->GetHandle(i)->handleType() == startHandle()) {
      start = owner->GetHandle(i)->worldPos();
      break;
    }
  const TPointF end = endPoint();
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  // A selected note colours its leaders too; the end handle further down depends on the leader's
  // own selection.
  const bool marked = DrawnSelected(settings, selected() || owner->selected());
  canvas.setPen(TVeskPen{marked ? settings.SelectedColor : p_LinePen->color(), std::int32_t(p_LinePen->width()),
                         p_LinePen->style(), pmCopy});
  const QList<TPointF> shape = LeaderEndShape(endType(), start, end, arrowSize(), leaderData.Diameter,
                                              leaderData.Width, leaderData.Height);
  pb.DPolyline(shape);
  // The polyline above paints the canvas; the CAD output gets the same shape edge by edge.
  for (int k = 0; cadData && k + 1 < shape.size(); ++k)
    DrawWorldLine(pb, cadData, shape[k].X, shape[k].Y, shape[k + 1].X, shape[k + 1].Y);
  TPointF to = end;
  // The line stops at the first crossing with the end shape, so it does not run through a circle
  // or rectangle. A selected leader is drawn right to its end point, where the handle sits.
  if (!DrawnSelected(settings, selected())) FirstCrossing(start, end, shape, to);
  if (cadData)
    DrawWorldLine(pb, cadData, start.X, start.Y, to.X, to.Y);
  else
    DrawClickableLine(pb, start, to, ClickIdentifier(), GetClickListIndex(), nullptr);
  if (DrawnSelected(settings, selected())) {
    // Placed with the same rounding as in MouseDown, so the drawn square and the area that can be
    // pressed share their centre.
    p_EndHandle->setWorldPos({float(std::lround(end.X)), float(std::lround(end.Y))});
    const double w = std::lround(std::fabs(pb.CanvasToWorldDistanceX(p_EndHandle->handleData.Width))) / 2.0;
    const TPointF c = p_EndHandle->worldPos();
    pb.DPolyline({{float(c.X - w), float(c.Y - w)}, {float(c.X + w), float(c.Y - w)}, {float(c.X + w), float(c.Y + w)},
                  {float(c.X - w), float(c.Y + w)}, {float(c.X - w), float(c.Y - w)}});
  }
  canvas.setPen(oldPen);
}

void VeskDraftNotesClass::DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                      VeskCADDataClass* cadData, VeskCoordinateSystemClass& plane) {
  // Leaves before the handle positions are refreshed, so a hidden note keeps those of its last
  // drawing.
  if (!NotesShown(plane)) return;
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  const QFont oldFont = canvas.font();
  QFont font = canvas.font();
  (cadData ? p_CADFont : p_Font)->PasteDataTo(font);
  canvas.setFont(font);
  const TPointF o = plane.GlobalToLocal(origin());
  const double l = left(), t = top(), w = width(), h = height(), a = rotationAngle();
  // Outline of the box widened by m on all sides, turned about the origin and closed by repeating
  // its first corner. The border uses a margin of 0, the click area a larger one.
  auto box = [&](double m) {
    QList<TPointF> points;
    for (const auto& [x, y] : {std::pair{l - m, t + m}, {l - m, t - h - m}, {l + w + m, t - h - m}, {l + w + m, t + m},
                               {l - m, t + m}})
      points << Turned(x, y, o, a);
    return points;
  };
  if (drawBorder()) {
    canvas.setPen(TVeskPen{DrawnSelected(settings, selected()) ? settings.SelectedColor : p_LinePen->color(),
                           std::int32_t(p_LinePen->width()), p_LinePen->style(), pmCopy});
    pb.DPolyline(box(0));
    // Back to the caller's pen, from which the text pen below is derived, so the border's width
    // and style do not carry over to the text.
    canvas.setPen(oldPen);
  }
  TVeskPen textPen = canvas.pen();
  textPen.Color = DrawnSelected(settings, selected()) ? settings.SelectedColor : TColor(0);
  canvas.setPen(textPen);
  // Must come before the leaders are drawn, since they read their start points from the handles.
  // It also runs for CAD output, where the handles themselves are not drawn.
  UpdateHandlePositions(o);
  if (!cadData) {
    // Margin of the click area, fixed in canvas units so that it stays equally easy to hit at any
    // zoom.
    const double m = std::fabs(pb.CanvasToWorldDistanceY(double(std::lround(2 * settings.PixelsPerInch))));
    VeskFaceClass face(nullptr);
    for (const TPointF& p : box(m)) face.CreateAndAddFacePoint({p.X, p.Y, 0});
    // Registered whether or not the border is drawn, so a note without one can still be clicked.
    RegisterFaceClick(pb, face, number(), GetClickListIndex());
    if (DrawnSelected(settings, selected()))
      for (const auto& handle : p_Handles) {
        const TPointF c = handle->worldPos();
        // Handle sizes are pixels turned into world units and rounded before halving: a converted
        // width of 20.6 gives 21 and a half width of 10.5.
        const double hw = std::lround(std::fabs(pb.CanvasToWorldDistanceX(handle->handleData.Width))) / 2.0;
        const double hh = std::lround(std::fabs(pb.CanvasToWorldDistanceY(handle->handleData.Height))) / 2.0;
        pb.DPolyline({{float(c.X - hw), float(c.Y - hh)}, {float(c.X + hw), float(c.Y - hh)},
                      {float(c.X + hw), float(c.Y + hh)}, {float(c.X - hw), float(c.Y + hh)},
                      {float(c.X - hw), float(c.Y - hh)}});
      }
  }
  VeskDrawTextClass item(nullptr);
  item.setTextAlign(hAlignement() == ha_Center ? taCenter : hAlignement() == ha_Right ? taRightJustify : taLeftJustify);
  item.setTextAngle(std::int32_t(std::lround(a)));
  // The text starts at the turned top left corner, the same point as the top left handle.
  const TPointF corner = Turned(l, t, o, a);
  item.setTextOrigin(pb.WorldToCanvas(corner.X, corner.Y));
  // The limit is in world units for CAD and in canvas units on screen. Subtracting two converted X
  // values cancels the view's offset and leaves the scaled width.
  item.setMaxLength(cadData ? width() : pb.WorldToCanvasX(l + w) - pb.WorldToCanvasX(l));
  for (const auto& line : p_TextLines) {
    // One item serves all lines and its origin is set once before the loop, so moving on from line
    // to line is left to DrawNoteText.
    item.setText(line->description());
    DrawNoteText(canvas, item, cadData);
  }
  // Leaders come last and restore the pen they change, so the note's pen and font are put back
  // just once, below.
  for (const auto& leader : p_Leaders) leader->DrawOnPlane(pb, systemData, cadData, plane);
  canvas.setPen(oldPen);
  canvas.setFont(oldFont);
}
