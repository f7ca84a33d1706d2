// Builds the service, satellite and transponder view lists of the database from its tables and
// its view state: the filters, the service sort and the name search.
#pragma once
#include <cstdint>
#include <string>

#include "db/DbLayout.h"
#include "db/SlotList.h"

class m_DataBase;

using ServiceViewList = SlotList<dblayout::kServiceCount>;
using SatelliteViewList = SlotList<dblayout::kSatelliteCount>;
using TransponderViewList = SlotList<dblayout::kTransponderCount>;

class ViewBuilder {
 public:
  explicit ViewBuilder(const m_DataBase& db) : m_db(db) {}

  // The service order, filtered by ServiceMatchesView and sorted by the service sort.
  void BuildServices(ServiceViewList& view) const;
  // One favorite group's list (mask with one bit), filtered by ServiceInCurrentList and sorted.
  void BuildFavoriteServices(ServiceViewList& view, uint32_t mask) const;
  // Sorts positions first to last by the service sort, in the active key's direction.
  void SortServices(ServiceViewList& view, int first, int last) const;
  // Keeps the services whose names begin with the text.
  void NarrowServicesByName(ServiceViewList& view, const std::string& text) const;
  void BuildSatellites(SatelliteViewList& view) const;
  void BuildTransponders(TransponderViewList& view) const;

  // Used, of the view's service type and of the view's delivery kind (or any kind).
  bool ServiceInCurrentList(int slot) const;
  // ServiceInCurrentList and the condition of the view mode.
  bool ServiceMatchesView(int slot) const;
  // -1, 0 or 1: the order of two services under a sort key.
  int CompareServices(int a, int b, int key) const;

 private:
  void SortPartition(ServiceViewList& view, int first, int last, bool ascending) const;
  void SortIfWanted(ServiceViewList& view) const;

  const m_DataBase& m_db;
};
