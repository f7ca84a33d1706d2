// A main window with the pages built in, scripted answers for its notices, and the demo file
// opened through the window's own Open command.
#pragma once
#include <QAction>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedDialogs.h"
#include "WiredWindow.h"
#include "db/M_database.h"
#include "doc/SampleFile.h"
#include "ui/PageFrame.h"
#include "ui/ServiceGridModel.h"
#include "ui/ServicePage.h"

// A test harness around the main window: MakeDemo writes the sample file into a temporary folder,
// then OpenWindow builds a window with that folder as its work folder, installs scripted dialogs
// and opens the file through the Open menu action. The dialogs, frame and page pointers point into
// the window, so they stay valid only until CloseWindow destroys it and must be set again by
// OpenWindow. The helpers then reach the service grid and look up controls by name.
struct PageFixture {
  QTemporaryDir dir;
  std::string demo;
  std::unique_ptr<WiredWindow> form;
  ScriptedDialogs* dialogs = nullptr;
  PageFrame* frame = nullptr;
  ServicePage* page = nullptr;

  bool MakeDemo() {
    demo = dir.filePath("demo.dld").toStdString();
    return dir.isValid() && WriteSampleFile(demo, SampleProfile::Demo, 17).ok;
  }
  void OpenWindow() {
    form = std::make_unique<WiredWindow>(dir.path().toStdString());
    auto scripted = std::make_unique<ScriptedDialogs>();
    // The pointer is taken before the move, because SetDialogs takes ownership of the object.
    dialogs = scripted.get();
    form->SetDialogs(std::move(scripted));
    frame = &form->Pages();
    page = &frame->Service();
    form->resize(1400, 900);
    form->show();
    // The path is queued before the action fires, so the open command's file question gets the
    // demo file as its answer.
    dialogs->paths.push_back(demo);
    form->findChild<QAction*>("Menu_OpenData")->trigger();
  }
  void CloseWindow() {
    form->Doc().Close();  // closes without a question
    form.reset();
  }

  m_DataBase& Db() { return form->Doc().Database(); }
  // What a test set up directly in the database becomes the state the document was opened in:
  // saved, opened again, with a new history; the tab shown stays.
  bool AcceptSetup() {
    // The index is read before the save and set back after it, so the tab shown is the same after
    // the save and reopen.
    const int tab = form->PageControl()->currentIndex();
    if (!form->Doc().SaveAs(demo, form->Doc().Kind(), form->WorkFolder(), false).ok) return false;
    form->PageControl()->setCurrentIndex(tab);
    return true;
  }
  PageGridView* Grid() { return page->Grid(); }
  int Slot(int row) { return page->GridModel()->ServiceAtRow(row); }
  std::vector<int> Rows(int first, int last) {
    std::vector<int> found;
    for (int r = first; r <= last; ++r) found.push_back(Slot(r));
    return found;
  }
  QString LastMessage() const {
    const auto texts = dialogs->MessageTexts();
    return texts.empty() ? QString() : QString::fromStdString(texts.back());
  }
  size_t MessageCount() const { return dialogs->MessageTexts().size(); }

  QPoint CellPoint(int row, int column) {
    // Rows are counted from 1 here, so row 1 is model row 0.
    const QModelIndex at = page->GridModel()->index(row - 1, column);
    // Scrolling first keeps the cell's rectangle inside the viewport before its centre is taken.
    Grid()->scrollTo(at);
    return Grid()->visualRect(at).center();
  }
  void ClickCell(int row, int column) {
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, CellPoint(row, column));
  }
  void DoubleClickCell(int row, int column) {
    QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, CellPoint(row, column));
  }
  void ClickHead(int column) {
    QHeaderView* head = Grid()->horizontalHeader();
    QTest::mouseClick(head->viewport(), Qt::LeftButton, {},
                      QPoint(head->sectionViewportPosition(column) + 5, head->height() / 2));
  }
  template <typename T>
  T* Find(const char* name) {
    T* w = form->findChild<T*>(name);
    // A missing control stops the whole run at once instead of returning null.
    if (!w) qFatal("no control %s", name);
    return w;
  }
};
