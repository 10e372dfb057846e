/*
 * Extends the common form fixture for forms that work on default models. SetUp registers the
 * beam/column classes, points the settings at a temporary database folder and gives the module a
 * new collection, which tests fill through AddGroup and AddModel. The folder helpers build their
 * path from the database folder and the job's country, so a test that calls SetNewZealand must do
 * so before it asks for a path. GroupTree and FilesIn turn the state into string lists that
 * compare in one step.
 */
#pragma once
// The model tests' small beam module with a beam/column default-model
// collection and a database folder of its own: the default-model forms run
// on it as the beam/column module's forms do.
#include <QDir>
#include <QTemporaryDir>

#include "CommonFormTestSupport.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompCommonModelCollection.h"
#include "VeskCompMemberModel.h"
#include "VeskModelSystemData.h"

namespace model_forms_test {

// The beam/column folder of the form's job, as the module's forms find it.
inline QString CompFolderOf(IVeskJobModel* model, VeskSystemDataClass* settings) {
  auto* job = dynamic_cast<VeskModelClass*>(model);
  // A null model, or one that is not a VeskModelClass, makes the cast give null and so falls back
  // to the Australian folder.
  return CompDefaultModelsFolder(settings->dataBaseSystemPath(), job ? job->materialCodeType() : mct_Australia);
}

class ModelFormsFixture : public common_form_test::CommonFormFixture {
 protected:
  void SetUp() override {
    CommonFormFixture::SetUp();
    RegisterBeamColumnClasses();
    ASSERT_TRUE(dataBase.isValid());
    settings->setDataBaseSystemPath(dataBase.path() + u'/');
    settings->setApplicationName(QStringLiteral("VESKcomp"));
    settings->systemData.ConfirmToDelete = false;
    settings->systemData.DoSpellCheck = false;
    module->setCommonModelCollection(std::make_unique<VeskCompCommonModelCollectionClass>(module));
    // Borrowed pointer: the module took the collection over through the unique_ptr.
    collection = module->commonModelCollection();
  }
  void SetNewZealand() { jobModel->modelSystemData()->setMaterialCodeType(mct_NewZealand); }
  QString Folder() const { return CompDefaultModelsFolder(dataBase.path() + u'/', jobModel->materialCodeType()); }
  QStringList FilesIn(const QString& folder) const {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
  }
  VeskMemberModelGroupClass* AddGroup(const QString& name, VeskMemberModelGroupClass* parent = nullptr) {
    VeskMemberModelGroupClass* group =
        parent ? parent->CreateAndAddMemberModelGroup() : collection->CreateAndAddModelGroup();
    group->setName(name);
    return group;
  }
  VeskMemberModelClass* AddModel(VeskMemberModelGroupClass* group, const QString& name,
                                 const QString& description = QString()) {
    VeskMemberModelClass* model = group->CreateAndAddMemberModel();
    model->setName(name);
    model->setDescription(description);
    return model;
  }
  // Top-level group names, and each group's sub-groups after it indented.
  QStringList GroupTree() const {
    QStringList names;
    // The lambda calls itself, which needs a named std::function captured by reference. Groups
    // count from 1. "Beams" with a sub-group "Sub" gives "Beams", then "Sub" behind two blanks.
    std::function<void(VeskMemberModelGroupClass*, int)> walk = [&](VeskMemberModelGroupClass* g, int depth) {
      names << QString(depth * 2, u' ') + g->name();
      for (int i = 1; i <= g->numberOfMemberModelGroups(); ++i) walk(g->GetMemberModelGroup(i), depth + 1);
    };
    for (int i = 1; i <= collection->numberOfModelGroups(); ++i) walk(collection->GetModelGroup(i), 0);
    return names;
  }
  void TouchFile(const QString& path) const {
    // Opening a file for writing does not create missing folders, so they are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
  }

  QTemporaryDir dataBase;
  VeskCommonModelCollectionClass* collection = nullptr;
};

}  // namespace model_forms_test
