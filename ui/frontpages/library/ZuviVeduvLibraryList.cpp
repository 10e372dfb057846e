/*
 * Turns a list kind and a 1-based row into the matching call on the library, so an editor can
 * handle codes, computation types and templates alike. item() is the gate: it answers null for a
 * missing library or a row outside the list, and the methods that act on a row start from it.
 * Rename lets CheckName decide first. The two functions at the end do the name check and the
 * adding for notes, working on the library directly.
 */
#include "ZuviVeduvLibraryList.h"

#include "ZuviVeduvCommonDataCollection.h"

const ZuviVeduvLibraryList::Words& ZuviVeduvLibraryList::WordsOf(Kind kind) {
  // Indexed by Kind, so the rows must stay in the order of the enum. The table is built once, on
  // the first call, and the returned reference stays valid.
  static const Words kWords[] = {
      {"Code editor", "Code_Editor", {QStringLiteral("Code"), QStringLiteral("Description")}, 80,
       "Are you sure you wish to delete the selected code?"},
      {"Computation type editor", "", {QStringLiteral("Computation type")}, 0,
       "Are you sure you wish to delete the selected computation type?"},
      {"Template editor", "", {QStringLiteral("Template name")}, 0,
       "Are you sure you wish to delete the selected template?"},
  };
  return kWords[kind];
}

int ZuviVeduvLibraryList::count() const {
  if (!p_Library) return 0;
  switch (p_Kind) {
    case Codes: return p_Library->numberOfCodes();
    case ComputationTypes: return p_Library->numberOfComputationTypes();
    case Templates: return p_Library->numberOfTemplates();
  }
  return 0;
}

VeskObjectClass* ZuviVeduvLibraryList::item(int i) const {
  // With three items, rows 1 to 3 pass, while 0 and 4 give null.
  if (!p_Library || i < 1 || i > count()) return nullptr;
  switch (p_Kind) {
    case Codes: return p_Library->GetCode(i);
    case ComputationTypes: return p_Library->GetComputationType(i);
    case Templates: return p_Library->GetTemplate(i);
  }
  return nullptr;
}

QString ZuviVeduvLibraryList::name(int i) const {
  VeskObjectClass* it = item(i);
  return it ? it->name() : QString();
}

int ZuviVeduvLibraryList::Add() {
  if (!p_Library) return 0;
  switch (p_Kind) {
    case Codes: p_Library->CreateAndAddCode(); break;
    case ComputationTypes: p_Library->CreateAndAddComputationType(); break;
    case Templates: p_Library->CreateAndAddTemplate(); break;
  }
  // The new item is the last one, so the count is its row: adding to four items returns 5.
  return count();
}

int ZuviVeduvLibraryList::Copy(int i) {
  // A missing library also ends here, as item() gives null for it. The cases below can then use
  // p_Library without a test.
  VeskObjectClass* source = item(i);
  if (!source) return 0;
  const QString copied = source->name();
  switch (p_Kind) {
    case Codes:
      // The name is left alone: the new code keeps the one CreateAndAddCode gave it, and only the
      // description is carried over.
      p_Library->CreateAndAddCode()->setDescription(static_cast<ZuviVeduvCodeClass*>(source)->description());
      break;
    case ComputationTypes:
      // Since C++17 the new item is created before the argument is worked out, so it is already in
      // the list while a free name is sought.
      p_Library->CreateAndAddComputationType()->setName(p_Library->GetNextComputationTypeName(copied));
      break;
    case Templates: {
      // Here the name is sought before the new template joins the list, and set after the paste so
      // that the pasted properties can't replace it.
      const QString name = p_Library->GetNextTemplateName(copied);
      ZuviVeduvTemplateClass* added = p_Library->CreateAndAddTemplate();
      source->PastePropertiesTo(added, false);
      added->setName(name);
      break;
    }
  }
  return count();
}

void ZuviVeduvLibraryList::Delete(int i) {
  VeskObjectClass* it = item(i);
  if (!it) return;
  switch (p_Kind) {
    // The static casts hold because item() took the object from the list of this same kind.
    case Codes: p_Library->RemoveCode(static_cast<ZuviVeduvCodeClass*>(it)); break;
    case ComputationTypes: p_Library->RemoveComputationType(static_cast<ZuviVeduvComputationTypeClass*>(it)); break;
    case Templates: p_Library->RemoveTemplate(static_cast<ZuviVeduvTemplateClass*>(it)); break;
  }
}

void ZuviVeduvLibraryList::Sort(bool ascending) {
  if (!p_Library) return;
  // The three lists share these sort numbers: 0 ascending, 1 descending.
  const int index = ascending ? 0 : 1;
  switch (p_Kind) {
    case Codes: p_Library->SortCodes(index); break;
    case ComputationTypes: p_Library->SortComputationType(index); break;
    case Templates: p_Library->SortTemplateList(index); break;
  }
}

QString ZuviVeduvLibraryList::CheckName(int i, const QString& typed) const {
  VeskObjectClass* it = item(i);
  // A row outside the list also gives an empty answer, the same as a name with nothing against it.
  // A caller must test the row itself, as Rename does.
  if (!it) return QString();
  const QString name = typed.trimmed();
  // Both word lists are indexed by Kind and must follow the order of the enum.
  static const char* const kEmpty[] = {"No code name has been entered", "No computation type has been entered",
                                       "No Template name has been entered"};
  static const char* const kTaken[] = {"The code name '", "The computation type '", "The Template name '"};
  if (name.isEmpty()) return QString::fromLatin1(kEmpty[p_Kind]);
  bool taken = false;
  switch (p_Kind) {
    // The item is passed along so that its own name does not count against it: confirming "Code1"
    // unchanged on Code1 is accepted.
    case Codes: taken = p_Library->CodeNameAlreadyExists(name, static_cast<ZuviVeduvCodeClass*>(it)); break;
    case ComputationTypes:
      taken = p_Library->ComputationTypeNameAlreadyExists(name, static_cast<ZuviVeduvComputationTypeClass*>(it));
      break;
    case Templates: taken = p_Library->TemplateNameAlreadyExists(name, static_cast<ZuviVeduvTemplateClass*>(it)); break;
  }
  if (taken) return QString::fromLatin1(kTaken[p_Kind]) + name + QStringLiteral("' already exists in the list.");
  return QString();
}

bool ZuviVeduvLibraryList::Rename(int i, const QString& typed) {
  // The row is tested apart from the name because CheckName has no message for a missing row.
  if (!item(i) || !CheckName(i, typed).isEmpty()) return false;
  item(i)->setName(typed.trimmed());
  return true;
}

void ZuviVeduvLibraryList::SetDescription(int i, const QString& typed) {
  // The kind is tested first, since the cast is valid for codes alone. For the other lists the
  // call does nothing.
  if (p_Kind == Codes && item(i)) static_cast<ZuviVeduvCodeClass*>(item(i))->setDescription(typed);
}

QString NoteNameProblem(const ZuviVeduvCommonDataCollectionClass& library, const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("No note name has been entered");
  if (library.FrontNoteNameAlreadyExists(trimmed, nullptr))
    return QStringLiteral("The note name '") + trimmed + QStringLiteral("' already exists.");
  return QString();
}

ZuviVeduvNoteClass* AddNote(ZuviVeduvCommonDataCollectionClass& library, const QString& name,
                            const ZuviVeduvNoteClass* copyOf) {
  // The name is not checked here; NoteNameProblem is the check to run before. Without copyOf the
  // note starts with no lines added by this function.
  ZuviVeduvNoteClass* note = library.CreateAndAddFrontNote();
  if (copyOf)
    for (int i = 1; i <= copyOf->numberOfNoteLines(); ++i)
      note->CreateAndAddNoteLine()->setDescription(copyOf->GetNoteLine(i)->description());
  note->setName(name.trimmed());
  return note;
}
