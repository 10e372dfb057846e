#include "VeskCompMissingLoadData.h"

#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompModel.h"

namespace comp_missing_load {
namespace {

// The marks of the model in order (deleted marks are not repaired).
std::vector<VeskCompMemberClass*> Members(const VeskCompModelClass& model) {
  std::vector<VeskCompMemberClass*> v;
  for (const auto& m : model.memberList())
    if (auto* cm = dynamic_cast<VeskCompMemberClass*>(m.get())) v.push_back(cm);
  return v;
}

void AddOnce(QStringList& list, const QString& name) {
  if (!list.contains(name, Qt::CaseInsensitive)) list << name;
}

bool Differs(const VeskCompLoadNameRow& row) {
  return !row.newName.trimmed().isEmpty() && row.newName.compare(row.oldName, Qt::CaseInsensitive) != 0;
}

template <class F>
void ForEachLoad(VeskCompMemberClass& m, F f) {
  for (VeskCompMemberLoadCollectionClass* loads : {m.memberLoadsX(), m.memberLoadsY()})
    for (int i = 1; loads && i <= loads->numberOfMemberLoads(); ++i) f(*loads->GetMemberLoad(i));
}

VeskCompLCFactorsCollectionClass* LibraryHeadings(const VeskCompModelClass& model) {
  VeskCompCommonDataCollectionClass* library = model.compCommonDataCollection();
  return library ? library->LCFactorsCollection() : nullptr;
}

template <class F>
void ForEachOwnHeading(const VeskCompMemberClass& m, F f) {
  VeskCompLCFactorsCollectionClass* headings = m.LCFactorsCollection();
  for (int i = 1; headings && i <= headings->numberOfLoadCombinationFactors(); ++i) {
    VeskCompLoadCombinationFactorsClass* h = headings->GetLoadCombinationFactors(i);
    if (!IsDefaultHeading(h->name())) f(*h);
  }
}

// A row renames when it counts and names another heading.
bool Renames(const VeskCompLoadNameRow& row, bool replaceMode) { return (!replaceMode || row.ticked) && Differs(row); }

// The counting row that renames a heading of this name, or none.
const VeskCompLoadNameRow* RenameOf(const std::vector<VeskCompLoadNameRow>& rows, const QString& name,
                                    bool replaceMode) {
  for (const VeskCompLoadNameRow& row : rows)
    if (Renames(row, replaceMode) && row.oldName.compare(name, Qt::CaseInsensitive) == 0) return &row;
  return nullptr;
}

// The members whose headings the rows rename: replace mode renames in every
// member, also headings no member lacks.
std::vector<VeskCompMemberClass*> RenamedMembers(const VeskCompModelClass& model, bool replaceMode) {
  std::vector<VeskCompMemberClass*> members;
  for (VeskCompMemberClass* m : Members(model))
    if (replaceMode || m->hasMissingLoadLCHeadingsData()) members.push_back(m);
  return members;
}

}  // namespace

bool IsDefaultHeading(const QString& name) { return IsDefaultHeadingName(name); }

QStringList UDLNames(const VeskCompModelClass& model, bool replaceMode) {
  QStringList names;
  const std::vector<VeskCompMemberClass*> members = Members(model);
  if (replaceMode) {
    if (!members.empty())
      for (int i = 1; i <= members.front()->numberOfMemberUDLoads(); ++i)
        AddOnce(names, members.front()->GetMemberUDLoad(i)->name());
    return names;
  }
  for (VeskCompMemberClass* m : members)
    if (m->hasMissingLoadUDLData())
      ForEachLoad(*m, [&](VeskCompMemberLoadClass& load) {
        if (!load.UDLoad()) AddOnce(names, load.UDLVarible());
      });
  return names;
}

QStringList UDLChoices(const VeskCompModelClass& model) {
  QStringList names = UDLNames(model, true);
  if (!Members(model).empty()) names << QStringLiteral("USER");
  return names;
}

void ApplyUDLRows(VeskCompModelClass& model, const std::vector<VeskCompLoadNameRow>& rows, bool replaceMode) {
  const QString user = QStringLiteral("USER");
  for (const VeskCompLoadNameRow& row : rows) {
    if ((replaceMode && !row.ticked) || !Differs(row)) continue;
    const QString newName = row.newName.trimmed();
    for (VeskCompMemberClass* m : Members(model))
      ForEachLoad(*m, [&](VeskCompMemberLoadClass& load) {
        // The link is what the load uses now: a second replace in one
        // session finds it by the name the first one gave.
        const QString current = load.UDLoad() ? load.UDLoad()->name() : load.UDLVarible();
        if (current.compare(row.oldName, Qt::CaseInsensitive) != 0) return;
        VeskCompMemberUDLoadClass* target = newName.compare(user, Qt::CaseInsensitive) == 0
                                                ? load.userUDLoad()
                                                : m->GetMemberUDLoadByName(newName);
        if (target) load.setUDLoad(target);
      });
  }
  model.SetModified();
}

QStringList HeadingNames(const VeskCompModelClass& model, bool replaceMode) {
  QStringList names;
  VeskCompLCFactorsCollectionClass* library = LibraryHeadings(model);
  for (VeskCompMemberClass* m : Members(model)) {
    if (!replaceMode && !m->hasMissingLoadLCHeadingsData()) continue;
    ForEachOwnHeading(*m, [&](VeskCompLoadCombinationFactorsClass& h) {
      if (replaceMode || !library || !library->GetLoadCombinationFactorsByName(h.name())) AddOnce(names, h.name());
    });
  }
  return names;
}

QStringList HeadingChoices(const VeskCompModelClass& model) {
  QStringList names;
  if (VeskCompLCFactorsCollectionClass* library = LibraryHeadings(model))
    for (int i = 1; i <= library->numberOfLoadCombinationFactors(); ++i)
      names << library->GetLoadCombinationFactors(i)->name();
  return names;
}

QString SameNewHeadingsMessage(const VeskCompModelClass& model, const std::vector<VeskCompLoadNameRow>& rows,
                               bool replaceMode) {
  // Two headings of one member must not end with one name: a heading kept
  // (unticked, or not listed) counts with its own name.
  auto finalName = [&](const VeskCompLoadCombinationFactorsClass& h) {
    const VeskCompLoadNameRow* row = RenameOf(rows, h.name(), replaceMode);
    return row ? row->newName.trimmed() : h.name();
  };
  for (VeskCompMemberClass* m : RenamedMembers(model, replaceMode)) {
    std::vector<const VeskCompLoadCombinationFactorsClass*> own;
    ForEachOwnHeading(*m, [&](VeskCompLoadCombinationFactorsClass& h) { own.push_back(&h); });
    for (size_t a = 0; a < own.size(); ++a)
      for (size_t b = a + 1; b < own.size(); ++b) {
        const bool renamed = RenameOf(rows, own[a]->name(), replaceMode) || RenameOf(rows, own[b]->name(), replaceMode);
        if (!renamed || finalName(*own[a]).compare(finalName(*own[b]), Qt::CaseInsensitive) != 0) continue;
        return QStringLiteral("You are trying to replace headings '%1' and '%2' with same heading.\r\n"
                              "These headings are used by member '%3' and can not be replaced with same heading.")
            .arg(own[a]->name(), own[b]->name(), m->markName());
      }
  }
  return QString();
}

void SetNewHeadingK1(VeskCompLoadCombinationFactorsClass& heading, MaterialCodeTypeSet code) {
  for (VeskCompFactorsClass* f : std::initializer_list<VeskCompFactorsClass*>{
           heading.workingStress(), heading.lSStrength(), heading.lSServiceability()}) {
    if (f->k1Beam() <= 0) f->setK1Beam(K1ChoiceTable(code, f->isWorkingStress(), false).front());
    if (f->k1Joint() <= 0) f->setK1Joint(K1ChoiceTable(code, f->isWorkingStress(), true).front());
  }
}

bool UpdateLoadHeadings(VeskCompModelClass& model, const std::vector<VeskCompLoadNameRow>& rows, bool replaceMode,
                        bool addAll, MaterialCodeTypeSet code) {
  // The members are chosen once: a rename that completes a member must not
  // drop it from the rows after.
  const std::vector<VeskCompMemberClass*> members = RenamedMembers(model, replaceMode);
  if (!addAll || replaceMode) {
    // Each heading is renamed once, by the name it had: a chain (A to B, B to
    // C) or a swap never renames a heading twice.
    for (VeskCompMemberClass* m : members)
      ForEachOwnHeading(*m, [&](VeskCompLoadCombinationFactorsClass& h) {
        if (const VeskCompLoadNameRow* row = RenameOf(rows, h.name(), replaceMode)) {
          h.setName(row->newName.trimmed());
          m->SetToCalculate();
        }
      });
    model.SetModified();
    return false;
  }
  VeskCompLCFactorsCollectionClass* library = LibraryHeadings(model);
  bool added = false;
  for (const VeskCompLoadNameRow& row : rows)
    for (VeskCompMemberClass* m : members) {
      if (!m->HasLoadLCHeading(row.oldName) || !library || library->GetLoadCombinationFactorsByName(row.oldName))
        continue;
      VeskCompLoadCombinationFactorsClass* h = library->CreateAndAddLoadCombinationFactors();
      h->setName(row.oldName);
      SetNewHeadingK1(*h, code);
      // The headings are not the library's children: it is marked itself,
      // or its file is never written.
      library->SetModified();
      model.compCommonDataCollection()->SetModified();
      added = true;
    }
  return added;
}

}  // namespace comp_missing_load
