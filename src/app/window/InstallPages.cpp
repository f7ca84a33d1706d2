/*
 * Creates a window's page frame once and wires it in: the window's page check and row selection
 * hooks call the frame, and the window's signals reach the frame's slots.
 */
#include "app/window/InstallPages.h"

#include "app/window/TSDIAppForm.h"
#include "ui/PageFrame.h"

PageFrame* InstallPages(TSDIAppForm& form) {
  // A repeat call returns the frame made by the first call, so the hooks and connections are not
  // set up again.
  if (auto* frame = form.findChild<PageFrame*>(QString(), Qt::FindDirectChildrenOnly)) return frame;
  auto* frame = new PageFrame(form, &form);
  form.checkPageHook = [frame](int* row) { return frame->CheckPageBeforeLeaving(row); };
  form.selectRowHook = [frame](int row) { frame->SelectPageRow(row); };
  QObject::connect(&form, &TSDIAppForm::refreshPage, frame, &PageFrame::RefreshCurrentPage);
  QObject::connect(&form, &TSDIAppForm::listKindChanged, frame, &PageFrame::AfterListKindChange);
  QObject::connect(&form, &TSDIAppForm::deliveryChanged, frame, &PageFrame::AfterDeliveryChange);
  QObject::connect(&form, &TSDIAppForm::editorReset, frame, &PageFrame::OnEditorReset);
  return frame;
}
