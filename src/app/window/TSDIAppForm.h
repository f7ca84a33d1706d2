// The main window: caption, the no-document and document states, menus and tool bar, the close
// question, and the page control. The document commands are handed in (SetDocumentCommands) as
// interfaces; the window never knows their concrete classes.
#pragma once
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DocumentCommands.h"
#include "app/DocumentHost.h"
#include "app/OptionValues.h"
#include "app/RecentFiles.h"
#include "ui/PageHost.h"
#include "ui/PageTabs.h"
#include "ui/WindowActions.h"

class QAction;
class QCloseEvent;
class m_DataBase;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class SettingsFile;
class TFormOptions;
class TFormSelectSat;
class TtUsesForm;
class DocumentUndo;
class ListToolCommands;

class TSDIAppForm : public QMainWindow, public DocumentHost, public PageHost {
  Q_OBJECT
 public:
  // `programFolder` holds the settings file (see SettingsLocation.h); the working files go to a
  // folder of this window's own.
  explicit TSDIAppForm(const std::string& programFolder, QWidget* parent = nullptr);
  ~TSDIAppForm() override;

  // DocumentHost
  m_DataBase& Database() override;
  DocumentState& Document() override { return m_Doc; }
  UserDialogs& Dialogs() override { return *m_Dialogs; }
  SettingsFile& Settings() override { return *m_Settings; }
  OptionValues& Options() override { return m_Options; }
  const std::string& WorkFolder() const override { return m_WorkFolder; }
  void ResetEditor() override;
  int CheckPageBeforeLeaving(int* row) override;
  void SelectPageRow(int row) override;
  void PreparePage() override;
  void EnterDocumentState() override;
  void ShowStartImage() override;
  bool ShowOptionsDialog() override;

  // Wiring of the later layers. The command objects stay owned by the caller and must outlive
  // the window's use of them; a missing one leaves its menu items without effect.
  void SetDocumentCommands(const DocumentCommands& commands);
  void SetDialogs(std::unique_ptr<UserDialogs> dialogs);
  // The commands in use, never null (the missing ones do nothing).
  const DocumentCommands& Commands() const { return m_Commands; }
  // Undo and redo of the document, and the recording of every change the pages make.
  DocumentUndo& Undo() { return *m_Undo; }
  // Page layer hooks: the page check before leaving or saving, the row selection it asks for,
  // and the refresh of the page of the current page code.
  std::function<int(int* row)> checkPageHook;
  std::function<void(int row)> selectRowHook;

  // PageHost
  PageCode CurrentPageCode() const override { return m_PageCode; }
  bool HdView() const override { return m_HdView; }
  // The Service page's HD channel switch turns the HD view on and off.
  void SetHdView(bool on) override { m_HdView = on; }
  int ServiceType() const override { return m_ServiceType; }
  int DeliveryKind() const override { return m_Delivery; }
  int SortMode() const override { return m_SortMode; }
  void SetSortMode(int mode) override { m_SortMode = mode; }
  bool LanguageServiceMode() const override { return m_LanguageServiceMode; }
  void SetLanguageServiceMode(bool on) override { m_LanguageServiceMode = on; }
  QTabWidget* PageControl() const override { return m_PC_Main; }
  // The service commands of the tool bar and the menus, which the Service page drives.
  const WindowActions& Actions() const override { return m_Actions; }
  void GoTo(PageTab tab) override;
  void ShowStatus(const QString& text) override;
  QString StatusText() const override;
  QWidget* DialogParent() override { return this; }
  void RecordChange(const std::string& label, QObject* field) override;
  void RefuseEntry(QObject* field) override;
  TFormOptions* OptionsForm() const { return m_FormOptions; }
  TFormSelectSat* SelectSatForm() const { return m_FormSelectSat; }
  TtUsesForm* BusyForm() const { return m_tUsesForm; }
  // The list tools of the Edit menu.
  ListToolCommands& ListTools() const { return *m_ListTools; }

  // Shows or hides the tool-bar panels P_SatCoDX and P_Optimize (hidden unless the build switches
  // them on, see BuildSwitches.h).
  void ShowToolPanels(bool satcoDx, bool optimize);

  // Opens `path` as the start-up document (command line).
  void OpenAtStartup(const std::string& path);

 public slots:
  void Menu_FileClick();
  void Menu_EditClick();
  void Menu_ViewClick();
  void PC_MainChange(int index) override;
  void SB_LatestFileClick(int tag);
  void TB_OpenClick();
  void TB_UploadClick();
  void TB_OptionsClick();
  void SB_TVClick();
  void SB_RadioClick();
  void SB_SatClick();
  void SB_TerClick();
  void SB_CabClick() {}

 signals:
  // The page layer listens to these: the editor was reset (pages clear their per-document state),
  // the page of `pageCode` is to be refreshed, the TV/radio or satellite/terrestrial switch moved.
  void editorReset();
  void refreshPage(PageCode pageCode);
  void listKindChanged(int serviceType);
  void deliveryChanged(int deliveryKind);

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
  QToolButton* AddToolButton(const char* name, const QString& caption, const QString& hint);

  std::unique_ptr<m_DataBase> m_Db;  // the one database object of the run
  DocumentState m_Doc;
  OptionValues m_Options;
  std::unique_ptr<SettingsFile> m_Settings;
  std::string m_WorkFolder;
  DocumentCommands m_Commands;
  std::unique_ptr<UserDialogs> m_Dialogs;
  DocumentUndo* m_Undo = nullptr;

  PageCode m_PageCode = PageCode::Service;
  int m_SortMode = 0;  // 0 Original
  bool m_HdView = false;
  bool m_LanguageServiceMode = false;
  int m_ServiceType = 0;  // 0 TV, 1 radio
  int m_Delivery = 1;     // 1 satellite, 2 terrestrial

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
};

// Sets the application title; call once after creating the QApplication.
void ConfigureApplication();
// Splits a hint "short|long" into its tool tip and status bar parts (both the whole text when
// there is no bar).
QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);
