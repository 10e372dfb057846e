#pragma once
// One mark-details viewer an import dialog opens from a toggle button: the
// running module's viewer, a source or destination viewer, either held in
// the process-wide reference (the one source viewer of the process) or the
// dialog's own. A shown mark may live in a model file read for it, which
// the viewer keeps until it shows another.
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>

class TFormVeskMemberDetailsViewer;
class VeskCommonBaseModelClass;
class VeskMemberClass;
class VeskObjectClass;
class VeskSystemDataClass;
struct VeskModuleImportRow;

class VeskImportMarkViewer {
 public:
  VeskImportMarkViewer(QWidget* owner, QPushButton* button, bool sourceData, bool shared);
  ~VeskImportMarkViewer();
  VeskImportMarkViewer(const VeskImportMarkViewer&) = delete;
  VeskImportMarkViewer& operator=(const VeskImportMarkViewer&) = delete;

  bool isOpen() const { return p_Open; }
  TFormVeskMemberDetailsViewer* viewer() const;
  // Opens or closes; refresh then shows what the dialog highlights.
  void Toggle(VeskObjectClass* job, VeskSystemDataClass* settings);
  // Stores the place of an open viewer and releases it.
  void Close();
  // The mark (none: an empty viewer), its file kept while it is shown.
  void Show(VeskMemberClass* mark, std::unique_ptr<VeskCommonBaseModelClass> file = {});
  // The first mark of the model file of that name, read from the folder
  // with the module's reader (no library loaded, nothing written).
  void ShowModelFile(const VeskModuleImportRow* row, const QString& path);
  std::function<void()> refresh;

 private:
  QPointer<TFormVeskMemberDetailsViewer>& Reference();
  QWidget* p_Owner;
  QPushButton* p_Button;
  bool p_SourceData, p_Shared;
  bool p_Open = false;
  QPointer<TFormVeskMemberDetailsViewer> p_Own;
  std::unique_ptr<VeskCommonBaseModelClass> p_File;
};
