#include "VeskLoadMemberModelEditorForm.h"

#include "VeskLoadCommonModelCollection.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskModel.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskSystemData.h"

QString LoadDefaultModelsFolderOf(IVeskJobModel* model, VeskSystemDataClass* settings) {
  if (!settings) return {};
  const auto* job = dynamic_cast<const VeskModelClass*>(model);
  return ModuleDefaultModelsFolder(LoadModuleLibraryNames(), settings->dataBaseSystemPath(),
                                   job ? job->materialCodeType() : mct_Australia);
}

QString TFormVeskLoadMemberModelEditor::GetDefaultModelFolder() {
  return LoadDefaultModelsFolderOf(veskModel(), veskSystemData());
}

bool TFormVeskLoadMemberModelEditor::SaveMemberAsModelFile(const QString& name, QString& problem) {
  auto* mark = dynamic_cast<VeskLoadMemberClass*>(currentMark());
  return SaveMarkModelFile(name, mark != nullptr, QStringLiteral("load"), [&](const QString& base) {
    // A model of its own holding one mark; it loads no libraries, which
    // would write into the database folder.
    VeskLoadModelClass model(dynamic_cast<VeskObjectClass*>(veskModel()));
    VeskLoadMemberClass* copy = model.CreateAndAddLoadMember();
    mark->PastePropertiesTo(copy, true);
    copy->setMemberType(mark->memberType());
    copy->FixUp();
    model.SaveToFile(base, nullptr);
  }, problem);
}
