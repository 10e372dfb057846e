#pragma once
// What a repair form's library button or menu item must open: the
// program's dialog of its kind on the job's library, given the job, its
// model and the settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <functional>

#include "ModalCloser.h"
#include "VeskBaseEditor.h"

namespace repair_dialogs_test {

// The library a dialog of type D (named, as the member may be its base's)
// holds in Member; none when the dialog is of another type.
template <class D, class Base, class L>
std::function<const void*(QWidget*)> LibraryOf(L* Base::*member) {
  return [member](QWidget* w) -> const void* {
    auto* d = qobject_cast<D*>(w);
    return d ? static_cast<Base*>(d)->*member : nullptr;
  };
}

struct JobOfTheForm {
  VeskObjectClass* job = nullptr;
  IVeskJobModel* model = nullptr;
  VeskSystemDataClass* settings = nullptr;
};

// Runs Open; the dialog it brings up is checked and cancelled.
inline void ExpectDialogOnTheJob(const std::function<void()>& open, const std::function<const void*(QWidget*)>& library,
                                 const void* expected, const JobOfTheForm& of) {
  bool opened = false;
  WhenModal([&](QWidget* w) {
    opened = true;
    auto* dialog = qobject_cast<TFormVeskBaseEditor*>(w);
    ASSERT_TRUE(dialog) << w->metaObject()->className();
    EXPECT_EQ(library(w), expected) << w->metaObject()->className();
    EXPECT_EQ(dialog->veskJob(), of.job);
    EXPECT_EQ(dialog->veskModel(), of.model);
    EXPECT_EQ(dialog->veskSystemData(), of.settings);
    dialog->btnCancel->click();
  });
  open();
  QApplication::processEvents();
  EXPECT_TRUE(opened) << "nothing opened";
}

}  // namespace repair_dialogs_test
