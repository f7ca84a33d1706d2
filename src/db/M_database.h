// The in-memory channel database of the open file: the tables (one mixin per table), the view
// state, the view lists, the selection marks and the table-level operations.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "db/DbContext.h"
#include "db/DbLayout.h"
#include "db/M_antenna.h"
#include "db/M_casystem.h"
#include "db/M_favorite.h"
#include "db/M_program.h"
#include "db/M_provider.h"
#include "db/M_system.h"
#include "db/M_transponder.h"
#include "db/SlotMarks.h"
#include "db/ViewBuilder.h"
#include "db/ViewState.h"
#include "files/M_dldfile.h"

class m_DataBase : public m_DLDFile,
                   public M_antenna,
                   public M_transponder,
                   public M_program,
                   public M_provider,
                   public M_casystem,
                   public M_favorite,
                   public M_system {
 public:
  static constexpr int kNone = -1;
  static constexpr int kLanguageCount = 20;
  // A walk of the service order never takes more steps than there are service slots.
  static constexpr int kMaxOrderSteps = dblayout::kServiceCount;

  m_DataBase();
  ~m_DataBase() override = default;

  // Resets every table, the view state, the view lists and the marks.
  void ClearDatabase();
  // Decodes every table from a database block of dblayout::kBlockSize bytes.
  void DecodeDatabase(const uint8_t* block);
  // Encodes every table into a fresh block filled with 0xFF.
  std::vector<uint8_t> EncodeDatabase() const;
  // The same into `block` (dblayout::kBlockSize bytes), for callers that keep a buffer.
  void EncodeDatabase(uint8_t* block) const;

  bool SatelliteSettingSelector() const override;

  // ---- View state -------------------------------------------------------------------------
  void SetViewState(const ViewState& state);
  ViewState GetViewState() const;
  int GetViewMode() const { return m_view.viewMode; }
  void SetViewMode(int mode) { m_view.viewMode = mode; }
  int GetViewServiceType() const { return m_view.serviceType; }
  void SetViewServiceType(int type) { m_view.serviceType = type; }
  int GetViewDelivery() const { return m_view.deliveryKind; }
  void SetViewDelivery(int kind) { m_view.deliveryKind = kind; }
  int GetSelectedSatellite() const { return m_view.satellite; }
  void SetSelectedSatellite(int slot) { m_view.satellite = slot; }
  int GetSelectedTransponder() const { return m_view.transponder; }
  void SetSelectedTransponder(int slot) { m_view.transponder = slot; }
  int GetSelectedProvider() const { return m_view.provider; }
  void SetSelectedProvider(int slot) { m_view.provider = slot; }
  int GetSelectedCas() const { return m_view.casSystem; }
  void SetSelectedCas(int slot) { m_view.casSystem = slot; }
  uint32_t GetViewFavoriteMask() const { return m_view.favoriteMask; }
  void SetViewFavoriteMask(uint32_t mask) { m_view.favoriteMask = mask; }
  int GetServiceSort() const { return m_view.serviceSort; }
  void SetServiceSort(int sort) { m_view.serviceSort = sort; }
  int GetCurrentService() const { return m_currentService; }
  void SetCurrentService(int slot) { m_currentService = slot; }
  bool GetHdViewFlag() const { return m_hdView; }
  void SetHdViewFlag(bool on) { m_hdView = on; }

  // The language name for an index 0 to 19; an empty text otherwise.
  static std::string GetLanguageName(int index);

  // ---- Selection marks ----------------------------------------------------------------------
  bool IsServiceMarked(int slot) const { return m_serviceMarks.IsMarked(slot); }
  void SetServiceMark(int slot, bool on) { m_serviceMarks.SetMark(slot, on); }
  void ToggleServiceMark(int slot) { m_serviceMarks.ToggleMark(slot); }
  // Marked services of the service view.
  int CountMarkedServices() const { return m_serviceMarks.CountIn(m_serviceView); }
  bool IsTransponderMarked(int slot) const { return m_transponderMarks.IsMarked(slot); }
  void SetTransponderMark(int slot, bool on) { m_transponderMarks.SetMark(slot, on); }
  void ToggleTransponderMark(int slot) { m_transponderMarks.ToggleMark(slot); }
  // Clears the marks of every transponder, in and out of the view.
  void ClearTransponderMarks() { m_transponderMarks.ClearAll(); }
  // Marked transponders of the transponder view.
  int CountMarkedTransponders() const { return m_transponderMarks.CountIn(m_transponderView); }

  // ---- Service order ------------------------------------------------------------------------
  int FirstService() const;
  int LastService() const;
  int NextService(int slot) const;      // -1 at the end or for a broken link
  int PreviousService(int slot) const;  // -1 at the start or for a broken link
  // The services of the order from the first on, at most kMaxOrderSteps of them.
  std::vector<int> ServiceOrder() const;
  // True when the order is one doubly linked list over exactly the used services.
  bool IsServiceOrderConsistent(std::string* why = nullptr) const;

  // ---- View lists ---------------------------------------------------------------------------
  // The views are built by ViewBuilder, which also holds the filters and the service sort.
  void BuildServiceView();
  void BuildFavoriteServiceView(uint32_t mask);
  int CompareServices(int a, int b, int key) const { return ViewBuilder(*this).CompareServices(a, b, key); }
  int GetServiceViewCount() const { return m_serviceView.Count(); }
  int GetServiceViewEntry(int position) const { return m_serviceView.Entry(position); }
  int FindServiceViewPosition(int slot) const { return m_serviceView.Find(slot); }

  void BuildSatelliteView() { ViewBuilder(*this).BuildSatellites(m_satelliteView); }
  std::vector<int> CountServicesPerSatellite() const;
  int GetSatelliteViewCount() const { return m_satelliteView.Count(); }
  int GetSatelliteViewEntry(int position) const { return m_satelliteView.Entry(position); }
  int FindSatelliteViewPosition(int slot) const { return m_satelliteView.Find(slot); }

  void BuildTransponderView() { ViewBuilder(*this).BuildTransponders(m_transponderView); }
  int GetTransponderViewCount() const { return m_transponderView.Count(); }
  int GetTransponderViewEntry(int position) const;
  int FindTransponderViewPosition(int slot) const { return m_transponderView.Find(slot); }

  // The number of used services whose transponder field holds the slot (any delivery kind).
  int CountTransponderServices(int transponder) const;
  // Number -> slot of a satellite's transponders (satellite -1: the terrestrial ones), -1 for a
  // number none carries; the lowest slot wins, as in FindTransponderByNumber.
  std::vector<int> TranspondersByNumber(int satellite) const;
  // The services on a transponder of one table, in service order, then any outside the order.
  std::vector<int> ServicesOnTransponder(int transponder, bool terrestrial) const;

  // ---- Service editing ----------------------------------------------------------------------
  int AddService(int row, bool hdPage);
  void DeleteService(int slot);
  void DeleteMarkedServices();
  bool MoveServiceAfter(int service, int anchor);
  bool MoveServiceBefore(int service, int anchor);
  int GatherMarkedServices();
  int MoveMarkedServicesAfter(int row);
  int MoveMarkedServicesBefore(int row);
  void SetMarkedServicesProvider(int provider);
  // False when the transponder's service limit stopped the change (for one service or part way).
  bool SetMarkedServicesTransponder(int transponder);
  void ToggleMarkedServicesLocked();
  void ToggleMarkedServicesSkipped();
  void ToggleMarkedServicesScrambled();
  void ToggleMarkedServicesHd();
  // The marked services of the view in view order, or the current service when none is marked.
  std::vector<int> MarkedOrCurrentServices() const;
  // The move-to command: moves the marked services (or the service at sourceRow) to the view
  // position target and returns the grid row to show.
  int MoveServicesToPosition(int sourceRow, int target);

  // ---- Sort, selection and search -----------------------------------------------------------
  // The "Sort" menu: 0 Original, 1 name, 4 transponder, 5 provider, 6 satellite. Returns true
  // when moves and cuts are possible afterwards (service order).
  bool ApplySortCommand(int sortMode);
  int GetSortMode() const { return m_sortMode; }
  int GetActiveSortKey() const { return m_activeSortKey; }
  bool IsSortAscending(int key) const;
  // The sort directions live for the whole run: a database that replaces another (a file opened)
  // takes them over.
  void TakeSortDirections(const m_DataBase& from);
  // Narrows the service view to the services whose names begin with the text.
  void FindServicesByName(const std::string& text) {
    ViewBuilder(*this).NarrowServicesByName(m_serviceView, text);
  }

  void SelectAllServices() { m_serviceMarks.SelectAllIn(m_serviceView); }
  void UnselectAllServices() { m_serviceMarks.ClearIn(m_serviceView); }
  void InvertServiceMarks() { m_serviceMarks.InvertIn(m_serviceView); }
  // Clears the marks of the view's services, then marks those for which match(slot) is true.
  void MarkServicesWhere(const std::function<bool(int slot)>& match) {
    m_serviceMarks.MarkOnlyIn(m_serviceView, match);
  }
  // The view's services that share the provider, transponder or satellite of the service at a
  // view position, and the view's HD services.
  void MarkServicesOfProvider(int row);
  void MarkServicesOfTransponder(int row);
  void MarkServicesOfAntenna(int row);
  void MarkHdServices();
  void SelectAllTransponders() { m_transponderMarks.SelectAllIn(m_transponderView); }
  void UnselectAllTransponders() { m_transponderMarks.ClearIn(m_transponderView); }
  void InvertTransponderMarks() { m_transponderMarks.InvertIn(m_transponderView); }
  // The view's transponders on the satellite of the transponder at a view position.
  void MarkTranspondersOfAntenna(int row);

  // ---- Transponder editing ------------------------------------------------------------------
  int AddTransponder(int row);
  void DeleteTransponder(int slot, bool withServices);
  // Deletes every transponder of a satellite with its services, leaving what deleting them one
  // by one in ascending slots leaves; returns how many were freed.
  int DeleteSatelliteTransponders(int satellite);
  void DeleteTerTransponder(int slot, bool withServices);
  void DeleteMarkedTransponders();
  void MoveTransponderAfter(int satellite, int tp, int anchor);
  void MoveTransponderBefore(int satellite, int tp, int anchor);
  void MoveTerTransponderAfter(int tp, int anchor);
  void MoveTerTransponderBefore(int tp, int anchor);
  int GatherMarkedTransponders(int satellite);
  int MoveMarkedTranspondersAfter(int row, int satellite);
  int MoveMarkedTranspondersBefore(int row, int satellite);
  void SetMarkedTranspondersPolarity(int value);
  void SetMarkedTranspondersFec(int value);
  void SetMarkedTranspondersModulation(int value);

 private:
  // Writes every table into a block that holds 0xFF.
  void EncodeTables(uint8_t* block) const;
  // Service order links, none = -1.
  void LinkServices(int prev, int next);
  void UnlinkService(int slot);
  void LinkServiceAfter(int slot, int anchor);
  void LinkServiceBefore(int slot, int anchor);
  // Deletes the services on a transponder of the given table (terrestrial or satellite).
  void DeleteTransponderServices(int transponder, bool terrestrial);
  // The marked transponders of the view in view order, or the selected transponder when none is.
  std::vector<int> MarkedOrCurrentTransponders() const;
  void AdjustServiceCounts(int slot, CountUpdateMode mode);
  void ReleaseServiceUses(int slot);
  int TransponderNumberOf(int satellite, int slot) const;
  void SetTransponderNumberOf(int satellite, int slot, int number);
  void MoveTransponderGeneric(int satellite, int tp, int anchor, bool after);
  int MakeRoomForTransponder(int satellite, int k);
  void ClearViewLists();

  ViewState m_view;
  int m_currentService = kNone;
  bool m_hdView = false;

  // Sort state: direction flags (name, provider, transponder, satellite) live for the whole run.
  bool m_sortAscending[4] = {false, false, false, false};
  int m_activeSortKey = SORT_NAME;
  int m_sortMode = SORT_ORIGINAL;

  ServiceViewList m_serviceView;
  SatelliteViewList m_satelliteView;
  TransponderViewList m_transponderView;

  SlotMarks<dblayout::kServiceCount> m_serviceMarks;
  SlotMarks<dblayout::kTransponderCount> m_transponderMarks;
};
