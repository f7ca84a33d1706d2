// The main window: caption, the no-document and document states, menus and tool bar, the close
// question, and the page control with its pages. It owns the Document and follows its signals.
// The document commands are handed in (SetDocumentCommands) as interfaces; the window never
// knows their concrete classes.
#pragma once
#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/OptionValues.h"
#include "app/RecentFiles.h"
#include "doc/DocumentCommands.h"
#include "doc/DocumentHost.h"
#include "ui/PageHost.h"
#include "ui/PageTabs.h"
#include "ui/WindowActions.h"

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class Document;
class ListToolCommands;
class PageFrame;
class SettingsFile;
class TFormOptions;
class TFormSelectSat;
class TtUsesForm;
class UndoActions;
class UpdateTransponderCommand;
struct DocumentChange;

class TSDIAppForm : public QMainWindow, public DocumentHost, public PageHost {
  Q_OBJECT
 public:
  // `programFolder` holds the settings file (see SettingsLocation.h); the working files go to a
  // folder of this window's own.
  explicit TSDIAppForm(const std::string& programFolder, QWidget* parent = nullptr);
  ~TSDIAppForm() override;

  // The smallest size of the window: every page fits it without overlap or cut text.
  static constexpr int kMinimumWidth = 1024;
  static constexpr int kMinimumHeight = 700;

  // WindowServices
  Document& Doc() override { return *m_Document; }
  UserDialogs& Dialogs() override { return *m_Dialogs; }

  // DocumentHost
  SettingsFile& Settings() override { return *m_Settings; }
  OptionValues& Options() override { return m_Options; }
  const std::string& WorkFolder() const override { return m_WorkFolder; }
  int CheckPageBeforeLeaving(int* row) override;
  void SelectPageRow(int row) override;
  void ShowStartImage() override;
  void ShowPages() override;
  bool ShowOptionsDialog() override;

  // Wiring of the later layers. The command objects stay owned by the caller and must outlive
  // the window's use of them; a missing one leaves its menu items without effect.
  void SetDocumentCommands(const DocumentCommands& commands);
  void SetDialogs(std::unique_ptr<UserDialogs> dialogs);
  // The commands in use, never null (the missing ones do nothing).
  const DocumentCommands& Commands() const { return m_Commands; }
  // The pages and their frame.
  PageFrame& Pages() const { return *m_Pages; }
  // The Undo and Redo actions.
  UndoActions& Undo() const { return *m_Undo; }

  // PageHost
  PageCode CurrentPageCode() const override { return m_PageCode; }
  QTabWidget* PageControl() const override { return m_PC_Main; }
  // The service commands of the tool bar and the menus, which the Service page drives.
  const WindowActions& Actions() const override { return m_Actions; }
  void GoTo(PageTab tab) override;
  void ShowStatus(const QString& text) override;
  QString StatusText() const override;
  QWidget* DialogParent() override { return this; }
  bool CutPending() const override { return m_CutPending; }
  void SetCutPending(bool on) override { m_CutPending = on; }

  TFormOptions* OptionsForm() const { return m_FormOptions; }
  TFormSelectSat* SelectSatForm() const { return m_FormSelectSat; }
  TtUsesForm* BusyForm() const { return m_tUsesForm; }
  // The list tools of the Edit menu.
  ListToolCommands& ListTools() const { return *m_ListTools; }
  // Edit > "Update Transponders...".
  UpdateTransponderCommand& TransponderUpdate() const { return *m_TransponderUpdate; }

  // Shows or hides the tool-bar panels P_SatCoDX and P_Optimize (hidden unless the build switches
  // them on, see BuildSwitches.h).
  void ShowToolPanels(bool satcoDx, bool optimize);

  // Opens `path` as the start-up document (command line).
  void OpenAtStartup(const std::string& path);
  // Computes the page code of the tab shown and refreshes its page.
  void PreparePage();

 public slots:
  void Menu_FileClick();
  void Menu_EditClick();
  void Menu_ViewClick();
  void PC_MainChange(int index);
  void SB_LatestFileClick(int tag);
  void TB_OpenClick();
  void TB_UploadClick();
  void TB_OptionsClick();
  void SB_TVClick();
  void SB_RadioClick();
  void SB_SatClick();
  void SB_TerClick();
  void SB_CabClick() {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolBar();
  void BuildCentralArea();
  void BuildKeys();
  void FillOpenDropDown();
  void ShowReopenItems();
  void ListSwitchedControls();
  QAction* AddAction(QMenu* menu, const char* name, const QString& caption);
  // `status` is the status bar's text; empty, the tool tip is.
  QToolButton* AddToolButton(const char* name, const QString& caption, const QString& tip,
                             const QString& status = QString());

  // Puts the window into the no-document state and rereads the options (the database is the
  // document's).
  void ResetEditor();
  void EnterDocumentState();
  // What the window does when the document changed: a new file, a command's change, an undo.
  void DocumentChanged(const DocumentChange& change);
  // Undo or redo: the page and the records of the change are shown again, as far as they exist.
  void ShowPlaceOf(const DocumentChange& change);
  // "NAME.dld[*] - Torvane 2.0.12" with a document, the caption alone without one.
  void UpdateTitle();
  // Shows `text` in the status bar for a few seconds.
  void Confirm(const QString& text);
  static constexpr int kConfirmationMs = 5000;
  // The TV/radio or satellite/terrestrial switch moved: the pages follow.
  void ListKindChanged();
  void DeliveryChanged();

  Document* m_Document = nullptr;
  OptionValues m_Options;
  std::unique_ptr<SettingsFile> m_Settings;
  std::string m_WorkFolder;
  DocumentCommands m_Commands;
  std::unique_ptr<UserDialogs> m_Dialogs;
  UndoActions* m_Undo = nullptr;
  PageFrame* m_Pages = nullptr;

  PageCode m_PageCode = PageCode::Service;
  bool m_CutPending = false;  // services cut and waiting for Paste

  // A control the editor reset disables and the document state enables, or not.
  struct SwitchedControl {
    QAction* action;
    QWidget* widget;
    bool disabledByReset;
    bool enabledByDocument;
  };
  std::vector<SwitchedControl> m_SwitchedControls;
  WindowActions m_Actions;

  QLabel* m_Image_Main = nullptr;
  QWidget* m_P_Main = nullptr;
  QTabWidget* m_PC_Main = nullptr;
  QMenu* m_PM_Open = nullptr;
  QMenu* m_PM_Upgrade = nullptr;
  QMenu* m_PM_Latest = nullptr;
  QMenu* m_Menu_Reopen = nullptr;
  std::array<QAction*, kMaxRecentFiles> m_ReopenItems{};
  QAction* m_Menu_OpenData = nullptr;
  QAction* m_Menu_Exit = nullptr;
  QAction* m_Menu_Save = nullptr;
  QMenu* m_Menu_SaveAs = nullptr;
  QMenu* m_Menu_Edit = nullptr;
  QMenu* m_Menu_Select = nullptr;
  QMenu* m_Menu_Sort = nullptr;
  QAction* m_Menu_Download = nullptr;
  QAction* m_Menu_TV = nullptr;
  QAction* m_Menu_Radio = nullptr;
  std::vector<QAction*> m_PageItems;  // View > Service ... System
  QAction* m_PM_UpgradeData = nullptr;
  QToolBar* m_ToolBar1 = nullptr;
  QToolButton* m_TB_Open = nullptr;
  QToolButton* m_TB_Exit = nullptr;
  QToolButton* m_TB_Save = nullptr;
  QToolButton* m_TB_Upload = nullptr;
  QToolButton* m_TB_Download = nullptr;
  QToolButton* m_SB_SatCoDX = nullptr;
  QToolButton* m_SB_Optimize = nullptr;
  QToolButton* m_SB_TV = nullptr;
  QToolButton* m_SB_Radio = nullptr;
  QToolButton* m_SB_Sat = nullptr;
  QToolButton* m_SB_Ter = nullptr;
  QAction* m_ToolBarSatcoDx = nullptr;
  QAction* m_ToolBarOptimize = nullptr;
  QWidget* m_P_SatSwitch = nullptr;
  TFormOptions* m_FormOptions = nullptr;
  TFormSelectSat* m_FormSelectSat = nullptr;
  TtUsesForm* m_tUsesForm = nullptr;
  ListToolCommands* m_ListTools = nullptr;
  UpdateTransponderCommand* m_TransponderUpdate = nullptr;
};

// Sets the application title; call once after creating the QApplication.
void ConfigureApplication();
