/*
 * Holds the tree of reports a user can choose from, together with the standard forms attached to
 * each node. A node owns its child nodes and one collection of standard selections, and most
 * operations walk down from a node to its children. The root adds a built-in default tree, repairs
 * for stored trees that lack newer rows, and two flat lists of pointers into the tree. Those lists
 * are filled by UpdateReportItemList and show the tree as it was then, so it must be called again
 * after nodes or their flags change.
 */
#include "VeskReportSelection.h"

#include <utility>

#include "VeskRecentFiles.h"
#include "VeskRounding.h"
#include "VeskSettingsRegistration.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskReportSTDSelectionClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskReportSTDSelectionCollectionClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskReportSelectItemClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskReportSelectClass, VeskReportSelectItemClass)

void RegisterSettingsSelectionClasses() {
  // The flag is set before the registrations, so a further call, even one made during them,
  // returns at once.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSystemDataClasses();
  VeskObjectClass::RegisterClass(VeskReportSTDSelectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskReportSTDSelectionCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskReportSelectItemClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskReportSelectClass::StaticClassInfo());
}

// ---- VeskReportSTDSelectionClass ----

void VeskReportSTDSelectionClass::setReportType(ReportTypeSet value) {
  // Like the other setters here, this one leaves the object unmarked when the value does not
  // change, so pasting equal settings does not count as a modification.
  if (stdData.ReportType == value) return;
  stdData.ReportType = value;
  SetModified();
}

void VeskReportSTDSelectionClass::setFormReportType(ReportTypeSet value) {
  if (stdData.FormReportType == value) return;
  stdData.FormReportType = value;
  SetModified();
}

void VeskReportSTDSelectionClass::setExtraForm(bool value) {
  if (stdData.ExtraForm == value) return;
  stdData.ExtraForm = value;
  SetModified();
}

void VeskReportSTDSelectionClass::setPrintBefore(bool value) {
  if (stdData.PrintBefore == value) return;
  stdData.PrintBefore = value;
  SetModified();
}

void VeskReportSTDSelectionClass::setPrintToReport(bool value) {
  if (stdData.PrintToReport == value) return;
  stdData.PrintToReport = value;
  SetModified();
}

void VeskReportSTDSelectionClass::setSTDFormName(const QString& value) {
  if (value == STDFormName()) return;
  stdData.STDFormName.Assign(value);
  SetModified();
}

bool VeskReportSTDSelectionClass::hasChanged() const {
  // Each test compares with the value a new selection starts from. SaveXMLAttributes leaves out
  // the same values, so a default changed in one of the two methods must be changed in the other.
  return VeskObjectClass::hasChanged() || stdData.ReportType != rt_Wind ||
         stdData.FormReportType != rt_Wind || selected() || !stdData.STDFormName.IsEmpty() ||
         stdData.ExtraForm || !stdData.PrintBefore || !stdData.PrintToReport;
}

void VeskReportSTDSelectionClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, stdData);
}

void VeskReportSTDSelectionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, stdData, "VeskReportSTDSelectionClass");
}

void VeskReportSTDSelectionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // An attribute left out of the file is not restored, so the object keeps the value it was built
  // with. Changing a starting value would therefore change the meaning of files already written,
  // because they do not mention it.
  if (stdData.ReportType != rt_Wind)
    attributes.Add(QStringLiteral("ReportType"), ReportTypeName(stdData.ReportType));
  if (stdData.FormReportType != rt_Wind)
    attributes.Add(QStringLiteral("FormReportType"), ReportTypeName(stdData.FormReportType));
  attributes.AddBooleanIfNot(QStringLiteral("Selected"), selected(), false);
  if (!stdData.STDFormName.IsEmpty())
    attributes.AddText(QStringLiteral("STDFormName"), stdData.STDFormName.ToString());
  attributes.AddBooleanIfNot(QStringLiteral("ExtraForm"), stdData.ExtraForm, false);
  attributes.AddBooleanIfNot(QStringLiteral("PrintBefore"), stdData.PrintBefore, true);
  attributes.AddBooleanIfNot(QStringLiteral("PrintToReport"), stdData.PrintToReport, true);
}

void VeskReportSTDSelectionClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"ReportType"))
    stdData.ReportType = XMLTextToReportType(value, stdData.ReportType);
  else if (VeskSameText(name, u"FormReportType"))
    stdData.FormReportType = XMLTextToReportType(value, stdData.FormReportType);
  else if (VeskSameText(name, u"Selected"))
    setSelected(XMLTextToBoolean(value));
  else if (VeskSameText(name, u"STDFormName"))
    stdData.STDFormName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"ExtraForm"))
    stdData.ExtraForm = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"PrintBefore"))
    stdData.PrintBefore = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"PrintToReport"))
    stdData.PrintToReport = XMLTextToBoolean(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void VeskReportSTDSelectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (!target->IsA(StaticClassInfo())) return;
  auto* selection = static_cast<VeskReportSTDSelectionClass*>(target);
  // FormReportType is not copied here. The collection's paste supplies it when it creates the
  // copy, so pasting a single selection onto another leaves the target's form report type as it
  // is.
  selection->setReportType(stdData.ReportType);
  selection->setExtraForm(stdData.ExtraForm);
  selection->setPrintBefore(stdData.PrintBefore);
  selection->setPrintToReport(stdData.PrintToReport);
  selection->setSTDFormName(STDFormName());
}

// ---- VeskReportSTDSelectionCollectionClass ----

VeskReportSTDSelectionClass* VeskReportSTDSelectionCollectionClass::GetReportSTDSelection(int i) const {
  // Places count from 1; 0 or a place past the end gives null rather than an entry.
  return i >= 1 && i <= p_Selections.count() ? p_Selections.GetItem(i) : nullptr;
}

VeskReportSTDSelectionClass* VeskReportSTDSelectionCollectionClass::CreateAndAddReportSTDSelection(
    const QString& formName, ReportTypeSet reportType, bool extraForm, ReportTypeSet formReportType) {
  // The name goes through its setter, but the other three values are written straight into the
  // record. PrintBefore and PrintToReport keep their starting values, and the collection owns the
  // result.
  auto selection = std::make_unique<VeskReportSTDSelectionClass>(this);
  selection->setSTDFormName(formName);
  selection->stdData.ReportType = reportType;
  selection->stdData.FormReportType = formReportType;
  selection->stdData.ExtraForm = extraForm;
  return p_Selections.Add(std::move(selection));
}

bool VeskReportSTDSelectionCollectionClass::ReportSTDSelectionAlreadyExists(const QString& formName,
                                                                            ReportTypeSet reportType,
                                                                            bool extraForm) const {
  // Name, report type and extra-form flag together identify a selection. The form report type is
  // not compared, so two selections that differ only in it count as the same.
  for (const auto& s : p_Selections)
    if (s->STDFormName() == formName && s->reportType() == reportType && s->extraForm() == extraForm)
      return true;
  return false;
}

int VeskReportSTDSelectionCollectionClass::GetNumberOfReportSTDSelectionsRT(ReportTypeSet reportType) const {
  int n = 0;
  for (const auto& s : p_Selections)
    if (s->reportType() == reportType) ++n;
  return n;
}

int VeskReportSTDSelectionCollectionClass::GetNumberOfReportSTDSelectionsRTToPrint(
    ReportTypeSet reportType) const {
  // This total is the sum of the before and after counts below. Of five selections of a type, with
  // four set to print and one of those placed before, this gives 4, the next method 1 and the last
  // 3.
  int n = 0;
  for (const auto& s : p_Selections)
    if (s->reportType() == reportType && s->printToReport()) ++n;
  return n;
}

int VeskReportSTDSelectionCollectionClass::GetNumberOfReportToPrintBefore(ReportTypeSet reportType) const {
  int n = 0;
  // A selection placed before but not set to print is not counted.
  for (const auto& s : p_Selections)
    if (s->reportType() == reportType && s->printToReport() && s->printBefore()) ++n;
  return n;
}

int VeskReportSTDSelectionCollectionClass::GetNumberOfReportToPrintAfter(ReportTypeSet reportType) const {
  int n = 0;
  for (const auto& s : p_Selections)
    if (s->reportType() == reportType && s->printToReport() && !s->printBefore()) ++n;
  return n;
}

void VeskReportSTDSelectionCollectionClass::RemoveReportSTDSelection(VeskReportSTDSelectionClass* selection) {
  p_Selections.Remove(selection);
}

void VeskReportSTDSelectionCollectionClass::RemoveAllReportSTDSelection(ReportTypeSet reportType) {
  // Going from the end keeps the places of the entries still to be visited unchanged after a
  // deletion.
  for (int i = p_Selections.count(); i >= 1; --i)
    if (p_Selections.GetItem(i)->reportType() == reportType) p_Selections.Delete(i);
}

void VeskReportSTDSelectionCollectionClass::SwapReportSTDSelections(VeskReportSTDSelectionClass* a,
                                                                    VeskReportSTDSelectionClass* b) {
  const int i = p_Selections.IndexOf(a);
  const int j = p_Selections.IndexOf(b);
  // IndexOf gives 0 for an entry that is not in the list, so a selection from elsewhere, or
  // swapping one with itself, changes nothing.
  if (i == 0 || j == 0 || i == j) return;
  const int first = std::min(i, j);
  const int second = std::max(i, j);
  // Swapping B and D in A B C D: moving place 4 to 2 gives A D B C, then moving place 3 to 4 gives
  // A D C B. For neighbours the second move has the same start and end.
  p_Selections.Move(second, first);       // the later one takes the earlier place
  p_Selections.Move(first + 1, second);   // and the earlier one, now after it, the later place
}

void VeskReportSTDSelectionCollectionClass::SelectReportSTDSelections(ReportTypeSet reportType, bool state) {
  // This sets the print flag, not the selected flag that is stored separately for each selection.
  for (const auto& s : p_Selections)
    if (s->reportType() == reportType) s->setPrintToReport(state);
}

void VeskReportSTDSelectionCollectionClass::SelectAllReportSTDSelections(bool state) {
  for (const auto& s : p_Selections) s->setPrintToReport(state);
}

void VeskReportSTDSelectionCollectionClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Selections.Clear();
}

void VeskReportSTDSelectionCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& s : p_Selections) s->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

bool VeskReportSTDSelectionCollectionClass::hasChanged() const {
  // A change in any one selection counts as a change of the collection, even when the collection's
  // own data is untouched.
  if (VeskObjectClass::hasChanged()) return true;
  for (const auto& s : p_Selections)
    if (s->hasChanged()) return true;
  return false;
}

void VeskReportSTDSelectionCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& s : p_Selections) s->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskReportSTDSelectionCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskReportSTDSelectionClass::StaticClassInfo())) {
    // The parent is set to the collection that now owns the selection, whatever object it was
    // created under.
    child->setParent(this);
    p_Selections.Add(std::unique_ptr<VeskReportSTDSelectionClass>(
        static_cast<VeskReportSTDSelectionClass*>(child.release())));
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

void VeskReportSTDSelectionCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // Pasting onto itself has to stop here, because the next step empties the target and would leave
  // nothing to copy.
  if (!target->IsA(StaticClassInfo()) || target == this) return;
  auto* collection = static_cast<VeskReportSTDSelectionCollectionClass*>(target);
  collection->ClearReportSTDSelections();
  for (const auto& s : p_Selections) {
    // Creation sets the form name, the types and the extra-form flag; the paste that follows adds
    // the two print flags and what the base class copies.
    VeskReportSTDSelectionClass* copy = collection->CreateAndAddReportSTDSelection(
        s->STDFormName(), s->reportType(), s->extraForm(), s->formReportType());
    s->PastePropertiesTo(copy, copyName);
  }
}

// ---- VeskReportSelectItemClass ----

VeskReportSelectItemClass::VeskReportSelectItemClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_STDSelection(std::make_unique<VeskReportSTDSelectionCollectionClass>(this)) {}

void VeskReportSelectItemClass::setReportType(ReportTypeSet value) {
  if (itemData.ReportType == value) return;
  itemData.ReportType = value;
  SetModified();
}

void VeskReportSelectItemClass::setApplicationName(const QString& value) {
  if (value == applicationName()) return;
  itemData.ApplicationName.Assign(value);
  SetModified();
}

void VeskReportSelectItemClass::setBlankPagesBefore(std::int32_t value) {
  if (itemData.BlankPagesBefore == value) return;
  itemData.BlankPagesBefore = value;
  SetModified();
}

void VeskReportSelectItemClass::setBlankPagesAfter(std::int32_t value) {
  if (itemData.BlankPagesAfter == value) return;
  itemData.BlankPagesAfter = value;
  SetModified();
}

void VeskReportSelectItemClass::setPrintToReport(bool value) {
  if (itemData.PrintToReport == value) return;
  itemData.PrintToReport = value;
  SetModified();
}

VeskReportSelectItemClass* VeskReportSelectItemClass::GetSelectItem(int i) const {
  // An invalid place gives null, so callers can probe for a child without checking the count
  // first.
  return i >= 1 && i <= p_SelectItems.count() ? p_SelectItems.GetItem(i) : nullptr;
}

VeskReportSelectItemClass* VeskReportSelectItemClass::CreateAndAddSelectItem(const QString& applicationName,
                                                                             const QString& name,
                                                                             ReportTypeSet reportType) {
  // The new node gets this node as parent, which is what parentNode and the move checks rely on
  // later.
  auto item = std::make_unique<VeskReportSelectItemClass>(this);
  item->setName(name);
  item->setApplicationName(applicationName);
  item->setReportType(reportType);
  return p_SelectItems.Add(std::move(item));
}

VeskReportSelectItemClass* VeskReportSelectItemClass::FindItemByType(ReportTypeSet reportType) const {
  // The search goes depth first and returns the first hit, not counting the starting node itself.
  // In the default tree, searching the root for rt_None gives the "Selected" node under VESKcomp,
  // although DODEdizu has one too.
  for (const auto& child : p_SelectItems) {
    if (child->reportType() == reportType) return child.get();
    if (VeskReportSelectItemClass* found = child->FindItemByType(reportType)) return found;
  }
  return nullptr;
}

void VeskReportSelectItemClass::SetActiveItems(ReportTypeSet reportType, bool state) {
  // Unlike FindItemByType, this does not stop at the first match: each node of that type below
  // this one is set, at whatever depth.
  for (const auto& child : p_SelectItems) {
    if (child->reportType() == reportType) child->setActiveItem(state);
    child->SetActiveItems(reportType, state);
  }
}

void VeskReportSelectItemClass::SelectAll(bool state) {
  // The whole subtree is set, but the node on which this is called keeps its own state.
  for (const auto& child : p_SelectItems) {
    child->setSelected(state);
    child->SelectAll(state);
  }
}

void VeskReportSelectItemClass::SelectAllItemsSelections(bool state) {
  // Only the direct children and their standard selections are set; deeper nodes are left alone,
  // in contrast to SelectAll.
  for (const auto& child : p_SelectItems) {
    child->setPrintToReport(state);
    child->STDSelection()->SelectAllReportSTDSelections(state);
  }
}

VeskReportSelectItemClass* VeskReportSelectItemClass::parentNode() const {
  VeskObjectClass* p = parent();
  // The test also accepts the root class, which derives from this one. A parent of another kind,
  // or none, gives null, and that marks the top of the tree.
  return p && p->IsA(StaticClassInfo()) ? static_cast<VeskReportSelectItemClass*>(p) : nullptr;
}

bool VeskReportSelectItemClass::PlaceAmongSiblings(int& place, int& count) const {
  // The forms always print where the front-page module puts them.
  if (itemData.ReportType == rt_STDStandard || itemData.ReportType == rt_STDExtra) return false;
  const VeskReportSelectItemClass* node = parentNode();
  if (!node) return false;
  // place counts from 1 and count is the number of siblings including this node. When the result
  // is false, the callers must not use either value.
  place = node->p_SelectItems.IndexOf(this);
  count = node->p_SelectItems.count();
  return place > 0;
}

bool VeskReportSelectItemClass::canMoveUp() const {
  int p = 0, n = 0;
  // A true result also guarantees that parentNode() is not null, so it is used below without a
  // check.
  if (!PlaceAmongSiblings(p, n)) return false;
  // Under the root the last two nodes (forms and summaries) stay last.
  if (parentNode()->IsA(VeskReportSelectClass::StaticClassInfo())) return p > 1 && p < n - 1;
  return p > 1;
}

bool VeskReportSelectItemClass::canMoveDown() const {
  int p = 0, n = 0;
  if (!PlaceAmongSiblings(p, n)) return false;
  // With 12 groups, places 1 to 9 may move down. Place 10 may go up but not down, because it would
  // push into the last two.
  if (parentNode()->IsA(VeskReportSelectClass::StaticClassInfo())) return p < n - 2;
  return p < n;
}

bool VeskReportSelectItemClass::hasActiveItem() const {
  // Only direct children are looked at, so an active node further down does not count.
  for (const auto& child : p_SelectItems)
    if (child->activeItem()) return true;
  return false;
}

void VeskReportSelectItemClass::MoveSelectItem(bool moveUp) {
  // This check applies the ordering rules; MoveItem itself only knows the ends of the list.
  if (moveUp ? !canMoveUp() : !canMoveDown()) return;
  parentNode()->MoveItem(this, moveUp);
}

void VeskReportSelectItemClass::MoveItem(VeskReportSelectItemClass* child, bool moveUp) {
  const int i = p_SelectItems.IndexOf(child);
  if (i == 0) return;
  const int to = moveUp ? i - 1 : i + 1;
  // The first child cannot go up and the last cannot go down; such a request leaves the order
  // unchanged.
  if (to < 1 || to > p_SelectItems.count()) return;
  p_SelectItems.Move(i, to);
}

void VeskReportSelectItemClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // Only the child nodes are dropped. The collection of standard selections made in the
  // constructor stays, so the pointer to it remains valid.
  p_SelectItems.Clear();
}

void VeskReportSelectItemClass::SaveItObjects(VeskMemoryStream& stream) {
  // Child nodes come first, then the standard selections, then the base class's objects. The XML
  // writer below uses the same order.
  for (const auto& child : p_SelectItems) child->SaveIt(stream);
  p_STDSelection->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskReportSelectItemClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, itemData, "VeskReportSelectItemClass");
}

void VeskReportSelectItemClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, itemData);
}

void VeskReportSelectItemClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // Apart from PrintToReport, which is left out when true, these attributes are written even at
  // their starting values.
  attributes.Add(QStringLiteral("ReportType"), ReportTypeName(itemData.ReportType));
  attributes.AddBoolean(QStringLiteral("Selected"), selected());
  attributes.AddText(QStringLiteral("ApplicationName"), applicationName());
  attributes.AddInteger(QStringLiteral("BlankPagesBefore"), itemData.BlankPagesBefore);
  attributes.AddInteger(QStringLiteral("BlankPagesAfter"), itemData.BlankPagesAfter);
  attributes.AddBooleanIfNot(QStringLiteral("PrintToReport"), itemData.PrintToReport, true);
}

void VeskReportSelectItemClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& child : p_SelectItems) child->SaveToXML(writer);
  p_STDSelection->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskReportSelectItemClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"ReportType"))
    itemData.ReportType = XMLTextToReportType(value, itemData.ReportType);
  else if (VeskSameText(name, u"Selected"))
    setSelected(XMLTextToBoolean(value));
  else if (VeskSameText(name, u"ApplicationName"))
    itemData.ApplicationName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"BlankPagesBefore"))
    itemData.BlankPagesBefore = XMLTextToInteger(value);
  else if (VeskSameText(name, u"BlankPagesAfter"))
    itemData.BlankPagesAfter = XMLTextToInteger(value);
  else if (VeskSameText(name, u"PrintToReport"))
    itemData.PrintToReport = XMLTextToBoolean(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void VeskReportSelectItemClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  // The parent is set before the class is examined, so it holds for children passed on to the base
  // class too.
  child->setParent(this);
  if (child->IsA(VeskReportSelectItemClass::StaticClassInfo())) {
    p_SelectItems.Add(std::unique_ptr<VeskReportSelectItemClass>(
        static_cast<VeskReportSelectItemClass*>(child.release())));
  } else if (child->IsA(VeskReportSTDSelectionCollectionClass::StaticClassInfo())) {
    // The collection built by the constructor is freed and the one from the file takes its place,
    // so a pointer obtained earlier from STDSelection() must not be kept across a restore.
    p_STDSelection.reset(static_cast<VeskReportSTDSelectionCollectionClass*>(child.release()));
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

void VeskReportSelectItemClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A target of another class stops here with only the base properties pasted.
  if (!target->IsA(StaticClassInfo()) || target == this) return;
  auto* node = static_cast<VeskReportSelectItemClass*>(target);
  node->setReportType(itemData.ReportType);
  node->setActiveItem(activeItem());
  node->setApplicationName(applicationName());
  node->setBlankPagesBefore(itemData.BlankPagesBefore);
  node->setBlankPagesAfter(itemData.BlankPagesAfter);
  node->setPrintToReport(itemData.PrintToReport);
  p_STDSelection->PastePropertiesTo(node->STDSelection(), copyName);
  // Children are paired by place, not by type. With five children here and three in the target,
  // the first three are pasted; no node is created or removed, so the result is meaningful when
  // both trees have the same layout.
  const int common = std::min(p_SelectItems.count(), node->p_SelectItems.count());
  for (int i = 1; i <= common; ++i)
    p_SelectItems.GetItem(i)->PastePropertiesTo(node->p_SelectItems.GetItem(i), copyName);
}

// ---- VeskReportSelectClass ----

namespace {
// One row of the built-in tree. The rows are stored flat, and level alone says how they nest: 1 is
// a group directly under the root, and each higher number lies one step deeper.
struct DefaultNode {
  int level;
  const char* name;
  const char* application;
  ReportTypeSet type;
};

// A row of level n + 1 is a child of the nearest row above it of level n.
constexpr DefaultNode kDefaultTree[] = {
    {1, "VIVIdavi", "", rt_Wind},
    {2, "Calculation report", "VIVIdavi", rt_WindCalculation},
    {2, "Wind bay report", "VIVIdavi", rt_WindBayReport},
    {1, "VESKload", "", rt_Load},
    {2, "Calculation report", "VESKload", rt_LoadCalculation},
    {1, "VESKcomp", "", rt_Comp},
    {2, "Member schedule", "VESKcomp", rt_CompSchedule},
    {2, "Imported frame summary", "VESKcomp", rt_CompFrameSummary},
    {2, "Selected", "VESKcomp", rt_None},
    {3, "Calculation summary", "VESKcomp", rt_CompCalculation},
    {3, "Critical calculations", "VESKcomp", rt_CompCriticalCalculation},
    {3, "All calculations", "VESKcomp", rt_CompAllCalculation},
    {2, "Reaction summary", "VESKcomp", rt_CompReactions},
    {3, "Reaction summary", "VESKcomp", rt_CompReactionsF},
    {3, "Reaction summary unfactored", "VESKcomp", rt_CompReactionsUF},
    {3, "Reaction summary combined", "VESKcomp", rt_CompReactionsFC},
    {3, "Reaction summary unfactored combined", "VESKcomp", rt_CompReactionsUFC},
    {1, "DODEdizu", "", rt_Foot},
    {2, "Footing schedule", "DODEdizu", rt_FootSchedule},
    {2, "Selected", "DODEdizu", rt_None},
    {3, "Calculation summary", "DODEdizu", rt_FootCalculation},
    {3, "Critical calculations", "DODEdizu", rt_FootCriticalCalculation},
    {3, "All calculations", "DODEdizu", rt_FootAllCalculation},
    {1, "VESKbracing", "", rt_Bracing},
    {2, "Bracing floor layout", "VESKbracing", rt_BracingFloorLayout},
    {2, "Wall panel details", "VESKbracing", rt_BracingDetails},
    {2, "Bracing plane layout", "VESKbracing", rt_BracingPlaneLayout},
    {2, "Wall stud details", "VESKbracing", rt_BracingStudDetails},
    {1, "ZOZIruvurur", "", rt_Connect},
    {2, "Calculation report", "ZOZIruvurur", rt_ConnectCalculation},
    {1, "VESKbrick", "", rt_Brick},
    {2, "Calculation report", "VESKbrick", rt_BrickCalculation},
    {1, "VESKearth", "", rt_Earth},
    {2, "Calculation report", "VESKearth", rt_EarthCalculation},
    {1, "ZUDOvevezo", "", rt_Didudi},
    {2, "Calculation report", "ZUDOvevezo", rt_DidudiCalculation},
    {1, "Report appendix", "", rt_Appendix},
    {2, "Appendix list", "Report appendix", rt_AppendixList},
    {2, "Job revision schedule", "Report appendix", rt_RevisionsSchedule},
    {2, "Timber treatment schedule", "Report appendix", rt_TimberTreatmentSchedule},
    {2, "Steel treatment schedule", "Report appendix", rt_SteelTreatmentSchedule},
    {1, "Forms", "", rt_STD},
    {2, "Extra forms", "Forms", rt_STDExtra},
    {2, "Standard forms", "Forms", rt_STDStandard},
    {1, "Report summaries", "", rt_Report},
    {2, "Contents", "Report summaries", rt_ReportContents},
};
// This must not be smaller than the highest level in the table, since SetDefaults uses the level
// as an index into an array of this size plus one.
constexpr int kDefaultTreeDepth = 3;
}  // namespace

void VeskReportSelectClass::SetDefaults() {
  // The run-time lists point into the tree that is about to be freed.
  p_ReportItems.Clear();
  p_ReportSummaryItems.Clear();
  // The old nodes are deleted with whatever was set on them, so a caller loses the user's choices
  // in this tree.
  p_SelectItems.Clear();
  // Slot 0 is the root and the other slots start as null. Each slot then holds the latest node of
  // its level: "Critical calculations" has level 3 and goes under slot 2, the "Selected" node
  // above it. A row may therefore be at most one level deeper than the row before it, otherwise it
  // would land under an older node or a null one.
  VeskReportSelectItemClass* lastOfLevel[kDefaultTreeDepth + 1] = {this};
  for (const DefaultNode& row : kDefaultTree)
    lastOfLevel[row.level] = lastOfLevel[row.level - 1]->CreateAndAddSelectItem(
        QString::fromLatin1(row.application), QString::fromLatin1(row.name), row.type);
}

void VeskReportSelectClass::AddToReportItemLists(VeskReportSelectItemClass* node) {
  // Nodes are visited in tree order, a parent before its children, and both lists keep that order.
  for (int i = 1; i <= node->numberOfSelectItems(); ++i) {
    VeskReportSelectItemClass* c = node->GetSelectItem(i);
    // A child of a reaction summary is already in when its parent brought it.
    if (c->activeItem() && c->selected() && p_ReportItems.IndexOf(c) == 0) {
      p_ReportItems.Add(c);
      // A reaction summary that is active and selected brings its direct children in right behind
      // it, whatever their own flags. When the walk reaches those children, the IndexOf test finds
      // them and they are not added twice.
      if (c->reportType() == rt_CompReactions)
        for (int k = 1; k <= c->numberOfSelectItems(); ++k) p_ReportItems.Add(c->GetSelectItem(k));
    }
    // The summary list takes each node below the root, active and selected or not, which is why
    // this stands outside the condition.
    p_ReportSummaryItems.Add(c);
    AddToReportItemLists(c);
  }
}

void VeskReportSelectClass::UpdateReportItemList() {
  // Both lists are emptied first because the walk only appends; without this a second call would
  // double the summary list.
  p_ReportItems.Clear();
  p_ReportSummaryItems.Clear();
  AddToReportItemLists(this);
}

VeskReportSelectItemClass* VeskReportSelectClass::GetReportItem(int i) const {
  // Places count from 1 in the last built list; one outside it gives null.
  return i >= 1 && i <= p_ReportItems.count() ? p_ReportItems.GetItem(i) : nullptr;
}

VeskReportSelectItemClass* VeskReportSelectClass::GetReportSummaryItem(int i) const {
  return i >= 1 && i <= p_ReportSummaryItems.count() ? p_ReportSummaryItems.GetItem(i) : nullptr;
}

bool VeskReportSelectClass::ReportItemSelected(ReportTypeSet reportType) const {
  // The answer comes from the list, not from the flags in the tree. A child brought in by its
  // reaction summary therefore counts even if it was not selected itself.
  for (const VeskReportSelectItemClass* item : p_ReportItems)
    if (item->reportType() == reportType) return true;
  return false;
}

void VeskReportSelectClass::UpdateModelVersion47() {
  // Looking for the row first makes the call repeatable: a tree that has it is left alone. Without
  // a bracing group there is no place for the row and nothing is added.
  if (FindItemByType(rt_BracingPlaneLayout)) return;
  if (VeskReportSelectItemClass* bracing = FindItemByType(rt_Bracing))
    bracing->CreateAndAddSelectItem(QStringLiteral("VESKbracing"), QStringLiteral("Bracing plane layout"),
                                    rt_BracingPlaneLayout);
}

void VeskReportSelectClass::UpdateModelVersion48() {
  // The row gets a different text from the "Wall stud details" of the default tree. Both are
  // found, because the search goes by report type and not by name.
  if (FindItemByType(rt_BracingStudDetails)) return;
  if (VeskReportSelectItemClass* bracing = FindItemByType(rt_Bracing))
    bracing->CreateAndAddSelectItem(QStringLiteral("VESKbracing"), QStringLiteral("Bracing stud details"),
                                    rt_BracingStudDetails);
}

void VeskReportSelectClass::AddWindBayReportRow() {
  // A tree stored before the row existed: it goes after the wind group's
  // calculation report, as in a new tree.
  if (FindItemByType(rt_WindBayReport)) return;
  // The row is appended as the last child of the wind group, and a tree without that group stays
  // as it is.
  if (VeskReportSelectItemClass* wind = FindItemByType(rt_Wind))
    wind->CreateAndAddSelectItem(QStringLiteral("VIVIdavi"), QStringLiteral("Wind bay report"), rt_WindBayReport);
}

void VeskReportSelectClass::CreateLists() {
  VeskReportSelectItemClass::CreateLists();
  // The base call has just freed the nodes these lists point to, so the pointers must go as well.
  p_ReportItems.Clear();
  p_ReportSummaryItems.Clear();
}

void VeskReportSelectClass::FixUp() {
  VeskReportSelectItemClass::FixUp();
  const QString mark = QString::fromLatin1(FormatMark);
  // The root's name serves as a format mark. A tree under another name is replaced by the defaults
  // and then carries the mark, so the next FixUp returns here and leaves the user's choices alone.
  if (VeskSameText(name(), mark)) return;
  setName(mark);
  SetDefaults();
}
