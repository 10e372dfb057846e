#include "VeskImportMarkViewer.h"

#include <QFileInfo>

#include "VeskCommonBaseModel.h"
#include "VeskMember.h"
#include "VeskMemberDetailsViewer.h"
#include "VeskModuleImportRows.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskSystemData.h"

VeskImportMarkViewer::VeskImportMarkViewer(QWidget* owner, QPushButton* button, bool sourceData, bool shared)
    : p_Owner(owner), p_Button(button), p_SourceData(sourceData), p_Shared(shared) {
  p_Button->setCheckable(true);
}

VeskImportMarkViewer::~VeskImportMarkViewer() { Close(); }

QPointer<TFormVeskMemberDetailsViewer>& VeskImportMarkViewer::Reference() {
  return p_Shared ? VeskMemberDetailsViewer() : p_Own;
}

TFormVeskMemberDetailsViewer* VeskImportMarkViewer::viewer() const {
  if (!p_Open) return nullptr;
  return p_Shared ? VeskMemberDetailsViewer().data() : p_Own.data();
}

void VeskImportMarkViewer::Toggle(VeskObjectClass* job, VeskSystemDataClass* settings) {
  if (p_Open) return Close();
  QPointer<TFormVeskMemberDetailsViewer>& reference = Reference();
  // One shared viewer in the process: another opener's goes.
  if (reference) reference->close();
  const QString application = settings ? settings->applicationName() : QString();
  TFormVeskMemberDetailsViewer* viewer = CreateMemberDetailsViewer(application, p_Owner);
  viewer->sourceData = p_SourceData;
  viewer->onFormClose = [this] {
    p_Open = false;
    p_Button->setChecked(false);
  };
  viewer->InitialiseData(job, nullptr, settings);
  reference = viewer;
  p_Open = true;
  p_Button->setChecked(true);
  viewer->show();
  if (refresh) refresh();
}

void VeskImportMarkViewer::Close() {
  QPointer<TFormVeskMemberDetailsViewer>& reference = Reference();
  // Also one the user closed: it stays hidden until released here.
  if (reference && reference->parent() == p_Owner) {
    TFormVeskMemberDetailsViewer* viewer = reference;
    viewer->onFormClose = nullptr;
    if (p_Open) viewer->SaveFormProperties();
    viewer->setVeskMember(nullptr);
    delete viewer;
  }
  p_Open = false;
  p_Button->setChecked(false);
  p_File.reset();
}

void VeskImportMarkViewer::Show(VeskMemberClass* mark, std::unique_ptr<VeskCommonBaseModelClass> file) {
  TFormVeskMemberDetailsViewer* shown = viewer();
  if (!shown) return;
  // The viewer lets go of the old file's mark before that file goes.
  shown->setVeskMember(nullptr);
  p_File = std::move(file);
  shown->setVeskMember(mark);
  shown->RefreshData();
}

void VeskImportMarkViewer::ShowModelFile(const VeskModuleImportRow* row, const QString& path) {
  if (!viewer()) return;
  std::unique_ptr<VeskCommonBaseModelClass> file;
  if (row && !path.isEmpty() && QFileInfo(path).isFile()) {
    try {
      file = ReadModuleModelFile(*row->names, path, nullptr, nullptr);
    } catch (const std::exception&) {
      // The viewer shows no mark of a file it cannot read.
      file.reset();
    }
  }
  VeskMemberClass* mark = file && file->numberOfMembers() > 0 ? file->GetMember(1) : nullptr;
  Show(mark, std::move(file));
}
