// The parts of the database comparison, each adding the items of its tables.
#pragma once
#include <string>
#include <vector>

#include "lists/DatabaseDiff.h"
#include "lists/ServiceFacts.h"
#include "lists/ServiceMatching.h"

class m_DataBase;

namespace lists {

struct DiffContext {
  const m_DataBase& a;
  const m_DataBase& b;
  std::vector<ServiceFacts> servicesA;  // in each service order
  std::vector<ServiceFacts> servicesB;
  std::vector<int> indexA;  // per slot: index into servicesA, -1 for a free slot
  std::vector<int> indexB;
  Pairing pairing;  // servicesA (reference) with servicesB (target)
  DiffReport& report;

  // The slot of B that holds the service of slot `slotA` of A; -1 when it has none.
  int PartnerInB(int slotA) const;
  DiffItem& Add(DiffSection section, DiffAction action, const std::string& subject);
};

void PairDiffServices(DiffContext& c);
void DiffServices(DiffContext& c);
void DiffFavorites(DiffContext& c);
void DiffTransponders(DiffContext& c);
void DiffSatellites(DiffContext& c);
void DiffProvidersAndCas(DiffContext& c);
void DiffSystem(DiffContext& c);

// Texts shared by the parts.
std::string Quoted(const std::string& recordText);  // "Name" in UTF-8
// A satellite as the window names it: its number (from 1), position and name: 1 [19.2 E] "Astra".
std::string SatelliteLabel(const m_DataBase& db, int slot);
std::string YesNoText(bool v);
void Compare(std::vector<FieldChange>& out, const std::string& field, const std::string& before,
             const std::string& after);
void Compare(std::vector<FieldChange>& out, const std::string& field, long before, long after);

}  // namespace lists
