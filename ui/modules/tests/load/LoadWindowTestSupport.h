#pragma once
// A job of the job road whose load model stands on the database folder with
// its library saved there (uniform "Tiles", point "Hanger"), for the load
// module's dialogs; and the state of a file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include "DeadLoad.h"
#include "DeadLoadCollection.h"
#include "ModuleTestSupport.h"
#include "CellGridTyping.h"
#include "VeskLoadCommonDataCollection.h"
#include "VeskLoadModel.h"
#include "VeskLoadRegistration.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskLoadInputEditor.h"
#include "WindWindowTestSupport.h"

namespace load_window_test {

// A file's bytes and modification time.
inline QPair<QByteArray, QDateTime> FileState(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return {f.readAll(), QFileInfo(path).lastModified()};
}

inline QByteArray Bytes(VeskObjectClass* o) {
  VeskMemoryStream s;
  o->SaveIt(s);
  return s.data().left(s.size());
}

inline QStringList Shown() {
  QStringList texts;
  for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Request.Text;
  return texts;
}

inline void AddMaterial(DeadLoadCollectionClass* list, const char* text, double magnitude,
                        LocationTypeSet where = lt_Roof) {
  DeadLoadClass* d = list->CreateAndAddDeadLoad();
  d->setDescription(QLatin1String(text));
  d->setMagnitude(magnitude);
  d->setLocationType(where);
}

// A text typed into a box of the load editor, which takes it when the box
// is left.
inline void LeaveWith(TFrameVeskLoadInputEditor& e, QWidget* box, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->setText(text);
  if (auto* combo = qobject_cast<QComboBox*>(box)) combo->setEditText(text);
  box->setFocus();
  QCoreApplication::processEvents();
  e.pcMain->setFocus();
  QCoreApplication::processEvents();
}

class LoadWindowFixture : public module_test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    RegisterLoadClasses();
    VeskHeadlessMessages().clear();
    auto owned = std::make_unique<VeskLoadModelClass>(road->model());
    load = owned.get();
    load->LoadCommonCollections(load, Settings()->dataBaseSystemPath(), false, nullptr, nullptr);
    AddMaterial(load->loadCommonData()->weightData(), "Tiles", 0.55);
    AddMaterial(load->loadCommonData()->pointData(), "Hanger", 0.5);
    road->model()->setModuleModel(jm_Load, std::move(owned));
    road->model()->setCurrentModel(load);
    // The library as saved: OK without a change must leave its file.
    libraryFile = Settings()->dataBaseSystemPath() + QStringLiteral("VeskLoadCommonData.3dta");
    load->SaveCommonDataCollection(Settings()->dataBaseSystemPath(), nullptr);
    ASSERT_FALSE(load->loadCommonData()->modified());
    fileBefore = FileState(libraryFile);
    ASSERT_FALSE(fileBefore.first.isEmpty());
  }
  VeskLoadCommonDataCollectionClass* library() const { return load->loadCommonData(); }

  VeskLoadModelClass* load = nullptr;
  QString libraryFile;
  QPair<QByteArray, QDateTime> fileBefore;
};

// The same job with a wind model (its classes registered once) and the load
// input editor on it, for the wind pick.
class LoadWithWindFixture : public LoadWindowFixture {
 protected:
  void SetUp() override {
    wind_window_test::RegisterWindClassesOnce();
    LoadWindowFixture::SetUp();
    Settings()->systemData.DoSpellCheck = false;
    wind = wind_window_test::AddWindModel(*road->model());
  }
  void TearDown() override {
    editor.reset();
    VeskModuleUndoController().Clear();
    LoadWindowFixture::TearDown();
  }
  TFrameVeskLoadInputEditor& Editor() {
    if (!editor) {
      editor = std::make_unique<TFrameVeskLoadInputEditor>();
      editor->InitialiseData(road->job(), road->model(), Settings());
      editor->resize(1000, 720);
      editor->show();
      QCoreApplication::processEvents();
    }
    return *editor;
  }

  ViviDaviModelClass* wind = nullptr;
  std::unique_ptr<TFrameVeskLoadInputEditor> editor;
};

}  // namespace load_window_test
