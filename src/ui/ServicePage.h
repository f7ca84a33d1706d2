// The Service page (tab 0) and the HD page (tab 2), page code 0: the edit bar of the current
// service, the service grid `XSG_Service` with its mouse handling, cut and paste and context
// menu, the satellite, transponder and provider choosers, and the HD list `LB_Hd`.
#pragma once
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "ui/PageBase.h"
#include "ui/PageGridView.h"
#include "ui/PageTabs.h"

class DropDownCombo;
class FormFind;
class FormMove;
class m_DataBase;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QToolButton;
class GridCellDelegate;
class ServiceGridModel;

class ServicePage : public PageBase, private PageGridHandler {
  Q_OBJECT
 public:
  // Builds the page into the Service tab sheet and the HD list into the HD tab sheet.
  explicit ServicePage(PageHost& form);
  ~ServicePage() override;

  // ---- Page operations --------------------------------------------------------------------
  void RefreshServicePage();  // page code 0 of RefreshCurrentPage
  void FillServiceGrid();
  void ShowCurrentService();
  void RefreshServiceRows();
  void ShowServiceFavorites(int service);
  // The leave check of the Service page: catalogue code (21, 22) and view position, or 0.
  int CheckServices(int* row) const;
  void SelectRow(int row);  // the grid row and the focus
  void AfterListKindChange();
  void AfterDeliveryChange();
  void OnEditorReset();

  // ---- Window state of the page ------------------------------------------------------------
  bool FavoriteEditMode() const { return m_favEdit; }
  int CurrentServiceRow() const { return m_currentRow; }
  int CutSourceRow() const { return m_cutRow; }
  int LastMouseColumn() const { return m_lastColumn; }
  int LastMouseRow() const { return m_lastRow; }
  int GridRow() const;
  void SetGridRow(int row);
  PageGridView* Grid() const { return m_grid; }
  ServiceGridModel* GridModel() const { return m_model; }
  GridCellDelegate* GridDelegate() const { return m_delegate; }
  FormFind* FindForm() const { return m_formFind; }
  FormMove* MoveForm() const { return m_formMove; }
  QMenu* ContextMenu() const { return m_PM_ServiceRight; }

 public slots:
  // Edit bar.
  void E_SerNameKeyUp();
  void PidKeyUp(QLineEdit* edit);
  void TransponderEditKeyUp(QLineEdit* edit);
  void CB_SerTpFECSelect(int index);
  void CB_SerTpPolSelect(int index);
  void CB_SerTpModSelect(int index);
  void CB_TerTpBWSelect(int index);
  void ChoiceOnlyKeyDown();
  // Choosers.
  void TransponderDropDown();
  void TransponderSelect(int index);
  void CB_SerProDropDown();
  void CB_SerProSelect(int index);
  void CB_SerProKeyUp();
  void TB_SerAntClick();
  void PM_SerSatListClick(int tag);
  // Switches.
  void SB_HdEditClick();
  void SB_FavEditClick();
  // Grid commands.
  void TB_LockClick();
  void TB_SkipClick();
  void TB_ScrClick();
  void SB_HdClick();
  void TB_Fav1Click(int group);
  void SB_Fav1Click(int group);
  void PM_SerCutClick();
  void PM_SerPasteClick();
  void XSG_ServiceDragDrop(int targetRow);
  void PM_SortAlphaClick(int sortMode);
  void PM_SerAddServiceClick();
  void PM_SerDeleteServiceClick();
  void Moveto1Click();
  void TB_FindClick();
  void PM_ServiceRightPopup();
  void SelectServicesCommand(int command);

 private:
  // Construction.
  void BuildEditBar(QWidget* parent);
  void BuildFavoriteBar(QWidget* parent);
  void BuildContextMenu();
  void BuildHdPage();
  void ConnectWindowCommands();
  QLineEdit* AddEdit(QWidget* bar, const char* name, const QString& hint, int width, bool numeric);
  QToolButton* AddSpeedButton(QWidget* bar, const char* name, const QString& caption, const QString& hint);
  DropDownCombo* AddCombo(QWidget* parent, const char* name, const QStringList& items, int width);

  // PageGridHandler
  void GridMouseDown(PageGridView& grid, int column, int row) override;
  void GridClick(PageGridView& grid) override;
  bool GridMouseMove(PageGridView& grid, int column, int row, Qt::MouseButtons buttons) override;
  void GridMouseUp(PageGridView& grid) override;
  void GridDblClick(PageGridView& grid) override;
  void GridToggleMark(PageGridView& grid) override;
  void GridDragDrop(PageGridView& grid, const QString& source, int column, int row) override;
  void GridHeadMove(PageGridView& grid, int column) override;

  bool eventFilter(QObject* watched, QEvent* event) override;

  // Helpers.
  bool OnHdPage() const;
  bool Satellite() const;
  int ServiceAtRow(int row) const;
  void MakeRowCurrent();  // the service at the grid row becomes current
  void FollowGridRow();   // the row's service becomes current and the edit bar shows it
  // The service the edit bar shows, when it is the current one; otherwise -1 after showing the
  // current one (a key typed into a bar that showed another service writes nothing).
  int EditedService();
  void RestartServiceList();  // row 1, the service there becomes current, ShowCurrentService
  void MoveRule(int a, int b);
  // Toggles the marked services (or the current one) in a group; says when the group is full.
  void ToggleFavorite(int group);
  void ClearCutIfUnmarked();
  void SetPasteEnabled(bool on);
  void SetCutEnabled(bool on);
  void RepaintGrid();
  bool ReportPageProblem();  // the leave check before a satellite choice or HD switch
  void ApplyLayout();
  void SetTransponderDetailsEnabled(bool on);
  QString StoredTransponderText(QLineEdit* edit) const;
  // The captions of the two list switches, which name what a click does.
  static QString HdViewCaption(bool hdShown);
  static QString FavoriteEditCaption(bool editing);
  // The transponder chooser's text for transponder `t` of the view's delivery (the prompt for
  // none).
  QString TransponderChooserText(int t) const;
  // The provider chooser's text for provider `p` (the prompt for none).
  QString ProviderChooserText(int p) const;

  bool m_favEdit = false;
  int m_currentRow = 1;     // the current service's row, also the paste target
  int m_shownService = -1;  // the service the edit bar shows
  int m_shownRow = -1;      // the grid row it was shown for
  bool m_filling = false;   // the grid is being filled: its row moves without the user
  int m_cutRow = 0;         // the row being cut, or the top of the last marked range
  int m_lastColumn = -1;    // the cell under the mouse at the last press or move
  int m_lastRow = -1;

  ServiceGridModel* m_model = nullptr;
  GridCellDelegate* m_delegate = nullptr;
  PageGridView* m_grid = nullptr;
  FormFind* m_formFind = nullptr;
  FormMove* m_formMove = nullptr;

  QWidget* m_TB_Service1a = nullptr;
  QWidget* m_TB_Service1b = nullptr;
  QWidget* m_TB_Service2 = nullptr;
  QWidget* m_TB_Service3 = nullptr;
  QToolButton* m_TB_SerAnt = nullptr;
  QToolButton* m_TB_SerAntHd = nullptr;
  QLineEdit* m_E_SerName = nullptr;
  QToolButton* m_SB_Lock = nullptr;
  QToolButton* m_SB_Skip = nullptr;
  QToolButton* m_SB_Scr = nullptr;
  QToolButton* m_SB_Hd = nullptr;
  QLineEdit* m_E_Pmt = nullptr;
  QLineEdit* m_E_Vid = nullptr;
  QLineEdit* m_E_Aud = nullptr;
  QLineEdit* m_E_PCR = nullptr;
  QLineEdit* m_E_SID = nullptr;
  QToolButton* m_SB_FavEdit = nullptr;
  QToolButton* m_SB_HdEdit = nullptr;
  DropDownCombo* m_CB_SerPro = nullptr;
  QWidget* m_P_TerTp_sev = nullptr;
  DropDownCombo* m_CB_TerTpDetail = nullptr;
  DropDownCombo* m_CB_TerTpBW = nullptr;
  QLineEdit* m_E_TerTpFre_Sev = nullptr;
  QLineEdit* m_E_TerTpChNo_Sev = nullptr;
  QWidget* m_P_SatTp_Sev = nullptr;
  DropDownCombo* m_CB_SerTp = nullptr;
  DropDownCombo* m_CB_SerTpFEC = nullptr;
  QLineEdit* m_E_SerTpFre = nullptr;
  DropDownCombo* m_CB_SerTpPol = nullptr;
  QLineEdit* m_E_SerTpSys = nullptr;
  DropDownCombo* m_CB_SerTpMod = nullptr;
  QLabel* m_L_Sev_Fav_ProNo = nullptr;
  QLabel* m_L_Sev_Fav_Name = nullptr;
  std::array<QToolButton*, 32> m_SB_Fav{};
  QListWidget* m_LB_Hd = nullptr;

  QMenu* m_PM_ServiceRight = nullptr;
  QMenu* m_PM_SerSatList = nullptr;
  QMenu* m_PM_Favorite = nullptr;
  QAction* m_PM_SerLocked = nullptr;
  QAction* m_PM_SerSkip = nullptr;
  QAction* m_PM_SerScr = nullptr;
  QAction* m_PM_SerHd = nullptr;
  std::array<QAction*, 32> m_PM_Fav{};
  QAction* m_PM_SerAdd = nullptr;
  QAction* m_PM_SerDelete = nullptr;
  QAction* m_Moveto1 = nullptr;
  QAction* m_PM_SelectService = nullptr;

  // Key-release handlers of the edits and the choice-only combos.
  std::map<QObject*, std::function<void()>> m_keyUp;
  std::vector<QObject*> m_choiceOnly;
};
